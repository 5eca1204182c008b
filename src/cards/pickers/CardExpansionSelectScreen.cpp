/*
 * Turns a button press or back into one queued event and closes the popup; m_CurrentIndex, filled
 * by Open, is the answer that back gives.
 */
#include "cards/pickers/CardExpansionSelectScreen.h"

#include "framework/events/CEventManager.h"
#include "framework/sound/SoundManager.h"

namespace foil
{

void CardExpansionSelectScreen::OpenScreen(int initCardExpansion)
{
    // Without an instance the request is dropped, and no event answers it.
    if (const Ref<CardExpansionSelectScreen> screen = Instance())
        screen->Open(initCardExpansion);
}

void CardExpansionSelectScreen::OnPressButton(int index)
{
    m_CurrentIndex = index;
    CEventManager::QueueEvent(CEventPlayer_OnCardExpansionSelectScreenUpdated{index});
    CloseScreen();
    SoundManager::GenericConfirm();
}

void CardExpansionSelectScreen::OnPressBackButton()
{
    CEventManager::QueueEvent(CEventPlayer_OnCardExpansionSelectScreenUpdated{m_CurrentIndex});
    CloseScreen();
    SoundManager::GenericMenuClose();
}

} // namespace foil
