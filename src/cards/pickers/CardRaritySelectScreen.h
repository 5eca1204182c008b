#pragma once

#include "cards/pickers/CardPickerScreen.h"
#include "framework/singletons/CSingleton.h"

namespace foil
{

// The popup in which a screen asks the player for a rarity, or for any rarity (-1). Position 0 is "any" and position
// r + 1 the ERarity value r. It answers, with the choice or on back with the value it was opened with, by queuing
// CEventPlayer_OnCardRaritySelectScreenUpdated, and closes.
class CardRaritySelectScreen : public CSingleton<CardRaritySelectScreen, CardPickerScreen>
{
public:
    static constexpr int kAnyRarity = -1;

    // Opens the one in the scene on a rarity that has a button, or on -1.
    static void OpenScreen(int initCardRarity);

    void OnPressButton(int index); // the rarity's value, -1 for any
    void OnPressBackButton() override;
    void CloseScreen() { Close(); }
};

} // namespace foil
