#pragma once

#include "engine/core/Math.h"

namespace foil
{

// Compartments and goods are measured in slot units, written across, deep, high. This is their size in metres, as
// x, y (up) and z. An item's model is centred on its cell, rests on the cell's floor and reads looking along +z.
constexpr Vec3 SlotsToMetres(Vec3 slots)
{
    return {slots.x * 0.10f, slots.z * 0.20f, slots.y * 0.05f};
}

} // namespace foil
