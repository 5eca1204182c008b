#include "ui/menus/TitleScreen.h"

#include "engine/platform/Application.h"
#include "engine/storage/StoredSettings.h"
#include "framework/flow/CGameManager.h"
#include "framework/save/CSaveLoad.h"
#include "framework/screens/ControllerScreenUIExtManager.h"
#include "framework/sound/SoundManager.h"
#include "mobile/calling/AdCallingGamePlayMenu.h"
#include "mobile/calling/MyGlobalAdsHandler.h"
#include "ui/menus/SaveLoadGameSlotSelectScreen.h"
#include "ui/menus/SettingScreen.h"

namespace foil
{

namespace
{

void ShowPanel(Object& panel, bool isShown)
{
    if (panel.IsActive() == isShown)
        return;
    panel.SetActive(isShown);
    if (isShown)
        ControllerScreenUIExtManager::OnOpenScreen(panel.Get<ControllerScreenUIExtension>());
    else
        ControllerScreenUIExtManager::OnCloseScreen(panel.Get<ControllerScreenUIExtension>());
}

} // namespace

void TitleScreen::OnStart()
{
    ControllerScreenUIExtManager::OnOpenScreen(m_ControllerScreenUIExtension);
    m_VersionText->SetText(fmt::format("v{}", Application::Version()));
    m_LoadGameButton->SetInteractable(CSaveLoad::HasSaveFile(CSaveLoad::kAutoSlot) &&
                                      StoredSettings::GetInt("EasyTutorial") == 1);
    if (MyGlobalAdsHandler::instance())
        CommunityUrl = MyGlobalAdsHandler::RemoteDataValue_Community();
    m_CommunityButton->SetActive(!CommunityUrl.empty());
}

void TitleScreen::OnPressCommunityBtn()
{
    if (!CommunityUrl.empty() && !Application::OpenLink(CommunityUrl))
        Log::Warning("The community link is not an https link, so it was not opened");
}

void TitleScreen::OpenLoadGameSlotScreen()
{
    if (m_IsOpeningLevel)
        return;
    SoundManager::GenericLightTap();
    if (const Ref<AdCallingMainMenu> adverts = AdCallingMainMenu::instance())
        adverts->ContinueButtonAd();
    SaveLoadGameSlotSelectScreen::OpenScreen(false);
}

void TitleScreen::OnPressStartGame()
{
    if (m_IsOpeningLevel)
        return;
    SoundManager::GenericLightTap();
    if (CSaveLoad::HasSaveFile(CSaveLoad::kAutoSlot))
    {
        ShowPanel(*m_ConfirmOverwriteSaveScreen, true);
        Log::Info("Has save file, prompt if want to overwrite");
        return;
    }
    if (const Ref<AdCallingMainMenu> adverts = AdCallingMainMenu::instance())
        adverts->PlayButtonAd();
    StartNewGame();
}

void TitleScreen::OnPressConfirmOverwrite()
{
    if (m_IsOpeningLevel)
        return;
    CSaveLoad::AutoSaveMoveToEmptySaveSlot();
    SoundManager::GenericLightTap();
    StartNewGame();
}

void TitleScreen::OnPressCloseOverwrite()
{
    SoundManager::GenericLightTap();
    ShowPanel(*m_ConfirmOverwriteSaveScreen, false);
}

void TitleScreen::OnPressLoadGame()
{
    if (m_IsOpeningLevel)
        return;
    SoundManager::GenericLightTap();
    if (const Ref<AdCallingMainMenu> adverts = AdCallingMainMenu::instance())
        adverts->ContinueButtonAd();
    OpenLevel(CGameManager::kSavedGame);
}

void TitleScreen::OnPressSetting()
{
    SoundManager::GenericLightTap();
    SettingScreen::OpenScreen(true);
}

void TitleScreen::QuitButtonClicked()
{
    ShowPanel(*quitPanel, true);
}

void TitleScreen::QuitButtonNoClicked()
{
    ShowPanel(*quitPanel, false);
}

void TitleScreen::OnPressQuit()
{
    SoundManager::GenericLightTap();
    Application::Quit();
}

void TitleScreen::StartNewGame()
{
    StoredSettings::SetInt("EasyTutorial", 0);
    if (const Ref<AdCallingMainMenu> adverts = AdCallingMainMenu::instance())
        adverts->ShowMrecPlayButtonClick();
    OpenLevel(CGameManager::kNewGame);
}

void TitleScreen::OpenLevel(int loadGameIndex)
{
    m_IsOpeningLevel = true;
    ShowPanel(*m_ConfirmOverwriteSaveScreen, false);
    ControllerScreenUIExtManager::OnCloseScreen(m_ControllerScreenUIExtension);
    CGameManager::Instance()->LoadMainLevelAsync(CGameManager::kShopScene, loadGameIndex);
}

} // namespace foil
