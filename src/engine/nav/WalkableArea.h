#pragma once

#include "engine/nav/NavBox.h"
#include "engine/nav/PathFinder.h"

#include <set>

class dtNavMesh;
class dtNavMeshQuery;

namespace foil
{

// The floor less the cut-outs, kept as square tiles. A change marks the tiles it touches, and those are rebuilt when
// the next path is asked for. Only the path components use it.
class WalkableArea
{
public:
    static WalkableArea& Get();
    WalkableArea();
    ~WalkableArea();

    void Add(NavBox& box);
    void Remove(NavBox& box);
    void NoteMove() { m_HasMoves = true; }

    Path FindPath(Vec3 start, Vec3 target);

private:
    struct Entry
    {
        Ref<NavBox> source;
        NavBox::Kind kind;
        std::optional<OrientedBox> box; // as the tiles know it
    };

    void CatchUp();
    void MarkTiles(const Entry& entry);
    void RebuildTile(int x, int z);
    Path FindCorners(Vec3 start, Vec3 target) const;
    void AddThresholds(Path& path) const;
    float FloorHeightAt(Vec3 point) const;

    std::vector<Entry> m_Entries;
    std::set<std::pair<int, int>> m_StaleTiles;
    bool m_HasMoves = false;
    std::unique_ptr<dtNavMesh> m_Mesh;
    std::unique_ptr<dtNavMeshQuery> m_Query;
};

} // namespace foil
