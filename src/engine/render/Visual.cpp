/*
 * Keeps what a visual needs to be drawn: its materials by slot, and a cached placement of matrix,
 * bounds and flags. Moving, enabling and changes of shape only mark the cache stale; WorldBounds
 * and GetPlacement refresh it when asked. The foreground and lighting flags go stale separately,
 * by a revision number that the caller passes in. Each visual also enters a list for the run when
 * constructed and leaves it when destroyed.
 */
#include "engine/render/Visual.h"

#include "engine/render/Camera.h"
#include "engine/render/Light.h"

namespace foil
{

namespace
{

// The point of the triangle abc nearest p, by the region of the triangle that p faces.
Vec3 NearestOnTriangle(Vec3 p, Vec3 a, Vec3 b, Vec3 c)
{
    const Vec3 ab = b - a;
    const Vec3 ac = c - a;
    const Vec3 ap = p - a;
    const float d1 = glm::dot(ab, ap);
    const float d2 = glm::dot(ac, ap);
    if (d1 <= 0 && d2 <= 0)
        return a;
    const Vec3 bp = p - b;
    const float d3 = glm::dot(ab, bp);
    const float d4 = glm::dot(ac, bp);
    if (d3 >= 0 && d4 <= d3)
        return b;
    // Not above 0 when p lies on or beyond the edge ab; d1 and d3 then tell whether p falls
    // between its ends. With a (0,0), b (4,0), c (0,4) and p (1,-2), vc is -128, d1 is 4 and d3 is
    // -12, so the answer lies 4/16 along ab, at (1,0).
    const float vc = d1 * d4 - d3 * d2;
    if (vc <= 0 && d1 >= 0 && d3 <= 0)
        return a + ab * (d1 / (d1 - d3));
    const Vec3 cp = p - c;
    const float d5 = glm::dot(ab, cp);
    const float d6 = glm::dot(ac, cp);
    if (d6 >= 0 && d5 <= d6)
        return c;
    const float vb = d5 * d2 - d1 * d6;
    if (vb <= 0 && d2 >= 0 && d6 <= 0)
        return a + ac * (d2 / (d2 - d6));
    const float va = d3 * d6 - d5 * d4;
    if (va <= 0 && d4 - d3 >= 0 && d5 - d6 >= 0)
        return b + (c - b) * ((d4 - d3) / ((d4 - d3) + (d5 - d6)));
    const float sum = va + vb + vc;
    if (sum <= 0) // a triangle without area
        return a;
    return a + ab * (vb / sum) + ac * (vc / sum);
}

float DistanceToBounds(const Bounds& bounds, Vec3 point)
{
    return glm::distance(point, glm::clamp(point, bounds.min, bounds.max));
}

struct AllVisuals
{
    std::vector<Visual*> members;
};

} // namespace

Visual::Visual()
{
    WatchMoves();
    std::vector<Visual*>& all = PerRun<AllVisuals>().members;
    m_PlaceInAll = all.size();
    all.push_back(this);
}

Visual::~Visual()
{
    std::vector<Visual*>& all = PerRun<AllVisuals>().members;
    if (m_PlaceInAll >= all.size() || all[m_PlaceInAll] != this)
        return; // outlived its run
    // The last visual takes the vacated place, so removal needs no search. Its m_PlaceInAll must
    // change too, or its own removal would not find it.
    all.back()->m_PlaceInAll = m_PlaceInAll;
    all[m_PlaceInAll] = all.back();
    all.pop_back();
}

const std::vector<Visual*>& Visual::All()
{
    return PerRun<AllVisuals>().members;
}

void Visual::SetMaterial(MaterialPtr material, int slot)
{
    // New slots up to this one take the last material, which already painted those parts. With one
    // material, setting slot 2 leaves parts 0 and 1 looking as before.
    if (slot >= Count(m_Materials))
        m_Materials.resize(slot + 1, m_Materials.empty() ? nullptr : MaterialPtr(m_Materials.back()));
    m_Materials.at(slot) = std::move(material);
}

void Visual::SetMaterials(std::vector<MaterialPtr> materials)
{
    m_Materials = std::move(materials);
}

const MaterialPtr& Visual::OwnMaterial(int slot)
{
    MaterialPtr& material = m_Materials.at(slot);
    m_OwnMaterials.resize(m_Materials.size());
    // Comparing with the remembered copy means a second call copies nothing, while a material set
    // since then is copied afresh. An empty slot stays empty.
    if (material && material != m_OwnMaterials[slot])
        material = m_OwnMaterials[slot] = material->Copy();
    return material;
}

const Material* Visual::MaterialOfPart(int part) const
{
    return m_Materials.empty() ? nullptr : m_Materials[std::min(part, Count(m_Materials) - 1)].get();
}

const Bounds& Visual::WorldBounds()
{
    // While it is not live, every call measures anew instead of relying on the stale mark.
    if (m_IsStale || !IsLive())
        Refresh();
    return m_Placement.bounds;
}

float Visual::DistanceTo(Vec3 point, float within)
{
    const Mesh* mesh = MeshAt(1);
    // The distance to the bounds can never exceed that to a shape within them, so this spares
    // writing out geometry that is too far away.
    if (!mesh || DistanceToBounds(WorldBounds(), point) >= within)
        return within;
    float nearest = within;
    Geometry geometry;
    for (const MeshPart& part : mesh->parts)
    {
        // WriteGeometry appends, so without clearing, earlier parts would be measured again.
        geometry.vertices.clear();
        geometry.indices.clear();
        WriteGeometry(&part, {point}, geometry);
        for (size_t i = 0; i + 2 < geometry.indices.size(); i += 3)
        {
            const Vec3 a = geometry.vertices[geometry.indices[i]].position;
            const Vec3 b = geometry.vertices[geometry.indices[i + 1]].position;
            const Vec3 c = geometry.vertices[geometry.indices[i + 2]].position;
            nearest = std::min(nearest, glm::distance(point, NearestOnTriangle(point, a, b, c)));
        }
    }
    return nearest;
}

int Visual::HoldersRevision()
{
    return Foreground::LiveRevision() + ViewingLight::LiveRevision(); // both only ever grow
}

const Visual::Placement& Visual::GetPlacement(int holdersRevision)
{
    if (m_IsStale)
        Refresh();
    // OnEnable and OnRearranged set the stored revision to -1, so both flags are asked for again
    // even when no holder came or went.
    if (std::exchange(m_HoldersRevision, holdersRevision) != holdersRevision)
    {
        m_Placement.isInForeground = Foreground::Holds(GetObject());
        m_Placement.isViewingLit = ViewingLight::Holds(GetObject());
    }
    return m_Placement;
}

void Visual::OnEnable()
{
    Listed::OnEnable();
    m_IsStale = true;
    m_HoldersRevision = -1;
}

void Visual::OnMoved()
{
    m_IsStale = true;
    m_MoveFrame = Time::FrameCount();
}

void Visual::Refresh()
{
    m_IsStale = false;
    const Mat4& matrix = GetObject().WorldMatrix();
    // Must run before the old matrix and radius are overwritten. A negative radius means nothing
    // was measured yet, so first placement is no move. The + 1 makes each change of matrix raise
    // the number: after 120, another change with m_MoveFrame still 120 gives 121.
    if (m_Placement.radius >= 0 && matrix != m_Placement.matrix)
        m_Placement.lastMoveFrame = std::max(m_MoveFrame, m_Placement.lastMoveFrame + 1);
    m_Placement.matrix = matrix;
    m_Placement.isMirrored = glm::determinant(glm::mat3(matrix)) < 0;

    const Bounds& bounds = m_Placement.bounds = MeasureBounds();
    m_Placement.center = bounds.IsEmpty() ? Vec3(0) : bounds.Center();
    m_Placement.radius = bounds.IsEmpty() ? -1 : glm::length(bounds.Size()) / 2;
}

} // namespace foil
