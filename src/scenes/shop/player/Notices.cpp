/*
 * Builds the crosshair, the warning toast and the manager of the arrow indicators. The builders
 * only make objects and fill in the fields of components, which take over from there. For the
 * toast, a table of texts goes into the popup by the number of each refusal, and a few
 * switched-off lines share one clip: switching a line on plays the clip, and the clip switches the
 * line off again.
 */
#include "scenes/shop/player/Notices.h"

#include "engine/anim/ClipPlayer.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "scenes/kit/Kit.h"
#include "shopfloor/player/CenterDot.h"
#include "ui/hud/IndicatorManager.h"
#include "ui/hud/NotEnoughResourceTextPopup.h"

namespace foil
{

namespace
{

using Reason = ENotEnoughResourceText;

constexpr float kLargestCrosshair = 48;
constexpr int kToastLines = 3;
// Toasts stand in the top strip between the wallet and the clock, clear of whatever the player looks at below: the
// till's figures, a sign, the album. A long one wraps rather than reach the wallet on a 4:3 screen.
constexpr float kToastTop = 24;
constexpr float kWidestToast = 440;
// Must stay shorter than kToastSeconds less 0.1, or the key that ends full opacity would come
// before the one at 0.1 s that starts it.
constexpr float kToastFade = 0.3f;

// What each refusal tells the player, as translation keys.
constexpr std::pair<Reason, const char*> kToastTexts[] = {
    {Reason::Money, "Not enough money"},
    {Reason::AlreadyPurchased, "You already own this"},
    {Reason::ShopLevelNotEnough, "Your shop's level is too low"},
    {Reason::CustomerPlayNotEnough, "Not enough customers have played yet"},
    {Reason::GenericNoSlot, "That place is taken"},
    {Reason::ShelfNoItem, "This shelf is empty"},
    {Reason::ShelfNoSlot, "This shelf is full"},
    {Reason::ShelfWrongItemType, "This shelf holds a different item"},
    {Reason::BoxNoItem, "The box is empty"},
    {Reason::BoxNoSlot, "The box is full"},
    {Reason::BoxWrongItemType, "The box holds a different item"},
    {Reason::HandFull, "Your hands are full"},
    {Reason::NoItemOnHand, "Your hands are empty"},
    {Reason::NothingInCart, "Your cart is empty"},
    {Reason::WrongCounterChangeAmount, "That is not enough change"},
    {Reason::WrongCounterCardAmount, "That amount does not match the total"},
    {Reason::CannotMoveCounterCustomerInQueue, "Serve the queue before moving the counter"},
    {Reason::CanOnlyPutItemOnThisShelf, "This shelf only takes loose items"},
    {Reason::CanOnlyStoreBoxOnThisShelf, "This rack only takes whole boxes"},
    {Reason::CannotStoreEmptyBox, "An empty box cannot be stored"},
    {Reason::CannotMixDifferentBoxSizes, "Big and small boxes cannot share a bay"},
    {Reason::UnlockPreviousRoomExpansionFirst, "Buy the previous expansion first"},
    {Reason::CannotOpenShopYet, "The shop is not ready to open yet"},
    {Reason::NeedAtLeastOneCashierCounter, "The shop needs at least one counter"},
    {Reason::NotEnoughCardForBundle, "Not enough spare cards for a bulk box"},
    {Reason::TooMuchCounterChangeAmount, "That is too much change"},
    {Reason::CartTooManyItem, "Your cart is full"},
    {Reason::AutoCleanserNoSlot, "There is no room for more"},
    {Reason::AutoCleanserOnlyAllowCleanser, "The cleanser only takes spray cans"},
    {Reason::AutoCleanserRefill, "The cleanser needs a refill"},
    {Reason::CantSellLastCashierCounter, "You cannot sell your last counter"},
    {Reason::NoSpaceToStartBundle, "There is no room for another bulk box"},
    {Reason::ShelfDataNotLoadedCorrectly, "The shop could not be loaded. Your save has not been changed."},
    {Reason::CanOnlyPutBulkBox, "The workbench only takes bulk boxes"},
};

// It pops up, stays to be read, fades and switches itself off. A switch holds its first key until the next one, so
// the line is kept on from the start: a lone "off" key would switch it off in the frame it is shown.
ClipPtr ToastClip()
{
    // With kToastSeconds at 2.4 the line is fully opaque from 0.1 s to 2.1 s, then fades and is
    // switched off at 2.4 s. A longer toast only lengthens the middle.
    return Clip("Show")
        .Scale("", {{0, 0.7f}, {0.22f, 1, Ease::Overshoot}})
        .Float("", &ui::Group::SetOpacity,
               {{0, 0.2f}, {0.1f, 1}, {kToastSeconds - kToastFade, 1}, {kToastSeconds, 0.05f}})
        .Active("", {{0, true}, {kToastSeconds, false}});
}

// The builder in the manager's arrow template. The clip plays on Body, one level below the group
// the component holds, so the bob adds to wherever that group is put instead of overwriting its
// position.
ArrowIndicatorUI& BuildArrow(Object& object)
{
    // The tip lies at the origin, the head is widest at 0.2 and the shaft ends at 0.4, so the
    // arrow points down at its own position. The bob lifts it from there by up to 0.12.
    const Outline shape{{0, 0},         {0.16f, 0.2f},  {0.06f, 0.2f}, {0.06f, 0.4f},
                        {-0.06f, 0.4f}, {-0.06f, 0.2f}, {-0.16f, 0.2f}};
    MeshBuilder model;
    model.Gradient(Rgb(0xFF9A2E), kit::kGold).Glow(0.6f).Extrude({}, shape, 0.06f, 0.012f);

    auto& arrow = object.Add<ArrowIndicatorUI>();
    arrow.m_ArrowTransformGrp = object.AddChild("Group");
    Object& body = arrow.m_ArrowTransformGrp->AddChild("Body");
    body.Add<MeshRenderer>(model.Build()).m_CastsShadow = false;
    // Both tracks end at 1.2 s and loop together. The outline is the same left and right, so half
    // a turn brings back the same shape and the jump from 180 degrees to 0 does not show.
    const ClipPtr bob = Clip("Bob")
                            .Position("", {{0, {}}, {0.6f, kUp * 0.12f}, {1.2f, {}}})
                            .Rotation("", {{0, {}}, {1.2f, {0, 180, 0}, Ease::Linear}})
                            .Loop();
    body.Add<ClipPlayer>(std::vector{bob}, ClipPlayer::Start::OnEnable);
    return arrow;
}

} // namespace

void BuildCrosshair(Object& parent)
{
    const ui::Node canvas = kit::ScreenCanvas(parent, "Crosshair", kit::kControlsOrder);
    auto& dot = canvas.Add<CenterDot>();
    dot.m_DotImage = kit::Picture(canvas, Vec2(kLargestCrosshair));
    dot.m_DotImage->GetObject().SetName("Crosshair");
    dot.m_ColorList = {kWhite, kit::kGold, Rgb(0x5BE3D6), Rgb(0x7BE07B), Rgb(0xFF6B63), Rgb(0xF08BE0)};
    // The two lists run in step: place 0 is the dot in both, plain and outlined. The loop variable
    // is a std::string, not a char pointer, so that the suffix can be joined on.
    for (const std::string shape : {"crosshair/Dot", "crosshair/Ring", "crosshair/Cross"})
    {
        dot.m_SpriteList.push_back(Texture::Load(shape));
        dot.m_OutlineSpriteList.push_back(Texture::Load(shape + "Outlined"));
    }
}

void BuildToast(Object& parent)
{
    const ui::Node canvas = kit::ScreenCanvas(parent, "Toast", kit::kAlertOrder);
    auto& popup = canvas.Add<NotEnoughResourceTextPopup>();
    // Texts are stored by the number of their reason, so the order of the table does not matter.
    // Its 34 entries give places 0 to 33, and at() throws for a reason numbered 34 or more, so the
    // reasons must number from 0 without a gap.
    popup.m_StringList.resize(std::size(kToastTexts));
    for (const auto& [reason, text] : kToastTexts)
        popup.m_StringList.at(ToInt(reason)) = text;

    const ui::Node lines = kit::Column(canvas, kit::kSmallGap, ui::Align::Center);
    lines->Place(ui::kTop, {0, -kToastTop});
    const ClipPtr show = ToastClip();
    for (int i = 0; i < kToastLines; ++i)
    {
        const ui::Node line = kit::Plate(lines);
        line->SetMaxSize({kWidestToast, kInfinity});
        line.GetObject().SetActive(false);
        line.GetObject().Get<ui::Panel>()->SetBorder(kit::kBad, 2);
        // The clip's opacity track calls SetOpacity on this group, so the line needs one of its
        // own.
        line.Add<ui::Group>();
        line.Add<ClipPlayer>(std::vector{show}, ClipPlayer::Start::OnEnable).m_UsesRealTime = true;
        kit::Symbol(line, Icon::AlertCircle, kit::kGold);
        popup.m_ShowTextList.push_back(kit::Text(line, {}, kit::Type::Light));
        popup.m_ShowTextObjectList.push_back(line);
    }
}

// Leaves an existing manager alone, so a second call adds nothing. The template holds the function
// that builds an arrow, not a finished arrow.
void BuildIndicators()
{
    if (!IndicatorManager::Existing())
        Object::Create("Indicators").Add<IndicatorManager>().m_ArrowTemplate = {"Arrow", BuildArrow};
}

} // namespace foil
