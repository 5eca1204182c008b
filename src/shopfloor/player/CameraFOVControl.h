#pragma once

#include "engine/render/Camera.h"

namespace foil
{

// Gives the player's cameras the field of view of the settings, and eases it to another one and back on request.
class CameraFOVControl : public Component
{
public:
    RefList<Camera> m_CamList;
    // What is held hangs from this. It is drawn nearer in a wider view, so that it keeps its size on the screen.
    Required<Object> m_PosLocScalerGrp{*this, "m_PosLocScalerGrp"};
    float m_DefaultFOV = 40; // with the slider at 0
    float m_LerpSpeed = 5;

    void StartLerpToFOV(float target);
    void StopLerpFOV() { m_IsLerping = false; }
    // The field of view the settings ask for.
    float GetSettingFOV() const;

private:
    void OnFrame() override;
    void UpdateFOV(float fov);

    float m_ShownFOV = 0;
    float m_TargetLerpFOV = 40;
    float m_LerpTimer = 0;
    bool m_IsLerping = false;
};

} // namespace foil
