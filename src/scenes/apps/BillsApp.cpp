/*
 * Builds the bills screen: one tile for each of three kinds of bill, and below them a well that
 * pays the lot. The screen component is made first because the tiles and buttons need it as their
 * target; each finished panel is then stored in the screen's field for its kind. The builders
 * create the nodes and connect fields and presses, and labels that show amounts or days start
 * empty. The pad grid comes last, when the buttons it is to cover exist.
 */
#include "economy/bills/RentBillScreen.h"
#include "scenes/apps/AppFrame.h"
#include "scenes/apps/Apps.h"
#include "scenes/kit/Screens.h"

namespace foil
{

namespace
{

constexpr Color kWarningColor = Rgb(0xD98A1C);

struct BillLook
{
    EBillType type;
    const char* title;
    Icon icon;
};

// The panel sits on the tile itself and learns its screen and bill type before its buttons are
// connected, so one builder serves all three bills.
RentBillPanelUI& BuildBill(ui::Node list, RentBillScreen& screen, const BillLook& look)
{
    const ui::Node tile = kit::Tile(list, ui::Flow::Column);
    tile.GetObject().SetName(look.title);
    auto& panel = tile.Add<RentBillPanelUI>();
    panel.Init(screen, look.type);

    const ui::Node top = kit::Row(tile);
    kit::Symbol(top, look.icon);
    kit::Grown(kit::Text(top, look.title, kit::Type::Heading));
    ui::Label& late = kit::Badge(top, "Late", kit::kBad);
    // The field takes the label's parent, the pill, so that switching it affects the whole badge
    // and not just the word.
    panel.m_LatePaymentText = *late.GetObject().Parent();
    panel.m_TickIcon = app::Tick(top, "Paid");

    const ui::Node amounts = kit::Row(tile);
    // Grown gives back a node and not the label, so the label is fetched again from the node's
    // object.
    panel.m_DayDueText = kit::Grown(kit::Text(amounts, {}, kit::Type::Strong)).GetObject().Get<ui::Label>();
    panel.m_AmountDueText = kit::Text(amounts, {}, kit::Type::Heading).SetAlignment(ui::kMiddleRight);

    const RefList<ui::Button> buttons = kit::ButtonRow(
        tile, {{"Pay", panel, &RentBillPanelUI::OnPressButton, kit::Style::Primary, Icon::Cash},
               {"Watch Ad", panel, &RentBillPanelUI::OnPressVideoButton, kit::Style::Reward, Icon::PlayCircle}});
    // Buttons come back in the order they are listed: 0 pays, 1 plays the advert. Reordering the
    // list means changing these indices too.
    panel.m_LockBtnGrp = app::LockOver(*buttons[0]);
    panel.m_WatchVideoButton = buttons[1];
    return panel;
}

void BuildPayAll(ui::Node body, RentBillScreen& screen)
{
    const ui::Node well = kit::Well(body);
    screen.m_TotalAmountDueText = kit::ValueRow(well, "Total Due", Icon::Receipt);
    ui::Node(*screen.m_TotalAmountDueText->GetObject().Parent())->SetMinSize({0, kit::kIconSize + kit::kSmallGap});
    const RefList<ui::Button> buttons = kit::ButtonRow(
        well, {{"Pay All", screen, &RentBillScreen::OnPressPayAllWithCoins, kit::Style::Primary, Icon::CashMultiple},
               {"Watch Ads", screen, &RentBillScreen::OnPressPayAllVideoButton, kit::Style::Reward, Icon::PlayCircle}});
    screen.m_PayAllLockBtn = app::LockOver(*buttons[0]);
    screen.watchVideoButtonPayAll = buttons[1];
    // How many of the adverts have been watched, on a pill centred on the button's corner, clear of a long caption.
    ui::Label& count = kit::Badge(*buttons[1], {}, kit::kNight);
    ui::Node(*count.GetObject().Parent())->Float().Place(ui::kTopRight).SetPivot(ui::kCenter).ShowOnTop();
    screen.m_PayAllVideoCountText = count;
}

} // namespace

RentBillScreen& BuildRentBillScreen(ui::Node parent)
{
    // Held by name until the function returns, so it spans every component added and field set
    // below. An unnamed temporary would end on this very line.
    const Object::Wiring wiring;
    auto& screen = kit::AddScreen<RentBillScreen>(parent, "RentBillScreen");
    screen.m_LateDayColor = kit::kBad;
    screen.m_WarningDayColor = kWarningColor;
    screen.m_NormalDayColor = kit::kMutedInk;

    const ui::Node body = app::Frame(screen, "Bills", Icon::Receipt);
    screen.m_RentBillUI = BuildBill(body, screen, {EBillType::Rent, "Rent", Icon::Home});
    screen.m_ElectricBillUI = BuildBill(body, screen, {EBillType::Electric, "Electricity", Icon::Flash});
    screen.m_SalaryBillUI = BuildBill(body, screen, {EBillType::Employee, "Salaries", Icon::Worker});
    BuildPayAll(body, screen);
    kit::PadGrid(screen);
    return screen;
}

} // namespace foil
