#pragma once

#include "engine/core/Signal.h"
#include "engine/ui/Label.h"

namespace foil
{

// A value slider drawn by hand: a handle between two ends of a track. It reports a fraction from 0 to 1 and shows it
// scaled, by default as 0 to 255. The handle and the two ends hang from the same parent.
class SliderUI : public Component
{
public:
    using SliderPercentEvent = Signal<float>;

    Required<ui::Label> m_PercentText{*this, "m_PercentText"};
    float m_PercentMultiplier = 255;
    float m_DecimalAmount = 0;
    Required<Object> m_SliderIcon{*this, "m_SliderIcon"};
    Required<Object> m_StartPoint{*this, "m_StartPoint"};
    Required<Object> m_EndPoint{*this, "m_EndPoint"};
    float m_Percent = 0;
    SliderPercentEvent m_SliderEvent;
    Signal<> m_OnReleaseEvent;

    // The pointer went down on the track or dragged along it.
    void OnSliderPress(int index) { OnSliderDrag(index); }
    void OnSliderDrag(int index);
    void OnRelease() { m_OnReleaseEvent(); }
    // Places the handle without telling anyone.
    void SetSliderPosByPercent(float percent);

private:
    void SettleTrack() const;
    void UpdateText();
};

} // namespace foil
