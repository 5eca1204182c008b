#pragma once

#include "engine/physics/OrientedBox.h"

#include <span>

namespace foil
{

inline constexpr float kNavCell = 0.08f;
inline constexpr int kNavTileCells = 48;
inline constexpr float kNavTileSize = kNavCell * kNavTileCells;
// How far beyond its own square a tile looks.
inline constexpr int kNavBorderCells = 6;

// The polygons of one tile, in memory that the navigation mesh takes over. Empty where nothing can be walked on.
std::span<unsigned char> BuildNavTile(int x, int z, std::span<const OrientedBox> floors,
                                      std::span<const OrientedBox> cutOuts);

} // namespace foil
