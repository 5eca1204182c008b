#pragma once

#include "engine/scene/Object.h"

namespace foil
{

// The save-slot screen, which the title and the shop both have.
void BuildSaveSlotScreen(Object& parent);

} // namespace foil
