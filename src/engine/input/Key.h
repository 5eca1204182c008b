#pragma once

#include <span>
#include <string_view>

namespace foil
{

// A keyboard key or mouse button. Key-binding files store these numbers.
// clang-format off
enum class Key
{
    None = 0, Backspace = 8, Tab = 9, Return = 13, Escape = 27, Space = 32,
    Quote = 39, Comma = 44, Minus, Period, Slash,
    Digit0 = 48, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
    Semicolon = 59, Equals = 61, LeftBracket = 91, Backslash, RightBracket, BackQuote = 96,
    A = 97, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Delete = 127,
    Keypad0 = 256, Keypad1, Keypad2, Keypad3, Keypad4, Keypad5, Keypad6, Keypad7, Keypad8, Keypad9,
    KeypadPeriod, KeypadDivide, KeypadMultiply, KeypadMinus, KeypadPlus, KeypadEnter,
    UpArrow = 273, DownArrow, RightArrow, LeftArrow, Insert, Home, End, PageUp, PageDown,
    F1 = 282, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    CapsLock = 301, RightShift = 303, LeftShift, RightControl, LeftControl, RightAlt, LeftAlt,
    Mouse0 = 323, Mouse1, Mouse2, Mouse3, Mouse4, // left, right, middle, back, forward
};
// clang-format on
inline constexpr int kKeyLimit = static_cast<int>(Key::Mouse4) + 1;

// Every key but None, in ascending order.
std::span<const Key> AllKeys();
// The enumerator's name; "None" for a number that is no key.
std::string_view KeyName(Key key);

// Face buttons are named by where they lie. The triggers count as buttons from half way.
enum class PadButton
{
    South,
    East,
    West,
    North,
    LeftShoulder,
    RightShoulder,
    LeftTrigger,
    RightTrigger,
    LeftStick,
    RightStick,
    DpadLeft,
    DpadRight,
    DpadUp,
    DpadDown,
    Start,
    Select,
    Home,
};
inline constexpr int kPadButtonCount = static_cast<int>(PadButton::Home) + 1;

// Up and right are positive.
enum class PadAxis
{
    LeftX,
    LeftY,
    RightX,
    RightY,
    LeftTrigger,
    RightTrigger,
};
inline constexpr int kPadAxisCount = static_cast<int>(PadAxis::RightTrigger) + 1;

// What is printed on a pad's face buttons.
enum class PadFamily
{
    Letters,
    Shapes,
};

} // namespace foil
