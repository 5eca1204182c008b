/*
 * Answers geometric questions about turned boxes, mostly by taking the point or ray into the box's
 * own space, where its faces line up with the axes, and turning the result back. The conjugate
 * serves as the inverse, so rotations must be of unit length.
 */
#include "engine/physics/OrientedBox.h"

#include "engine/scene/Object.h"

namespace foil
{

OrientedBox OrientedBox::Of(const Object& object, Vec3 localCenter, Vec3 localSize)
{
    // A mirroring scale must not give a negative size: 2 scaled by -3 has a half size of 3.
    return {object.ToWorld(localCenter), glm::abs(localSize * object.WorldScale()) * 0.5f, object.Rotation()};
}

Bounds OrientedBox::GetBounds() const
{
    return Bounds{-halfSize, halfSize}.Transformed(Compose(center, rotation, Vec3(1)));
}

Vec3 OrientedBox::ClosestPoint(Vec3 point) const
{
    return center + rotation * glm::clamp(glm::conjugate(rotation) * (point - center), -halfSize, halfSize);
}

// Two boxes are apart exactly when one of fifteen axes separates them.
bool OrientedBox::Overlaps(const OrientedBox& other) const
{
    const glm::mat3 mine = glm::mat3_cast(rotation);
    const glm::mat3 theirs = glm::mat3_cast(other.rotation);
    const auto separates = [&](Vec3 axis) {
        // Half the length of each box's shadow on the axis, added together.
        const float reach =
            glm::dot(glm::abs(axis * mine), halfSize) + glm::dot(glm::abs(axis * theirs), other.halfSize);
        return std::abs(glm::dot(other.center - center, axis)) > reach;
    };

    for (int i = 0; i < 3; ++i)
    {
        if (separates(mine[i]) || separates(theirs[i]))
            return false;
        for (int j = 0; j < 3; ++j)
            if (separates(Normalized(glm::cross(mine[i], theirs[j]))))
                return false;
    }
    return true;
}

std::optional<OrientedBox::Entry> OrientedBox::Enter(const Ray& ray, float maxDistance) const
{
    const Vec3 origin = glm::conjugate(rotation) * (ray.origin - center);
    const Vec3 direction = glm::conjugate(rotation) * ray.direction;

    Entry entry{-kInfinity, {}};
    float exit = maxDistance;
    for (int axis = 0; axis < 3; ++axis)
    {
        if (direction[axis] == 0)
        {
            // A ray parallel to these faces must already run between them.
            if (std::abs(origin[axis]) > halfSize[axis])
                return std::nullopt;
            continue;
        }
        const float side = direction[axis] > 0 ? -1.0f : 1.0f;
        const float near = (side * halfSize[axis] - origin[axis]) / direction[axis];
        exit = std::min(exit, (-side * halfSize[axis] - origin[axis]) / direction[axis]);
        // The ray is inside once it has passed the last near face. From x = -3 along +x into a
        // half size of 1, near is 2, exit is 4 and the normal is -x.
        if (near > entry.distance)
        {
            entry = {near, {}};
            entry.normal[axis] = side;
        }
    }
    // A negative distance means that the ray starts inside or the box lies behind it.
    if (entry.distance < 0 || entry.distance > exit)
        return std::nullopt;
    return Entry{entry.distance, rotation * entry.normal};
}

} // namespace foil
