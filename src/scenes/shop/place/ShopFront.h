#pragma once

#include "scenes/shop/place/Scenery.h"

namespace foil::place
{

// The building's ground floor as the street sees it. Returns the lettering of the shop's name.
ui::Label& BuildShopFront(Object& parent, const Scenery& scenery);

// Fills one bay of the front. Each is seen from the street looking along +z, round the middle of its foot.
MeshPtr Shutter();
MeshPtr DoorSurround();
// The right-hand leaf of a sliding door, shut.
MeshPtr DoorLeaf();

inline constexpr float kFrontYaw = -90;
inline constexpr float kBayHeight = 3;
inline constexpr float kDoorSlide = 0.72f;
// The upper floors begin here.
inline constexpr float kShopFrontHeight = 4.4f;

} // namespace foil::place
