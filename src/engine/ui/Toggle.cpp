/*
 * Flips its state on a click and signals only a real change, after the look is refreshed.
 */
#include "engine/ui/Toggle.h"

namespace foil::ui
{

Toggle::Toggle()
{
    m_OnClick.Add(*this, [this] { SetOn(!m_IsOn); });
}

void Toggle::SetOn(bool isOn)
{
    if (isOn == m_IsOn)
        return;
    SetOnSilently(isOn);
    m_OnChanged(isOn);
}

void Toggle::SetOnSilently(bool isOn)
{
    m_IsOn = isOn;
    RefreshLook();
}

} // namespace foil::ui
