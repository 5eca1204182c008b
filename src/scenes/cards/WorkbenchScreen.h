#pragma once

#include "engine/scene/Object.h"

namespace foil
{

// The workbench's screen: a panel at the side, so that the bench stays in sight while it packs.
void BuildWorkbenchScreen(Object& parent);

} // namespace foil
