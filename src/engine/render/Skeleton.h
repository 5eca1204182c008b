#pragma once

#include "engine/scene/Object.h"

namespace foil
{

// The joints of a figure at rest, parents before children. The same one serves the figure's objects (Spawn) and every
// mesh that it wears (MeshBuilder::Rig).
struct Skeleton
{
    struct Joint
    {
        std::string name;
        std::string parent; // empty for the root
        Vec3 position;      // in the figure's space, not the parent's
    };

    std::vector<Joint> joints;

    // Makes an unturned object for each joint below `figure`, and returns the root joint's.
    Object& Spawn(Object& figure) const;
    // Throws for a name that is not there.
    Vec3 PositionOf(std::string_view name) const;
};

} // namespace foil
