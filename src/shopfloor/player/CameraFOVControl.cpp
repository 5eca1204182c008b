/*
 * Blends every frame between the settings' field of view and a requested one, and touches the
 * cameras and what is held only when the result changes.
 */
#include "shopfloor/player/CameraFOVControl.h"

#include "framework/flow/CGameManager.h"

namespace foil
{

namespace
{

constexpr float kSliderRange = 20;
constexpr float kUnscaledFOV = 40;
constexpr float kNearerPerDegree = 0.02f;

} // namespace

void CameraFOVControl::StartLerpToFOV(float target)
{
    m_IsLerping = true;
    m_TargetLerpFOV = target;
}

float CameraFOVControl::GetSettingFOV() const
{
    return m_DefaultFOV + CGameManager::Instance()->m_CameraFOVSlider * kSliderRange;
}

void CameraFOVControl::OnFrame()
{
    const float setting = GetSettingFOV();
    // At speed 5 the way there or back takes 0.2 seconds; stopping halfway turns round from there.
    m_LerpTimer = MoveTowards(m_LerpTimer, m_IsLerping ? 1.0f : 0.0f, Time::Delta() * m_LerpSpeed);
    UpdateFOV(Lerp(setting, m_TargetLerpFOV, m_LerpTimer));
}

void CameraFOVControl::UpdateFOV(float fov)
{
    if (std::exchange(m_ShownFOV, fov) == fov)
        return;
    for (const Ref<Camera>& camera : m_CamList)
        camera->m_FieldOfView = fov;
    // At 60 degrees the depth scale is 1 - 0.02 * 20 = 0.6.
    m_PosLocScalerGrp->SetLocalScale({1, 1, 1 - kNearerPerDegree * (fov - kUnscaledFOV)});
}

} // namespace foil
