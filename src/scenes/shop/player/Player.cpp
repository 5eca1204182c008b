#include "scenes/shop/player/Player.h"

#include "scenes/kit/Kit.h"
#include "scenes/shop/phone/Phone.h"
#include "scenes/shop/player/Hands.h"
#include "scenes/shop/player/Hud.h"
#include "scenes/shop/player/KeyHints.h"
#include "scenes/shop/player/Notices.h"
#include "scenes/shop/player/PlayerPanels.h"
#include "scenes/shop/player/TouchControls.h"
#include "shopfloor/Layers.h"
#include "shopfloor/player/CameraFOVControl.h"
#include "shopfloor/player/LookCameraController.h"
#include "shopfloor/player/PointerRule.h"
#include "shopfloor/player/WalkInput.h"
#include "shopfloor/touch/MouseSentivitySetting.h"
#include "ui/hud/ImageFadeInOut.h"

namespace foil
{

namespace
{

constexpr float kBodyRadius = 0.28f;
constexpr float kBodyHeight = 1.75f;
constexpr float kEyeHeight = 1.6f;

// A dark sheet just before the eye. What is in the hands is drawn over it.
ImageFadeInOut& BuildBackdrop(Object& view)
{
    constexpr float kDistance = 0.2f;
    constexpr float kWidth = 1;
    Object& sheet = view.AddChild("Backdrop", kForward * kDistance);
    sheet.Add<ui::Canvas>(Vec2(100), kWidth);
    auto& fade = sheet.Add<ImageFadeInOut>();
    fade.m_Image = sheet.Add<ui::Panel>(kit::kScrim.WithAlpha(0.8f));
    return fade;
}

void BuildView(InteractionPlayerController& player, Object& body)
{
    Object& view = body.AddChild("View", kUp * kEyeHeight);
    player.m_Cam = view.Add<Camera>();
    player.m_CameraController = view.Add<LookCameraController>();
    MouseSentivitySetting::ApplyStoredSensitivity(*player.m_CameraController);
    view.Add<PointerRule>().m_LookCamera = *player.m_CameraController;
    player.m_BlackBGWorldUIFade = BuildBackdrop(view);

    auto& fieldOfView = view.Add<CameraFOVControl>();
    fieldOfView.m_CamList = {player.m_Cam};
    fieldOfView.m_PosLocScalerGrp = BuildHands(player, view);
    player.m_CameraFOVController = fieldOfView;
}

void BuildBody(InteractionPlayerController& player)
{
    Object& body = player.GetObject().AddChild("Player");
    body.SetTag("Player");
    body.SetLayer(layers::kPlayer);
    auto& walker = body.Add<Walker>(kBodyRadius, kBodyHeight);
    // Customers walk their paths as if the player were not there, so a body that bumped into them would be shoved
    // into furniture and walls and held back in doorways. They pass through it, and keep out of the lens themselves.
    walker.m_Solids = layers::kPlayerSolid;
    player.m_WalkerCtrl = walker;
    player.m_PlayerCollider = walker.GetCollider();
    player.m_WalkInput = body.Add<WalkInput>();
    BuildView(player, body);
    walker.m_Facing = player.m_Cam->GetObject();
}

} // namespace

PlayerParts BuildPlayer(Vec3 spawn)
{
    const Object::Wiring wiring;
    // The controller stays here, and is where a body that has fallen out of the world is put back.
    Object& rig = Object::Create("PlayerRig");
    rig.SetPosition(spawn);
    auto& player = rig.Add<InteractionPlayerController>();
    BuildBody(player);

    Object& interface = Object::Create("PlayerInterface");
    player.m_InputTooltipListDisplay = BuildKeyHints(interface);
    BuildHud(interface, *player.m_InputTooltipListDisplay);
    const ControlSetParts touchControls = BuildTouchControls(interface, player);
    BuildCrosshair(interface);
    BuildToast(interface);
    BuildConfirmDialogs(interface, player);
    BuildDrawerPanel(interface, player);
    BuildIndicators();
    BuildPhone(*player.m_CameraFOVController->m_PosLocScalerGrp, interface);
    return {player, touchControls};
}

} // namespace foil
