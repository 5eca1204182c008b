#include "shopfloor/input/KeybindSetting.h"

#include "shopfloor/input/GamepadSettingLinker.h"
#include "shopfloor/input/InputManager.h"

namespace foil
{

void KeybindSetting::UpdateInputUI()
{
    // TODO(shopfloor): show the binding's picture in an InputTooltipUI
    m_KeyText->SetPlainText(m_IsGamepad
                                ? InputManager::GetGamepadButtonName(InputManager::GetBaseGamepadBtnBind(m_GameBaseKey))
                                : InputManager::GetKeycodeName(InputManager::GetBaseKeycodeBind(m_GameBaseKey)));
}

void KeybindSetting::OnPressButton()
{
    if (m_IsGamepad != InputManager::IsControllerActive() || InputManager::IsChangingKeybind())
        return;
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
    if (m_GamepadSettingLinker)
        m_GamepadSettingLinker->OnFinishSetGamepadKeybind();
    OnFinishSetKeybind();
}

} // namespace foil
