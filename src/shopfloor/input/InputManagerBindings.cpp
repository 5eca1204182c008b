/*
 * Looks up, changes, captures and stores the bindings in m_SettingData, which holds one list of
 * key rows and one of pad rows. Both lists start from DefaultBindings, and changes then go through
 * the two Bind overloads, whether from the file, a keyboard layout or a capture.
 * OnPressKeybindButton only records what waits; OnFrame calls CaptureKey or CapturePadButton on
 * later frames until the capture ends.
 */
#include "shopfloor/input/InputManager.h"

#include "engine/input/Input.h"
#include "framework/save/CSaveLoad.h"
#include "shopfloor/input/DefaultBindings.h"
#include "shopfloor/input/KeybindSetting.h"
#include "shopfloor/input/PadControls.h"

namespace foil
{

namespace
{

constexpr int kQwerty = 0;
constexpr int kAzerty = 1;

// What the action's base keys are bound to, leaving out those that are bound to nothing.
template <class Control>
std::vector<Control> BindingsOf(EGameAction action, Control (*bindingOf)(EGameBaseKey))
{
    std::vector<Control> controls;
    // FlipNextPage10 has the rows D and JStick_DPad_R: by default the first is bound only to a key
    // and the second only to a pad button, so each list gets one entry.
    for (const GameActionBaseKeyData& row : DefaultBindings::Actions())
        if (row.gameAction == action && bindingOf(row.baseKey) != Control::None)
            controls.push_back(bindingOf(row.baseKey));
    return controls;
}

} // namespace

std::string InputManager::GetActionName(EGameAction action)
{
    const auto table = DefaultBindings::Actions();
    const auto row = std::ranges::find(table, action, &GameActionBaseKeyData::gameAction);
    return row == table.end() ? "" : row->GetName();
}

std::vector<Key> InputManager::GetActionBindedKeyList(EGameAction action)
{
    return BindingsOf(action, GetBaseKeycodeBind);
}

std::vector<EGamepadControlBtn> InputManager::GetActionBindedGamepadBtnList(EGameAction action)
{
    return BindingsOf(action, GetBaseGamepadBtnBind);
}

Key InputManager::GetBaseKeycodeBind(EGameBaseKey baseKey)
{
    const auto& rows = Instance()->m_SettingData.m_KeybindBaseKeyList;
    const auto row = std::ranges::find(rows, baseKey, &KeybindBaseKey::baseKey);
    return row == rows.end() ? Key::None : row->bindKey;
}

EGamepadControlBtn InputManager::GetBaseGamepadBtnBind(EGameBaseKey baseKey)
{
    const auto& rows = Instance()->m_SettingData.m_KeybindBaseJoystickCtrlList;
    const auto row = std::ranges::find(rows, baseKey, &KeybindBaseGamepadControl::baseKey);
    return row == rows.end() ? EGamepadControlBtn::None : row->ctrlBtn;
}

std::string InputManager::GetGamepadButtonName(EGamepadControlBtn control)
{
    const std::optional<PadControl> found = FindPadControl(control);
    return found ? std::string(IsPSController() ? found->shapeName : found->letterName) : "";
}

void InputManager::OnPressKeybindButton(KeybindSetting& row, bool isGamepad, EGameBaseKey baseKey,
                                        EGameBaseKey secondaryBaseKey)
{
    InputManager& input = *Instance();
    input.m_CurrentKeybindSettingUI = row;
    input.m_IsUpdatingGamepadKeybind = isGamepad;
    input.m_CurrentKeybindGameBaseKey = baseKey;
    input.m_CurrentKeybindGameBaseKeySecondary = secondaryBaseKey;
    input.m_CaptureStartFrame = Time::FrameCount();
}

void InputManager::ResetToDefaultKeybind()
{
    Instance()->m_SettingData = {DefaultBindings::Keys(), DefaultBindings::PadControls()};
}

void InputManager::OnKeyboardTypeUpdated(int layout)
{
    InputManager& input = *Instance();
    // The same layout again changes nothing, so the player's own bindings survive. A real switch
    // overwrites three of them: for AZERTY, base key Q gets Key::A, A gets Key::Q and W gets
    // Key::Z.
    if (std::exchange(input.m_CurrentKeyboardIndex, layout) == layout || (layout != kQwerty && layout != kAzerty))
        return;
    input.Bind(EGameBaseKey::Q, layout == kAzerty ? Key::A : Key::Q);
    input.Bind(EGameBaseKey::A, layout == kAzerty ? Key::Q : Key::A);
    input.Bind(EGameBaseKey::W, layout == kAzerty ? Key::Z : Key::W);
}

void InputManager::SaveKeybinds()
{
    CSaveLoad::SaveSetting(Instance()->m_SettingData);
}

void InputManager::LoadKeybinds()
{
    // The defaults must come first: the key overload of Bind only changes rows that exist, so with
    // empty maps the stored keys would be dropped.
    ResetToDefaultKeybind();
    const CSettingData stored = CSaveLoad::LoadSetting().value_or(CSettingData());
    // A row bound to no key would match the idle slots of the on-screen buttons.
    for (const KeybindBaseKey& row : stored.m_KeybindBaseKeyList)
        if (row.bindKey != Key::None)
            Instance()->Bind(row.baseKey, row.bindKey);
    // A stored value that FindPadControl does not know is skipped, and the default stays.
    for (const KeybindBaseGamepadControl& row : stored.m_KeybindBaseJoystickCtrlList)
        if (FindPadControl(row.ctrlBtn))
            Instance()->Bind(row.baseKey, row.ctrlBtn);
}

// Never adds a row. EGameBaseKey::None and the JStick base keys have none, so binding a key to
// them does nothing.
void InputManager::Bind(EGameBaseKey baseKey, Key key)
{
    for (KeybindBaseKey& row : m_SettingData.m_KeybindBaseKeyList)
        if (row.baseKey == baseKey)
            row.bindKey = key;
}

void InputManager::Bind(EGameBaseKey baseKey, EGamepadControlBtn control)
{
    auto& rows = m_SettingData.m_KeybindBaseJoystickCtrlList;
    // Erasing and appending lets a base key without a default pad button, such as W, gain one. The
    // None test below matters because a capture may have no secondary base key.
    std::erase_if(rows, [baseKey](const KeybindBaseGamepadControl& row) { return row.baseKey == baseKey; });
    if (baseKey != EGameBaseKey::None)
        rows.push_back({baseKey, control});
}

// Of several held keys the highest stays bound, and the secondary base key keeps the lowest.
void InputManager::CaptureKey()
{
    // Kept in a local because the loop clears the member at the first held key and may need the
    // row again.
    const Ref<KeybindSetting> row = m_CurrentKeybindSettingUI;
    for (const Key key : AllKeys())
    {
        if (!Input::IsHeld(key))
            continue;
        Bind(m_CurrentKeybindGameBaseKey, key);
        // The exchange leaves None behind, so for further held keys this Bind finds no row.
        Bind(std::exchange(m_CurrentKeybindGameBaseKeySecondary, EGameBaseKey::None), key);
        m_CurrentKeybindSettingUI = {};
        m_HasKeybindChanges = true;
        row->OnFinishSetKeybind();
    }
}

void InputManager::CapturePadButton()
{
    // Counts only a button that goes down in this frame, so one held from before is not taken. If
    // two go down together, the first in kPadControls wins.
    const auto pressed =
        std::ranges::find_if(kPadControls, [](const PadControl& each) { return Input::WentDown(each.button); });
    if (pressed != std::end(kPadControls))
    {
        Bind(m_CurrentKeybindGameBaseKey, pressed->control);
        Bind(m_CurrentKeybindGameBaseKeySecondary, pressed->control);
        // Marked as spent so that the rest of this press does not act once queries answer again.
        m_SpentPresses.push_back(pressed->control);
        m_HasKeybindChanges = true;
    }
    else if (m_IsControllerActive)
        return;
    // Also when the pad was unplugged or put down: the settings screen would otherwise wait for ever.
    std::exchange(m_CurrentKeybindSettingUI, {})->OnFinishSetGamepadKeybind();
}

} // namespace foil
