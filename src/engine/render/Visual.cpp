#include "engine/render/Visual.h"

#include "engine/render/Camera.h"
#include "engine/render/Light.h"

namespace foil
{

Visual::Visual()
{
    WatchMoves();
}

void Visual::SetMaterial(MaterialPtr material, int slot)
{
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
    if (m_IsStale || !IsLive())
        Refresh();
    return m_Placement.bounds;
}

int Visual::HoldersRevision()
{
    return Foreground::LiveRevision() + ViewingLight::LiveRevision(); // both only ever grow
}

const Visual::Placement& Visual::GetPlacement(int holdersRevision)
{
    if (m_IsStale)
        Refresh();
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
    if (m_Placement.radius >= 0 && matrix != m_Placement.matrix)
        m_Placement.lastMoveFrame = std::max(m_MoveFrame, m_Placement.lastMoveFrame + 1);
    m_Placement.matrix = matrix;
    m_Placement.isMirrored = glm::determinant(glm::mat3(matrix)) < 0;

    const Bounds& bounds = m_Placement.bounds = MeasureBounds();
    m_Placement.center = bounds.IsEmpty() ? Vec3(0) : bounds.Center();
    m_Placement.radius = bounds.IsEmpty() ? -1 : glm::length(bounds.Size()) / 2;
}

} // namespace foil
