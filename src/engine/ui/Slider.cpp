/*
 * Turns a press or drag into a value by its place along the track. Every new value is rounded,
 * clamped and shown first, and only then compared, so listeners hear of real changes alone.
 */
#include "engine/ui/Slider.h"

namespace foil::ui
{

void Slider::SetRange(float min, float max, bool hasWholeNumbers)
{
    m_Min = min;
    m_Max = max;
    m_HasWholeNumbers = hasWholeNumbers;
    SetValueSilently(m_Value);
}

void Slider::SetValue(float value)
{
    const float before = m_Value;
    SetValueSilently(value);
    if (m_Value != before)
        m_OnChanged(m_Value);
}

void Slider::SetValueSilently(float value)
{
    // NaN becomes the minimum: stored as it is, it would differ even from itself and count as a
    // change.
    m_Value = std::isnan(value) ? m_Min : Clamp(m_HasWholeNumbers ? Round(value) : value, m_Min, m_Max);
    RefreshLook();
}

void Slider::HandleDrag(const PointerEvent& event)
{
    Box& track = m_Track ? *m_Track : GetBox();
    const Rect rect = track.LocalRect();
    SetValue(Lerp(m_Min, m_Max, InverseLerp(rect.min.x, rect.max.x, track.FromScreen(event.position).x)));
}

} // namespace foil::ui
