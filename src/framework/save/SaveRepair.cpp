/*
 * Makes a loaded record fit to become the live game. Kinds it cannot accept are looked for first
 * and end the repair with a FormatError, before anything has been changed. After that the lists
 * are brought to full length, single values are put back in range, histories are trimmed, and
 * unknown cards and held items are removed. The live game is only read, as the source for lists
 * and a clock that the record lacks.
 */
#include "framework/save/SaveRepair.h"

#include "engine/storage/StoredType.h"
#include "framework/save/CardLists.h"
#include "framework/state/CPlayerData.h"

namespace foil
{

namespace
{

constexpr int kShopRoomCount = 20;
constexpr int kWarehouseRoomCount = 8;

// An empty list gives way to the live one, and a short one is filled up.
template <class T>
void Complete(CGameData& loaded, const CGameData& live, std::vector<T> CGameData::*which, int length, T filler = {})
{
    std::vector<T>& list = loaded.*which;
    if (list.empty())
        list = live.*which;
    // Applies to a list just taken from the live game too. With 60 entries and a length of 100, 40
    // fillers are added; a longer list keeps its extra entries.
    if (Count(list) < length)
        list.resize(length, filler);
}

template <class T>
void KeepLastDays(std::vector<T>& days)
{
    // The newest day is last, so the front goes: of 35 days the first 5 are erased. Without the
    // check, a shorter list would give an iterator before its beginning.
    if (Count(days) > CGameData::kHistoryDays)
        days.erase(days.begin(), days.end() - CGameData::kHistoryDays);
}

void RepairKindLists(CGameData& loaded, const CGameData& live)
{
    const auto complete = [&](auto... which) { (Complete(loaded, live, which, CGameData::kKindListLength), ...); };
    complete(&CGameData::m_CurrentTotalItemCountList, &CGameData::m_SetItemPriceList, &CGameData::m_AverageItemCostList,
             &CGameData::m_GeneratedCostPriceList, &CGameData::m_GeneratedMarketPriceList,
             &CGameData::m_ItemPricePercentChangeList, &CGameData::m_SetGameEventPriceList,
             &CGameData::m_GeneratedGameEventPriceList, &CGameData::m_GameEventPricePercentChangeList,
             &CGameData::m_StockSoldList, &CGameData::m_CollectionCardPackCountList, &CGameData::m_IsWorkerHired,
             &CGameData::m_IsAchievementUnlocked);

    Complete(loaded, live, &CGameData::m_IsItemLicenseUnlocked, CGameData::kLicenceListLength);
    // Must follow the call above, which settles the length used here: if the change list has 120
    // entries, the history list gets at least 120 as well.
    Complete(loaded, live, &CGameData::m_ItemPricePercentPastChangeList, Count(loaded.m_ItemPricePercentChangeList));
}

void RepairCardLists(CGameData& loaded, const CGameData& live)
{
    // Read once before the loop, because the first pass fills this very list and would make the
    // answer true for the sets after it.
    const bool hasCardPrices = !loaded.m_CardPriceSetList.empty();
    for (const CardLists& set : kCardLists)
    {
        // Emptying both lists makes Complete take them from the live game, so set prices and
        // market prices are replaced together.
        if (!hasCardPrices)
        {
            (loaded.*set.prices).clear();
            (loaded.*set.market).clear();
        }
        Complete(loaded, live, set.counts, CPlayerData::GetCardCollectionDataCount());
        Complete(loaded, live, set.collected, CPlayerData::GetCardCollectionDataCount());
        // Prices and market values are sized by the counts list, which has to be completed first
        // and may be longer than the card count.
        Complete(loaded, live, set.prices, Count(loaded.*set.counts));
        Complete(loaded, live, set.market, Count(loaded.*set.counts));
    }
    // Length 0 means no filling up: an empty list takes the live one and any other stays as it is.
    Complete(loaded, live, &CGameData::m_ChampionCardCollectedList, 0);
    Complete(loaded, live, &CGameData::m_CollectionSortingMethodIndexList, CGameData::kSortingListLength,
             CGameData::kFirstSortingMethod);
}

void RepairChoices(CGameData& loaded)
{
    // A value out of range goes back to a new game's value, not to the nearest bound: a minimum
    // card limit of -3 becomes 4, not 0.
    const auto keepWithin = [&loaded](auto which, auto lowest, auto highest) {
        if (loaded.*which < lowest || loaded.*which > highest)
            loaded.*which = CGameData().*which;
    };
    keepWithin(&CGameData::m_GameEventFormat, EGameEventFormat::None, EGameEventFormat::Foil);
    keepWithin(&CGameData::m_PendingGameEventFormat, EGameEventFormat::None, EGameEventFormat::Foil);
    for (const auto expansion : {&CGameData::m_GameEventExpansionType, &CGameData::m_PendingGameEventExpansionType,
                                 &CGameData::m_WorkbenchCardExpansionType})
        keepWithin(expansion, ECardExpansionType::Brinzolt, ECardExpansionType::Snacks);
    keepWithin(&CGameData::m_WorkbenchRarityLimit, ERarity::None, ERarity::SuperLegend);
    keepWithin(&CGameData::m_WorkbenchMinimumCardLimit, 0, std::numeric_limits<int>::max());

    // Only the last days are archived, and only their prices are remembered.
    KeepLastDays(loaded.m_GameReportDataCollectPastList);
    for (FloatList& history : loaded.m_ItemPricePercentPastChangeList)
        KeepLastDays(history.floatDataList);
    // Runs after RepairCardLists, so market histories taken from the live game are trimmed as
    // well.
    for (const CardLists& set : kCardLists)
        for (MarketPrice& price : loaded.*set.market)
            KeepLastDays(price.pastPricePercentChangeList);

    // Room counts do go to the nearest bound: 25 shop rooms become 20, and -1 becomes 0.
    loaded.m_UnlockRoomCount = Clamp(loaded.m_UnlockRoomCount, 0, kShopRoomCount);
    loaded.m_UnlockWarehouseRoomCount = Clamp(loaded.m_UnlockWarehouseRoomCount, 0, kWarehouseRoomCount);
}

void DropUnknownCardsAndHeldItems(CGameData& loaded)
{
    // Held entries are erased and the lists close up. A card on a shelf is only reset, so its
    // place stays, empty, and the cards after it keep their positions.
    std::erase_if(loaded.m_HoldItemTypeList, [](EItemType itemType) { return !IsItemKind(itemType); });
    std::erase_if(loaded.m_HoldCardDataList, [](const CardData& card) { return !card.IsValid(); });
    for (CardShelfSaveData& shelf : loaded.m_CardShelfSaveDataList)
        for (std::optional<CardData>& card : shelf.cardDataList)
            if (card && !card->IsValid())
                card.reset();
}

// The caller works out the test, and the value is passed along only to be named in the error.
template <class E>
void Require(bool isKnown, E value)
{
    if (!isKnown)
        throw FormatError(fmt::format("the save holds the {} {}", TypeName(typeid(E)), value));
}

// Unlike furniture, stock may be None.
void RequireStockOrNone(EItemType itemType)
{
    Require(itemType == EItemType::None || IsItemKind(itemType), itemType);
}

template <class Piece>
void RequireFurniture(const std::vector<Piece>& pieces)
{
    // Both bounds are exclusive, so None and MAX are refused along with anything outside them.
    for (const Piece& piece : pieces)
        Require(piece.objectType > EObjectType::None && piece.objectType < EObjectType::MAX, piece.objectType);
}

// One unknown kind here refuses the whole record, where an invalid card or held item is merely
// dropped later. It only reads, so a refused record is unchanged.
void RequireKnownKinds(const CGameData& loaded)
{
    RequireFurniture(loaded.m_ShelfSaveDataList);
    RequireFurniture(loaded.m_WarehouseShelfSaveDataList);
    RequireFurniture(loaded.m_InteractableObjectSaveDataList);
    RequireFurniture(loaded.m_CardShelfSaveDataList);
    RequireFurniture(loaded.m_PlayTableSaveDataList);
    RequireFurniture(loaded.m_AutoCleanserSaveDataList);
    RequireFurniture(loaded.m_WorkbenchSaveDataList);

    for (const ShelfSaveData& shelf : loaded.m_ShelfSaveDataList)
        for (const ItemTypeAmount& stock : shelf.itemTypeAmountList)
            RequireStockOrNone(stock.itemType);
    for (const WarehouseShelfSaveData& rack : loaded.m_WarehouseShelfSaveDataList)
        std::ranges::for_each(rack.compartmentItemType, RequireStockOrNone);
    for (const PackageBoxItemaveData& box : loaded.m_PackageBoxItemSaveDataList)
        RequireStockOrNone(box.itemTypeAmount.itemType);
    for (const BillData& bill : loaded.m_BillList)
        Require(IsDeclared(bill.billType), bill.billType);
    for (const TutorialData& task : loaded.m_TutorialDataList)
        Require(IsDeclared(task.tutorialTaskCondition), task.tutorialTaskCondition);
}

} // namespace

void RepairLoadedGame(CGameData& loaded, const CGameData& live)
{
    // Has to stay first: the later steps change the record and do not check these kinds.
    RequireKnownKinds(loaded);
    RepairKindLists(loaded, live);
    RepairCardLists(loaded, live);
    RepairChoices(loaded);
    DropUnknownCardsAndHeldItems(loaded);
    // The clock can still be absent afterwards, if the live game has none either.
    if (!loaded.m_LightTimeData)
        loaded.m_LightTimeData = live.m_LightTimeData;
}

} // namespace foil
