#pragma once

#include "engine/scene/Object.h"

namespace foil
{

// Room to stand in front of shelves and racks. Customers and workers walk to the same stand points, and two of them
// may want one at once: the first to be given it stands on it, the next beside it, a body further along the row that
// the point faces, where the floor can be reached. So nobody who stands still stands inside somebody else.
class StandingRoom
{
public:
    // Two people standing still are at least this far apart across the floor, middle to middle: their shoulders.
    static constexpr float kBodyWidth = 0.42f;
    // People stop up to this short of where they walk to, so places are handed out further apart than a body.
    static constexpr float kArrivalSlack = 0.1f;
    static constexpr float kPlacesApart = kBodyWidth + 2 * kArrivalSlack;
    // The tag of a stand point that people share, given by the builder of its furniture.
    static constexpr std::string_view kSharedTag = "SharedStand";

    static bool IsShared(const Object& point) { return point.Tag() == kSharedTag; }

    // Where `self` stands for that point, from the point, so that it follows a point that is moved.
    static Vec3 OffsetFor(const Object& point, const Component& self);

    // Whether someone other than `self` stands there, or is on the way to stand there, or a queue place is given out
    // there.
    static bool IsTaken(Vec3 place, const Component& self);

private:
    static bool IsOnFloor(Vec3 from, Vec3 place);
};

// The place one person is given for a shared stand point, once, when the point becomes their target: walking on and
// repathing keep the same place.
class StandPlace
{
public:
    // Where a path to the target ends: the point itself, or the place given beside it.
    Vec3 For(const Ref<Object>& target, const Component& self);
    // The place given for that target, if it has been.
    std::optional<Vec3> KeptFor(const Ref<Object>& target) const;
    // The place a person holds: the one given for their target, else where they stand while they have no path to
    // walk; nothing while they walk one.
    std::optional<Vec3> Held(const Ref<Object>& target, bool isStill, Vec3 position) const;
    void Forget() { m_For = {}; }

private:
    Ref<Object> m_For;
    Vec3 m_Offset{0};
};

} // namespace foil
