/*
 * Gives the walker a function that it can call for its intent: movement, sprint and jump.
 * ReadIntent answers with an empty intent under a menu, while GetMovement reads the devices
 * regardless.
 */
#include "shopfloor/player/WalkInput.h"

#include "engine/ui/Joystick.h"
#include "shopfloor/input/InputManager.h"
#include "shopfloor/player/InteractionPlayerController.h"
#include "shopfloor/player/PointerRule.h"
#include "ui/tutorial/TutorialHandler.h"

namespace foil
{

Vec2 WalkInput::GetMovement() const
{
    // The first source that is not zero wins and the sources are never added up, so a joystick
    // counts only while the input manager reports no movement.
    if (const Vec2 movement = InputManager::GetMovement(); movement != Vec2(0))
        return movement;
    for (const Ref<ui::Joystick>& joystick : m_Joysticks)
        if (joystick->GetObject().IsActiveInScene() && joystick->Value() != Vec2(0))
            return joystick->Value();
    return Vec2(0);
}

void WalkInput::OnCreate()
{
    // The function holds a bare pointer to this component, so it must not be called after the
    // component is gone.
    GetObject().Get<Walker>()->m_ReadIntent = [this] { return ReadIntent(); };
}

Walker::Intent WalkInput::ReadIntent() const
{
    if (PointerRule::IsMenuUp())
        return {};
    const Vec2 movement = GetMovement();
    if (movement != Vec2(0))
        TutorialHandler::OnMoveInput();
    // The player controller is looked up only while the jump key is held.
    return {movement, InputManager::GetKeyHoldAction(EGameAction::Sprint),
            InputManager::GetKeyHoldAction(EGameAction::Jump) && InteractionPlayerController::Existing()->CanJump()};
}

} // namespace foil
