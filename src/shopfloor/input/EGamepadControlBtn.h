#pragma once

#include "engine/core/Enum.h"

namespace foil
{

// A gamepad's controls. X, O, Square and Triangle are the south, east, west and north face buttons.
FOIL_ENUM(EGamepadControlBtn, None = -1, X, O, Square, Triangle, L1, R1, L2, R2, L3, R3, DpadLeft, DpadRight, DpadUp,
          DpadDown, LStickLeft, LStickRight, LStickUp, LStickDown, RStickLeft, RStickRight, RStickUp, RStickDown, Start,
          Select, Home);

} // namespace foil
