#pragma once

#include "engine/ui/Button.h"

namespace foil::ui
{

// A button that every click turns on or off.
class Toggle final : public Button
{
public:
    Toggle();

    Signal<bool> m_OnChanged;

    bool IsOn() const { return m_IsOn; }
    void SetOn(bool isOn); // tells m_OnChanged of a change
    void SetOnSilently(bool isOn);

private:
    bool m_IsOn = false;
};

} // namespace foil::ui
