#pragma once

#include "engine/core/Signal.h"
#include "engine/input/InputEvent.h"

namespace foil
{

enum class Device
{
    KeyboardAndMouse,
    Touch,
    Gamepad,
};

struct Touch
{
    int finger = 0;
    Vec2 position;
    Vec2 delta;
    bool wentDown = false;
    bool wentUp = false; // this is its last frame
    bool isClaimed = false;
};

// The state of every input device during this frame. Nothing goes down and up in the same frame: a quick tap is
// delivered over two. Positions are pixels from the bottom left.
namespace Input
{

// Keys and mouse buttons. The first unclaimed finger also counts as Key::Mouse0, from the frame steps on.
bool IsHeld(Key key);
bool WentDown(Key key);
bool WentUp(Key key);
bool Repeated(Key key); // went down, or auto-repeated

// The mouse, or the finger that stands in for it.
Vec2 PointerPosition();
// Real mouse movement only, which goes on while the pointer is captured.
Vec2 MouseDelta();
float WheelNotches();

// A captured pointer is hidden, stays in the window and does not reach the UI.
bool IsPointerCaptured();
void SetPointerCaptured(bool isCaptured);

const std::vector<Touch>& Touches();
// Called for a finger that went down on an on-screen control: it is then not also a mouse.
void ClaimTouch(int finger);
// Makes the mouse a finger, for trying the touch controls on a desktop.
void SetMouseIsFinger(bool isFinger);
bool IsMouseAFinger();

// UTF-8 typed during this frame. It arrives only while text entry is on, which also raises a system keyboard.
const std::string& TypedText();
bool IsEnteringText();
void SetEnteringText(bool isEntering);

// The gamepad. With several plugged in, all act as one.
bool HasPad();
PadFamily GetPadFamily();
Signal<bool>& OnPadPlugged(); // true when one arrives, false when the last one leaves
bool IsHeld(PadButton button);
bool WentDown(PadButton button);
bool WentUp(PadButton button);
inline constexpr float kStickDeadZone = 0.15f;
Vec2 LeftStick(); // both are zero within the dead zone
Vec2 RightStick();

Device LastDevice();

// For the engine: events wait in one queue until a frame begins.
void Push(InputEvent event);
void BeginFrame();
void EmulateMouse(); // after the UI has had its chance to claim fingers
void ReleaseEverything();

} // namespace Input

} // namespace foil
