#pragma once

#include "engine/core/Math.h"

#include <optional>

namespace foil
{

class Object;

// A box turned any way in the world. Its tests are exact: there is no collision margin.
struct OrientedBox
{
    struct Entry
    {
        float distance;
        Vec3 normal;
    };

    Vec3 center;
    Vec3 halfSize;
    Quat rotation = kNoRotation;

    // A box given in an object's own space.
    static OrientedBox Of(const Object& object, Vec3 localCenter, Vec3 localSize);

    Bounds GetBounds() const;
    Vec3 ClosestPoint(Vec3 point) const;
    // Boxes that only touch count as overlapping.
    bool Overlaps(const OrientedBox& other) const;
    // Where a ray goes in. One that starts inside finds nothing.
    std::optional<Entry> Enter(const Ray& ray, float maxDistance) const;

    bool operator==(const OrientedBox&) const = default;
};

} // namespace foil
