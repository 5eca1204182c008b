/*
 * Opening the menu saves the shop's objects, records the pointer and camera state, then mutes the
 * sound and stops time; closing puts these back. Settings, save slots and the quit question lie on
 * top of the menu, and Close deals with them first. Going back to the title bypasses Close, so it
 * restores time and sound itself.
 */
#include "ui/menus/PauseScreen.h"

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "framework/flow/CGameManager.h"
#include "framework/screens/ControllerScreenUIExtManager.h"
#include "framework/sound/SoundManager.h"
#include "mobile/calling/AdCallingGamePlayMenu.h"
#include "shopfloor/objects/ShelfManager.h"
#include "shopfloor/player/CenterDot.h"
#include "shopfloor/player/InteractionPlayerController.h"
#include "shopfloor/player/LookCameraController.h"
#include "shopfloor/player/PointerRule.h"
#include "ui/menus/SaveLoadGameSlotSelectScreen.h"
#include "ui/menus/SettingScreen.h"

namespace foil
{

namespace
{

constexpr float kTapVolume = 0.4f;

void Tap()
{
    SoundManager::PlayAudio("SFX_ButtonLightTap", kTapVolume);
}

} // namespace

// Acts as a toggle: with the menu up, the call goes to Close instead.
void PauseScreen::OpenScreen()
{
    if (const Ref<PauseScreen> pause = Existing())
        pause->m_ScreenGrp->IsActive() ? pause->Close() : pause->Open();
}

// With the settings, the slots or the quit question on top, one call closes just that layer and
// the menu stays up.
void PauseScreen::CloseScreen()
{
    if (const Ref<PauseScreen> pause = Existing(); pause && pause->m_ScreenGrp->IsActive())
        pause->Close();
}

bool PauseScreen::IsOpen()
{
    const Ref<PauseScreen> pause = Existing();
    return pause && pause->m_ScreenGrp->IsActive();
}

void PauseScreen::Open()
{
    ShelfManager::Instance()->SaveInteractableObjectData();
    InteractionPlayerController& player = *InteractionPlayerController::Instance();
    // The state is recorded before ShowCursor, so that Close returns to what held during play and
    // not to the menu's own cursor.
    m_IsCursorVisible = !Input::IsPointerCaptured();
    m_CursorLockMode = InputManager::GetCursorLockMode();
    m_IsCameraEnabled = player.m_CameraController->IsEnabled();
    player.ShowCursor();

    m_VersionText->SetPlainText(fmt::format("v{}", Application::Version()));
    m_ScreenGrp->SetActive(true);
    if (const Ref<AdCallingGamePlayMenu> adverts = AdCallingGamePlayMenu::instance())
        adverts->PauseButtonAd();
    SoundManager::MuteAllSound();
    ControllerScreenUIExtManager::OnOpenScreen(m_ControllerScreenUIExtension.Get());
    // Paired with the Release in Close, or with the one in OnDisable if the menu goes without
    // being closed.
    PointerRule::HoldOpen(*this);
    Time::SetScale(0);
}

void PauseScreen::Close()
{
    // These early returns leave time stopped and the sound muted, because the menu is still open
    // beneath.
    if (SaveLoadGameSlotSelectScreen::IsOpen())
        return SaveLoadGameSlotSelectScreen::CloseScreen();
    if (SettingScreen::IsOpen())
        return SettingScreen::CloseScreen();
    // The question keeps the pad's selection while it is up: closed with the menu, it would hold the player still.
    if (quitPanel->IsActive())
        return QuitButtonNoClicked();
    Time::SetScale(1);
    if (const Ref<AdCallingGamePlayMenu> adverts = AdCallingGamePlayMenu::instance())
        adverts->HideMrecPauseScreen();
    // Comes before the Tap further down, which would otherwise be played while muted.
    SoundManager::UnMuteAllSound();
    m_ScreenGrp->SetActive(false);
    PointerRule::Release(*this);

    // The dot returns only if the pointer was locked before the menu opened.
    if (m_CursorLockMode == CursorLockMode::Locked)
        CenterDot::SetVisibility(true);
    InputManager::SetCursorLockMode(m_CursorLockMode);
    InteractionPlayerController& player = *InteractionPlayerController::Instance();
    // The recorded camera state decides: if the camera was following the player's look, the cursor
    // is hidden again, otherwise it stays.
    m_IsCameraEnabled ? player.HideCursor() : player.ShowCursor();
    Tap();
    ControllerScreenUIExtManager::OnCloseScreen(m_ControllerScreenUIExtension.Get());
    player.ResetMousePress();
}

// A menu that goes with its scene takes its hold on the pointer along.
void PauseScreen::OnDisable()
{
    PointerRule::Release(*this);
}

void PauseScreen::OnPressSetting()
{
    Tap();
    SettingScreen::OpenScreen(false);
}

void PauseScreen::OpenLoadGameSlotScreen()
{
    Tap();
    // The argument tells the shared slot screen whether it is opened for saving: false here, true
    // from OpenSaveGameSlotScreen.
    SaveLoadGameSlotSelectScreen::OpenScreen(false);
}

void PauseScreen::OpenSaveGameSlotScreen()
{
    Tap();
    SaveLoadGameSlotSelectScreen::OpenScreen(true);
}

// The title's sound manager outlives the shop, so it is given its sound back here.
void PauseScreen::OnPressBackMenu()
{
    // Open set the scale to 0, and it would stay there, since this way out does not pass through
    // Close.
    Time::SetScale(1);
    if (const Ref<AdCallingGamePlayMenu> adverts = AdCallingGamePlayMenu::instance())
        adverts->MainMenuButtonAd();
    Tap();
    SoundManager::UnMuteAllSound();
    CGameManager& game = *CGameManager::Instance();
    game.LoadMainLevelAsync(CGameManager::kTitleScene, CGameManager::kNewGame);
    ShelfManager::Instance()->SaveInteractableObjectData();
    game.SaveGameData();
}

void PauseScreen::OnPressQuit()
{
    Tap();
    Application::Quit();
}

void PauseScreen::QuitButtonClicked()
{
    if (const Ref<AdCallingGamePlayMenu> adverts = AdCallingGamePlayMenu::instance())
        adverts->QuitButtonAd();
    quitPanel->SetActive(true);
    // The panel registers its own controller extension on top of the menu's, and
    // QuitButtonNoClicked must close that same one.
    ControllerScreenUIExtManager::OnOpenScreen(quitPanel->Get<ControllerScreenUIExtension>());
}

void PauseScreen::QuitButtonNoClicked()
{
    quitPanel->SetActive(false);
    ControllerScreenUIExtManager::OnCloseScreen(quitPanel->Get<ControllerScreenUIExtension>());
}

} // namespace foil
