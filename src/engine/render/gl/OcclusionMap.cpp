#include "engine/render/gl/OcclusionMap.h"

#include "engine/render/Occluder.h"

namespace foil::gl
{

namespace
{

constexpr int kColumns = 192;
// Nearer than this to the eye, a box is neither an occluder nor hidden.
constexpr float kNearest = 0.05f;
// What covers more of the picture than this is worth drawing anyway, and costly to test.
constexpr float kLargestTested = 0.25f;

// The corners of a box's faces, as indices into its eight corners (bit 0: x, bit 1: y, bit 2: z).
constexpr int kFaces[6][4] = {{0, 2, 6, 4}, {1, 5, 7, 3}, {0, 4, 5, 1}, {2, 3, 7, 6}, {0, 1, 3, 2}, {4, 6, 7, 5}};

Vec3 CornerOf(const Bounds& box, int corner)
{
    return {corner & 1 ? box.max.x : box.min.x, corner & 2 ? box.max.y : box.min.y, corner & 4 ? box.max.z : box.min.z};
}

float Cross(Vec2 a, Vec2 b)
{
    return a.x * b.y - a.y * b.x;
}

} // namespace

void OcclusionMap::Build(const View& view, bool isSeeingAll)
{
    m_View = &view;
    m_IsOn = !isSeeingAll && view.HasPerspective() && !Occluder::Live().empty();
    if (!m_IsOn)
        return;
    m_Cells = {kColumns, std::max(1, kColumns * view.m_Size.y / std::max(1, view.m_Size.x))};
    m_Depths.assign(static_cast<size_t>(m_Cells.x * m_Cells.y), kInfinity);
    m_CornerDepth.resize(static_cast<size_t>((m_Cells.x + 1) * (m_Cells.y + 1)));

    for (const Occluder* occluder : Occluder::Live())
    {
        const Mat4& matrix = occluder->GetObject().WorldMatrix();
        for (const Bounds& box : occluder->m_Boxes)
        {
            std::array<Corner, 8> corners;
            bool isInFront = true;
            for (int i = 0; i < 8 && isInFront; ++i)
                isInFront = Project(Vec3(matrix * Vec4(CornerOf(box, i), 1)), corners[i]);
            if (!isInFront)
                continue;
            for (const auto& face : kFaces)
                Cover(std::array{corners[face[0]], corners[face[1]], corners[face[2]], corners[face[3]]});
        }
    }
}

bool OcclusionMap::Project(Vec3 point, Corner& corner) const
{
    const Vec4 clip = m_View->m_ViewProjection * Vec4(point, 1);
    if (clip.w < kNearest)
        return false;
    corner = {(Vec2(clip) / clip.w * 0.5f + 0.5f) * Vec2(m_Cells), clip.w};
    return true;
}

// Marks the cells that lie wholly inside the face, with the face's farthest depth over each: its depth is worked out
// at every cell corner from the inverse depth, which changes evenly across the picture.
void OcclusionMap::Cover(std::span<const Corner, 4> face)
{
    const float area = Cross(face[2].cell - face[0].cell, face[3].cell - face[1].cell);
    if (std::abs(area) < 1)
        return; // edge on, or smaller than a cell
    const float turn = area > 0 ? 1.0f : -1.0f;

    // Inverse depth = a·x + b·y + c, from the three corners that span the most.
    const Vec2 u = face[1].cell - face[0].cell, v = face[2].cell - face[0].cell;
    const float det = Cross(u, v);
    if (std::abs(det) < 1e-6f)
        return;
    const float q0 = 1 / face[0].depth, qu = 1 / face[1].depth - q0, qv = 1 / face[2].depth - q0;
    const Vec2 slope = Vec2(qu * v.y - qv * u.y, qv * u.x - qu * v.x) / det;
    const float offset = q0 - glm::dot(slope, face[0].cell);

    Vec2 low = face[0].cell, high = face[0].cell;
    for (const Corner& corner : face)
    {
        low = glm::min(low, corner.cell);
        high = glm::max(high, corner.cell);
    }
    const Vec2 end(m_Cells);
    const Int2 first(glm::ceil(glm::clamp(low, Vec2(0), end)));
    const Int2 last(glm::floor(glm::clamp(high, Vec2(0), end)));
    if (first.x >= last.x || first.y >= last.y)
        return;

    const int stride = m_Cells.x + 1;
    for (int y = first.y; y <= last.y; ++y)
        for (int x = first.x; x <= last.x; ++x)
        {
            const Vec2 point(x, y);
            bool isInside = true;
            for (int edge = 0; edge < 4 && isInside; ++edge)
            {
                const Vec2 from = face[edge].cell, to = face[(edge + 1) % 4].cell;
                isInside = turn * Cross(to - from, point - from) >= 0;
            }
            const float inverse = glm::dot(slope, point) + offset;
            m_CornerDepth[static_cast<size_t>(y * stride + x)] = isInside && inverse > 0 ? 1 / inverse : kInfinity;
        }
    for (int y = first.y; y < last.y; ++y)
        for (int x = first.x; x < last.x; ++x)
        {
            const size_t corner = static_cast<size_t>(y * stride + x);
            const float farthest = std::max({m_CornerDepth[corner], m_CornerDepth[corner + 1],
                                             m_CornerDepth[corner + stride], m_CornerDepth[corner + stride + 1]});
            float& depth = m_Depths[static_cast<size_t>(y * m_Cells.x + x)];
            depth = std::min(depth, farthest);
        }
}

bool OcclusionMap::Hides(const Bounds& box) const
{
    if (!m_IsOn)
        return false;
    Vec2 low(kInfinity), high(-kInfinity);
    float nearest = kInfinity;
    for (int i = 0; i < 8; ++i)
    {
        Corner corner;
        if (!Project(CornerOf(box, i), corner))
            return false;
        low = glm::min(low, corner.cell);
        high = glm::max(high, corner.cell);
        nearest = std::min(nearest, corner.depth);
    }
    const Vec2 end(m_Cells);
    const Int2 first(glm::floor(glm::clamp(low, Vec2(0), end)));
    const Int2 last(glm::ceil(glm::clamp(high, Vec2(0), end)));
    if (first.x >= last.x || first.y >= last.y)
        return false;
    if (static_cast<float>((last.x - first.x) * (last.y - first.y)) > kLargestTested * float(m_Cells.x * m_Cells.y))
        return false;
    for (int y = first.y; y < last.y; ++y)
        for (int x = first.x; x < last.x; ++x)
            if (m_Depths[static_cast<size_t>(y * m_Cells.x + x)] >= nearest)
                return false;
    return true;
}

} // namespace foil::gl
