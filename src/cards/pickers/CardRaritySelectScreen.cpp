/*
 * Shifts between rarity values and button positions, so that -1 for any rarity can have a button
 * of its own at position 0.
 */
#include "cards/pickers/CardRaritySelectScreen.h"

#include "framework/events/CEventManager.h"
#include "framework/sound/SoundManager.h"

namespace foil
{

void CardRaritySelectScreen::OpenScreen(int initCardRarity)
{
    if (const Ref<CardRaritySelectScreen> screen = Instance())
        screen->Open(initCardRarity + 1);
}

void CardRaritySelectScreen::OnPressButton(int index)
{
    // The event carries the value and m_CurrentIndex the position: -1 is kept as 0, and back
    // subtracts the 1 again.
    m_CurrentIndex = index + 1;
    CEventManager::QueueEvent(CEventPlayer_OnCardRaritySelectScreenUpdated{index});
    CloseScreen();
    SoundManager::GenericConfirm();
}

void CardRaritySelectScreen::OnPressBackButton()
{
    CEventManager::QueueEvent(CEventPlayer_OnCardRaritySelectScreenUpdated{m_CurrentIndex - 1});
    CloseScreen();
    SoundManager::GenericMenuClose();
}

} // namespace foil
