#include "shopfloor/player/WalkInput.h"

#include "engine/ui/Joystick.h"
#include "shopfloor/input/InputManager.h"
#include "shopfloor/player/InteractionPlayerController.h"
#include "shopfloor/player/PointerRule.h"

namespace foil
{

Vec2 WalkInput::GetMovement() const
{
    const Vec2 movement = InputManager::GetMovement();
    return movement == Vec2(0) && m_Joystick ? m_Joystick->Value() : movement;
}

void WalkInput::OnCreate()
{
    GetObject().Get<Walker>()->m_ReadIntent = [this] { return ReadIntent(); };
}

Walker::Intent WalkInput::ReadIntent() const
{
    if (PointerRule::IsMenuUp())
        return {};
    // TODO(ui): on movement by any device, TutorialHandler's DisplayTouchPadGuide and TurnOffJoystickIcon, if it exists
    return {GetMovement(), InputManager::GetKeyHoldAction(EGameAction::Sprint),
            InputManager::GetKeyHoldAction(EGameAction::Jump) && InteractionPlayerController::Existing()->CanJump()};
}

} // namespace foil
