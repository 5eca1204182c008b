#pragma once

#include "engine/scene/Object.h"

namespace foil
{

// The settings, which the title and the shop both have.
// Returns the window, shown while the screen is open.
Object& BuildSettingScreen(Object& parent);

} // namespace foil
