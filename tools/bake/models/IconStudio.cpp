/*
 * Takes a square picture of a mesh by fitting an orthographic camera to the box the mesh fills as
 * seen from the chosen angle.
 */
#include "bake/models/IconStudio.h"

#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Object.h"

namespace foil
{

namespace
{

constexpr Int2 kIconSize{256, 256};
constexpr float kBreathingRoom = 1.06f;
constexpr float kCameraGap = 1;

// Undoing the camera's rotation puts the vertices in its own axes, so the box is tight for this
// view, which a turned world box would not be.
Bounds BoundsSeenFrom(const Mesh& mesh, Quat rotation)
{
    Bounds seen;
    for (const MeshPart& part : mesh.parts)
        for (const Vertex& vertex : part.vertices)
            seen.Include(glm::inverse(rotation) * vertex.position);
    return seen;
}

} // namespace

IconStudio::IconStudio(const std::filesystem::path& scratchFolder) : m_Engine({.dataFolder = scratchFolder}) {}

Bitmap IconStudio::Shoot(const MeshPtr& mesh, const std::vector<MaterialPtr>& materials, Vec3 view)
{
    Object& subject = Object::Create("Subject");
    subject.Add<MeshRenderer>(mesh, materials);

    const Quat rotation = Euler(view);
    const Bounds seen = BoundsSeenFrom(*mesh, rotation);
    Object& tripod = Object::Create("Camera");
    tripod.SetRotation(rotation);
    // The position is worked out in the camera's axes and turned back into the world's: centred on
    // the box and one unit in front of its nearest point.
    tripod.SetPosition(rotation * Vec3(Vec2(seen.Center()), seen.min.z - kCameraGap));

    Camera& camera = tripod.Add<Camera>();
    camera.m_OrthographicHeight = std::max(seen.Size().x, seen.Size().y) * kBreathingRoom;
    camera.m_Subject = subject;
    camera.m_UsesStudioLight = true;
    camera.m_ShowsSky = false;
    camera.m_Background = kClear;
    return Renderer::Capture(camera, kIconSize);
}

} // namespace foil
