/*
 * Maps what the gamepad does on one stop to the thing the stop stands for. IsActive and
 * OnPressConfirm rank the candidates alike: settings widget, shown overlay button, then text field
 * or plain button. Confirming relies on that match, since a stop that is active by its plain
 * button has m_Button set. Selection shows either the shared frame or a highlight of its own.
 */
#include "framework/screens/ControllerButton.h"

#include "engine/ui/TextField.h"
#include "framework/screens/ControllerScreenUIExtManager.h"
#include "shopfloor/input/GamepadSettingLinker.h"
#include "shopfloor/input/InputManager.h"

namespace foil
{

namespace
{

// A button that is greyed out, as the guided day does to all but the next one, is no stop: the south button would do
// nothing there.
bool IsShown(const Ref<ui::Button>& button)
{
    return button && button->GetObject().IsActiveInScene() && button->IsInteractable();
}

} // namespace

bool ControllerButton::IsActive() const
{
    if (m_GamepadSettingLinker)
        return GetObject().IsActiveInScene();
    if (ShownOverlayButton())
        return true;
    // A text field needs only its object active, whatever the state of m_Button, because
    // confirming it opens the keyboard and clicks nothing.
    return m_EnableVirtualKeyboard ? GetObject().IsActiveInScene() : IsShown(m_Button);
}

void ControllerButton::OnPressConfirm()
{
    if (m_GamepadSettingLinker)
        m_GamepadSettingLinker->OnPressConfirm();
    else if (const Ref<ui::Button> overlay = ShownOverlayButton())
        overlay->Click();
    else if (!m_EnableVirtualKeyboard)
        m_Button->Click();
    else
        ControllerScreenUIExtManager::StartVirtualKeyboard(
            m_InitVirtualKeyboardWithInputString ? m_VirtualKeyboardInputText->Text() : "",
            *m_VirtualKeyboardInputText);
}

bool ControllerButton::OnPressCancel()
{
    // False tells ControllerScreenUIExtension::Back that the press is still free to close the
    // screen.
    if (!m_GamepadSettingLinker || !InputManager::IsSliderActive())
        return false;
    m_GamepadSettingLinker->OnPressCancel();
    return true;
}

void ControllerButton::OnSelectionActive()
{
    // Selection moves without a pad too but shows only with one; SetControllerActive runs this
    // again when the pad is picked up.
    if (!ControllerScreenUIExtManager::IsControllerActive())
        return;
    if (UsesSharedFrame())
        ControllerScreenUIExtManager::SetControllerSelectorUI(*this, m_RectTransformOffsetMultiplier,
                                                              m_BtnHighlightSpriteScale);
    else if (m_ButtonHighlight && !ShownOverlayHighlight())
        m_ButtonHighlight->SetActive(true);
}

void ControllerButton::OnSelectionDeactivate()
{
    // There is no pad check here, because the highlight must also go when the pad has just been
    // put down.
    if (UsesSharedFrame())
        ControllerScreenUIExtManager::SetControllerSelectorUI({});
    else if (const Ref<Object> highlight = ShownOverlayHighlight())
        highlight->SetActive(false);
    else if (m_ButtonHighlight)
        m_ButtonHighlight->SetActive(false);
}

void ControllerButton::OnCreate()
{
    if (m_ButtonHighlight)
        m_ButtonHighlight->SetActive(false);
    for (const Ref<Object>& highlight : m_OverlayButtonHighlight)
        highlight->SetActive(false);
}

Ref<ui::Button> ControllerButton::ShownOverlayButton() const
{
    // List order decides if several overlays are shown at once.
    const auto shown = std::ranges::find_if(m_OverlayButton, IsShown);
    return shown == m_OverlayButton.end() ? nullptr : *shown;
}

Ref<Object> ControllerButton::ShownOverlayHighlight() const
{
    const auto shown = std::ranges::find_if(m_OverlayButtonHighlight,
                                            [](const Ref<Object>& highlight) { return highlight->IsActiveInScene(); });
    return shown == m_OverlayButtonHighlight.end() ? nullptr : *shown;
}

} // namespace foil
