/*
 * Moves an object toward a target set on one axis, the other coming from the position stored at
 * start.
 */
#include "ui/widgets/LerpSlider.h"

#include "engine/core/Time.h"

namespace foil
{

void LerpSlider::OnStart()
{
    m_StartPos = GetObject().LocalPosition();
}

void LerpSlider::SetLerpPos(float posX)
{
    m_LerpPos = {posX, m_StartPos.y, 0};
    m_IsLerping = true;
}

void LerpSlider::SetLerpPosY(float posY)
{
    m_LerpPos = {m_StartPos.x, posY, 0};
    m_IsLerping = true;
}

void LerpSlider::OnFrame()
{
    // At speed 7, a 0.02 s frame covers 0.14 of the way; the clamp prevents overshooting on long
    // frames.
    const float share = std::clamp(Time::Delta() * m_LerpSpeed, 0.0f, 1.0f);
    const Vec3 position = GetObject().LocalPosition();
    GetObject().SetLocalPosition(position + (m_LerpPos - position) * share);
}

} // namespace foil
