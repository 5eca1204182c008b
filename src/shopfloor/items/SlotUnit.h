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

// The inside of a delivery box.
constexpr Vec3 BoxSlots(bool isBigBox)
{
    return {4, 8, isBigBox ? 2 : 1};
}

// How many things of a footprint stand across, deep and high in a space. A tall one takes two layers.
inline glm::ivec3 CountSlots(Vec3 space, Vec3 footprint, bool isTall)
{
    const Vec3 fit = space / (footprint * Vec3(1, 1, isTall ? 2 : 1));
    return {RoundToInt(fit.x), RoundToInt(fit.y), RoundToInt(fit.z)};
}

} // namespace foil
