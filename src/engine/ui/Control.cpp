/*
 * Derives a control's state from its flags and passes it to the look function.
 */
#include "engine/ui/Control.h"

namespace foil::ui
{

Control::Control()
{
    GetBox().MadeRoles().control = *this;
}

void Control::SetInteractable(bool isInteractable)
{
    // The exchange yields the old value, so setting the same one again does not call the look.
    if (std::exchange(m_IsInteractable, isInteractable) != isInteractable)
        RefreshLook();
}

ControlState Control::State() const
{
    // Disabled wins over pressed, and pressed over hovered.
    if (!m_IsInteractable)
        return ControlState::Disabled;
    if (m_IsPressed)
        return ControlState::Pressed;
    return m_IsHovered ? ControlState::Hovered : ControlState::Normal;
}

void Control::SetLook(std::function<void(ControlState)> look)
{
    m_Look = std::move(look);
    RefreshLook();
}

void Control::RefreshLook() const
{
    if (m_Look)
        m_Look(State());
}

} // namespace foil::ui
