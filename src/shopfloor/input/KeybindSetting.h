#pragma once

#include "shopfloor/hints/InputTooltipUI.h"
#include "shopfloor/input/EGameBaseKey.h"

namespace foil
{

class GamepadSettingLinker;

// A row of the settings screen that shows one binding and, when pressed, waits for a new one.
class KeybindSetting : public Component
{
public:
    EGameBaseKey m_GameBaseKey = EGameBaseKey::None;
    EGameBaseKey m_GameBaseKeySecondary = EGameBaseKey::None; // always takes the same key
    bool m_IsGamepad = false;
    Required<Object> m_UpdatingGrp{*this, "m_UpdatingGrp"}; // shown while it waits
    Required<InputTooltipUI> m_InputTooltipUI{*this, "m_InputTooltipUI"};
    Ref<GamepadSettingLinker> m_GamepadSettingLinker;

    void UpdateInputUI();
    // Only a row of the device in use answers, and only while no other waits.
    void OnPressButton();

    // For InputManager.
    void OnFinishSetKeybind();
    void OnFinishSetGamepadKeybind();

    void OnStart() override { UpdateInputUI(); }
};

} // namespace foil
