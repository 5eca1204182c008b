/*
 * Saves and loads shops through the slot screen and compares what the panels show with what the
 * slot files hold. Slot 0 is the automatic one, and the others are chosen by hand. A save by hand
 * goes from the pause menu to a panel, through a question if the slot holds another shop, and then
 * to an overlay that keeps the screen open until the save is done. The running shop's name,
 * "Corner Cards", tells its saves from those of other shops.
 */
#include "ui/menus/SaveLoadGameSlotSelectScreen.h"

#include "engine/core/Time.h"
#include "framework/flow/CGameManager.h"
#include "framework/save/CSaveLoad.h"
#include "framework/sound/SoundManager.h"
#include "framework/state/CPlayerData.h"
#include "shopfloor/objects/ShelfManager.h"
#include "support/PlayTest.h"
#include "ui/menus/PauseScreen.h"

namespace foil
{
namespace
{

struct SaveSlotScreenTest : PlayTest
{
    SaveSlotScreenTest()
    {
        Start("early");
        CPlayerData::Data().m_PlayerName = "Corner Cards";
        RunSeconds(1);
    }

    static SaveLoadGameSlotSelectScreen& Slots() { return *SaveLoadGameSlotSelectScreen::Existing(); }
    // The panel list is indexed by slot number, and at() throws if there is no such panel.
    static SaveLoadSlotPanelUI& Panel(int slot) { return *Slots().m_SaveLoadSlotPanelUIList.at(slot); }

    // Writes a new game directly to the slot, past the screen and the running shop, so the slot
    // belongs to another shop.
    static void PutShopInSlot(int slot, std::string name)
    {
        CGameData game = CGameData::NewGame();
        game.m_PlayerName = std::move(name);
        CSaveLoad::Save(game, slot);
    }

    void SaveFromPause(int slot)
    {
        PauseScreen::OpenScreen();
        RunFrames(2); // the pointer is let go at the end of a frame
        Play().Press("Save Game");
        // Calls the panel's handler directly. What follows depends on the slot: an overwrite
        // question, the saving overlay, or neither if the save is refused.
        Panel(slot).OnPressSaveGame();
        RunFrames(2);
    }
};

TEST_F(SaveSlotScreenTest, EmptySlotsShowDashesAndTheAutomaticSlotCannotBeSavedIntoByHand)
{
    // True opens the screen for saving, false for loading. The mode decides which button the
    // panels show, so the screen is closed and opened again to change it.
    SaveLoadGameSlotSelectScreen::OpenScreen(true);
    RunFrames(1);
    EXPECT_EQ(Panel(2).m_ShopName->Text(), "-");
    EXPECT_EQ(Panel(2).m_DaysPassed->Text(), "-");
    EXPECT_FALSE(Panel(0).m_SaveBtn->GetObject().IsActive());
    EXPECT_TRUE(Panel(1).m_SaveBtn->GetObject().IsActive());
    EXPECT_FALSE(Panel(1).m_LoadBtn->GetObject().IsActive());

    SaveLoadGameSlotSelectScreen::CloseScreen();
    SaveLoadGameSlotSelectScreen::OpenScreen(false);
    // The load button is there even though slot 2 is empty.
    EXPECT_TRUE(Panel(2).m_LoadBtn->GetObject().IsActive());
}

TEST_F(SaveSlotScreenTest, AnotherShopsSlotAsksFirstAndTheSaveShowsAtOnce)
{
    PutShopInSlot(2, "Someone Else");
    SaveFromPause(2);
    EXPECT_TRUE(Slots().m_OverwriteSaveFileScreenGrp->IsActive());
    // Backing out of the question must leave the other shop's file untouched.
    Slots().CloseConfirmOverwriteSaveScreen();
    EXPECT_EQ(CSaveLoad::GetLoadSavedSlotData(2).name, "Someone Else");

    // The first request was dropped with the question, so the slot is pressed again before
    // confirming.
    Panel(2).OnPressSaveGame();
    Slots().OnPressConfirmOverwriteSave();
    EXPECT_TRUE(Slots().m_SavingGameScreen->IsActive());
    SaveLoadGameSlotSelectScreen::CloseScreen();
    EXPECT_TRUE(SaveLoadGameSlotSelectScreen::IsOpen()) << "closing waits for the save";
    EXPECT_EQ(Time::Scale(), 0);
    Play().Wait(2.2f); // real time runs on while the game stands still
    EXPECT_FALSE(SaveLoadGameSlotSelectScreen::IsOpen());
    EXPECT_EQ(CSaveLoad::GetLoadSavedSlotData(2).name, "Corner Cards");

    // The slot's new contents show the next time, and a slot of the same shop asks nothing.
    SaveLoadGameSlotSelectScreen::OpenScreen(true);
    EXPECT_EQ(Panel(2).m_ShopName->Text(), "Corner Cards");
    Panel(2).OnPressSaveGame();
    EXPECT_FALSE(Slots().m_OverwriteSaveFileScreenGrp->IsActive());
    EXPECT_TRUE(Slots().m_SavingGameScreen->IsActive());
}

TEST_F(SaveSlotScreenTest, ARefusedSaveShowsNoOverlayAndLeavesNoSlotWaiting)
{
    // The saved list and the live objects both go, since either could supply something to save.
    CPlayerData::Data().m_InteractableObjectSaveDataList.clear();
    ShelfManager::Instance()->DestroyAllObject(); // nothing left that the shop could be saved with
    RunFrames(2);
    SaveFromPause(3);
    EXPECT_FALSE(Slots().m_SavingGameScreen->IsActive());
    // A flag left set would mark a later save as one for a hand-picked slot.
    EXPECT_FALSE(CGameManager::Instance()->m_IsManualSaveLoad);
    EXPECT_FALSE(CSaveLoad::HasSaveFile(3));
}

TEST_F(SaveSlotScreenTest, LoadingFromPauseBringsTheChosenShopWithTimeAndSoundAndLeavesItsSlotAlone)
{
    CGameManager& game = *CGameManager::Instance();
    // The index and the flag together send this save to slot 2 instead of the automatic slot.
    game.m_CurrentSaveLoadSlotSelectedIndex = 2;
    game.m_IsManualSaveLoad = true;
    ASSERT_TRUE(game.SaveGameData(true));
    // Renamed after saving, so the running game and the slot differ and only a real load can bring
    // "Corner Cards" back.
    CPlayerData::Data().m_PlayerName = "Renamed Since";

    PauseScreen::OpenScreen();
    RunFrames(2);
    Play().Press("Load Game");
    Panel(2).OnPressLoadGame();
    WaitForLoadingScreen(Play());
    EXPECT_EQ(CPlayerData::Data().m_PlayerName, "Corner Cards");
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_FALSE(SoundManager::IsMuted());

    // The chosen slot served this load only: the next save goes to the automatic slot.
    CPlayerData::Data().m_PlayerName = "Saved Later";
    ASSERT_TRUE(CGameManager::Instance()->SaveGameData(true));
    EXPECT_EQ(CSaveLoad::GetLoadSavedSlotData(0).name, "Saved Later");
    EXPECT_EQ(CSaveLoad::GetLoadSavedSlotData(2).name, "Corner Cards");
}

} // namespace
} // namespace foil
