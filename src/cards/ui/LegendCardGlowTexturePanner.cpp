/*
 * Adds speed times frame time to two pairs of running offsets each frame and writes them to two
 * materials, then writes zeros on quitting. The sums live in the component, so the materials are
 * never read back, and a missing material is skipped.
 */
#include "cards/ui/LegendCardGlowTexturePanner.h"

#include "engine/core/Time.h"

namespace foil
{

void LegendCardGlowTexturePanner::OnFrame()
{
    const float step = Time::Delta();
    m_X1 += step * m_SpeedX1;
    m_X2 += step * m_SpeedX2;
    m_Y1 += step * m_SpeedY1;
    m_Y2 += step * m_SpeedY2;
    m_Offset1 = {m_X1, m_Y1};
    m_Offset2 = {m_X2, m_Y2};
    Slide(m_Material1.get(), m_X1, m_Offset1);
    Slide(m_Material2.get(), m_X2, m_Offset2);
}

void LegendCardGlowTexturePanner::OnQuit()
{
    Slide(m_Material1.get(), 0, Vec2(0));
    Slide(m_Material2.get(), 0, Vec2(0));
}

void LegendCardGlowTexturePanner::Slide(Material* material, float offsetX, Vec2 offset)
{
    if (!material)
        return;
    material->SetFloat("_OffsetX", offsetX); // for a glow shader that sways by it; others ignore it
    material->m_TextureOffset = offset;
}

} // namespace foil
