#pragma once

#include "engine/ui/Control.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/Node.h"
#include "engine/ui/TouchPad.h"
#include "shopfloor/player/InteractionPlayerController.h"
#include "shopfloor/touch/MobileControlsHolder.h"

namespace foil
{

// The key hints leave a gap of this name and height for the buttons in the bottom right corner.
inline constexpr const char* kRoomForThumbButtons = "RoomForThumbButtons";
inline constexpr float kThumbButtonsHeight = 128;

// What other builders point at in a set of on-screen controls.
struct ControlSetParts
{
    Ref<Object> canvas;
    Ref<Object> controls; // what shows only while touch is in use
    Ref<ui::Joystick> joystick;
    Ref<ui::TouchPad> touchPad;
    Ref<Object> phone;
    Ref<Object> album;
    Ref<MobileControlsHolder> holder; // shared by both sets
};

// The touch pad, the joystick and the fixed buttons. The player's key hints must have been built.
ControlSetParts BuildTouchControls(Object& parent, InteractionPlayerController& player);
// The same again for the guided first day, whose thumbs the lesson switches one by one.
ControlSetParts BuildTutorialControls(Object& parent, InteractionPlayerController& player,
                                      MobileControlsHolder& holder);

// A round button that stands for an action's key. The object is named after the action.
ui::Node ActionButton(ui::Node parent, EGameAction action, float size);
// Lights the control's panel while a finger is on it.
void GiveTouchLook(ui::Control& control);

} // namespace foil
