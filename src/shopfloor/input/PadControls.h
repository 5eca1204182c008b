#pragma once

#include "engine/input/Key.h"
#include "shopfloor/input/EGamepadControlBtn.h"

#include <optional>

namespace foil
{

// A pad control that can be bound, and what is printed on it.
struct PadControl
{
    EGamepadControlBtn control;
    PadButton button;
    std::string_view letterName;
    std::string_view shapeName;
};

// In the order that a capture tries them.
inline constexpr PadControl kPadControls[] = {
    {EGamepadControlBtn::X, PadButton::South, "A", "✕"},
    {EGamepadControlBtn::O, PadButton::East, "B", "○"},
    {EGamepadControlBtn::Square, PadButton::West, "X", "□"},
    {EGamepadControlBtn::Triangle, PadButton::North, "Y", "△"},
    {EGamepadControlBtn::L1, PadButton::LeftShoulder, "LB", "L1"},
    {EGamepadControlBtn::R1, PadButton::RightShoulder, "RB", "R1"},
    {EGamepadControlBtn::L2, PadButton::LeftTrigger, "LT", "L2"},
    {EGamepadControlBtn::R2, PadButton::RightTrigger, "RT", "R2"},
    {EGamepadControlBtn::L3, PadButton::LeftStick, "L3", "L3"},
    {EGamepadControlBtn::R3, PadButton::RightStick, "R3", "R3"},
    {EGamepadControlBtn::DpadLeft, PadButton::DpadLeft, "←", "←"},
    {EGamepadControlBtn::DpadRight, PadButton::DpadRight, "→", "→"},
    {EGamepadControlBtn::DpadUp, PadButton::DpadUp, "↑", "↑"},
    {EGamepadControlBtn::DpadDown, PadButton::DpadDown, "↓", "↓"},
    {EGamepadControlBtn::Start, PadButton::Start, "Start", "Start"},
    {EGamepadControlBtn::Select, PadButton::Select, "Select", "Select"},
};

// Nothing for None, Home and the sticks' directions.
constexpr std::optional<PadControl> FindPadControl(EGamepadControlBtn control)
{
    for (const PadControl& each : kPadControls)
        if (each.control == control)
            return each;
    return {};
}

} // namespace foil
