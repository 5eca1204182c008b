#pragma once

#include "engine/core/Math.h"
#include "engine/input/Key.h"

#include <string>
#include <variant>

namespace foil
{

// What a window or the driver feeds the game. Positions are pixels from the bottom left.

struct KeyEvent
{
    Key key;
    bool isDown; // a second down while held is the keyboard's auto-repeat
};

struct MouseMoveEvent
{
    Vec2 position;
    Vec2 delta;
};

struct WheelEvent
{
    float notches; // away from the player is positive
};

struct TextEvent
{
    std::string text;
};

struct TouchEvent
{
    enum class Kind
    {
        Down,
        Move,
        Up,
    };

    int finger;
    Kind kind;
    Vec2 position;
};

struct PadPlugEvent
{
    bool isConnected;
    PadFamily family = PadFamily::Letters;
};

struct PadButtonEvent
{
    PadButton button;
    bool isDown;
};

struct PadAxisEvent
{
    PadAxis axis;
    float value;
};

using InputEvent = std::variant<KeyEvent, MouseMoveEvent, WheelEvent, TextEvent, TouchEvent, PadPlugEvent,
                                PadButtonEvent, PadAxisEvent>;

} // namespace foil
