/*
 * Runs one binding row: shows the current binding, hands a press to InputManager, and refreshes
 * when the new one is set.
 */
#include "shopfloor/input/KeybindSetting.h"

#include "shopfloor/input/GamepadSettingLinker.h"
#include "shopfloor/input/InputManager.h"

namespace foil
{

void KeybindSetting::UpdateInputUI()
{
    if (m_IsGamepad)
        m_InputTooltipUI->SetGamepadInputTooltip(EGameAction::None, InputManager::GetBaseGamepadBtnBind(m_GameBaseKey),
                                                 {}, false);
    else
        m_InputTooltipUI->SetInputTooltip(EGameAction::None, InputManager::GetBaseKeycodeBind(m_GameBaseKey), {},
                                          false);
}

void KeybindSetting::OnPressButton()
{
    if (m_IsGamepad != InputManager::IsControllerActive() || InputManager::IsChangingKeybind())
        return;
    // Shown before the call, so that a finish reported during it would still hide the group again.
    m_UpdatingGrp->SetActive(true);
    InputManager::OnPressKeybindButton(*this, m_IsGamepad, m_GameBaseKey, m_GameBaseKeySecondary);
}

void KeybindSetting::OnFinishSetKeybind()
{
    m_UpdatingGrp->SetActive(false);
    UpdateInputUI();
}

void KeybindSetting::OnFinishSetGamepadKeybind()
{
    // A pad binding tells the linker first, if there is one, and then ends as a key binding does.
    if (m_GamepadSettingLinker)
        m_GamepadSettingLinker->OnFinishSetGamepadKeybind();
    OnFinishSetKeybind();
}

} // namespace foil
