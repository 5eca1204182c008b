/*
 * Turns the pointer's place over the box into a vector no longer than 1 and moves the knob to
 * match.
 */
#include "engine/ui/Joystick.h"

namespace foil::ui
{

void Joystick::HandleDrag(const PointerEvent& event)
{
    if (!IsLive())
        return;
    const Vec2 push = (GetBox().FromScreen(event.position) - GetBox().LocalRect().Center()) / Reach();
    // A push of 3 lengths comes down to 1; one of 0.5 is divided by 1 and stays.
    Tilt(push / std::max(glm::length(push), 1.0f));
}

float Joystick::Reach() const
{
    return std::max(GetBox().Size().x / 2 * kReach, 1.0f);
}

void Joystick::Tilt(Vec2 value)
{
    m_Value = value;
    if (m_Knob)
        m_Knob->SetOffset(value == Vec2(0) ? value : value * Reach());
}

} // namespace foil::ui
