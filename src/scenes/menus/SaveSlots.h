#pragma once

#include "engine/scene/Object.h"

namespace foil
{

// The save-slot screen, which the title and the shop both have.
// Returns the window, shown while the screen is open.
Object& BuildSaveSlotScreen(Object& parent);

} // namespace foil
