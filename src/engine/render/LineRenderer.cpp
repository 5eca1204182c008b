/*
 * Draws a line as a flat ribbon turned towards the viewer. Each piece between two points becomes a
 * quad of its own in world space, so the geometry holds only for the viewpoint it was written for.
 * Points are kept as given and converted on each use, so a local line follows its object.
 */
#include "engine/render/LineRenderer.h"

namespace foil
{

LineRenderer::LineRenderer(Space space, float width, MaterialPtr material) : m_Space(space), m_Width(width)
{
    SetMaterial(std::move(material));
    m_CastsShadow = false;
}

void LineRenderer::SetPoints(std::vector<Vec3> points)
{
    m_Points = std::move(points);
    ShapeChanged();
}

void LineRenderer::WriteGeometry(const MeshPart*, const Viewpoint& viewpoint, Geometry& out) const
{
    const std::vector<Vec3> points = WorldPoints();
    std::vector<float> distances{0};
    for (int i = 1; i < Count(points); ++i)
        distances.push_back(distances.back() + Distance(points[i - 1], points[i]));
    // No points, a single one or all in one place: nothing to draw, and no length to divide by
    // below.
    if (distances.back() <= 0)
        return;

    // Points at 0, 1 and 4 metres get a u of 0, 0.25 and 1, or of 0, 1 and 4 with m_TilesPerMetre.
    const float repeatLength = m_TilesPerMetre ? 1 : distances.back();
    for (int start = 0; start + 1 < Count(points); ++start)
    {
        const std::uint32_t first = Count(out.vertices);
        const Vec3 facing = Normalized(viewpoint.position - points[start]);
        const Vec3 across = Normalized(glm::cross(facing, points[start + 1] - points[start])) * m_Width;
        for (const int end : {start, start + 1})
            for (const float v : {0.0f, 1.0f})
                out.vertices.push_back({.position = points[end] + across * (v - 0.5f),
                                        .normal = facing,
                                        .uv = {distances[end] / repeatLength, v},
                                        .color = ToPixel(kWhite),
                                        .textured = UINT8_MAX});
        out.indices.insert(out.indices.end(), {first, first + 2, first + 3, first, first + 3, first + 1});
    }
}

Bounds LineRenderer::MeasureBounds() const
{
    Bounds bounds;
    // The viewer decides which way the ribbon's width points, so the box grows on all sides.
    for (const Vec3& point : WorldPoints())
        bounds.Include(Bounds{point - m_Width, point + m_Width});
    return bounds;
}

std::vector<Vec3> LineRenderer::WorldPoints() const
{
    std::vector<Vec3> points = m_Points;
    if (m_Space == Space::Local)
        for (Vec3& point : points)
            point = GetObject().ToWorld(point);
    return points;
}

} // namespace foil
