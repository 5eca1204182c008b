/*
 * Turns raw device state into answers about actions and keeps track of whether the pad is in use.
 * A query runs from the action through its base keys to the live key and pad rows, where on-screen
 * presses, text entry, spent pad presses and a disabled pad are taken into account. OnFrame first
 * updates the device in use and then feeds a waiting rebinding. OnLateFrame clears the state that
 * lasts one frame, so it has to run after the frame's queries.
 */
#include "shopfloor/input/InputManager.h"

#include "engine/input/Input.h"
#include "framework/flow/CGameManager.h"
#include "framework/screens/ControllerScreenUIExtManager.h"
#include "shopfloor/input/DefaultBindings.h"
#include "shopfloor/input/KeybindSetting.h"
#include "shopfloor/input/PadControls.h"
#include "ui/hud/GameUIScreen.h"

namespace foil
{

namespace
{

// The gap between 0.5 and 0.2 keeps a wavering stick from counting twice: pushed to 0.6 it is
// down, and back at 0.4 it is still down.
constexpr float kAnalogAxisThresholdToRegisterAsDown = 0.5f;
constexpr float kAnalogAxisThresholdToRegisterAsUp = 0.2f;

// With both sides held the first wins: 1 for the first, -1 for the second, 0 for neither.
float MoveAxis(EGameAction first, EGameAction firstAlt, EGameAction second, EGameAction secondAlt)
{
    if (InputManager::GetKeyHoldAction(first) || InputManager::GetKeyHoldAction(firstAlt))
        return 1;
    return InputManager::GetKeyHoldAction(second) || InputManager::GetKeyHoldAction(secondAlt) ? -1 : 0;
}

} // namespace

bool InputManager::GetLeftAnalogDown(int axis, bool isPositive)
{
    const float side = isPositive ? 1 : -1;
    // Each axis stores 1 or -1 for the side last told, or 0. A swing straight to the other side
    // overwrites it, and no release is told for the old one.
    float& latch = Instance()->m_LeftAnalogLatch[axis];
    if (latch == side || Input::LeftStick()[axis] * side <= kAnalogAxisThresholdToRegisterAsDown ||
        IsControllerDisabled())
        return false;
    latch = side;
    return true;
}

bool InputManager::GetLeftAnalogUp(int axis, bool isPositive)
{
    const float side = isPositive ? 1 : -1;
    float& latch = Instance()->m_LeftAnalogLatch[axis];
    if (!Input::HasPad() || latch != side || Input::LeftStick()[axis] * side > kAnalogAxisThresholdToRegisterAsUp)
        return false;
    latch = 0;
    return true;
}

Vec2 InputManager::GetMovement()
{
    using enum EGameAction;
    // MoveAxis gets left first, so its sign is turned: holding right gives -1 and then 1. Keys win
    // on each axis separately, so W can join a sideways stick.
    const Vec2 keys(-MoveAxis(MoveLeft, MoveLeftAlt, MoveRight, MoveRightAlt),
                    MoveAxis(MoveForward, MoveForwardAlt, MoveBackward, MoveBackwardAlt));
    const Vec2 stick = IsControllerActive() ? Input::LeftStick() : Vec2(0);
    return {keys.x != 0 ? keys.x : stick.x, keys.y != 0 ? keys.y : stick.y};
}

void InputManager::SpendPadPress(EGameAction action)
{
    for (const EGamepadControlBtn control : GetActionBindedGamepadBtnList(action))
        Instance()->m_SpentPresses.push_back(control);
}

void InputManager::PressOnScreen(Key key)
{
    // Down lasts until OnLateFrame and Hold until the release, so a tap that begins and ends
    // between two frames still shows its Down and Up.
    m_OnScreenKeys.insert(m_OnScreenKeys.end(), {{key, Edge::Down}, {key, Edge::Hold}});
}

void InputManager::ReleaseOnScreen(Key key)
{
    std::erase(m_OnScreenKeys, std::pair(key, Edge::Hold));
    m_OnScreenKeys.emplace_back(key, Edge::Up);
}

bool InputManager::IsControllerDisabled()
{
    const Ref<CGameManager>& game = Instance()->m_GameManager;
    return Instance()->m_IsContollerDisabled || (game && game->m_DisableController);
}

void InputManager::SetGamepadControllerActive(bool isActive)
{
    InputManager& input = *Instance();
    isActive = isActive && !IsControllerDisabled();
    // Done before the early return, so swapping one pad for another of a different family still
    // changes the button names.
    if (isActive)
        input.m_IsPSController = Input::GetPadFamily() == PadFamily::Shapes;
    if (std::exchange(input.m_IsControllerActive, isActive) == isActive)
        return;
    ControllerScreenUIExtManager::SetControllerActive(isActive);
    GameUIScreen::UpdateGoNextDayText();
}

void InputManager::SetIsControllerDisabledSetting(bool isDisabled)
{
    Instance()->m_IsContollerDisabled = isDisabled;
    if (isDisabled)
        SetGamepadControllerActive(false);
}

void InputManager::SetCursorLockMode(CursorLockMode mode)
{
    Instance()->m_CurrentCursorLockMode = mode;
    Input::SetPointerCaptured(mode == CursorLockMode::Locked);
}

void InputManager::OnCreate()
{
    // A later copy stops here, because LoadKeybinds works on Instance() and would reset the maps
    // of the first.
    if (!KeepFirstInstance())
        return;
    LoadKeybinds();
    Input::OnPadPlugged().Add(*this, &InputManager::OnPadPlugged);
    Scene::OnLoaded().Add(*this, [this](const std::string&) { OnLevelFinishedLoading(); });
}

void InputManager::OnFrame()
{
    // Comes first because CapturePadButton gives up its capture once the pad is out of use.
    FollowDevice();
    // The press that asked for a capture is not the one to capture.
    if (!m_CurrentKeybindSettingUI || m_CaptureStartFrame == Time::FrameCount())
        return;
    if (m_IsUpdatingGamepadKeybind)
        CapturePadButton();
    else
        CaptureKey();
}

void InputManager::OnLateFrame()
{
    std::erase_if(m_OnScreenKeys, [](const auto& each) { return each.second != Edge::Hold; });
    // The queries of the release frame have run by now and were still refused; dropping the mark
    // frees the next press.
    std::erase_if(m_SpentPresses, [](EGamepadControlBtn control) { return !GetGamepadButtonHold(control); });
}

bool InputManager::Shows(EGamepadControlBtn control, Edge edge)
{
    const std::optional<PadControl> found = FindPadControl(control);
    if (!found || !Input::HasPad())
        return false;
    if (edge == Edge::Hold)
        return Input::IsHeld(found->button);
    return edge == Edge::Down ? Input::WentDown(found->button) : Input::WentUp(found->button);
}

bool InputManager::Answers(EGameAction action, Edge edge)
{
    return std::ranges::any_of(DefaultBindings::Actions(), [&](const GameActionBaseKeyData& row) {
        return row.gameAction == action && Answers(row.baseKey, edge);
    });
}

bool InputManager::Answers(EGameBaseKey baseKey, Edge edge)
{
    if (m_CurrentKeybindSettingUI)
        return false;
    for (const KeybindBaseKey& row : m_SettingData.m_KeybindBaseKeyList)
        if (row.baseKey == baseKey && KeyAnswers(row.bindKey, edge))
        {
            SetGamepadControllerActive(false);
            return true;
        }
    return std::ranges::any_of(m_SettingData.m_KeybindBaseJoystickCtrlList, [&](const KeybindBaseGamepadControl& row) {
        return row.baseKey == baseKey && PadAnswers(row, edge);
    });
}

bool InputManager::KeyAnswers(Key key, Edge edge) const
{
    if (std::ranges::count(m_OnScreenKeys, std::pair(key, edge)) > 0)
        return true;
    // Mouse0 and whatever sorts after it still answer while text is entered.
    const bool isTyped = Input::IsEnteringText() && key < Key::Mouse0;
    if (isTyped)
        return false;
    if (edge == Edge::Hold)
        return Input::IsHeld(key);
    return edge == Edge::Down ? Input::WentDown(key) : Input::WentUp(key);
}

bool InputManager::PadAnswers(const KeybindBaseGamepadControl& row, Edge edge) const
{
    if (!Shows(row.ctrlBtn, edge) || IsControllerDisabled())
        return false;
    // A menu that repeats its confirm still has to hear it end.
    const bool endsConfirm = row.baseKey == EGameBaseKey::JStick_Confirm && edge == Edge::Up;
    return endsConfirm || std::ranges::find(m_SpentPresses, row.ctrlBtn) == m_SpentPresses.end();
}

void InputManager::Init()
{
    // Must precede the next call, which reads the manager's m_DisableController through
    // IsControllerDisabled.
    m_GameManager = CGameManager::Existing();
    SetGamepadControllerActive(Input::HasPad());
}

void InputManager::OnLevelFinishedLoading()
{
    m_IsSliderActive = false;
    Init();
}

void InputManager::OnPadPlugged(bool isConnected)
{
    // A push cut off by unplugging would otherwise stay latched and could swallow the next one to
    // that side.
    m_LeftAnalogLatch = {};
    SetGamepadControllerActive(isConnected);
}

void InputManager::FollowDevice()
{
    const float push = std::max(glm::length(Input::LeftStick()), glm::length(Input::RightStick()));
    const bool usesPad = push > kAnalogAxisThresholdToRegisterAsUp && Input::LastDevice() == Device::Gamepad;
    const auto wentDown = [](const PadControl& each) { return Input::WentDown(each.button); };
    // Checked first, so a click or touch beats a pad press in the same frame. Other keys put the
    // pad out of use in Answers, when they answer a query.
    if (Input::WentDown(Key::Mouse0) || std::ranges::any_of(Input::Touches(), &Touch::wentDown))
        SetGamepadControllerActive(false);
    else if (usesPad || std::ranges::any_of(kPadControls, wentDown))
        SetGamepadControllerActive(true);
}

} // namespace foil
