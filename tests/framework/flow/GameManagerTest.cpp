/*
 * Takes the game through starting, saving, leaving and loading, and checks both the live data and
 * the files on disk. The helpers enter the main level or the title and wait until the loading
 * screen is gone, so the checks run on a settled scene. Slot 0 is the automatic game and the
 * others are chosen by hand. Many tests recognise a save by its day, since DayInSlot reads it from
 * the file.
 */
#include "framework/flow/CGameManager.h"

#include "engine/storage/DataFiles.h"
#include "engine/storage/StoredSettings.h"
#include "framework/save/CSaveLoad.h"
#include "framework/state/CPlayerData.h"
#include "framework/state/GameInstance.h"
#include "shopfloor/objects/ShelfManager.h"
#include "support/PlayTest.h"

namespace foil
{
namespace
{

class GameManagerTest : public PlayTest
{
protected:
    GameManagerTest() { Start("title"); }

    static CGameManager& Manager() { return *CGameManager::Instance(); }
    // -1 stands for an empty slot, because 0 is the day of a new game.
    static int DayInSlot(int slot)
    {
        return CSaveLoad::HasSaveFile(slot) ? CSaveLoad::GetLoadSavedSlotData(slot).daysPassed : -1;
    }

    static void Choose(int slot)
    {
        Manager().m_IsManualSaveLoad = true;
        Manager().m_CurrentSaveLoadSlotSelectedIndex = slot;
    }

    // Writes a file without touching the running game. The 77 coins tell this save from a new
    // game.
    static void PutInSlot(int slot, int day)
    {
        CGameData game = CGameData::NewGame();
        game.m_CurrentDay = day;
        game.m_CoinAmount = 77;
        CSaveLoad::Save(game, slot);
    }

    void Enter(int loadGameIndex)
    {
        Manager().LoadMainLevelAsync("Start", loadGameIndex);
        WaitForLoadingScreen(Play());
    }

    void LeaveForTitle()
    {
        Manager().LoadMainLevelAsync("Title", CGameManager::kNewGame);
        WaitForLoadingScreen(Play());
    }

    // Refers to the live data itself. Loading fills the same object, so the tests can read it
    // after Enter without fetching it again.
    CGameData& m_Game = CPlayerData::Data();
};

TEST_F(GameManagerTest, ASavedGameIsContinuedAfterATripToTheTitle)
{
    const Ref<CGameManager> first = Manager();
    Enter(CGameManager::kNewGame);
    m_Game.m_CoinAmount = 5;
    m_Game.m_HasFinishedTutorial = true;
    EXPECT_TRUE(Manager().SaveGameData());

    LeaveForTitle();
    // The trip through both scenes must leave a single manager, the very one from the start.
    EXPECT_THAT(Scene::FindAll<CGameManager>(), testing::ElementsAre(first));
    // There is no game to save on the title, so even this call is refused.
    EXPECT_FALSE(Manager().SaveGameData(true));
    Enter(CGameManager::kSavedGame);
    EXPECT_EQ(m_Game.m_CoinAmount, 5);
    EXPECT_EQ(StoredSettings::GetInt("HasFinishedTutorial"), 1);
}

TEST_F(GameManagerTest, SavesComeAtMostEveryFiveSecondsExceptOnLeaving)
{
    Enter(CGameManager::kNewGame);
    EXPECT_TRUE(Manager().SaveGameData());
    RunSeconds(4.9f);
    EXPECT_FALSE(Manager().SaveGameData());
    RunSeconds(0.2f);
    EXPECT_TRUE(Manager().SaveGameData());
    m_Engine->SetInBackground(true);
    m_Engine->Quit();
    // The index counts saves that were written: two by hand, one on going to the background and
    // one on quitting. The call refused after 4.9 seconds is not among them.
    EXPECT_EQ(CSaveLoad::Load(0).value().m_SaveIndex, 4);
}

TEST_F(GameManagerTest, LeavingSavesTheShopAsItStandsAtThatMoment)
{
    Enter(CGameManager::kNewGame);
    Object& counter = ShelfManager::Instance()->m_InteractableObjectList.at(0)->GetObject();
    const auto savedCounter = [] {
        return CSaveLoad::Load(0).value().m_InteractableObjectSaveDataList.at(0).pos.Data();
    };

    // The new place is known only to the object in the scene. It reaches the file only if the save
    // collects the scene first, and that has to happen at once, since no frame runs before the
    // check.
    counter.SetPosition({4, 0, 5});
    m_Engine->SetInBackground(true);
    EXPECT_EQ(savedCounter(), Vec3(4, 0, 5));
    m_Engine->SetInBackground(false);

    counter.SetPosition({6, 0, 5});
    m_Engine->Quit();
    EXPECT_EQ(savedCounter(), Vec3(6, 0, 5));
}

TEST_F(GameManagerTest, AChosenSlotServesOneSaveEvenARefusedOne)
{
    Enter(CGameManager::kNewGame);
    // Time stands still as in a pause menu, and the save must go through all the same.
    Time::SetScale(0);
    Choose(2);
    Manager().SaveGame(true);
    RunSeconds(0.1f);
    EXPECT_EQ(DayInSlot(2), 0);
    EXPECT_EQ(DayInSlot(0), -1);

    // Without any objects in the shop the game is refused as a save. The chosen slot must still be
    // given up, or the next automatic save would land in slot 3.
    m_Game.m_InteractableObjectSaveDataList.clear();
    Choose(3);
    Manager().SaveGame(true);
    RunSeconds(0.1f);
    EXPECT_EQ(DayInSlot(3), -1);
    EXPECT_EQ(CGameManager::GetSaveLoadSlotSelectedIndex(), 0);
}

TEST_F(GameManagerTest, LoadingFromThePauseMenuLoadsAndSavesNothingMeanwhile)
{
    PutInSlot(2, 40);
    Enter(CGameManager::kNewGame);
    Time::SetScale(0);
    Choose(2);
    Manager().LoadMainLevelAsync("Start", CGameManager::kSavedGame);
    RunSeconds(1);
    // Going to the background normally saves. Halfway through a load this would write a game that
    // is about to be replaced, so slot 0 must stay empty.
    m_Engine->SetInBackground(true);
    m_Engine->SetInBackground(false);
    WaitForLoadingScreen(Play());
    EXPECT_EQ(m_Game.m_CurrentDay, 40);
    EXPECT_EQ(m_Game.m_CoinAmount, 77);
    EXPECT_EQ(DayInSlot(0), -1);
}

TEST_F(GameManagerTest, ADamagedSlotFallsBackToABackupAndThenToANewGame)
{
    Enter(CGameManager::kNewGame);
    m_Game.m_CurrentDay = 6;
    Manager().SaveGameData();
    // Both files of the slot have to go, since either could restore the game. Day 6 can then come
    // only from a backup.
    DataFiles::Write("savedGames_Release0.gd", "spoilt");
    DataFiles::Remove("savedGames_Release0.json");
    Enter(CGameManager::kSavedGame);
    EXPECT_EQ(m_Game.m_CurrentDay, 6);

    DataFiles::Write("savedGames_ReleaseBackupFile1.gd", "spoilt");
    Enter(CGameManager::kSavedGame);
    EXPECT_EQ(m_Game.m_CurrentDay, 0);
    // Falling back to a new game does not block saving, unlike the failed load in the next test.
    EXPECT_TRUE(Manager().SaveGameData());
}

TEST_F(GameManagerTest, AFailedLoadLeadsBackToTheTitleAndBlocksSavingEvenInANewGame)
{
    // A kind that does not exist, a rack listed as a sales shelf, and a shelf listed as a generic object.
    for (const char* damage :
         {R"("m_ShelfSaveDataList":[{"objectType":99}])", R"("m_ShelfSaveDataList":[{"objectType":8}])",
          R"("m_InteractableObjectSaveDataList":[{"objectType":6}])"})
    {
        // The doubled braces are how fmt writes single ones. The file itself is valid JSON, so the
        // failure comes when the shop is built from it.
        DataFiles::Write("savedGames_Release0.json", fmt::format(R"({{"m_CurrentDay":8,{}}})", damage));
        Enter(CGameManager::kSavedGame);
        ExpectError("Loading game data error");
        EXPECT_EQ(Scene::CurrentName(), "Title") << damage;
    }
    Enter(CGameManager::kNewGame);
    m_Engine->Quit();
    // Quitting would normally save. Day 8 is still there, so the file that failed to load was not
    // replaced by the new game.
    EXPECT_EQ(DayInSlot(0), 8);
}

TEST_F(GameManagerTest, AFailedWriteIsLoggedAndLeavesTheOldFiles)
{
    PutInSlot(0, 12);
    // Saves are written to a ".new" file first. A folder of that name makes opening it fail, so
    // both formats fail before they touch the old files.
    for (const char* blocked : {"savedGames_Release0.json.new", "savedGames_Release0.gd.new"})
        std::filesystem::create_directory(m_DataFolder.Path() / blocked);
    Enter(CGameManager::kNewGame);
    EXPECT_FALSE(Manager().SaveGameData());
    ExpectError("Error saving JSON");
    ExpectError("savedGames_Release0.gd");
    EXPECT_EQ(DayInSlot(0), 12);
    // The settings that go with a save must not be stored when the save itself has failed.
    EXPECT_FALSE(StoredSettings::Has("TotalTimePassed"));
}

TEST_F(GameManagerTest, AResetDeletesOnlyTheAutomaticGameAndOnlyOnce)
{
    PutInSlot(0, 1);
    PutInSlot(1, 2);
    StoredSettings::SetInt("ResetGame", 1);
    Enter(CGameManager::kSavedGame);
    EXPECT_EQ(DayInSlot(0), -1);
    EXPECT_EQ(DayInSlot(1), 2);
    // The request is cleared once it is carried out, or the next start would delete the game
    // again.
    EXPECT_EQ(StoredSettings::GetInt("ResetGame"), 0);
}

} // namespace
} // namespace foil
