#pragma once

#include "engine/core/Math.h"

namespace foil
{

// The player, standing at `spawn`: body, view, hands, key hints, touch controls, toast and dialogs.
void BuildPlayer(Vec3 spawn);

} // namespace foil
