#pragma once

#include "engine/scene/Object.h"

namespace foil
{

// A furnished room of 8 by 8 metres round the origin, with its floor at y = 0, a table in the middle, windows in the
// -x wall, lights and a sky. It has no camera and no colliders: it returns its solid boxes, the floor among them.
std::vector<Bounds> BuildRoomSet();

// Gives the object a skinned figure, standing at its origin and facing +z, and an Animator. The float "MoveSpeed", in
// metres per second, makes it walk, and the bool "IsWaving" wave.
void BuildWalkingFigure(Object& figure);

} // namespace foil
