#pragma once

#include "shopfloor/shelves/ShelfCompartment.h"

// The parts that shelves, racks and boxes are put together from. All are used from their -z side.
namespace foil
{

inline constexpr Vec2 kShelfTagSize{0.23f, 0.075f};
inline constexpr Vec2 kBoxTagSize{0.3f, 0.14f};

// A bare grid of so many slot units that fills a box of `size` metres, standing on its object's origin.
ShelfCompartment& BuildCompartment(Object& object, Vec3 slots, Vec3 size);

// The place of a label, whose face lies at `position`. A clickable one is for setting the price and removing the label.
void AddPriceTag(ShelfCompartment& compartment, Object& parent, Vec3 position, Quat rotation, bool isClickable);

} // namespace foil
