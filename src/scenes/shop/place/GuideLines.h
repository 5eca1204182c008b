#pragma once

#include "engine/scene/Object.h"

namespace foil::place
{

// A dashed rectangle on the floor round an area that furniture must keep out of. It shows only while a piece of
// furniture is being moved. `size` is across x and z of the parent's space.
void AddGuideLine(Object& parent, Vec3 foot, Vec2 size);

} // namespace foil::place
