#pragma once

#include "engine/scene/Object.h"

namespace foil
{

// Adds the input manager, the touch tracker and the gamepad navigation with its selection frame, each on a child of its
// own. The first ones move out and last the whole run; later ones destroy themselves.
void BuildInputServices(Object& parent);

} // namespace foil
