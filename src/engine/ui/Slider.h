#pragma once

#include "engine/ui/Control.h"

namespace foil::ui
{

// Picks a number by pressing or dragging along a track. Its look shows Fraction().
class Slider final : public Control
{
public:
    Signal<float> m_OnChanged;
    // The box whose width spans the range; the slider's own if empty.
    Ref<Box> m_Track;

    float Min() const { return m_Min; }
    float Max() const { return m_Max; }
    bool HasWholeNumbers() const { return m_HasWholeNumbers; }
    void SetRange(float min, float max, bool hasWholeNumbers = false); // keeps the value inside, silently

    float Value() const { return m_Value; }
    float Fraction() const { return InverseLerp(m_Min, m_Max, m_Value); }
    void SetValue(float value); // tells m_OnChanged of a change
    void SetValueSilently(float value);

private:
    void HandleDown(const PointerEvent& event) override { HandleDrag(event); }
    void HandleDrag(const PointerEvent& event) override;

    float m_Min = 0;
    float m_Max = 1;
    float m_Value = 0;
    bool m_HasWholeNumbers = false;
};

} // namespace foil::ui
