/*
 * Confirming starts listening for CEventPlayer_OnDayStarted and blocks the question; the event's
 * handler stops listening and allows it again, so each confirmation adds one listener and the next
 * day's start removes it.
 */
#include "ui/dialogs/ConfirmGoNextDayScreen.h"

#include "framework/events/CEventManager.h"
#include "shopfloor/player/InteractionPlayerController.h"

namespace foil
{

bool ConfirmGoNextDayScreen::Confirm()
{
    CEventManager::AddListener<CEventPlayer_OnDayStarted>(*this, &ConfirmGoNextDayScreen::OnDayStarted);
    m_CanOpenScreen = false;
    InteractionPlayerController::Existing()->ShowGoNextDayScreen();
    return false; // the day's report keeps the player
}

void ConfirmGoNextDayScreen::OnDayStarted()
{
    CEventManager::RemoveListener<CEventPlayer_OnDayStarted>(*this, &ConfirmGoNextDayScreen::OnDayStarted);
    m_CanOpenScreen = true;
}

} // namespace foil
