#pragma once

#include "engine/render/Listed.h"

namespace foil
{

// A part of the world that walls close off, such as a building's rooms. What lies wholly inside its boxes is drawn
// only when the eye is in the zone or sees into it through an Opening. Whatever lies in no zone, or across two, is
// drawn as ever. Cameras that film a subject see past zones.
class Zone : public Listed<Zone>
{
public:
    explicit Zone(std::vector<Bounds> boxes) : m_Boxes(std::move(boxes)) {}

    bool Holds(Vec3 point) const;
    bool Holds(const Bounds& box) const; // wholly

    std::vector<Bounds> m_Boxes; // in world space
};

// A window or doorway through which one zone looks into another. An empty side is the world outside every zone.
class Opening : public Listed<Opening>
{
public:
    Opening(Ref<Zone> one, Ref<Zone> other, const Bounds& box) : m_Sides{std::move(one), std::move(other)}, m_Box(box)
    {
    }

    std::array<Ref<Zone>, 2> m_Sides;
    Bounds m_Box; // in world space; it need only cover the gap in the wall
};

} // namespace foil
