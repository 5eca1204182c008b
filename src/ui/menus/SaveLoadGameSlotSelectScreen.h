#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "framework/save/CSaveLoad.h"
#include "framework/singletons/CSingleton.h"

namespace foil
{

class ControllerScreenUIExtension;
class SaveLoadGameSlotSelectScreen;

// One save slot: what shop it holds, and the button that loads it or saves into it.
class SaveLoadSlotPanelUI : public Component
{
public:
    void LoadSlotData(const LoadSavedSlotData& loadSavedSlotData);
    void SetSaveOrLoadState(bool isSave);
    void OnPressLoadGame();
    void OnPressSaveGame();

    int m_SlotIndex = 0;
    Required<ui::Button> m_SaveBtn{*this, "m_SaveBtn"};
    Required<ui::Button> m_LoadBtn{*this, "m_LoadBtn"};
    Required<ui::Label> m_ShopName{*this, "m_ShopName"};
    Required<ui::Label> m_Money{*this, "m_Money"};
    Required<ui::Label> m_Level{*this, "m_Level"};
    Required<ui::Label> m_DaysPassed{*this, "m_DaysPassed"};
    Ref<SaveLoadGameSlotSelectScreen> m_Screen;

private:
    bool m_IsSaveState = false;
};

// The four save slots: the automatic one and three of the player's. Any can be loaded; from the pause menu the game can
// be saved into one of the three.
class SaveLoadGameSlotSelectScreen : public CSingleton<SaveLoadGameSlotSelectScreen>
{
public:
    static void OpenScreen(bool isSaveState);
    static void CloseScreen(); // the overwrite question first
    static bool IsOpen();

    void OnPressLoadGame(int slotIndex);
    void OnPressSaveGame(int slotIndex);
    void OnPressConfirmOverwriteSave();
    void CloseConfirmOverwriteSaveScreen();
    void OnPressClose() { CloseScreen(); }

    Required<ControllerScreenUIExtension> m_ControllerScreenUIExtension{*this, "m_ControllerScreenUIExtension"};
    Required<ControllerScreenUIExtension> m_ControllerScreenUIExtension_OverwriteSaveFileScreen{
        *this, "m_ControllerScreenUIExtension_OverwriteSaveFileScreen"};
    Required<Object> m_ScreenGrp{*this, "m_ScreenGrp"};
    Required<Object> m_OverwriteSaveFileScreenGrp{*this, "m_OverwriteSaveFileScreenGrp"};
    Required<Object> m_LoadGameText{*this, "m_LoadGameText"};
    Required<Object> m_SaveGameText{*this, "m_SaveGameText"};
    Required<Object> m_SavingGameScreen{*this, "m_SavingGameScreen"};
    RefList<SaveLoadSlotPanelUI> m_SaveLoadSlotPanelUIList;

private:
    void Open(bool isSaveState);
    void Close();
    void SaveIntoChosenSlot();
    Sequence DelayFinishSaving();

    std::vector<LoadSavedSlotData> m_SavedDataList;
    bool m_IsOpeningLevel = false;
    bool m_IsSavingGame = false;
    bool m_IsSaveState = false;
    int m_CurrentSaveSlotIndex = 0;
};

} // namespace foil
