#pragma once

#include "engine/platform/Engine.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace foil
{

// Photographs models with the game's own renderer, so that an icon shows just what stands in the shop.
class IconStudio
{
public:
    explicit IconStudio(const std::filesystem::path& scratchFolder);

    // A square picture on a clear ground, which the model fills. `view` is the camera's pitch, yaw and roll.
    Bitmap Shoot(const MeshPtr& mesh, const std::vector<MaterialPtr>& materials, Vec3 view);

private:
    Engine m_Engine;
};

} // namespace foil
