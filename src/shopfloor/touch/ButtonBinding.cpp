/*
 * Turns the down and up events of a control into the press and release of the first key bound to
 * its action. The pressed key is kept until the release, so the two match even if the binding
 * changes in between.
 */
#include "shopfloor/touch/ButtonBinding.h"

#include "shopfloor/input/InputManager.h"

namespace foil
{

ButtonBinding::ButtonBinding(ui::Control& control, EGameAction action) : m_Action(action)
{
    control.m_IsOnScreenControl = true;
    control.m_OnDown.Add(*this, [this](const ui::PointerEvent&) { OnPointerDown(); });
    control.m_OnUp.Add(*this, [this](const ui::PointerEvent&) { OnPointerUp(); });
}

void ButtonBinding::OnPointerDown()
{
    const std::vector<Key> keys = InputManager::GetActionBindedKeyList(m_Action);
    if (keys.empty() || IsPressed())
        return;
    buttonKeyCode = keys.front();
    InputManager::Instance()->PressOnScreen(buttonKeyCode);
}

void ButtonBinding::OnPointerUp()
{
    // This also runs on destruction, when the input manager may be gone. The exchange clears the
    // key, so a second call does nothing.
    if (const Ref<InputManager> input = InputManager::Existing(); input && IsPressed())
        input->ReleaseOnScreen(std::exchange(buttonKeyCode, Key::None));
}

} // namespace foil
