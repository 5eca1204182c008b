/*
 * Keeps a Detour navigation mesh in step with the registered boxes and answers path queries on it.
 * Adding, removing and moving only leave notes. A query first rebuilds the tiles whose boxes have
 * changed, then finds the corners, adds a waypoint at each threshold crossed and sets the heights.
 * Those later steps read the box stored in each entry, so they must come after the catching up
 * that fills it.
 */
#include "engine/nav/WalkableArea.h"

#include "engine/core/PerRun.h"
#include "engine/nav/NavTile.h"

#include <recastnavigation/DetourNavMeshQuery.h>

namespace foil
{

namespace
{

constexpr int kMostTiles = 2048;
constexpr int kMostPolygonsPerTile = 512;
constexpr int kSearchNodes = 4096;
constexpr int kLongestPath = 256;
// One cell wider than the border itself, so that a box at its very edge still counts for the tile.
constexpr float kTileBorder = (kNavBorderCells + 1) * kNavCell;
// Nothing beyond this is walkable, so that a stray box cannot ask for millions of tiles.
constexpr float kWorldReach = 80;

// A polygon of 0 means that no floor was found.
struct Footing
{
    dtPolyRef polygon = 0;
    Vec3 point;
};

Footing FindFooting(const dtNavMeshQuery& query, Vec3 point)
{
    const dtQueryFilter filter;
    Footing footing;
    // The search widens step by step and stops at the first floor found, so only a stray point is
    // looked for 20 to each side. The reach in height stays at 10.
    for (const float reach : {0.6f, 2.0f, 6.0f, 20.0f})
    {
        const Vec3 extents{reach, 10, reach};
        query.findNearestPoly(&point.x, &extents.x, &filter, &footing.polygon, &footing.point.x);
        if (footing.polygon)
            break;
    }
    return footing;
}

float LevelDistance(Vec3 a, Vec3 b)
{
    return std::hypot(a.x - b.x, a.z - b.z);
}

// The search runs from edge to edge of the polygons, so on open floor its corners may bend round nothing.
void DropNeedlessCorners(const dtNavMeshQuery& query, Path& path)
{
    const dtQueryFilter filter;
    for (size_t i = 0; i + 2 < path.size();)
    {
        // Corners lie right on the outline, where a ray would stop at once.
        const Footing from = FindFooting(query, MoveTowards(path[i], path[i + 2], 0.02f));
        const Vec3 to = MoveTowards(path[i + 2], path[i], 0.02f);
        dtRaycastHit hit{};
        query.raycast(from.polygon, &from.point.x, &to.x, &filter, 0, &hit);
        // Detour gives a huge t when the ray meets no wall, so the corner between can go. The
        // start stays: with A, B, C, D and a clear way from A to C, B is dropped and A to D is
        // tried next.
        if (hit.t >= 1)
            path.erase(path.begin() + static_cast<std::ptrdiff_t>(i) + 1);
        else
            ++i;
    }
}

} // namespace

WalkableArea& WalkableArea::Get()
{
    return PerRun<WalkableArea>();
}

WalkableArea::WalkableArea() : m_Mesh(std::make_unique<dtNavMesh>()), m_Query(std::make_unique<dtNavMeshQuery>())
{
    const dtNavMeshParams params{{0, 0, 0}, kNavTileSize, kNavTileSize, kMostTiles, kMostPolygonsPerTile};
    if (dtStatusFailed(m_Mesh->init(&params)) || dtStatusFailed(m_Query->init(m_Mesh.get(), kSearchNodes)))
        throw std::runtime_error("cannot set up the walkable area");
}

WalkableArea::~WalkableArea() = default;

void WalkableArea::Add(NavBox& box)
{
    // The entry starts without a box, so the next CatchUp sees it as changed and marks its tiles.
    m_Entries.push_back({box, box.GetKind()});
    NoteMove();
}

void WalkableArea::Remove(NavBox& box)
{
    // The box must have been added before, as the entry found is used unchecked.
    const auto entry = std::ranges::find(m_Entries, Ref<NavBox>(box), &Entry::source);
    // Marks where the tiles last saw the box, which may not be where it is now.
    MarkTiles(*entry);
    m_Entries.erase(entry);
}

void WalkableArea::MarkTiles(const Entry& entry)
{
    // A box the tiles have not seen yet touches none of them, and thresholds are never built into
    // tiles.
    if (!entry.box || entry.kind == NavBox::Kind::Threshold)
        return;
    const Bounds bounds = entry.box->GetBounds();
    const auto tileOf = [](float along) { return FloorToInt(Clamp(along, -kWorldReach, kWorldReach) / kNavTileSize); };
    for (int x = tileOf(bounds.min.x - kTileBorder); x <= tileOf(bounds.max.x + kTileBorder); ++x)
        for (int z = tileOf(bounds.min.z - kTileBorder); z <= tileOf(bounds.max.z + kTileBorder); ++z)
            m_StaleTiles.emplace(x, z);
}

void WalkableArea::CatchUp()
{
    if (std::exchange(m_HasMoves, false))
    {
        for (Entry& entry : m_Entries)
        {
            const OrientedBox box = entry.source->WorldBox();
            if (entry.box == box)
                continue;
            // Marked before and after the change, since the tiles it leaves need rebuilding as
            // much as those it enters.
            MarkTiles(entry);
            entry.box = box;
            MarkTiles(entry);
        }
    }
    // Outside the test above, because Remove marks tiles without noting a move. The set holds a
    // tile once, however many boxes touched it.
    for (const auto& [x, z] : std::exchange(m_StaleTiles, {}))
        RebuildTile(x, z);
}

void WalkableArea::RebuildTile(int x, int z)
{
    // The old tile goes first: Detour takes no second tile in the same place, and a tile left
    // without floor must vanish.
    if (const dtTileRef old = m_Mesh->getTileRefAt(x, z, 0))
        m_Mesh->removeTile(old, nullptr, nullptr);

    const Vec3 corner{x * kNavTileSize, 0, z * kNavTileSize};
    const Vec3 border{kTileBorder, kWorldReach, kTileBorder};
    const Bounds seen{corner - border, corner + kNavTileSize + border};
    std::vector<OrientedBox> floors, cutOuts;
    for (const Entry& entry : m_Entries)
        if (entry.kind != NavBox::Kind::Threshold && entry.box->GetBounds().Overlaps(seen))
            (entry.kind == NavBox::Kind::Floor ? floors : cutOuts).push_back(*entry.box);
    if (floors.empty())
        return;

    const auto tile = BuildNavTile(x, z, floors, cutOuts);
    // With DT_TILE_FREE_DATA the mesh owns the data once the tile is added. If adding fails the
    // data is still ours to free.
    if (!tile.empty() && dtStatusFailed(m_Mesh->addTile(tile.data(), Count(tile), DT_TILE_FREE_DATA, 0, nullptr)))
    {
        dtFree(tile.data());
        Log::Error("No room for the walkable tile at {}, {}", x, z);
    }
}

Path WalkableArea::FindPath(Vec3 start, Vec3 target)
{
    CatchUp();
    Path path = FindCorners(start, target);
    if (path.empty())
        return path;

    // One who stands inside a cut-out first steps out of it.
    if (LevelDistance(path.front(), start) > kNavCell / 8)
        path.insert(path.begin(), start);
    // Comes before the heights are set, so that the added waypoints get theirs too.
    AddThresholds(path);
    for (Vec3& waypoint : path)
        waypoint.y = FloorHeightAt(waypoint);
    return path;
}

Path WalkableArea::FindCorners(Vec3 start, Vec3 target) const
{
    const Footing from = FindFooting(*m_Query, start);
    if (!from.polygon)
        return {};
    Footing to = FindFooting(*m_Query, target);
    // With no floor near the target the path shrinks to the asker's own footing.
    if (!to.polygon)
        to = from;

    const dtQueryFilter filter;
    std::array<dtPolyRef, kLongestPath> corridor;
    int length = 0;
    m_Query->findPath(from.polygon, to.polygon, &from.point.x, &to.point.x, &filter, corridor.data(), &length,
                      kLongestPath);
    if (length == 0)
        return {from.point};
    // The corridor ends elsewhere when the target cannot be reached or the search hits its limits.
    // The path then goes to the point of the last polygon closest to the target.
    if (corridor[length - 1] != to.polygon)
        m_Query->closestPointOnPoly(corridor[length - 1], &target.x, &to.point.x, nullptr);

    Path corners(kLongestPath);
    int cornerCount = 0;
    // Detour writes three floats per corner straight into the vector, which relies on Vec3 being
    // three packed floats.
    m_Query->findStraightPath(&from.point.x, &to.point.x, corridor.data(), length, &corners[0].x, nullptr, nullptr,
                              &cornerCount, kLongestPath);
    corners.resize(cornerCount);
    DropNeedlessCorners(*m_Query, corners);
    return corners;
}

void WalkableArea::AddThresholds(Path& path) const
{
    for (const Entry& entry : m_Entries)
    {
        if (entry.kind != NavBox::Kind::Threshold)
            continue;
        const auto toLocal = [&box = *entry.box](Vec3 point) {
            return glm::conjugate(box.rotation) * (point - box.center);
        };
        // Runs backwards, so that an insertion does not shift the segments still to be tested.
        for (int i = Count(path) - 1; i > 0; --i)
        {
            const Vec3 a = toLocal(path[i - 1]);
            const Vec3 b = toLocal(path[i]);
            // Only a segment with its ends strictly on either side of the threshold's middle plane
            // crosses it; one that just touches the plane adds nothing.
            if (a.z * b.z >= 0)
                continue;
            // From a.z = -1 to b.z = 3, t is -1 / -4 = 0.25, a quarter of the way along.
            const float t = a.z / (a.z - b.z);
            if (std::abs(Lerp(a.x, b.x, t)) <= entry.box->halfSize.x)
                path.insert(path.begin() + i, Lerp(path[i - 1], path[i], t));
        }
    }
}

// The tiles know heights only to a few centimetres.
float WalkableArea::FloorHeightAt(Vec3 point) const
{
    // The ray starts this far above the point and reaches as far below it, and the highest floor
    // wins. For a point at 1.0 over a floor at 0.9 the drop is 0.6, giving 1.0 + 0.5 - 0.6 = 0.9.
    constexpr float kAbove = 0.5f;
    float drop = kInfinity;
    for (const Entry& entry : m_Entries)
        if (entry.kind == NavBox::Kind::Floor)
            if (const auto hit = entry.box->Enter({point + kUp * kAbove, -kUp}, 2 * kAbove))
                drop = std::min(drop, hit->distance);
    return drop == kInfinity ? point.y : point.y + kAbove - drop;
}

} // namespace foil
