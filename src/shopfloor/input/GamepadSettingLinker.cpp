/*
 * Turns confirm and cancel presses into work on a single settings widget. For a slider or
 * dropdown, TakeStick claims the left stick and switches on OnFrame, which steers until the stick
 * is given back; a rebinding instead waits for InputManager to capture a button. m_IsShown marks
 * either state as running.
 */
#include "shopfloor/input/GamepadSettingLinker.h"

#include "engine/input/Input.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "framework/screens/ControllerScreenUIExtManager.h"
#include "shopfloor/input/InputManager.h"
#include "shopfloor/input/KeybindSetting.h"

namespace foil
{

namespace
{

constexpr float kRebindingPause = 0.1f;
constexpr float kSecondsAcrossSlider = 2;
constexpr int kVertical = 1;

} // namespace

void GamepadSettingLinker::OnPressConfirm()
{
    if (m_Toggle)
        m_Toggle->Click();
    if (m_Dropdown || m_Slider)
        TakeStick(!m_IsShown);
    if (m_KeybindSetting)
        StartRebinding();
}

void GamepadSettingLinker::OnPressCancel()
{
    // A waiting rebinding is ended by OnFinishSetGamepadKeybind instead. Without the m_IsShown
    // test, disabling an idle widget would release a stick that another one holds.
    if (m_IsShown && !m_KeybindSetting)
        TakeStick(false);
}

void GamepadSettingLinker::OnFinishSetGamepadKeybind()
{
    if (!std::exchange(m_IsShown, false))
        return;
    ControllerScreenUIExtManager::SetLockLJoystickVertical(false);
    // StartRebinding refuses a confirm during this 0.1 s, so the press just captured does not
    // reopen the row at once.
    m_NextRebindingTime = Time::Real() + kRebindingPause;
}

void GamepadSettingLinker::OnCreate()
{
    if (m_SliderActiveThumbstickIcon)
        m_SliderActiveThumbstickIcon->SetActive(false);
    SetWantsFrames(false);
}

void GamepadSettingLinker::OnFrame()
{
    const Ref<ui::Box> box = GetObject().Get<ui::Box>();
    if (!InputManager::IsControllerActive() || (box && !box->IsShown()))
        TakeStick(false);
    else if (m_Slider)
        SteerSlider();
    else
        SteerDropdown();
}

void GamepadSettingLinker::TakeStick(bool takes)
{
    m_IsShown = takes;
    SetWantsFrames(takes);
    ControllerScreenUIExtManager::SetLockLJoystickVertical(takes);
    InputManager::SetSliderActive(takes);
    if (m_Dropdown)
        takes ? m_Dropdown->Open() : m_Dropdown->Close();
    if (m_Slider)
        m_SteeredValue = m_Slider->Value();
    if (m_SliderActiveThumbstickIcon)
        m_SliderActiveThumbstickIcon->SetActive(takes);
}

void GamepadSettingLinker::StartRebinding()
{
    if (!m_KeybindSetting->m_IsGamepad || m_IsShown || Time::Real() < m_NextRebindingTime)
        return;
    m_KeybindSetting->OnPressButton();
    // Read back from InputManager, so the stick is locked only if a capture really began.
    m_IsShown = InputManager::IsUpdatingKeybind();
    ControllerScreenUIExtManager::SetLockLJoystickVertical(m_IsShown);
}

void GamepadSettingLinker::SteerSlider()
{
    // Squared, so that a light push finds a single cent.
    const float push = Input::LeftStick().x * std::abs(Input::LeftStick().x);
    if (push == 0)
        return;
    // A slider from 0 to 100 moves 50 a second at full push; half a push counts as 0.25 and gives
    // 12.5.
    const float speed = (m_Slider->Max() - m_Slider->Min()) / kSecondsAcrossSlider;
    m_SteeredValue = Clamp(m_SteeredValue + push * speed * Time::RealDelta(), m_Slider->Min(), m_Slider->Max());
    m_Slider->SetValue(m_SteeredValue);
}

void GamepadSettingLinker::SteerDropdown()
{
    for (const bool isUp : {true, false})
    {
        // Called for its effect: it frees the latch once the stick is back at 0.2 or less, without
        // which a second push the same way would not count.
        InputManager::GetLeftAnalogUp(kVertical, isUp);
        if (!InputManager::GetLeftAnalogDown(kVertical, isUp))
            continue;
        m_Dropdown->Close();
        m_Dropdown->SetValue(m_Dropdown->Value() + (isUp ? -1 : 1));
        m_Dropdown->Open();
    }
}

} // namespace foil
