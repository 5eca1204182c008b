#pragma once

#include "cards/pickers/CardPickerScreen.h"
#include "framework/singletons/CSingleton.h"

namespace foil
{

// The popup in which a screen asks the player for a card expansion. Each button stands for one ECardExpansionType,
// its position being the value; the layout decides which expansions are offered. The popup answers, with the choice or
// on back with the value it was opened with, by queuing CEventPlayer_OnCardExpansionSelectScreenUpdated, and closes.
class CardExpansionSelectScreen : public CSingleton<CardExpansionSelectScreen, CardPickerScreen>
{
public:
    // Opens the one in the scene on an expansion that has a button.
    static void OpenScreen(int initCardExpansion);

    void OnPressButton(int index);
    void OnPressBackButton() override;
    void CloseScreen() { Close(); }
};

} // namespace foil
