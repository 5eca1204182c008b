#pragma once

#include "engine/scene/Object.h"

namespace foil
{

class VirtualKeyboardScreenUI;

// The on-screen keyboard that the gamepad types into text fields with. It lasts the whole run.
VirtualKeyboardScreenUI& BuildVirtualKeyboard(Object& parent);

} // namespace foil
