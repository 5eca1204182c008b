#pragma once

#include "framework/singletons/CSingleton.h"
#include "framework/state/EMoneyCurrencyType.h"
#include "shopfloor/input/KeybindSetting.h"

namespace foil
{

class ControllerScreenUIExtension;

// The settings: a game page, a display page, the language and the key bindings. Changed bindings are kept or
// discarded before it closes, and a new display currency is announced as it closes.
class SettingScreen : public CSingleton<SettingScreen>
{
public:
    enum Page
    {
        kGamePage,
        kDisplayPage,
        kLanguagePage,
        kKeybindPage,
    };

    static void OpenScreen(bool isTitleScreen); // closes it when it is open
    static void CloseScreen();
    static bool IsOpen();
    static bool IsChangingKeybind();
    void SetIsChangingKeybind(bool isChangingKeybind) { m_IsChangingKeybind = isChangingKeybind; }
    // The close keys, which the player controller hands on while the menu is open.
    static void ManualUpdate();

    void OnPressGameSetting() { ShowPage(kGamePage); }
    void OnPressDisplaySetting() { ShowPage(kDisplayPage); }
    void OnPressLanguage() { ShowPage(kLanguagePage); }
    void OnPressKeybindSetting();
    void OnPressKeybindKeyboard() { ShowBindingList(false); }
    void OnPressKeybindController() { ShowBindingList(true); }
    void OnPressResetKeybind();
    void OnPressSaveKeybind();
    void OnPressUndoKeybind();
    void OnPressConfirmKeybindChange();
    void OnPressCancelKeybindChange();
    void OnPressLanguageSelect(std::string_view language);
    // The language code that a language button's name stands for, or nothing.
    static std::string_view LanguageCodeOf(std::string_view language);
    void OnPressClose() { CloseScreen(); }
    // The run settings that the game and display pages change.
    void OnRunSettingChanged() const;

    Required<ControllerScreenUIExtension> m_ControllerScreenUIExtension{*this, "m_ControllerScreenUIExtension"};
    Required<ControllerScreenUIExtension> m_KeybindChangesConfirmScreenUIExtension{
        *this, "m_KeybindChangesConfirmScreenUIExtension"};
    Required<Object> m_ScreenGrp{*this, "m_ScreenGrp"};
    Required<Object> m_GameSettingScreen{*this, "m_GameSettingScreen"};
    Required<Object> m_DisplaySettingScreen{*this, "m_DisplaySettingScreen"};
    Required<Object> m_LanguageScreen{*this, "m_LanguageScreen"};
    Required<Object> m_KeybindScreen{*this, "m_KeybindScreen"};
    Required<Object> m_KeybindKeyboardHighlight{*this, "m_KeybindKeyboardHighlight"};
    Required<Object> m_KeybindControllerHighlight{*this, "m_KeybindControllerHighlight"};
    Required<Object> m_KeybindKeyboardScreen{*this, "m_KeybindKeyboardScreen"};
    Required<Object> m_KeybindControllerScreen{*this, "m_KeybindControllerScreen"};
    Required<Object> m_KeybindChangesConfirmScreen{*this, "m_KeybindChangesConfirmScreen"};
    RefList<Object> m_SubSettingBtnHighlight; // by page
    RefList<KeybindSetting> m_KeybindSettingList;

private:
    void OnStart() override;
    void Open(bool isTitleScreen);
    void Close();
    void ShowPage(Page page); // a page button: asks first about changed bindings
    void SwitchPage(Page page);
    void ShowBindingList(bool isGamepad);
    void RefreshRows() const;
    // Asks first when bindings have changed; returns whether it asked.
    bool AskAboutChangedBindings();
    void SaveBindings() const;

    bool m_IsTitleScreen = true;
    bool m_IsChangingKeybind = false;
    EMoneyCurrencyType m_CurrentCurrencyType = EMoneyCurrencyType::USD;
};

} // namespace foil
