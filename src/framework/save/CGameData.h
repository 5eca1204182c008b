#pragma once

#include "cards/play/EGameEventFormat.h"
#include "cards/shelves/CardShelfSaveData.h"
#include "customers/visit/CustomerSaveData.h"
#include "customers/workers/WorkerSaveData.h"
#include "economy/bills/BillData.h"
#include "economy/market/MarketPrice.h"
#include "economy/report/GameReportDataCollect.h"
#include "engine/storage/DateTime.h"
#include "framework/save/FloatList.h"
#include "shopfloor/daylight/LightTimeData.h"
#include "ui/tutorial/TutorialData.h"

namespace foil
{

// Everything that a save holds. The live game is one of these too, CPlayerData::Data(). The members' names, types and
// order are the save format, and their initial values are a new game's.
struct CGameData
{
    // The lengths of a new game's lists, which leave room for more goods and cards.
    static constexpr int kKindListLength = 100;
    static constexpr int kLicenceListLength = 101;
    static constexpr int kCardListLength = 2100;
    static constexpr int kSortingListLength = 6;
    static constexpr int kFirstSortingMethod = 2;
    static constexpr int kHistoryDays = 30;

    // Bookkeeping.
    int m_SaveIndex = 0; // counts main saves
    int m_SaveCycle = 0; // counts the wraps of m_SaveIndex
    bool m_CanCloudLoad = true;
    DateTime m_LastLocalExitTime;
    std::string m_LastLoginAccountID;

    // The clock and today's play event. A pending one starts with the next day.
    std::optional<LightTimeData> m_LightTimeData; // absent until the first day has begun
    EGameEventFormat m_GameEventFormat = EGameEventFormat::Standard;
    EGameEventFormat m_PendingGameEventFormat = EGameEventFormat::None;
    ECardExpansionType m_GameEventExpansionType = ECardExpansionType::Brinzolt;
    ECardExpansionType m_PendingGameEventExpansionType = ECardExpansionType::Brinzolt;

    // The day report: today, the whole game, and the last days with the newest last.
    GameReportDataCollect m_GameReportDataCollect;
    GameReportDataCollect m_GameReportDataCollectPermanent;
    std::vector<GameReportDataCollect> m_GameReportDataCollectPastList;

    // The shop and the people in it. Their owners rebuild these lists before a save.
    std::vector<ShelfSaveData> m_ShelfSaveDataList;
    std::vector<WarehouseShelfSaveData> m_WarehouseShelfSaveDataList;
    std::vector<PackageBoxItemaveData> m_PackageBoxItemSaveDataList;
    std::vector<InteractableObjectSaveData> m_InteractableObjectSaveDataList;
    std::vector<CardShelfSaveData> m_CardShelfSaveDataList;
    std::vector<PlayTableSaveData> m_PlayTableSaveDataList;
    std::vector<AutoCleanserSaveData> m_AutoCleanserSaveDataList;
    std::vector<WorkbenchSaveData> m_WorkbenchSaveDataList;
    std::vector<CustomerSaveData> m_CustomerSaveDataList;
    std::vector<WorkerSaveData> m_WorkerSaveDataList;

    // Tutorial totals, bills and what the player holds.
    std::vector<TutorialData> m_TutorialDataList;
    std::vector<BillData> m_BillList;
    std::vector<CardData> m_HoldCardDataList;
    std::vector<EItemType> m_HoldItemTypeList;

    // The state of the day.
    bool m_IsShopOpen = false;
    bool m_IsShopOnceOpen = false; // opened today, so the clock runs
    bool m_IsWarehouseDoorClosed = false;
    bool m_IsItemPriceGenerated = false;
    bool m_IsCardPriceGenerated = false;

    // By EItemType.
    std::vector<int> m_CurrentTotalItemCountList;
    std::vector<float> m_SetItemPriceList; // 0 while not set
    std::vector<float> m_AverageItemCostList;
    std::vector<float> m_GeneratedCostPriceList;
    std::vector<float> m_GeneratedMarketPriceList;
    std::vector<float> m_ItemPricePercentChangeList;
    std::vector<FloatList> m_ItemPricePercentPastChangeList;

    // Entry fees by EGameEventFormat.
    std::vector<float> m_SetGameEventPriceList;
    std::vector<float> m_GeneratedGameEventPriceList;
    std::vector<float> m_GameEventPricePercentChangeList;

    // Only carried from save to save.
    std::vector<int> m_StockSoldList;
    std::vector<int> m_CollectionCardPackCountList;

    // The collection, by card save index: copies held, ever collected, the player's price and the market's.
    std::vector<int> m_CardCollectedList;
    std::vector<int> m_CardCollectedListDestiny;
    std::vector<int> m_CardCollectedListGhost;
    std::vector<int> m_CardCollectedListGhostBlack;
    std::vector<int> m_CardCollectedListMecha;
    std::vector<int> m_CardCollectedListFantasyRPG;
    std::vector<int> m_CardCollectedListWorkCats;
    std::vector<bool> m_IsCardCollectedList;
    std::vector<bool> m_IsCardCollectedListDestiny;
    std::vector<bool> m_IsCardCollectedListGhost;
    std::vector<bool> m_IsCardCollectedListGhostBlack;
    std::vector<bool> m_IsCardCollectedListMecha;
    std::vector<bool> m_IsCardCollectedListFantasyRPG;
    std::vector<bool> m_IsCardCollectedListWorkCats;
    std::vector<float> m_CardPriceSetList;
    std::vector<float> m_CardPriceSetListDestiny;
    std::vector<float> m_CardPriceSetListGhost;
    std::vector<float> m_CardPriceSetListGhostBlack;
    std::vector<float> m_CardPriceSetListMecha;
    std::vector<float> m_CardPriceSetListFantasyRPG;
    std::vector<float> m_CardPriceSetListWorkCats;
    std::vector<MarketPrice> m_GenCardMarketPriceList;
    std::vector<MarketPrice> m_GenCardMarketPriceListDestiny;
    std::vector<MarketPrice> m_GenCardMarketPriceListGhost;      // of the black cards
    std::vector<MarketPrice> m_GenCardMarketPriceListGhostBlack; // of the white cards
    std::vector<MarketPrice> m_GenCardMarketPriceListMecha;
    std::vector<MarketPrice> m_GenCardMarketPriceListFantasyRPG;
    std::vector<MarketPrice> m_GenCardMarketPriceListWorkCats;

    // Binder orders and unlocks.
    std::vector<int> m_CollectionSortingMethodIndexList; // by ECardExpansionType
    std::vector<int> m_ChampionCardCollectedList;
    std::vector<bool> m_IsItemLicenseUnlocked; // by row of the restock catalogue
    std::vector<bool> m_IsWorkerHired;         // by worker profile
    std::vector<bool> m_IsAchievementUnlocked;

    // Money and progress.
    std::string m_PlayerName;  // the shop's name
    float m_CoinAmount = 1000; // changed only by events, like fame and experience
    int m_FamePoint = 0;
    int m_TotalFameAdd = 0;
    bool m_IsWarehouseRoomUnlocked = false;
    int m_UnlockRoomCount = 0;
    int m_UnlockWarehouseRoomCount = 0;
    int m_CurrentDay = 0; // from 0; shown plus one
    int m_ShopExpPoint = 0;
    int m_ShopLevel = 0; // from 0; shown plus one
    int m_CloudSaveCountdown = 0;
    int m_TutorialIndex = 0;
    int m_TutorialSubgroupIndex = 0;
    bool m_HasFinishedTutorial = false;
    bool m_IsMainGame = true;
    float m_MusicVolumeDecrease = 0;
    float m_SoundVolumeDecrease = 0;

    // The workbench's filters.
    int m_WorkbenchMinimumCardLimit = 4;
    float m_WorkbenchPriceLimit = 0.5f;
    ERarity m_WorkbenchRarityLimit = ERarity::None;
    ECardExpansionType m_WorkbenchCardExpansionType = ECardExpansionType::Brinzolt;

    // Diagnostics.
    std::string m_DebugString;
    std::string m_DebugString2;
    int m_DebugDataCount = 0;

    // A new game, with every list at its full length and nothing placed in the shop.
    static CGameData NewGame();

    // Writes the live game into a slot and then into a backup file. Throws StorageError.
    static void SaveGameData(int slot);
    // Repairs a record that was read, makes it the live game and starts rebuilding the shop. One that is beyond repair
    // is logged and leaves the loading error set, so that nothing is saved over its files.
    static void PropagateLoadData(CGameData gameData);

    FOIL_RECORD(CGameData, m_SaveIndex, m_SaveCycle, m_CanCloudLoad, m_LastLocalExitTime, m_LastLoginAccountID,
                m_LightTimeData, m_GameEventFormat, m_PendingGameEventFormat, m_GameEventExpansionType,
                m_PendingGameEventExpansionType, m_GameReportDataCollect, m_GameReportDataCollectPermanent,
                m_GameReportDataCollectPastList, m_ShelfSaveDataList, m_WarehouseShelfSaveDataList,
                m_PackageBoxItemSaveDataList, m_InteractableObjectSaveDataList, m_CardShelfSaveDataList,
                m_PlayTableSaveDataList, m_AutoCleanserSaveDataList, m_WorkbenchSaveDataList, m_CustomerSaveDataList,
                m_WorkerSaveDataList, m_TutorialDataList, m_BillList, m_HoldCardDataList, m_HoldItemTypeList,
                m_IsShopOpen, m_IsShopOnceOpen, m_IsWarehouseDoorClosed, m_IsItemPriceGenerated, m_IsCardPriceGenerated,
                m_CurrentTotalItemCountList, m_SetItemPriceList, m_AverageItemCostList, m_GeneratedCostPriceList,
                m_GeneratedMarketPriceList, m_ItemPricePercentChangeList, m_ItemPricePercentPastChangeList,
                m_SetGameEventPriceList, m_GeneratedGameEventPriceList, m_GameEventPricePercentChangeList,
                m_StockSoldList, m_CollectionCardPackCountList, m_CardCollectedList, m_CardCollectedListDestiny,
                m_CardCollectedListGhost, m_CardCollectedListGhostBlack, m_CardCollectedListMecha,
                m_CardCollectedListFantasyRPG, m_CardCollectedListWorkCats, m_IsCardCollectedList,
                m_IsCardCollectedListDestiny, m_IsCardCollectedListGhost, m_IsCardCollectedListGhostBlack,
                m_IsCardCollectedListMecha, m_IsCardCollectedListFantasyRPG, m_IsCardCollectedListWorkCats,
                m_CardPriceSetList, m_CardPriceSetListDestiny, m_CardPriceSetListGhost, m_CardPriceSetListGhostBlack,
                m_CardPriceSetListMecha, m_CardPriceSetListFantasyRPG, m_CardPriceSetListWorkCats,
                m_GenCardMarketPriceList, m_GenCardMarketPriceListDestiny, m_GenCardMarketPriceListGhost,
                m_GenCardMarketPriceListGhostBlack, m_GenCardMarketPriceListMecha, m_GenCardMarketPriceListFantasyRPG,
                m_GenCardMarketPriceListWorkCats, m_CollectionSortingMethodIndexList, m_ChampionCardCollectedList,
                m_IsItemLicenseUnlocked, m_IsWorkerHired, m_IsAchievementUnlocked, m_PlayerName, m_CoinAmount,
                m_FamePoint, m_TotalFameAdd, m_IsWarehouseRoomUnlocked, m_UnlockRoomCount, m_UnlockWarehouseRoomCount,
                m_CurrentDay, m_ShopExpPoint, m_ShopLevel, m_CloudSaveCountdown, m_TutorialIndex,
                m_TutorialSubgroupIndex, m_HasFinishedTutorial, m_IsMainGame, m_MusicVolumeDecrease,
                m_SoundVolumeDecrease, m_WorkbenchMinimumCardLimit, m_WorkbenchPriceLimit, m_WorkbenchRarityLimit,
                m_WorkbenchCardExpansionType, m_DebugString, m_DebugString2, m_DebugDataCount);
};

} // namespace foil
