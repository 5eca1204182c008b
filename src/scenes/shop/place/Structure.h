#pragma once

#include "engine/scene/Object.h"

// The unseen side of the place: what stops bodies, where furniture may stand and where paths go.
namespace foil::place
{

// Floors, permanent walls, the street's limits and the main entrance.
void BuildStructure(Object& parent);

// Boxes are given in the parent's space.
// Something that bodies, furniture, queues and paths all keep out of.
void AddWall(Object& parent, const Bounds& box, Layer layer);
// Keeps furniture and queues out of a doorway that is walked through along x, and gives paths a waypoint in it. The
// area kept clear is marked on the floor while furniture is moved.
void AddDoorway(Object& parent, Vec3 middle);

// The box that stands on an area of the plan.
Bounds Raised(const Rect& area, float bottom, float top);
// The same round a point on the floor.
Bounds Standing(Vec3 foot, Vec3 size);

} // namespace foil::place
