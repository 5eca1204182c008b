/*
 * Runs the settings menu, showing one of four pages at a time. The page buttons and Close pass the
 * same two gates: IsChangingKeybind while a key is awaited, and AskAboutChangedBindings while
 * changed bindings are neither saved nor undone. The run settings are read from CGameManager,
 * passed on to the platform and input layers, and announced by queued events. Settings are saved
 * on closing, and when bindings are saved or reset.
 */
#include "ui/menus/SettingScreen.h"

#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/text/Localization.h"
#include "framework/events/CEventManager.h"
#include "framework/flow/CGameManager.h"
#include "framework/save/CSettingData.h"
#include "framework/screens/ControllerScreenUIExtManager.h"
#include "framework/sound/SoundManager.h"
#include "shopfloor/input/InputManager.h"

namespace foil
{

namespace
{

constexpr float kLeastSensitivity = 0.2f;
constexpr float kMostSensitivity = 1.8f;

struct LanguageButton
{
    std::string_view name;
    std::string_view code;
};

// The names are those the language buttons pass.
constexpr LanguageButton kLanguageButtons[] = {
    {"English", "en"},     {"Germany", "de"},     {"France", "fr"},  {"Spanish", "es"},  {"Portuguese", "pt"},
    {"Italian", "it"},     {"Dutch", "nl"},       {"Russian", "ru"}, {"Japanese", "ja"}, {"Korean", "ko"},
    {"ChineseS", "zh-CN"}, {"ChineseT", "zh-TW"}, {"Thai", "th"},    {"Hindi", "hi"},    {"Arabic", "ar"},
};

// A layer already in the wanted state is left alone, so raising the question again while it is up
// does not register its navigation twice.
void ShowLayer(Object& layer, bool isShown, const Ref<ControllerScreenUIExtension>& navigation)
{
    if (layer.IsActive() == isShown)
        return;
    layer.SetActive(isShown);
    isShown ? ControllerScreenUIExtManager::OnOpenScreen(navigation)
            : ControllerScreenUIExtManager::OnCloseScreen(navigation);
}

} // namespace

void SettingScreen::OnStart()
{
    CGameManager& game = *CGameManager::Instance();
    Application::SetVerticalSync(!game.m_IsTurnVSyncOff);
    InputManager::SetIsControllerDisabledSetting(game.m_DisableController);
    // Maps the 0 to 1 setting evenly onto 0.2 to 1.8: 0.5 gives 0.2 + 1.6 * 0.5 = 1.0, and a
    // stored 3 is clamped to 1 and gives 1.8.
    game.m_MouseSensitivityLerp =
        kLeastSensitivity + (kMostSensitivity - kLeastSensitivity) * Clamp(game.m_MouseSensitivity, 0.0f, 1.0f);
    CEventManager::QueueEvent(CEventPlayer_OnSettingUpdated{});
}

void SettingScreen::OpenScreen(bool isTitleScreen)
{
    if (const Ref<SettingScreen> settings = Existing())
        settings->Open(isTitleScreen);
}

void SettingScreen::CloseScreen()
{
    if (const Ref<SettingScreen> settings = Existing(); settings && settings->m_ScreenGrp->IsActive())
        settings->Close();
}

bool SettingScreen::IsOpen()
{
    const Ref<SettingScreen> settings = Existing();
    return settings && settings->m_ScreenGrp->IsActive();
}

bool SettingScreen::IsChangingKeybind()
{
    const Ref<SettingScreen> settings = Existing();
    return (settings && settings->m_IsChangingKeybind) || InputManager::IsChangingKeybind();
}

void SettingScreen::ManualUpdate()
{
    // While a key is awaited, Escape may be the very key the player presses for the binding, so
    // its release must not close the menu.
    if (!IsOpen() || IsChangingKeybind())
        return;
    if (Input::WentUp(Key::Escape) || InputManager::GetKeyUpAction(EGameAction::ClosePhone))
        CloseScreen();
}

void SettingScreen::Open(bool isTitleScreen)
{
    m_IsTitleScreen = isTitleScreen;
    m_IsChangingKeybind = false;
    m_CurrentCurrencyType = CGameManager::Instance()->m_CurrencyType;
    if (m_ScreenGrp->IsActive())
        return Close();
    // SwitchPage rather than ShowPage, which could refuse over changed bindings and would play the
    // confirm sound on top of the opening one.
    SwitchPage(kGamePage);
    ShowLayer(*m_ScreenGrp, true, m_ControllerScreenUIExtension.Get());
    SoundManager::GenericMenuOpen();
}

void SettingScreen::Close()
{
    // The order matters: while a key is still awaited, the question is not raised. Nothing below
    // runs until both gates let the close through, so the menu stays open and unsaved till then.
    if (IsChangingKeybind() || AskAboutChangedBindings())
        return;
    ShowLayer(*m_ScreenGrp, false, m_ControllerScreenUIExtension.Get());
    CSettingData::SaveSettingData();
    SoundManager::GenericMenuClose();
    CGameManager& game = *CGameManager::Instance();
    if (game.m_CurrencyType != m_CurrentCurrencyType)
    {
        m_CurrentCurrencyType = game.m_CurrencyType;
        CEventManager::QueueEvent(CEventPlayer_OnMoneyCurrencyUpdated{});
    }
}

// Returns true for as long as the input manager reports changes, so its callers stop at every try,
// not just when the question first appears.
bool SettingScreen::AskAboutChangedBindings()
{
    if (!InputManager::HasKeybindChanges())
        return false;
    ShowLayer(*m_KeybindChangesConfirmScreen, true, m_KeybindChangesConfirmScreenUIExtension.Get());
    return true;
}

void SettingScreen::ShowPage(Page page)
{
    if (IsChangingKeybind() || AskAboutChangedBindings())
        return;
    SoundManager::GenericConfirm();
    SwitchPage(page);
}

void SettingScreen::SwitchPage(Page page)
{
    // The order must match the Page enum, as the index is compared with the page: kLanguagePage is
    // 2 and picks m_LanguageScreen. The highlights follow the same order, and a list shorter than
    // four leaves the later pages without one.
    const std::array<Object*, 4> pages{m_GameSettingScreen.Get(), m_DisplaySettingScreen.Get(), m_LanguageScreen.Get(),
                                       m_KeybindScreen.Get()};
    for (int i = 0; i < Count(pages); ++i)
    {
        pages[i]->SetActive(i == page);
        if (IsIndexOf(m_SubSettingBtnHighlight, i))
            m_SubSettingBtnHighlight[i]->SetActive(i == page);
    }
}

void SettingScreen::OnPressKeybindSetting()
{
    if (IsChangingKeybind())
        return;
    ShowPage(kKeybindPage);
    ShowBindingList(InputManager::IsControllerActive());
}

void SettingScreen::ShowBindingList(bool isGamepad)
{
    if (IsChangingKeybind())
        return;
    m_KeybindKeyboardScreen->SetActive(!isGamepad);
    m_KeybindKeyboardHighlight->SetActive(!isGamepad);
    m_KeybindControllerScreen->SetActive(isGamepad);
    m_KeybindControllerHighlight->SetActive(isGamepad);
    RefreshRows();
}

void SettingScreen::RefreshRows() const
{
    for (const Ref<KeybindSetting>& row : m_KeybindSettingList)
        row->UpdateInputUI();
}

void SettingScreen::SaveBindings() const
{
    CSettingData::SaveSettingData();
    InputManager::OnKeybindSettingSaved();
}

// The hints follow the defaults at once.
void SettingScreen::OnPressResetKeybind()
{
    if (IsChangingKeybind())
        return;
    SoundManager::GenericConfirm();
    InputManager::ResetToDefaultKeybind();
    // Saved at once, so a later undo reads back the defaults and not the player's former keys.
    SaveBindings();
    RefreshRows();
    CEventManager::QueueEvent(CEventPlayer_OnKeybindChanged{});
}

void SettingScreen::OnPressSaveKeybind()
{
    SoundManager::GenericConfirm();
    SaveBindings();
    CEventManager::QueueEvent(CEventPlayer_OnKeybindChanged{});
}

// Changed bindings apply as soon as a key is pressed, so undoing them reads the saved ones back.
void SettingScreen::OnPressUndoKeybind()
{
    SoundManager::GenericConfirm();
    InputManager::LoadKeybinds();
    InputManager::OnKeybindSettingSaved();
    RefreshRows();
    CEventManager::QueueEvent(CEventPlayer_OnKeybindChanged{});
}

void SettingScreen::OnPressConfirmKeybindChange()
{
    // The answer settles the bindings only: the close or page change that raised the question is
    // not resumed, and the player asks for it again.
    ShowLayer(*m_KeybindChangesConfirmScreen, false, m_KeybindChangesConfirmScreenUIExtension.Get());
    m_IsChangingKeybind = false;
    OnPressSaveKeybind();
}

void SettingScreen::OnPressCancelKeybindChange()
{
    ShowLayer(*m_KeybindChangesConfirmScreen, false, m_KeybindChangesConfirmScreenUIExtension.Get());
    m_IsChangingKeybind = false;
    OnPressUndoKeybind();
}

// An unknown name changes nothing, and is announced all the same.
std::string_view SettingScreen::LanguageCodeOf(std::string_view language)
{
    // The match is exact: ChineseS gives zh-CN, while chineses or German gives an empty view.
    const auto* found = std::ranges::find(kLanguageButtons, language, &LanguageButton::name);
    return found != std::end(kLanguageButtons) ? found->code : std::string_view();
}

void SettingScreen::OnPressLanguageSelect(std::string_view language)
{
    if (const std::string_view code = LanguageCodeOf(language); !code.empty())
    {
        Localization::SetLanguage(code);
        // Arabic is shown with the right-to-left setting off; coming after SetLanguage, this call
        // has the last word on direction.
        if (code == "ar")
            Localization::SetRightToLeft(false);
    }
    SoundManager::GenericConfirm();
    CEventManager::QueueEvent(CEventPlayer_OnLanguageChanged{});
}

// Expects the new values to be in CGameManager already. It applies vertical sync and the
// controller switch, tells the listeners, and leaves saving to Close.
void SettingScreen::OnRunSettingChanged() const
{
    const CGameManager& game = *CGameManager::Instance();
    Application::SetVerticalSync(!game.m_IsTurnVSyncOff);
    InputManager::SetIsControllerDisabledSetting(game.m_DisableController);
    CEventManager::QueueEvent(CEventPlayer_OnSettingUpdated{});
}

} // namespace foil
