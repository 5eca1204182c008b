/*
 * Shows or hides the selection frame and lets it shrink briefly into place whenever it is shown.
 */
#include "framework/screens/ControllerSelectorUIGrp.h"

namespace foil
{

namespace
{

constexpr float kPopSeconds = 0.14f;
constexpr float kPopScale = 1.06f;

} // namespace

void ControllerSelectorUIGrp::SetActive(bool isActive)
{
    m_TopUIGrp->SetActive(isActive);
    m_TopUIGrp->SetLocalScale(Vec3(1));
    m_PopTime = 0;
    // Asks for frames only while game time runs, so in a paused game the frame appears at full
    // size without the pop.
    SetWantsFrames(isActive && Time::Scale() > 0);
}

void ControllerSelectorUIGrp::SetSpriteScale(float scale)
{
    for (const Ref<Object>& sprite : m_SpriteGrp)
        sprite->SetLocalScale(Vec3(scale));
}

void ControllerSelectorUIGrp::OnFrame()
{
    m_PopTime += Time::RealDelta();
    // Halfway, at 0.07 seconds, the scale is 1.03.
    m_TopUIGrp->SetLocalScale(Vec3(Lerp(kPopScale, 1, m_PopTime / kPopSeconds)));
    SetWantsFrames(m_PopTime < kPopSeconds);
}

} // namespace foil
