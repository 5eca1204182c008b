#pragma once

#include "engine/ui/Control.h"

namespace foil::ui
{

// Clicks when the pointer that pressed it lifts over it.
class Button : public Control
{
public:
    Signal<> m_OnClick;

    // A click from code or a gamepad. A button that is switched off or not interactable ignores it.
    void Click();

private:
    void HandleClick() override { Click(); }
};

} // namespace foil::ui
