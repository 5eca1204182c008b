#include "scenes/shop/player/TouchControls.h"

#include "scenes/kit/Kit.h"
#include "shopfloor/hints/ActionIcons.h"
#include "shopfloor/hints/InputTooltipListDisplay.h"
#include "shopfloor/player/LookCameraController.h"
#include "shopfloor/player/WalkInput.h"
#include "shopfloor/touch/ButtonBinding.h"
#include "shopfloor/touch/MobileControlsHolder.h"
#include "shopfloor/touch/UIAssetsHolder.h"
#include "mobile/calling/AdCallingGamePlayMenu.h"

namespace foil
{

namespace
{

constexpr float kUseButtonSize = 112;
constexpr float kThumbButtonSize = 76;
constexpr float kMenuButtonSize = 60;
constexpr float kIconShare = 0.52f;
constexpr float kCaptionSize = 15;
constexpr float kHudHeight = 92; // the clock is above the menu buttons

ui::Node FullLayer(ui::Node parent, std::string name)
{
    const ui::Node layer = parent.AddChild(std::move(name));
    layer->Fill();
    return layer;
}

ui::Node Hidden(ui::Node node)
{
    node.GetObject().SetActive(false);
    return node;
}

void Captioned(ui::Node button, std::string_view key)
{
    ui::Label& caption = kit::CenteredText(button, key, kit::Type::Overlay).SetFontSize(kCaptionSize).SetWraps(false);
    caption.GetBox().Span({ui::kBottomLeft, ui::kBottomRight}, {-kit::kSmallGap, 0}).SetHeight(kit::kMargin);
    caption.GetBox().SetPivot(ui::kCenter).SetOffset({0, -kit::kSmallGap});
}

ui::Node WideActionButton(ui::Node parent, EGameAction action, std::string_view key, kit::Style style)
{
    ui::Button& button = kit::Button(parent, key, {}, style, IconOf(action));
    button.GetObject().SetName(std::string(EnumName(action)));
    button.GetObject().Add<ButtonBinding>(button, action);
    return button;
}

void BuildGameButtons(ui::Node group, InteractionPlayerController& player)
{
    player.m_WalkInput->m_Joystick = kit::Joystick(group);

    const ui::Node thumb = kit::Row(group, kit::kGap + kit::kSmallGap);
    thumb->Place(ui::kBottomRight, {-2 * kit::kMargin - kUseButtonSize, kit::kMargin + kit::kSmallGap});
    Captioned(ActionButton(thumb, EGameAction::Sprint, kThumbButtonSize), "Sprint");
    Captioned(ActionButton(thumb, EGameAction::Jump, kThumbButtonSize), "Jump");

    const ui::Node menus = kit::Row(group, kit::kGap + kit::kSmallGap);
    menus->Place(ui::kTopRight, {-kit::kMargin, -kHudHeight});
    Captioned(ActionButton(menus, EGameAction::OpenCardAlbum, kMenuButtonSize), "Album");
    Captioned(ActionButton(menus, EGameAction::OpenPhone, kMenuButtonSize), "Phone");
    Captioned(ActionButton(menus, EGameAction::PauseGame, kMenuButtonSize), "Pause");
}

void BuildOccasionalButtons(ui::Node controls, UIAssetsHolder& groups, MobileControlsHolder& holder)
{
    const ui::Node middle = kit::Pin(kit::Column(controls), ui::kBottom);
    groups.enterButton = Hidden(WideActionButton(middle, EGameAction::GoNextDay, "Next Day", kit::Style::Reward));
    holder.m_LeaveCounterButton = WideActionButton(middle, EGameAction::ExitCounter, "Leave Counter", kit::Style::Dark);

    ui::Button& hire = kit::Button(controls, "Hire for a Day", {holder, [] {
                                       if (const Ref<AdCallingGamePlayMenu> adverts = AdCallingGamePlayMenu::instance())
                                           adverts->WatchVideoHiringFunction_ForOneDay();
                                   }},
                                   kit::Style::Reward, Icon::Movie);
    hire.m_IsOnScreenControl = true;
    hire.GetBox().Place(ui::kTopRight, {-4 * kit::kMargin - 3 * kMenuButtonSize, -kHudHeight});
    groups.watchVideoHiringOneDay = Hidden(hire);
}

} // namespace

void GiveTouchLook(ui::Control& control)
{
    control.SetLook([panel = control.GetObject().Get<ui::Panel>()](ui::ControlState state) {
        panel->SetColor(state == ui::ControlState::Pressed ? kit::kAccent : kit::kNight.WithAlpha(0.8f));
    });
}

ui::Node ActionButton(ui::Node parent, EGameAction action, float size)
{
    const ui::Node button = parent.AddChild(std::string(EnumName(action)));
    button->SetSize(Vec2(size));
    button.Add<ui::Panel>(kit::kNight, ui::kRound).SetBorder(kit::kLightInk.WithAlpha(0.55f), 2.5f);
    kit::Symbol(button, IconOf(action), kit::kLightInk, size * kIconShare);
    auto& control = button.Add<ui::Control>();
    button.Add<ButtonBinding>(control, action);
    GiveTouchLook(control);
    return button;
}

void BuildTouchControls(Object& parent, InteractionPlayerController& player)
{
    const ui::Node canvas = kit::ScreenCanvas(parent, "TouchControls", kit::kControlsOrder);
    const ui::Node controls = FullLayer(canvas, "Controls");
    const Object& hints = player.m_InputTooltipListDisplay->GetObject();
    auto& groups = canvas.Add<UIAssetsHolder>();
    auto& holder = canvas.Add<MobileControlsHolder>();
    holder.m_TouchGroups = {controls, hints.FindDescendant(kRoomForThumbButtons)};
    holder.m_HintGroup = hints.Get<ui::Group>();

    player.m_CameraController->m_TouchPad = kit::TouchPad(controls);
    groups.touchPad = player.m_CameraController->m_TouchPad->GetObject();
    groups.gameUiScreenButtons = FullLayer(controls, "GameButtons");
    BuildGameButtons(*groups.gameUiScreenButtons, player);
    groups.jStaticButton = Hidden(FullLayer(controls, "RestingJoystick"));
    kit::Joystick(*groups.jStaticButton).SetInteractable(false);
    BuildOccasionalButtons(controls, groups, holder);

    const ui::Node use = kit::Pin(ActionButton(controls, EGameAction::InteractLeft, kUseButtonSize), ui::kBottomRight);
    Captioned(use, "Use");
    holder.m_UseButton = use;
}

} // namespace foil
