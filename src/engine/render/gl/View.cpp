/*
 * Derives a view's matrices and frustum planes once, then tests spheres and boxes against them.
 */
#include "engine/render/gl/View.h"

#include <glm/gtc/matrix_transform.hpp>

namespace foil::gl
{

View::View(const Viewpoint& viewpoint, const Mat4& projection, Int2 size)
    : Viewpoint(viewpoint), m_Projection(projection),
      m_ViewProjection(projection * glm::translate(glm::mat4_cast(glm::inverse(rotation)), -position)), m_Size(size),
      m_Forward(rotation * kForward)
{
    const Mat4 rows = glm::transpose(m_ViewProjection);
    for (int i = 0; i < Count(m_Planes); ++i)
    {
        // Clip space keeps -w <= x <= w, so i = 0 gives w + x >= 0 and i = 1 gives w - x >= 0.
        const Vec4 plane = rows[3] + rows[i / 2] * (i % 2 == 0 ? 1.0f : -1.0f);
        // Unit normals make the dot products true distances, comparable with a radius.
        m_Planes[i] = plane / glm::length(Vec3(plane));
    }
}

bool View::Sees(Vec3 center, float radius) const
{
    return std::ranges::all_of(m_Planes, [&](Vec4 plane) { return glm::dot(plane, Vec4(center, 1)) >= -radius; });
}

bool View::Sees(const Bounds& box) const
{
    const Vec4 center(box.Center(), 1);
    const Vec3 half = box.Size() / 2.0f;
    // The box's reach along the plane's normal stands in for a radius.
    return std::ranges::all_of(
        m_Planes, [&](Vec4 plane) { return glm::dot(plane, center) >= -glm::dot(glm::abs(Vec3(plane)), half); });
}

float View::ShareOfScreen(Vec3 center, float radius) const
{
    // By distance and not depth, so that turning the head changes nothing.
    constexpr float kNearest = 1e-3f;
    // Radius 1 at distance 10 with a scale of 2 gives 0.2.
    return radius * m_Projection[1][1] / (HasPerspective() ? std::max(glm::distance(center, position), kNearest) : 1);
}

} // namespace foil::gl
