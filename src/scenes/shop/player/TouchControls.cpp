/*
 * Builds the on-screen touch controls, in a normal set and a set for the guided first day.
 * BuildControlSet makes either one, with the holder type as its template argument, and fills that
 * holder's fields. The lists on MobileControlsHolder, the look camera and the walk input are
 * appended to, so both sets can be registered side by side. The normal set comes first, as it
 * creates the shared holder that the guided set is given. The player's camera, look controller and
 * walk input must be set before either, and the key hints before the normal set.
 */
#include "scenes/shop/player/TouchControls.h"

#include "customers/workers/WorkerManager.h"

#include "engine/core/Bitmap.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "mobile/calling/AdCallingGamePlayMenu.h"
#include "scenes/kit/Kit.h"
#include "shopfloor/hints/ActionIcons.h"
#include "shopfloor/hints/InputTooltipListDisplay.h"
#include "shopfloor/input/CRaycastTouch.h"
#include "shopfloor/input/TouchDragUI.h"
#include "shopfloor/input/UpdateLineRendererPosition.h"
#include "shopfloor/player/LookCameraController.h"
#include "shopfloor/player/WalkInput.h"
#include "shopfloor/touch/ButtonBinding.h"
#include "shopfloor/touch/MobileControlsHolder.h"
#include "shopfloor/touch/UIAssetsHolder.h"
#include "ui/tutorial/TutorialUIAssetsManager.h"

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

// The marks of a drag on the touch pad. Sizes are in metres at the 2 m where the marks hang before the eye.
constexpr float kDragRingRadius = 0.055f;
constexpr float kDragRingThickness = 0.008f;
constexpr float kDragDotRadius = 0.03f;
constexpr float kDragLineWidth = 0.012f;
constexpr int kDashesPerMetre = 16;
constexpr int kDashPixels = 5;
constexpr int kGapPixels = 3;

// Draws a strip of 5 + 3 = 8 pixels repeated 16 times, 128 wide and one high, painting the first 5
// of each 8. One tile covers a metre of line, so a dash is 5/128 m, about 4 cm. The width is a
// whole number of repeats, so the pattern joins up where tiles meet.
TexturePtr Dashes()
{
    constexpr int kRepeat = kDashPixels + kGapPixels;
    Bitmap dashes(kRepeat * kDashesPerMetre, 1);
    for (int x = 0; x < dashes.width; ++x)
        if (x % kRepeat < kDashPixels)
            dashes.At(x, 0) = ToPixel(kWhite);
    return Texture::FromBitmap(std::move(dashes), Tiling::Repeat);
}

Object& AddMark(Object& parent, std::string name, const MeshBuilder& shape)
{
    Object& mark = parent.AddChild(std::move(name));
    mark.Add<MeshRenderer>(shape.Build(), Material::Unlit());
    return mark;
}

// One for both sets of controls, hung from the camera and drawn over the world, so that no shelf hides it.
TouchDragUI& DragIndicator(InteractionPlayerController& player)
{
    // The first call builds the marks and a later one finds them by name, so the name looked up
    // and the one given to AddChild must stay the same. The object found must carry a TouchDragUI,
    // as the result is dereferenced at once.
    Object& camera = player.m_Cam->GetObject();
    if (const Ref<Object> built = camera.FindDescendant("DragIndicator"))
        return *built->Get<TouchDragUI>();

    Object& indicator = camera.AddChild("DragIndicator");
    indicator.Add<Foreground>();
    auto& drag = indicator.Add<TouchDragUI>();

    // The ring is turned 90 degrees about x to face the eye. The dot needs no turn, as its
    // cylinder already runs along z.
    MeshBuilder ring;
    ring.Paint(kWhite.WithAlpha(0.9f)).At({}, Euler(90, 0, 0), [&] {
        ring.Ring({}, kDragRingRadius, kDragRingThickness);
    });
    drag.m_StartDragIconGrp = AddMark(indicator, "Start", ring);
    MeshBuilder dot;
    dot.Paint(kit::kGold).Sides(24).Cylinder({0, 0, -0.002f}, {0, 0, 0.002f}, kDragDotRadius);
    drag.m_CurrentDragIconImage = AddMark(indicator, "Finger", dot);

    Object& line = indicator.AddChild("Line");
    auto& ribbon = line.Add<LineRenderer>(LineRenderer::Space::World, kDragLineWidth,
                                          Material::Transparent(kWhite.WithAlpha(0.8f), Dashes()));
    // Tiles by length, so a longer drag shows more dashes instead of stretching the same ones.
    ribbon.m_TilesPerMetre = true;
    auto& stretch = line.Add<UpdateLineRendererPosition>();
    stretch.m_StartPosObject = *drag.m_StartDragIconGrp;
    stretch.m_MouseFollowObject = *drag.m_CurrentDragIconImage;
    drag.m_LineRendererIcon = line;
    return drag;
}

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

// Fills in only the joystick, album and phone of the parts. BuildControlSet adds the controls and
// the touch pad, and its callers add the canvas and the holder.
ControlSetParts BuildGameButtons(ui::Node group, ui::Node joystickParent, InteractionPlayerController& player)
{
    ControlSetParts parts;
    parts.joystick = kit::Joystick(joystickParent);
    player.m_WalkInput->m_Joysticks.push_back(*parts.joystick);

    const ui::Node thumb = kit::Row(group, kit::kGap + kit::kSmallGap);
    // Leaves the width of the Use button and two margins free at the right, so the thumb row ends
    // beside it.
    thumb->Place(ui::kBottomRight, {-2 * kit::kMargin - kUseButtonSize, kit::kMargin + kit::kSmallGap});
    Captioned(ActionButton(thumb, EGameAction::Sprint, kThumbButtonSize), "Sprint");
    Captioned(ActionButton(thumb, EGameAction::Jump, kThumbButtonSize), "Jump");

    const ui::Node menus = kit::Row(group, kit::kGap + kit::kSmallGap);
    menus->Place(ui::kTopRight, {-kit::kMargin, -kHudHeight});
    parts.album = ActionButton(menus, EGameAction::OpenCardAlbum, kMenuButtonSize).GetObject();
    Captioned(*parts.album, "Album");
    parts.phone = ActionButton(menus, EGameAction::OpenPhone, kMenuButtonSize).GetObject();
    Captioned(*parts.phone, "Phone");
    Captioned(ActionButton(menus, EGameAction::PauseGame, kMenuButtonSize), "Pause");
    return parts;
}

// Works with either holder type through the field names they share, so a field renamed in one must
// be renamed in the other.
template <class Holder>
void BuildOccasionalButtons(ui::Node controls, ui::Node gameButtons, Holder& groups, MobileControlsHolder& holder)
{
    const ui::Node middle = kit::Pin(kit::Column(controls), ui::kBottom);
    groups.enterButton = Hidden(WideActionButton(middle, EGameAction::GoNextDay, "Next Day", kit::Style::Reward));
    holder.m_LeaveCounterButtons.push_back(
        WideActionButton(middle, EGameAction::ExitCounter, "Leave Counter", kit::Style::Dark).GetObject());

    // With no worker manager the hire button is still built, but with an empty action and without
    // being registered, so watchVideoHiringOneDay is set in both cases.
    const Ref<WorkerManager> workers = WorkerManager::Existing();
    // Beside the menu buttons, and gone with them while the album, the phone or the counter has the screen.
    ui::Button& hire = kit::Button(gameButtons, "Hire for a Day",
                                   workers ? kit::Action{*workers, &WorkerManager::OnPressHireForADay} : kit::Action{},
                                   kit::Style::Reward, Icon::Movie);
    if (workers)
        workers->watchvideoButton.push_back(hire);
    hire.m_IsOnScreenControl = true;
    // Clears the menu row to its right: one margin, three buttons of 60 and, out of the other
    // three margins, the gaps between them. A fourth menu button would need a larger offset.
    hire.GetBox().Place(ui::kTopRight, {-4 * kit::kMargin - 3 * kMenuButtonSize, -kHudHeight});
    groups.watchVideoHiringOneDay = Hidden(hire);
}

} // namespace

// Looks up the panel now and keeps it for later state changes, so the panel must be on the
// control's object before this is called. ActionButton adds them in that order.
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

template <class Holder>
ControlSetParts BuildControlSet(ui::Node canvas, InteractionPlayerController& player, MobileControlsHolder& holder)
{
    const ui::Node controls = FullLayer(canvas, "Controls");
    holder.m_TouchGroups.push_back(controls.GetObject());
    auto& groups = canvas.Add<Holder>();

    ui::TouchPad& pad = kit::TouchPad(controls);
    player.m_CameraController->m_TouchPads.push_back(pad);
    auto& touchArea = pad.GetObject().Add<CRaycastTouch>();
    touchArea.Follow(pad);
    DragIndicator(player).m_TouchAreas.push_back(touchArea);
    groups.touchPad = pad.GetObject();
    groups.gameUiScreenButtons = FullLayer(controls, "GameButtons");
    // The guided day leads the player on foot while the HUD is faded out, so its joystick stays.
    const bool isGuided = std::is_same_v<Holder, TutorialUIAssetsManager>;
    const ui::Node buttons = *groups.gameUiScreenButtons;
    ControlSetParts parts = BuildGameButtons(buttons, isGuided ? controls : buttons, player);
    parts.controls = controls.GetObject();
    parts.touchPad = pad;
    // A joystick for show: it is not interactable and is not added to the walk input's list, so it
    // cannot move the player.
    groups.jStaticButton = Hidden(FullLayer(controls, "RestingJoystick"));
    kit::Joystick(*groups.jStaticButton).SetInteractable(false);
    BuildOccasionalButtons(controls, buttons, groups, holder);

    // A child of the controls layer, not of GameButtons, so it stays when that group is switched
    // off. The column with Next Day and Leave Counter is placed the same way.
    const ui::Node use = kit::Pin(ActionButton(controls, EGameAction::InteractLeft, kUseButtonSize), ui::kBottomRight);
    Captioned(use, "Use");
    holder.m_UseButtons.push_back(use.GetObject());
    return parts;
}

ControlSetParts BuildTouchControls(Object& parent, InteractionPlayerController& player)
{
    const ui::Node canvas = kit::ScreenCanvas(parent, "TouchControls", kit::kControlsOrder);
    // Beside the sets rather than on one, since the guided day switches the normal set off.
    auto& holder = parent.AddChild("MobileControls").Add<MobileControlsHolder>();
    const Object& hints = player.m_InputTooltipListDisplay->GetObject();
    holder.m_TouchGroups.push_back(hints.FindDescendant(kRoomForThumbButtons));
    holder.m_HintGroup = hints.Get<ui::Group>();
    ControlSetParts parts = BuildControlSet<UIAssetsHolder>(canvas, player, holder);
    parts.canvas = canvas.GetObject();
    parts.holder = holder;
    return parts;
}

// Takes the holder made by BuildTouchControls, so one holder serves both sets. One call of each
// gives it two Use buttons and three touch groups: the room in the hints and both control layers.
ControlSetParts BuildTutorialControls(Object& parent, InteractionPlayerController& player, MobileControlsHolder& holder)
{
    const ui::Node canvas = kit::ScreenCanvas(parent, "TutorialControls", kit::kControlsOrder);
    ControlSetParts parts = BuildControlSet<TutorialUIAssetsManager>(canvas, player, holder);
    parts.canvas = canvas.GetObject();
    parts.holder = holder;
    return parts;
}

} // namespace foil
