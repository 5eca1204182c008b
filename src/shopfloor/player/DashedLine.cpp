/*
 * Fits its four edges once, on creation, then registers and hides itself.
 */
#include "shopfloor/player/DashedLine.h"

#include "shopfloor/objects/ShelfManager.h"

namespace foil
{

void DashedLine::OnCreate()
{
    const Vec3 size = GetObject().WorldScale();
    FitEdges(*m_RendererHorizontal1, *m_RendererHorizontal2, size.x, size.z);
    FitEdges(*m_RendererVertical1, *m_RendererVertical2, size.z, size.x);
    ShelfManager::Instance()->AddDashedLine(*this);
    GetObject().SetActive(false);
}

void DashedLine::FitEdges(MeshRenderer& first, MeshRenderer& second, float length, float breadth) const
{
    // Both edges share one material, so the tiling set next reaches both.
    second.SetMaterial(first.OwnMaterial());
    first.GetMaterial()->m_TextureTiling.x = m_TilingAmount * length;
    // Dividing by the breadth cancels the object's scale: a breadth of 4 gives 0.025, and 4 *
    // 0.025 is 0.1 again.
    for (const MeshRenderer* edge : {&first, &second})
        edge->GetObject().SetLocalScale({1, 1, m_ScaleAmount / breadth * 2});
}

} // namespace foil
