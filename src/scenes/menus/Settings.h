#pragma once

#include "engine/scene/Object.h"

namespace foil
{

// The settings, which the title and the shop both have.
void BuildSettingScreen(Object& parent);

} // namespace foil
