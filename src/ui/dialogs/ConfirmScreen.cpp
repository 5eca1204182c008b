/*
 * Opening stops the player and enters UI mode, and closing undoes both only while m_FreesPlayer
 * holds.
 */
#include "ui/dialogs/ConfirmScreen.h"

#include "framework/sound/SoundManager.h"
#include "shopfloor/player/InteractionPlayerController.h"

namespace foil
{

void ConfirmScreen::OnPressConfirmBtn()
{
    if (!IsScreenOpen())
        return;
    // Stored before CloseScreen, because the closing step reads it.
    m_FreesPlayer = Confirm();
    SoundManager::GenericConfirm();
    CloseScreen();
}

void ConfirmScreen::OnPressCancelBtn()
{
    SoundManager::GenericCancel();
    CloseScreen();
}

void ConfirmScreen::OnOpenScreen()
{
    SoundManager::GenericMenuOpen();
    InteractionPlayerController& player = *InteractionPlayerController::Existing();
    player.SetStopMovement(true);
    player.EnterUIMode();
    // Set anew at each opening, since an earlier Confirm may have left it false and a cancel must
    // free the player.
    m_FreesPlayer = true;
    UIScreenBase::OnOpenScreen();
}

void ConfirmScreen::OnCloseScreen()
{
    if (m_FreesPlayer)
    {
        InteractionPlayerController& player = *InteractionPlayerController::Existing();
        player.SetStopMovement(false);
        player.ExitUIMode();
    }
    SoundManager::GenericMenuClose();
    UIScreenBase::OnCloseScreen();
}

} // namespace foil
