#pragma once

#include "engine/scene/Object.h"

namespace foil
{

namespace ui
{
class Dropdown;
class Slider;
class Toggle;
} // namespace ui
class KeybindSetting;

// Lets the gamepad work one settings widget. Confirm flips a toggle or starts a rebinding; a slider or dropdown takes
// the left stick until the next confirm or cancel.
class GamepadSettingLinker : public Component
{
public:
    // One of these four.
    Ref<ui::Toggle> m_Toggle;
    Ref<ui::Dropdown> m_Dropdown;
    Ref<ui::Slider> m_Slider;
    Ref<KeybindSetting> m_KeybindSetting;

    Ref<Object> m_SliderActiveThumbstickIcon; // shown while the slider has the stick

    void OnPressConfirm();
    void OnPressCancel();
    void OnFinishSetGamepadKeybind();

    void OnCreate() override;
    void OnFrame() override;
    void OnDisable() override { OnPressCancel(); }

private:
    void TakeStick(bool takes);
    void StartRebinding();
    void SteerSlider();
    void SteerDropdown();

    bool m_IsShown = false;
    double m_NextRebindingTime = 0; // real seconds
    float m_SteeredValue = 0;       // finer than a slider of whole numbers can hold
};

} // namespace foil
