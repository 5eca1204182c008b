#pragma once

#include "engine/scene/Object.h"

namespace foil
{

// Waypoints on the floor, from the asker's position to the reachable point nearest the target. It is empty only when
// there is no floor near the asker.
using Path = std::vector<Vec3>;

// Asks for paths on behalf of its object. The answer never comes from inside the request, and always before the next
// frame step. A newer request replaces a pending one, and switching the object off drops it.
class PathFinder : public Component
{
public:
    void Request(Vec3 target, std::function<void(const Path&)> onFound);
    bool IsBusy() const { return static_cast<bool>(m_OnFound); }

private:
    void OnDisable() override { m_OnFound = nullptr; }
    void Answer();

    Vec3 m_Start;
    Vec3 m_Target;
    std::function<void(const Path&)> m_OnFound;
};

// The same path at once, for tools and tests.
Path FindPath(Vec3 start, Vec3 target);

} // namespace foil
