#pragma once

#include "scenes/shop/place/Scenery.h"

namespace foil::place
{

// The floors, permanent walls, ceilings and lamps of the shop and the warehouse.
void BuildInterior(Object& parent, const Scenery& scenery);

// What fills a cell until its room is bought, round the middle of its floor.
MeshPtr ShopRoomBlock();
MeshPtr WarehouseRoomBlock();

inline constexpr float kPosterHeight = 1.95f;

} // namespace foil::place
