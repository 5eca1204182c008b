#pragma once

#include "engine/ui/Control.h"
#include "engine/ui/Node.h"
#include "shopfloor/player/InteractionPlayerController.h"

namespace foil
{

// The key hints leave a gap of this name and height for the buttons in the bottom right corner.
inline constexpr const char* kRoomForThumbButtons = "RoomForThumbButtons";
inline constexpr float kThumbButtonsHeight = 128;

// The touch pad, the joystick and the fixed buttons. The player's key hints must have been built.
void BuildTouchControls(Object& parent, InteractionPlayerController& player);

// A round button that stands for an action's key. The object is named after the action.
ui::Node ActionButton(ui::Node parent, EGameAction action, float size);
// Lights the control's panel while a finger is on it.
void GiveTouchLook(ui::Control& control);

} // namespace foil
