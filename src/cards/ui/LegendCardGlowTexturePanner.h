#pragma once

#include "engine/render/Material.h"
#include "engine/scene/Component.h"

namespace foil
{

// Slides the two shared glow materials of legendary faces, so that their light seems to move. The materials are
// shared assets: quitting puts them back as they were authored.
class LegendCardGlowTexturePanner : public Component
{
public:
    MaterialPtr m_Material1;
    MaterialPtr m_Material2;
    float m_SpeedX1 = 1;
    float m_SpeedX2 = 1;
    float m_SpeedY1 = 1;
    float m_SpeedY2 = 1;

    Vec2 Offset1() const { return m_Offset1; }
    Vec2 Offset2() const { return m_Offset2; }

    void OnFrame() override;
    void OnQuit() override;

private:
    static void Slide(Material* material, float offsetX, Vec2 offset);

    float m_X1 = 0;
    float m_X2 = 0;
    float m_Y1 = 0;
    float m_Y2 = 0;
    Vec2 m_Offset1{0};
    Vec2 m_Offset2{0};
};

} // namespace foil
