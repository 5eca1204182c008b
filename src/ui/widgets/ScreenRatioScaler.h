#pragma once

#include "engine/scene/Object.h"

namespace foil
{

// Shrinks a piece of UI on screens narrower than 1.61 : 1, where it would otherwise crowd its neighbours.
class ScreenRatioScaler : public Component
{
public:
    static constexpr float kNarrowRatio = 1.61f;

    Required<Object> m_Transform{*this, "m_Transform"};
    float m_MinScale = 0.3f;
    float m_MaxScale = 0.925f;
    bool m_InitOnStart = false;
    bool m_UseMaxScaleOnly = true;
    bool m_HasInit = false;
    float m_OriginalScale = 1;

    // The scale for a screen of this width : height, below kNarrowRatio.
    float NarrowScale(float ratio) const;

    void OnCreate() override { Init(); }
    void OnStart() override;
    void OnEnable() override;

private:
    void Init();
    static float Ratio();
};

} // namespace foil
