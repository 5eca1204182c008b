#include "ui/menus/TitleScreen.h"

#include "engine/platform/Application.h"
#include "engine/storage/StoredSettings.h"
#include "framework/flow/CGameManager.h"
#include "framework/save/CSaveLoad.h"
#include "framework/sound/SoundManager.h"

namespace foil
{

void TitleScreen::OnStart()
{
    m_VersionText->SetText(fmt::format("v{}", Application::Version()));
}

void TitleScreen::OnPressStartGame()
{
    if (m_IsOpeningLevel)
        return;
    SoundManager::GenericLightTap();
    if (CSaveLoad::HasSaveFile(CSaveLoad::kAutoSlot))
    {
        m_ConfirmOverwriteSaveScreen->SetActive(true);
        Log::Info("Has save file, prompt if want to overwrite");
        return;
    }
    // TODO(mobile): AdCallingMainMenu's PlayButtonAd, if it exists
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
    m_ConfirmOverwriteSaveScreen->SetActive(false);
}

void TitleScreen::OnPressLoadGame()
{
    if (m_IsOpeningLevel)
        return;
    SoundManager::GenericLightTap();
    // TODO(mobile): AdCallingMainMenu's ContinueButtonAd, if it exists
    OpenLevel(CGameManager::kSavedGame);
}

void TitleScreen::QuitButtonClicked()
{
    quitPanel->SetActive(true);
}

void TitleScreen::QuitButtonNoClicked()
{
    quitPanel->SetActive(false);
}

void TitleScreen::OnPressQuit()
{
    SoundManager::GenericLightTap();
    Application::Quit();
}

void TitleScreen::StartNewGame()
{
    StoredSettings::SetInt("EasyTutorial", 0);
    // TODO(mobile): AdCallingMainMenu's ShowMrecPlayButtonClick, if it exists
    OpenLevel(CGameManager::kNewGame);
}

void TitleScreen::OpenLevel(int loadGameIndex)
{
    m_IsOpeningLevel = true;
    CGameManager::Instance()->LoadMainLevelAsync(CGameManager::kShopScene, loadGameIndex);
}

} // namespace foil
