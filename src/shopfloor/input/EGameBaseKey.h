#pragma once

#include "engine/core/Enum.h"

namespace foil
{

// The abstract keys that actions map to and that the player rebinds. The key-binding file holds these numbers.
FOIL_ENUM(EGameBaseKey, None, LeftMouseClick, LeftMouseHold, RightMouseClick, RightMouseHold, MiddleMouseScroll,
          MiddleMouseClick, MiddleMouseHold, F, R, Q, E, Escape, Enter, Spacebar, A, W, S, D, Backspace, C, Tab, Shift,
          UpArrow, DownArrow, LeftArrow, RightArrow, JStick_Confirm, JStick_Cancel, JStick_Square, JStick_Triangle,
          JStick_L1, JStick_R1, JStick_L2, JStick_R2, JStick_DPad_L, JStick_DPad_R, JStick_DPad_Up, JStick_DPad_Down,
          RotateL, RotateR);

} // namespace foil
