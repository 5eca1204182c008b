/*
 * Builds the hiring app: an offer of a helper for one day above a scrolling list with a card for
 * each worker. The cards act through their own panels, while the offer's button calls the worker
 * manager directly. That manager may be absent when the screen is built, so only the offer's
 * button depends on it. The number of cards comes from the manager's class and not from an
 * instance.
 */
#include "customers/workers/HireWorkerScreen.h"
#include "customers/workers/WorkerManager.h"
#include "scenes/apps/AppFrame.h"
#include "scenes/apps/Apps.h"
#include "scenes/kit/Screens.h"

namespace foil
{

namespace
{

constexpr Vec2 kPortraitSize{96, 96};
constexpr float kDealWidth = 150;

// One fact of the profile: an icon, what it is and its value.
ui::Label& Fact(ui::Node parent, Icon icon, std::string_view key)
{
    const ui::Node row = kit::Row(parent, kit::kSmallGap);
    kit::Symbol(row, icon, kit::kAccent, kit::kIconSize - kit::kSmallGap);
    kit::Text(row, key, kit::Type::Caption).SetWraps(false);
    // The row grows to the full width and the value is aligned to its right, so the values of
    // several facts line up under each other.
    return kit::Text(kit::Grown(row), {}, kit::Type::Strong).SetAlignment(ui::kMiddleRight);
}

// A card has three columns: the face, the facts, and the deal with its price and buttons. The
// panel sits on the tile and receives the parts as fields.
void BuildCard(ui::Node list, HireWorkerScreen& screen, bool hasVideoHire)
{
    const ui::Node tile = kit::ListTile(list);
    auto& panel = tile.Add<HireWorkerPanelUI>();
    // Both fields refer to the tile itself, so switching either one affects the whole card.
    panel.m_TopUIGrp = panel.m_UIGrp = tile.GetObject();

    const ui::Node face = kit::Column(tile, kit::kSmallGap, ui::Align::Center);
    panel.m_IconImage = kit::Picture(face, kPortraitSize).SetRadius(kit::kRadius);
    panel.m_NameText = kit::CenteredText(face, {}, kit::Type::Heading);

    const ui::Node words = kit::Grown(kit::Column(tile, kit::kSmallGap));
    panel.m_Description = kit::Text(words, {}, kit::Type::Caption);
    panel.m_RestockSpeedText = Fact(words, Icon::PackageVariant, "Restock");
    panel.m_CheckoutSpeedText = Fact(words, Icon::BarcodeScan, "Checkout");
    panel.m_SalaryCostText = Fact(words, Icon::Wallet, "Salary");
    panel.m_LevelRequirementText = kit::Text(words, "Requires Level XXX", kit::Type::Caption);
    panel.m_LevelRequirementText->SetColor(kit::kBad);

    const ui::Node deal = kit::Column(tile, kit::kSmallGap, ui::Align::Center);
    deal->SetWidth(kDealWidth); // so that the cards line up, with or without the video button
    // The deal column has a fixed width, so the fee is kept on one line and cannot push the
    // buttons down.
    panel.m_HireFeeText = kit::CenteredText(deal, {}, kit::Type::Strong).SetWraps(false);
    // The lock stands in for the hire button while the shop's level is too low.
    ui::Button& hire = kit::Button(deal, "Hire", {panel, &HireWorkerPanelUI::OnPressHireButton}, kit::Style::Primary,
                                   Icon::AccountPlus);
    panel.m_PurchaseBtn = hire.GetObject();
    panel.m_LockPurchaseBtn = kit::Symbol(deal, Icon::Lock, kit::kMutedInk, kit::kTouchSize).GetObject();
    panel.m_HiredText = app::Tick(deal, "Hired");
    // Without the video button the field keeps its default, so code that uses it has to allow for
    // an unset reference.
    if (hasVideoHire)
        panel.m_VideoBtn =
            kit::Button(deal, "Watch", {panel, &HireWorkerPanelUI::OnPressVideoButton}, kit::Style::Reward, Icon::Movie)
                .GetObject();
    screen.m_HireWorkerPanelUIList.push_back(panel);
}

} // namespace

HireWorkerScreen& BuildHireWorkerScreen(ui::Node parent)
{
    const Object::Wiring wiring;
    auto& screen = kit::AddScreen<HireWorkerScreen>(parent, "HireWorkerScreen");
    const ui::Node body = app::Frame(screen, "Hiring", Icon::Worker);

    const ui::Node offer = kit::Tile(body);
    offer.GetObject().SetName("OneDayOffer");
    // The tile is stored before its contents exist. The reference stays good because the parts are
    // added to the same object.
    screen.m_OneDayOffer = offer.GetObject();
    kit::Symbol(offer, Icon::TimerSand, kit::kGold, kit::kTouchSize);
    const ui::Node words = kit::Grown(kit::Column(offer, 0));
    kit::Text(words, "A helper for today", kit::Type::Heading);
    kit::Text(words, "Watch a video and a helper works for you until closing time.", kit::Type::Caption);
    // With no manager there is nobody to receive the press, so the tile gets its texts but no
    // button.
    if (const Ref<WorkerManager> workers = WorkerManager::Existing())
    {
        ui::Button& video = kit::Button(offer, "Hire for a Day", {*workers, &WorkerManager::OnPressHireForADay},
                                        kit::Style::Reward, Icon::Movie);
        workers->watchvideoButton.push_back(video);
    }

    const ui::Node list = kit::ScrollingList(body, screen);
    // Only the first card, number 0, gets a video button.
    for (int i = 0; i < WorkerManager::GetWorkerDataCount(); ++i)
        BuildCard(list, screen, i == 0);
    kit::PadGrid(screen);
    return screen;
}

} // namespace foil
