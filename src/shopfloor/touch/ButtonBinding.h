#pragma once

#include "engine/input/Key.h"
#include "engine/ui/Control.h"
#include "shopfloor/input/EGameAction.h"

namespace foil
{

// Makes a control stand for the key that an action is bound to. The key is down for exactly as long as the finger is,
// even if the button is hidden meanwhile: a hold outlasts the change of hints that it causes.
class ButtonBinding : public Component
{
public:
    ButtonBinding(ui::Control& control, EGameAction action);

    EGameAction m_Action;

    bool IsPressed() const { return buttonKeyCode != Key::None; }

private:
    void OnPointerDown();
    void OnPointerUp();
    void OnDestroy() override { OnPointerUp(); }

    Key buttonKeyCode = Key::None; // while it is down
};

} // namespace foil
