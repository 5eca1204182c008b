#pragma once

#include "scenes/shop/place/Scenery.h"

namespace foil::place
{

// What the player uses but cannot move: the objects "OpenSign", "LightSwitch" and "TrashBin".
void BuildFixtures(Object& parent, const Scenery& scenery);
// And "WarehouseSign", which is there only once the warehouse is.
Object& BuildWarehouseSign(Object& parent, const Scenery& scenery);

} // namespace foil::place
