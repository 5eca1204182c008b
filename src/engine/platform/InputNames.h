#pragma once

#include "engine/input/InputEvent.h"

#include <optional>

namespace foil
{

// By SDL's names, such as "Left Shift" and "Keypad Enter". Key::None for an unknown one.
Key KeyFromPlatformName(const std::string& name);
// By SDL's names and sense, such as "a", "dpup", or "lefty" with -1 for up.
std::optional<InputEvent> PadEventFromPlatformName(const std::string& control, float value);

} // namespace foil
