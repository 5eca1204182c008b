/*
 * Counts a mesh's triangles, three indices to each, over its parts.
 */
#include "engine/render/Mesh.h"

namespace foil
{

int Mesh::TriangleCount() const
{
    int count = 0;
    for (const MeshPart& part : parts)
        count += Count(part.indices) / 3;
    return count;
}

} // namespace foil
