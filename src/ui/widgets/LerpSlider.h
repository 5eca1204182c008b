#pragma once

#include "engine/scene/Object.h"

namespace foil
{

// Glides its object's local position toward a target, a share of the remaining way each frame.
class LerpSlider : public Component
{
public:
    Vec3 m_StartPos{0};
    bool m_IsLerping = false;
    Vec3 m_LerpPos{0};
    float m_LerpSpeed = 7;

    void SetLerpPos(float posX);  // keeps the starting height
    void SetLerpPosY(float posY); // keeps the starting x
    void StopLerp() { m_IsLerping = false; }

    void OnStart() override;
    void OnFrame() override;
};

} // namespace foil
