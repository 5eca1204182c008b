#include "engine/render/Zone.h"

namespace foil
{

namespace
{

// What stands against a wall may reach a little into it.
constexpr float kTolerance = 0.05f;

bool Contains(const Bounds& outer, const Bounds& inner)
{
    return glm::all(glm::greaterThanEqual(inner.min, outer.min - kTolerance)) &&
           glm::all(glm::lessThanEqual(inner.max, outer.max + kTolerance));
}

} // namespace

bool Zone::Holds(Vec3 point) const
{
    return Holds(Bounds{point, point});
}

bool Zone::Holds(const Bounds& box) const
{
    return !box.IsEmpty() && std::ranges::any_of(m_Boxes, [&](const Bounds& own) { return Contains(own, box); });
}

} // namespace foil
