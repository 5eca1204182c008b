#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Object.h"

namespace foil
{

namespace ui
{
class Label;
}

// One figure of the day report, which counts up from its start to its target and then stays.
class EndDayReportTextUI : public Component
{
public:
    Required<ui::Label> m_Text{*this, "m_Text"};
    // How the figure reads: at most one of these three, else a number with two decimals.
    bool m_IsInt = false;
    bool m_IsPrice = false;
    bool m_IsTime = false; // seconds, as a duration
    bool m_IsShowPlusSymbol = false;

    // Hides the figure until it starts to count. Equal ends take half the time. The colour follows the target's sign.
    void SetNumber(float start, float end, float lerpTime, Color positiveColor, Color negativeColor,
                   Color neutralColor);
    void UpdateLerp();
    void EndLerpInstantly();
    bool IsLerpEnded() const { return m_IsLerpEnded; }
    float ShownNumber() const { return m_LerpNumber; }

private:
    void Show() const;
    std::string Format(float value) const;

    bool m_IsLerpEnded = true;
    bool m_HasStarted = false;
    float m_LerpNumber = 0;
    float m_LerpStart = 0;
    float m_LerpTarget = 0;
    float m_LerpTimer = 0; // 0..1
    float m_LerpTime = 0.3f;
};

} // namespace foil
