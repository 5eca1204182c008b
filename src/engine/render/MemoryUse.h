#pragma once

#include <cstdint>

namespace foil
{

// What the renderer holds, in bytes: what it has handed to the graphics driver, and the pictures it keeps in main
// memory besides. Each is counted as it changes hands, so reading them costs nothing. On a phone what the driver holds
// counts against the game; on a software driver it lies on the game's own heap.
struct MemoryUse
{
    // Pictures on the card: textures with all their smaller copies.
    std::int64_t picturesOnCard = 0;
    // Targets on the card that are drawn into: the screen's, the sun's maps, the cache of painted faces.
    std::int64_t targetsOnCard = 0;
    // Meshes on the card: vertex, index, instance and uniform buffers.
    std::int64_t meshesOnCard = 0;
    // Pictures' pixels kept in main memory beside (or before) their copy on the card.
    std::int64_t picturesInMemory = 0;
};

// What the renderer holds now.
MemoryUse RendererMemoryUse();

} // namespace foil
