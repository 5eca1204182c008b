/*
 * Keeps at most one request waiting and works out its path only when the posted completion runs.
 */
#include "engine/nav/PathFinder.h"

#include "engine/nav/WalkableArea.h"
#include "engine/scene/World.h"

namespace foil
{

void PathFinder::Request(Vec3 target, std::function<void(const Path&)> onFound)
{
    if (!GetObject().IsActiveInScene())
        return;
    m_Start = GetObject().Position();
    m_Target = target;
    m_OnFound = std::move(onFound);
    World::Get().PostCompletion(*this, [this] { Answer(); });
}

void PathFinder::Answer()
{
    // Emptied before the call, so the callback may request again and a leftover completion finds
    // nothing.
    if (const auto onFound = std::exchange(m_OnFound, nullptr))
        onFound(FindPath(m_Start, m_Target));
}

Path FindPath(Vec3 start, Vec3 target)
{
    return WalkableArea::Get().FindPath(start, target);
}

} // namespace foil
