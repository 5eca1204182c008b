/*
 * Makes a new game's record, saves the live game and turns a loaded record into the live one. A
 * save counts itself on the live game, copies that into one record kept for the run, and hands the
 * record to CSaveLoad for the slot and again for the backup. A load repairs the record against the
 * live game, replaces that game, then queues the coin and fame events and has the furniture
 * rebuilt.
 */
#include "framework/save/CGameData.h"

#include "engine/platform/Application.h"
#include "framework/events/CEventManager.h"
#include "framework/save/CSaveLoad.h"
#include "framework/save/CardLists.h"
#include "framework/save/SaveRepair.h"
#include "framework/state/CPlayerData.h"
#include "framework/state/GameInstance.h"
#include "shopfloor/objects/ShelfManager.h"

namespace foil
{

namespace
{

constexpr int kLastSaveIndex = 999'999'999;

// The log numbers the members in the order that a save takes them. These are the ones that can be absent: the clock,
// and the lists and texts.
constexpr int kMembersTaken = 100;
constexpr int kClockNumber = 5;
constexpr std::pair<int, int> kListAndTextNumbers[] = {{8, 22}, {25, 25}, {28, 28}, {36, 36}, {42, 85}, {99, 100}};

// The record that every save of the run refills.
struct SavedGame
{
    CGameData record;
    bool hasBeenFilled = false;
};

void LogAbsentMembers(const SavedGame& saved, const CGameData& live)
{
    if (!live.m_LightTimeData)
        Log::Info("Null Data Present SetLoadData{}", kClockNumber);
    else if (!saved.record.m_LightTimeData)
        Log::Info("Null Ref Data Present SetLoadData{}", kClockNumber);

    // The lists and texts are logged only before the record's first fill, so later saves log no
    // more than the clock.
    if (saved.hasBeenFilled)
        return;
    for (const auto& [first, last] : kListAndTextNumbers)
        for (int number = first; number <= last; ++number)
            Log::Info("Null Ref Data Present SetLoadData{}", number);
}

const CGameData& TakeLiveGame()
{
    SavedGame& saved = PerRun<SavedGame>();
    const CGameData& live = CPlayerData::Data();
    Log::Info("SaveGameData");
    LogAbsentMembers(saved, live);

    // Picked before the record is overwritten: if the live game has no clock, the one from the
    // previous save is kept.
    const std::optional<LightTimeData> clock =
        live.m_LightTimeData ? live.m_LightTimeData : saved.record.m_LightTimeData;
    saved.record = live;
    saved.record.m_LightTimeData = clock;
    saved.record.m_DebugDataCount = kMembersTaken;
    saved.hasBeenFilled = true;
    Log::Info("SetLoadData finish");
    return saved.record;
}

void CountSave(CGameData& live)
{
    // Index 999,999,998 goes to 999,999,999, and the next save goes to 0 and adds one to the
    // cycle. That sum is made in double, so it cannot overflow an int.
    const bool wraps = live.m_SaveIndex >= kLastSaveIndex;
    live.m_SaveIndex = wraps ? 0 : live.m_SaveIndex + 1;
    if (wraps)
        live.m_SaveCycle = TruncateToInt(live.m_SaveCycle + 1.0);
}

} // namespace

CGameData CGameData::NewGame()
{
    CGameData game;
    const auto fill = [](int length, auto&... lists) { (lists.resize(length), ...); };
    fill(kKindListLength, game.m_CurrentTotalItemCountList, game.m_SetItemPriceList, game.m_AverageItemCostList,
         game.m_GeneratedCostPriceList, game.m_GeneratedMarketPriceList, game.m_ItemPricePercentChangeList,
         game.m_ItemPricePercentPastChangeList, game.m_SetGameEventPriceList, game.m_GeneratedGameEventPriceList,
         game.m_GameEventPricePercentChangeList, game.m_StockSoldList, game.m_CollectionCardPackCountList,
         game.m_IsWorkerHired, game.m_IsAchievementUnlocked);
    for (const CardLists& set : kCardLists)
        fill(kCardListLength, game.*set.counts, game.*set.collected, game.*set.prices, game.*set.market);

    game.m_CollectionSortingMethodIndexList.assign(kSortingListLength, kFirstSortingMethod);
    game.m_IsItemLicenseUnlocked.resize(kLicenceListLength);
    game.m_IsItemLicenseUnlocked.front() = true;
    return game;
}

// Counting comes first so that slot and backup carry the same index, which also picks the backup's
// file. If writing the slot throws, no backup is written.
void CGameData::SaveGameData(int slot)
{
    CountSave(CPlayerData::Data());
    CSaveLoad::Save(TakeLiveGame(), slot);
    Log::Info("CSaveLoad.Save() finish");
    CSaveLoad::SaveBackup(TakeLiveGame());
    Log::Info("CSaveLoad.Save() finish");
}

void CGameData::PropagateLoadData(CGameData gameData)
{
    // Set before anything can fail and cleared only as the last step of the try block, so an
    // exception on the way leaves it set.
    GameInstance::Flags().m_HasLoadingError = true;
    const Ref<ShelfManager> furniture = ShelfManager::Existing();
    if (furniture)
        furniture->CheckLoadCorrect(); // first, so that a record beyond repair also leads back to the title
    try
    {
        CGameData& live = CPlayerData::Data();
        RepairLoadedGame(gameData, live);
        // These two follow the running game, whatever the file says.
        gameData.m_CanCloudLoad = live.m_CanCloudLoad;
        gameData.m_IsMainGame = live.m_IsMainGame;
        // Reached only if the repair did not throw, so a refused record leaves the live game as it
        // was. gameData is moved from here, which is why the events read live.
        live = std::move(gameData);

        CEventManager::QueueEvent(CEventPlayer_SetCoin{live.m_CoinAmount});
        CEventManager::QueueEvent(CEventPlayer_SetFame{live.m_FamePoint});
        if (furniture)
            furniture->LoadInteractableObjectData();
        GameInstance::Flags().m_HasLoadingError = false;
    }
    catch (const std::exception& failure)
    {
        Log::Error("Version : {}Error: Loading game data error", Application::Version());
        Log::Warning("{}", failure.what());
    }
}

} // namespace foil
