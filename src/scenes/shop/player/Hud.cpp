/*
 * Lays out the head-up display and hands its parts to one GameUIScreen. BuildHud makes the canvas,
 * a screen inside it and the component, then passes the screen and the component to four builders.
 * Each builder pins its own group to a top corner or the bottom edge and stores references to its
 * labels, bars and objects in the component. The labels that show values are created empty;
 * nothing here fills them.
 */
#include "scenes/shop/player/Hud.h"

#include "engine/anim/ClipPlayer.h"
#include "scenes/kit/Kit.h"
#include "shopfloor/hints/InputTooltipListDisplay.h"
#include "ui/hud/GameUIScreen.h"

namespace foil
{

namespace
{

constexpr float kCoinFontSize = 28;
constexpr float kLevelWidth = 260;
constexpr float kPromptLift = 150;
constexpr float kSprayBarWidth = 220;
constexpr Color kLoss = Rgb(0xFF7A70);

// A popup springs out of the coins and drifts down a little.
ClipPtr PopupClip()
{
    // Opacity is full at 0.12 s, before the scale settles at 0.2 s, so the end of the spring is
    // seen on a solid plate.
    return Clip("Pop")
        .Scale("", {{0, 0.6f}, {0.2f, 1, Ease::Overshoot}})
        .Float("", &ui::Group::SetOpacity, {{0, 0}, {0.12f, 1}});
}

ClipPtr PulseClip()
{
    return Clip("Pulse").Scale("", {{0, 1}, {0.6f, 1.05f}, {1.2f, 1}}).Loop();
}

// Returns the label of a plate that pops up whenever it is shown.
ui::Label& Popup(ui::Node parent, Icon icon, Color iconColor, Ref<Object>& popup)
{
    const ui::Node plate = kit::Plate(parent);
    // PopupClip fades a ui::Group on the plate itself, so the plate has to carry one.
    plate.Add<ui::Group>();
    // Enabling the plate starts the clip, so a popup that is still active must be switched off and
    // on again to replay it.
    plate.Add<ClipPlayer>(std::vector{PopupClip()}, ClipPlayer::Start::OnEnable);
    kit::Symbol(plate, icon, iconColor);
    popup = plate.GetObject();
    return kit::Text(plate, {}, kit::Type::Light).SetWraps(false);
}

void BuildMoneyAndLevel(ui::Node screen, GameUIScreen& hud)
{
    const ui::Node corner = kit::Pin(kit::Column(screen, kit::kSmallGap, ui::Align::Start), ui::kTopLeft);
    const ui::Node plate = kit::Plate(corner, ui::Flow::Column);
    plate.GetObject().SetName("Wallet");
    plate->SetWidth(kLevelWidth);

    const ui::Node money = kit::Row(plate, kit::kSmallGap);
    kit::Symbol(money, Icon::Coin, kit::kGold, kit::kIconSize + kit::kSmallGap);
    hud.m_CoinText = kit::Text(money, {}, kit::Type::Light).SetFontSize(kCoinFontSize).SetWraps(false);
    hud.m_CoinText->GetObject().SetName("Coins");

    const ui::Node level = kit::Row(plate, kit::kSmallGap);
    kit::Symbol(level, Icon::Star, kit::kGold);
    hud.m_ShopLevelText = kit::Text(level, {}, kit::Type::Light).SetWraps(false);
    hud.m_ShopLevelText->GetObject().SetName("ShopLevel");
    kit::Spacer(level);
    hud.m_ShopEXPText = kit::Text(level, {}, kit::Type::Caption).SetWraps(false);
    hud.m_ShopEXPText->SetColor(kit::kLightInk.WithAlpha(0.75f));
    hud.m_ShopExpBar = kit::ProgressBar(plate, kit::kGold);

    // Both popups are children of the corner's column and not of the wallet plate, so they line up
    // beneath it and leave its size alone.
    hud.m_AddMoneyText = Popup(corner, Icon::CashMultiple, kit::kGold, hud.m_AddMoneyPopup);
    hud.m_AddShopExpText = Popup(corner, Icon::Star, kit::kGold, hud.m_AddShopExpPopup);
    hud.m_AddShopExpText->SetColor(kit::kGold);
}

// Above the menu buttons, which stand below it on the right.
void BuildDayAndClock(ui::Node screen, GameUIScreen& hud)
{
    const ui::Node corner = kit::Pin(kit::Row(screen, kit::kSmallGap), ui::kTopRight);
    hud.m_DayText = kit::Stat(corner, Icon::Calendar, kit::kLightInk);
    hud.m_DayText->GetObject().SetName("Day");
    hud.m_TimeText = kit::Stat(corner, Icon::Clock, kit::kGold);
    hud.m_TimeText->GetObject().SetName("Clock");
}

void BuildNextDayPrompt(ui::Node screen, GameUIScreen& hud)
{
    // Two objects nest here: the outer column holds the place on the screen and the plate inside
    // it pulses. The hud gets a reference to each, so the plate can be switched apart from the
    // whole.
    const ui::Node prompt = kit::Pin(kit::Column(screen, 0, ui::Align::Center), ui::kBottom);
    prompt->SetOffset({0, kPromptLift});
    prompt.GetObject().SetName("NextDayPrompt");
    hud.m_PressEnterGoNextDayIndicator = prompt.GetObject();

    const ui::Node plate = kit::Plate(prompt);
    plate.Add<ClipPlayer>(std::vector{PulseClip()}, ClipPlayer::Start::OnEnable);
    plate.GetObject().Get<ui::Panel>()->SetBorder(kit::kGold, 2);
    kit::Symbol(plate, Icon::WeatherNight, kit::kGold);
    hud.m_GoNextDayText = kit::Text(plate, {}, kit::Type::Light).SetWraps(false);
    hud.m_PressEnterGoNextDayIndicatorText = plate.GetObject();
}

void BuildSprayBar(ui::Node screen, GameUIScreen& hud)
{
    const ui::Node plate = kit::Pin(kit::Plate(screen), ui::kBottom);
    // Two margins lower than the next-day prompt, which is pinned to the same edge at the full
    // lift.
    plate->SetOffset({0, kPromptLift - 2 * kit::kMargin});
    plate->SetWidth(kSprayBarWidth);
    kit::Symbol(plate, Icon::Spray, kit::kLightInk);
    ui::Panel& bar = kit::ProgressBar(plate, Rgb(0x5BE3D6));
    // ProgressBar returns a panel inside the bar, so it is the panel's parent that must grow to
    // take the width the icon leaves.
    kit::Grown(*bar.GetObject().Parent());
    hud.m_DeodorantBar = bar;
    hud.m_DeodorantBarGrp = plate.GetObject();
}

} // namespace

void BuildHud(Object& parent, const InputTooltipListDisplay& hints)
{
    const ui::Node canvas = kit::ScreenCanvas(parent, "Hud", kit::kHudOrder);
    const ui::Node screen = kit::Screen(canvas, "Screen");
    auto& hud = canvas.Add<GameUIScreen>();
    hud.m_CanvasGrp = screen.GetObject().Get<ui::Group>();
    hud.m_AddMoneyColor = kit::kLightInk;
    hud.m_ReduceMoneyColor = kLoss;
    // The references are copied once, so both rows must exist by now: BuildKeyHints has to run
    // before BuildHud.
    hud.m_PhoneTooltipUI = hints.m_PhoneTooltipUI;
    hud.m_AlbumTooltipUI = hints.m_AlbumTooltipUI;
    BuildMoneyAndLevel(screen, hud);
    BuildDayAndClock(screen, hud);
    BuildNextDayPrompt(screen, hud);
    BuildSprayBar(screen, hud);
}

} // namespace foil
