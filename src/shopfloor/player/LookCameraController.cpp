/*
 * Each frame turns look input into a pitch and a yaw, held in degrees, and writes them to the
 * object's rotation. ReadLookInput gathers the devices into one vector, OnFrame scales it and
 * limits the pitch, and KeepNearAlbum then narrows both angles while an album is open. The stored
 * angles, not the object's rotation, are what the next frame builds on.
 */
#include "shopfloor/player/LookCameraController.h"

#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/TouchPad.h"
#include "framework/flow/CGameManager.h"
#include "shopfloor/input/InputManager.h"
#include "shopfloor/player/PointerRule.h"
#include "ui/tutorial/TutorialHandler.h"

namespace foil
{

namespace
{

// How far the view may stray from the album as (pitch, yaw): opened looking level, and looking straight up or down.
constexpr Vec2 kLevelAlbumRange{10, 34};
constexpr Vec2 kSteepAlbumRange{25, 67};

} // namespace

void LookCameraController::SetRotationAngles(float pitch, float yaw)
{
    // Kept even when the rotation below turns out unchanged, because OnFrame adds its turn to
    // these.
    m_Pitch = pitch;
    m_Yaw = yaw;
    // Everything in the hands hangs below, and would count as moved.
    if (const Quat rotation = Euler(pitch, yaw, 0); rotation != GetObject().LocalRotation())
        GetObject().SetLocalRotation(rotation);
}

void LookCameraController::EnterViewCardAlbumMode()
{
    isViewCardAlbumMode = true;
    // These two angles are the centre of the allowed range until the mode is entered again.
    viewCardAlbumXAngle = m_Pitch;
    viewCardAlbumYAngle = m_Yaw;
}

void LookCameraController::OnFrame()
{
    // At a sensitivity of 1 and normal game speed, a mouse move of 10 pixels gives 10 * 0.06 * 2 =
    // 1.2 degrees.
    const Vec2 turn = ReadLookInput() * m_TurningSpeed * CGameManager::Instance()->m_MouseSensitivityLerp;
    if (turn != Vec2(0))
        TutorialHandler::OnLookInput();
    // Upward input lowers the pitch unless inverted, since positive pitch looks down. The yaw has
    // no limit of its own.
    m_Pitch = Clamp(m_Pitch + (m_Input.isVerticalInverted ? turn.y : -turn.y), -m_UpperLimit, m_LowerLimit);
    m_Yaw += turn.x;
    if (isViewCardAlbumMode)
        KeepNearAlbum();
    SetRotationAngles(m_Pitch, m_Yaw);
}

// Right and up, during this frame.
Vec2 LookCameraController::ReadLookInput() const
{
    // Only the input is dropped under a menu: OnFrame still applies the limits and the stored
    // angles.
    if (PointerRule::IsMenuUp())
        return {};
    Vec2 dragged = Input::MouseDelta() * m_Input.mouseMultiplier;
    for (const Ref<ui::TouchPad>& pad : m_TouchPads)
        if (pad->IsPressed())
            dragged += pad->Delta() / pad->GetBox().GetCanvas()->PixelsPerUnit() * m_Input.touchMultiplier;
    const Vec2 stick = InputManager::IsControllerActive() ? Input::RightStick() : Vec2(0);
    // A drag is already the distance for this frame, so it is scaled only by the game's speed. The
    // stick gives a rate, which has to be multiplied by the frame's length.
    return dragged * Time::Scale() + stick * m_Input.joystickMultiplier * Time::Delta();
}

void LookCameraController::KeepNearAlbum()
{
    // The range widens with the steepness at opening. Opened at a pitch of 40 with a limit of 80,
    // the blend is 0.5, so the view may move 17.5 degrees in pitch and 50.5 in yaw.
    const Vec2 range = Lerp(kLevelAlbumRange, kSteepAlbumRange, std::abs(viewCardAlbumXAngle) / m_UpperLimit);
    m_Pitch = Clamp(m_Pitch, viewCardAlbumXAngle - range.x, viewCardAlbumXAngle + range.x);
    m_Yaw = Clamp(m_Yaw, viewCardAlbumYAngle - range.y, viewCardAlbumYAngle + range.y);
}

} // namespace foil
