#include "ui/menus/TitleScreen.h"

#include "engine/platform/Application.h"
#include "engine/render/Renderer.h"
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

// The title is drawn whole first, so that the wait for the driver does not hold back its first sight.
constexpr int kFramesBeforePreparing = 2;

// The kinds of look that the shop wears and the title does not, each with a stand-in picture that is sampled as the
// shop's are: clamped or tiled, with sides of powers of two or not. The driver compiles code for each the first time it
// draws in it, a tenth of a second or more on a machine that has not drawn it before, so drawing a speck of each while
// the title stands takes that wait out of building the shop. The shop's own making ready then finds them compiled.
MaterialPtr TwoSided(MaterialPtr look)
{
    look->m_IsTwoSided = true;
    return look;
}

std::vector<MaterialPtr> ShopLooksAhead()
{
    const TexturePtr tiled = Texture::StandIn(true, Tiling::Repeat);
    const TexturePtr clamped = Texture::StandIn(true, Tiling::Clamp);
    const MaterialPtr printed = Material::Lit();
    printed->SetTexture("_Print", clamped);
    const MaterialPtr foil = Material::Lit(kWhite, clamped);
    foil->SetFloat("_Foil", 1);
    return {
        Material::Lit(kWhite, Texture::StandIn(false, Tiling::Clamp)), // pictures of any size
        printed,                                                       // goods' prints
        foil,                                                          // cards
        TwoSided(Material::Lit()),
        Material::Unlit(),
        Material::Transparent(),
        Material::Transparent(kWhite, tiled),
        TwoSided(Material::Transparent(kWhite, tiled)),
        TwoSided(Material::Transparent(kWhite, clamped)),
        Material::Glass(kWhite), // showcases
    };
}

} // namespace

void TitleScreen::OnFrame()
{
    if (m_IsOpeningLevel)
        return;
    if (m_FramesStood < kFramesBeforePreparing)
    {
        ++m_FramesStood;
        return;
    }
    if (m_LooksAhead.empty())
        m_LooksAhead = ShopLooksAhead();
    // Each look in its two ways, one a frame: the title's longest frame is then the driver's compiling of one.
    if (m_WaysPrepared < 2 * m_LooksAhead.size())
    {
        Renderer::PrepareAhead(*m_LooksAhead[m_WaysPrepared / 2], m_WaysPrepared % 2 == 1);
        ++m_WaysPrepared;
    }
}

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
