#pragma once

#include "framework/save/CSettingData.h"
#include "framework/singletons/CSingleton.h"
#include "shopfloor/input/EGameAction.h"

namespace foil
{

class CGameManager;
class KeybindSetting;

enum class CursorLockMode
{
    None,
    Locked,
    Confined,
};

// Answers whether the player did an action, on whatever device. An action has base keys, and each of those a key and
// a pad button that the player may change. It also knows whether the gamepad is in use. The first one lasts the whole
// run and starts with the bindings last saved.
class InputManager : public CSingleton<InputManager>
{
public:
    // During this frame. A key or on-screen button that answers puts the gamepad out of use.
    static bool GetKeyDownAction(EGameAction action) { return Instance()->Answers(action, Edge::Down); }
    static bool GetKeyUpAction(EGameAction action) { return Instance()->Answers(action, Edge::Up); }
    static bool GetKeyHoldAction(EGameAction action) { return Instance()->Answers(action, Edge::Hold); }
    static bool GetKeyDown(EGameBaseKey baseKey) { return Instance()->Answers(baseKey, Edge::Down); }
    static bool GetKeyUp(EGameBaseKey baseKey) { return Instance()->Answers(baseKey, Edge::Up); }
    static bool GetKeyHold(EGameBaseKey baseKey) { return Instance()->Answers(baseKey, Edge::Hold); }
    static bool GetGamepadButtonDown(EGamepadControlBtn control) { return Shows(control, Edge::Down); }
    static bool GetGamepadButtonUp(EGamepadControlBtn control) { return Shows(control, Edge::Up); }
    static bool GetGamepadButtonHold(EGamepadControlBtn control) { return Shows(control, Edge::Hold); }

    // The left stick as four buttons; axis 0 is horizontal. Each push and release is told once, to whoever asks first.
    static bool GetLeftAnalogDown(int axis, bool isPositive);
    static bool GetLeftAnalogUp(int axis, bool isPositive);
    // Right and forward, each -1..1, from the move actions or else the left stick.
    static Vec2 GetMovement();

    // A menu has used the press of this action's pad button, so its release must not also act on the shop.
    static void SpendPadPress(EGameAction action);

    // An on-screen button answers as its key does, from before the frame steps of its press to those of its release.
    void PressOnScreen(Key key);
    void ReleaseOnScreen(Key key);

    // For key hints and the settings rows.
    static std::string GetActionName(EGameAction action);
    static std::vector<Key> GetActionBindedKeyList(EGameAction action);
    static std::vector<EGamepadControlBtn> GetActionBindedGamepadBtnList(EGameAction action);
    static Key GetBaseKeycodeBind(EGameBaseKey baseKey);
    static EGamepadControlBtn GetBaseGamepadBtnBind(EGameBaseKey baseKey);
    static std::string GetKeycodeName(Key key) { return std::string(KeyName(key)); }
    static std::string GetGamepadButtonName(EGamepadControlBtn control);

    // The gamepad is in use from when it is plugged in or touched until another device is.
    static bool IsControllerActive() { return Instance()->m_IsControllerActive; }
    static bool IsPSController() { return Instance()->m_IsPSController; }
    static bool IsControllerDisabled();
    static void SetGamepadControllerActive(bool isActive);
    static void SetIsControllerDisabledSetting(bool isDisabled);
    // Whether a settings slider or dropdown has taken the stick.
    static bool IsSliderActive() { return Instance()->m_IsSliderActive; }
    static void SetSliderActive(bool isActive) { Instance()->m_IsSliderActive = isActive; }

    // Only Locked captures the pointer.
    static CursorLockMode GetCursorLockMode() { return Instance()->m_CurrentCursorLockMode; }
    static void SetCursorLockMode(CursorLockMode mode);

    // Rebinding: the next key or pad button goes to both base keys. No action answers meanwhile.
    static void OnPressKeybindButton(KeybindSetting& row, bool isGamepad, EGameBaseKey baseKey,
                                     EGameBaseKey secondaryBaseKey);
    static bool IsUpdatingKeybind() { return static_cast<bool>(Instance()->m_CurrentKeybindSettingUI); }
    // A row waits, or a widget has the stick: the settings screen then neither closes nor changes page.
    static bool IsChangingKeybind() { return IsUpdatingKeybind() || IsSliderActive(); }
    static bool HasKeybindChanges() { return Instance()->m_HasKeybindChanges; }
    static void OnKeybindSettingSaved() { Instance()->m_HasKeybindChanges = false; }
    static void ResetToDefaultKeybind();
    static void OnKeyboardTypeUpdated(int layout); // 0 is QWERTY, 1 AZERTY

    // The key-binding file. Saving throws StorageError; loading gives the defaults for whatever the file lacks.
    static void SaveKeybinds();
    static void LoadKeybinds();

    void OnCreate() override;
    void OnStart() override { Init(); }
    void OnFrame() override;
    void OnLateFrame() override;
    void OnQuit() override {} // it goes on answering

private:
    enum class Edge
    {
        Down,
        Up,
        Hold,
    };

    static bool Shows(EGamepadControlBtn control, Edge edge);
    bool Answers(EGameAction action, Edge edge);
    bool Answers(EGameBaseKey baseKey, Edge edge);
    bool KeyAnswers(Key key, Edge edge) const;
    bool PadAnswers(const KeybindBaseGamepadControl& row, Edge edge) const;

    void Init();
    void OnLevelFinishedLoading();
    void OnPadPlugged(bool isConnected);
    void FollowDevice();

    void Bind(EGameBaseKey baseKey, Key key);
    void Bind(EGameBaseKey baseKey, EGamepadControlBtn control);
    void CaptureKey();
    void CapturePadButton();

    CSettingData m_SettingData; // the live maps
    Ref<CGameManager> m_GameManager;
    std::vector<EGamepadControlBtn> m_SpentPresses;
    std::vector<std::pair<Key, Edge>> m_OnScreenKeys;
    Vec2 m_LeftAnalogLatch{0};
    CursorLockMode m_CurrentCursorLockMode = CursorLockMode::None;
    int m_CurrentKeyboardIndex = 0;
    bool m_IsControllerActive = false;
    bool m_IsContollerDisabled = false;
    bool m_IsPSController = false;
    bool m_IsSliderActive = false;

    Ref<KeybindSetting> m_CurrentKeybindSettingUI;
    EGameBaseKey m_CurrentKeybindGameBaseKey = EGameBaseKey::None;
    EGameBaseKey m_CurrentKeybindGameBaseKeySecondary = EGameBaseKey::None;
    std::int64_t m_CaptureStartFrame = 0;
    bool m_IsUpdatingGamepadKeybind = false;
    bool m_HasKeybindChanges = false;
};

} // namespace foil
