#include "engine/render/gl/ShadowMap.h"

#include "engine/render/Camera.h"
#include "engine/render/gl/Shaders.h"

#include <glm/gtc/matrix_transform.hpp>

namespace foil::gl
{

namespace
{

constexpr int kSize = 2048;
constexpr float kSmallestCaster = 0.25f; // its radius
constexpr float kSunStep = 0.12f;        // degrees that the sun turns before the map follows
constexpr float kReachTowardsSun = 40;   // things outside the area still shade it
constexpr int kFramesToRest = 90;
constexpr float kMovingRange = 18;
constexpr float kLongestMovingShadow = 3;
constexpr size_t kMostMovingIndices = 3 * 16000;
constexpr float kLiftInTexels = 1.6f;

void DrawDepths(std::vector<MeshDraw>& draws, const View& sun, MeshPainter& painter)
{
    // The rim stays clear, so that whatever lies outside the map reads as sunlit.
    glEnable(GL_SCISSOR_TEST);
    glScissor(1, 1, kSize - 2, kSize - 2);
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(1.5f, 3);
    painter.Begin(sun, {}, kMeshSilhouette);
    painter.AddInBestOrder(draws);
    painter.Flush();
    glDisable(GL_POLYGON_OFFSET_FILL);
    glDisable(GL_SCISSOR_TEST);
}

void KeepNearest(std::vector<MeshDraw>& draws)
{
    std::ranges::stable_sort(draws, {}, &MeshDraw::depth);
    size_t kept = 0;
    for (size_t indices = 0; kept < draws.size() && indices < kMostMovingIndices; ++kept)
        indices += draws[kept].part->indices.size();
    draws.resize(kept);
}

} // namespace

void ShadowMap::Update(Quat sunRotation, const Bounds& area, const View& camera, MeshPainter& painter,
                       ViewUniforms& uniforms)
{
    if (Angle(sunRotation * kForward, m_SunRotation * kForward) > kSunStep || area.min != m_Area.min ||
        area.max != m_Area.max)
    {
        m_SunRotation = LookRotation(sunRotation * kForward);
        m_Area = area;
        m_RestingHash.reset();
    }

    const View sun = SunView();
    Casters casters = FindCasters(sun, camera);
    if (std::exchange(m_RestingHash, casters.restingHash) != casters.restingHash)
    {
        m_Resting.Begin(Int2(kSize));
        glClear(GL_DEPTH_BUFFER_BIT);
        DrawDepths(casters.resting, sun, painter);
        m_Stamps = {{Int2(0), Int2(kSize)}};
    }
    if (!casters.moving.empty())
        StampMoving(casters.moving, sun, painter);
    (casters.moving.empty() ? m_Resting : m_Stamped).BindTexture(kShadowUnit);

    const float texel = 2 / std::min(sun.m_Projection[0][0], sun.m_Projection[1][1]) / kSize;
    uniforms.toShadow = Compose(Vec3(0.5f), kNoRotation, Vec3(0.5f)) * sun.m_ViewProjection;
    uniforms.sunLight.w = texel * kLiftInTexels;
}

View ShadowMap::SunView() const
{
    const Bounds seen = m_Area.Transformed(glm::mat4_cast(glm::inverse(m_SunRotation)));
    return {{Vec3(0), m_SunRotation},
            glm::ortho(seen.min.x, seen.max.x, seen.min.y, seen.max.y, seen.min.z - kReachTowardsSun, seen.max.z),
            Int2(kSize)};
}

ShadowMap::Casters ShadowMap::FindCasters(const View& sun, const View& camera)
{
    Casters casters;
    const int foregroundRevision = Foreground::LiveRevision();
    for (Visual* visual : Visual::Live())
    {
        const Visual::Placement& place = visual->GetPlacement(foregroundRevision);
        if (place.radius < kSmallestCaster || !visual->m_CastsShadow || place.isInForeground || !sun.Sees(place.bounds))
            continue;

        const bool hasMoved = place.lastMoveFrame >= 0 && Time::FrameCount() - place.lastMoveFrame < kFramesToRest;
        const float distance = Distance(place.center, camera.position);
        if (!hasMoved && !visual->IsDeformed())
            ListDraws(*visual, place, kInfinity, sun.DepthOf(place.center), casters.resting);
        else if (distance - place.radius < kMovingRange &&
                 camera.Sees(place.center, place.radius + kLongestMovingShadow))
            ListDraws(*visual, place, camera.ShareOfScreen(place.center, place.radius), distance, casters.moving);
    }

    const auto letsLightThrough = [](const MeshDraw& draw) {
        return !draw.part || draw.material->m_Blend != Blend::Opaque;
    };
    std::erase_if(casters.resting, letsLightThrough);
    std::erase_if(casters.moving, letsLightThrough);
    KeepNearest(casters.moving);

    for (const MeshDraw& draw : casters.resting)
    {
        const Tracked::Id id = draw.visual->GetId();
        for (const size_t value :
             std::initializer_list<size_t>{id.slot, id.generation, std::hash<const void*>()(draw.part),
                                           static_cast<size_t>(draw.placement->lastMoveFrame)})
            casters.restingHash = casters.restingHash * 1000003 + value;
    }
    return casters;
}

void ShadowMap::StampMoving(std::vector<MeshDraw>& moving, const View& sun, MeshPainter& painter)
{
    m_Stamped.Begin(Int2(kSize));
    glBindFramebuffer(GL_READ_FRAMEBUFFER, m_Resting.Framebuffer());
    for (const auto& [min, max] : std::exchange(m_Stamps, {}))
        glBlitFramebuffer(min.x, min.y, max.x, max.y, min.x, min.y, max.x, max.y, GL_DEPTH_BUFFER_BIT, GL_NEAREST);

    const auto toTexel = [](Vec2 clip) { return Int2(glm::clamp(clip * 0.5f + 0.5f, 0.0f, 1.0f) * float{kSize}); };
    for (const MeshDraw& draw : moving)
    {
        const Bounds covered = draw.placement->bounds.Transformed(sun.m_ViewProjection);
        const Region stamp{toTexel(covered.min), glm::min(toTexel(covered.max) + 1, kSize)};
        // The pieces of one figure overlap, and each copy has a price of its own.
        Region* last = m_Stamps.empty() ? nullptr : &m_Stamps.back();
        if (last && glm::all(glm::lessThan(glm::max(last->min, stamp.min), glm::min(last->max, stamp.max))))
            *last = {glm::min(last->min, stamp.min), glm::max(last->max, stamp.max)};
        else
            m_Stamps.push_back(stamp);
    }
    DrawDepths(moving, sun, painter);
}

} // namespace foil::gl
