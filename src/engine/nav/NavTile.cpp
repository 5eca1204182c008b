/*
 * Builds one square of the navigation mesh with Recast and packs it for Detour. Floor tops are
 * rasterised into a height field, cut-outs are struck from it, the rest is shrunk by a body's
 * radius, and what remains is split into regions, outlined and turned into polygons. The grid
 * reaches past the tile on all sides, so that floors and cut-outs just outside shape its edges
 * too.
 */
#include "engine/nav/NavTile.h"

#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/Recast.h>

#include <array>
#include <memory>

namespace foil
{

namespace
{

constexpr float kCellHeight = 0.05f;
// 3 cells of 0.08 make a radius of 0.24. It has to stay below kNavBorderCells, or the shrinking
// that starts at the grid's edge would eat into the tile itself.
constexpr int kBodyRadiusCells = 3;
// 34 cells of 0.05 make a height of 1.7, and 5 make a climb of 0.25.
constexpr int kBodyHeightCells = 34;
constexpr int kClimbCells = 5;
constexpr float kLowest = -4;
constexpr float kHighest = 12;
constexpr float kOutlineErrorCells = 1.1f;
constexpr int kCornersPerPolygon = 6;
constexpr unsigned short kWalkableFlag = 1;

// Ties an object from a Recast allocator to its matching free function, so early returns release
// it.
template <auto Free, class T>
auto Own(T* allocated)
{
    return std::unique_ptr<T, decltype(Free)>(allocated, Free);
}

// The corners go round the top in order, as both the triangles and the convex outline below need.
// Growth is sideways only.
std::array<Vec3, 4> TopCorners(const OrientedBox& box, float grownBy)
{
    const Vec3 half = box.halfSize + Vec3(grownBy, 0, grownBy);
    const auto corner = [&](float x, float z) { return box.center + box.rotation * (half * Vec3(x, 1, z)); };
    return {corner(-1, -1), corner(-1, 1), corner(1, 1), corner(1, -1)};
}

std::span<unsigned char> Pack(int x, int z, rcPolyMesh& mesh)
{
    // Detour's default filter passes over polygons that have no flag set.
    std::fill_n(mesh.flags, mesh.npolys, kWalkableFlag);
    dtNavMeshCreateParams params{};
    params.verts = mesh.verts;
    params.vertCount = mesh.nverts;
    params.polys = mesh.polys;
    params.polyAreas = mesh.areas;
    params.polyFlags = mesh.flags;
    params.polyCount = mesh.npolys;
    params.nvp = mesh.nvp;
    params.walkableHeight = kBodyHeightCells * kCellHeight;
    params.walkableRadius = kBodyRadiusCells * kNavCell;
    params.walkableClimb = kClimbCells * kCellHeight;
    params.tileX = x;
    // Detour's second tile coordinate runs along world z.
    params.tileY = z;
    rcVcopy(params.bmin, mesh.bmin);
    rcVcopy(params.bmax, mesh.bmax);
    params.cs = kNavCell;
    params.ch = kCellHeight;

    // Detour allocates this memory, and the returned span does not free it.
    unsigned char* data = nullptr;
    int size = 0;
    if (!dtCreateNavMeshData(&params, &data, &size))
        return {};
    return {data, static_cast<size_t>(size)};
}

} // namespace

std::span<unsigned char> BuildNavTile(int x, int z, std::span<const OrientedBox> floors,
                                      std::span<const OrientedBox> cutOuts)
{
    // 48 + 2 * 6 = 60 cells, or 4.8 units. Tile 1 covers 3.84 to 7.68, and its grid 3.36 to 8.16.
    constexpr int kSide = kNavTileCells + 2 * kNavBorderCells;
    constexpr float kBorder = kNavBorderCells * kNavCell;
    const Vec3 low{x * kNavTileSize - kBorder, kLowest, z * kNavTileSize - kBorder};
    const Vec3 high{low.x + kSide * kNavCell, kHighest, low.z + kSide * kNavCell};

    rcContext context(false);
    const auto solid = Own<rcFreeHeightField>(rcAllocHeightfield());
    rcCreateHeightfield(&context, *solid, kSide, kSide, &low.x, &high.x, kNavCell, kCellHeight);
    for (const OrientedBox& floor : floors)
    {
        const auto top = TopCorners(floor, 0);
        // Two triangles, 0 1 2 and 0 2 3, cover the rectangle.
        for (const int second : {1, 2})
            rcRasterizeTriangle(&context, &top[0].x, &top[second].x, &top[second + 1].x, RC_WALKABLE_AREA, *solid, 1);
    }

    const auto open = Own<rcFreeCompactHeightfield>(rcAllocCompactHeightfield());
    // Neighbouring cells are joined only where the step is within the climb and a body's height
    // fits through.
    rcBuildCompactHeightfield(&context, kBodyHeightCells, kClimbCells, *solid, *open);
    for (const OrientedBox& cutOut : cutOuts)
    {
        // Grown by half a cell, so that a thin wall cannot slip between the cells' centres.
        const auto top = TopCorners(cutOut, kNavCell / 2);
        const Bounds bounds = cutOut.GetBounds();
        // Reaches down by a body's height, to cut floors where a body would hit the box from
        // below, and up by a climb. A box from 1 to 2 strikes out floors from -0.7 to 2.25.
        rcMarkConvexPolyArea(&context, &top[0].x, Count(top), bounds.min.y - kBodyHeightCells * kCellHeight,
                             bounds.max.y + kClimbCells * kCellHeight, RC_NULL_AREA, *open);
    }
    // Has to follow the cut-outs, so that paths keep their distance from them as well as from
    // floor edges.
    rcErodeWalkableArea(&context, kBodyRadiusCells, *open);
    // Border cells get no polygons. A minimum of 0 keeps even tiny regions, and a merge size of
    // the whole grid lets regions of any size be joined.
    rcBuildRegionsMonotone(&context, *open, kNavBorderCells, 0, kSide * kSide);

    const auto outlines = Own<rcFreeContourSet>(rcAllocContourSet());
    const auto mesh = Own<rcFreePolyMesh>(rcAllocPolyMesh());
    // No outlines means nothing here can be walked on, which gives the same empty result as a
    // failure.
    if (!rcBuildContours(&context, *open, kOutlineErrorCells, 0, *outlines) || outlines->nconts == 0 ||
        !rcBuildPolyMesh(&context, *outlines, kCornersPerPolygon, *mesh))
        return {};
    return Pack(x, z, *mesh);
}

} // namespace foil
