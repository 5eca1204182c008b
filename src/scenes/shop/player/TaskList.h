#pragma once

#include "engine/scene/Object.h"

namespace foil
{

// The tutorial's tasks, one at a time on the left of the HUD.
void BuildTaskList(Object& parent);

} // namespace foil
