/*
 * Tracks what the shop's goods cost, how many it owns, what the player asks for them and how the
 * market moves. Cost and market price are each a generated base shifted by one shared percentage
 * per item, so they rise and fall together. The average cost is checked against the market
 * whenever it is read. Buying goes through UpdateAverageItemCost, which must see the old count
 * before it adds the new units. The two helpers at the end also serve the card market.
 */
#include "framework/state/CPlayerData.h"

#include "framework/events/CEventManager.h"

namespace foil
{

namespace
{

constexpr float kDeepestFall = -80; // percent
constexpr float kHighestRise = 200;
constexpr float kMostCostOverMarket = 5;

template <class T>
T ValueOrZero(const std::vector<T>& byKind, EItemType itemType)
{
    // None is answered before its number can be used as an index; another type outside the list
    // throws.
    return itemType == EItemType::None ? 0 : byKind.at(ToInt(itemType));
}

float AtTodaysMove(const std::vector<float>& basePrices, EItemType itemType)
{
    const float base = ValueOrZero(basePrices, itemType);
    const float percent = ValueOrZero(CPlayerData::Data().m_ItemPricePercentChangeList, itemType);
    // A base of 10 at +25 percent gives 12.5.
    return RoundToCents(base + base * percent / 100);
}

// An average that makes no sense, NaN included, gives way to today's cost.
float PlausibleCost(EItemType itemType, float average)
{
    // NaN fails both comparisons and so counts as implausible. With a market price of 10, averages
    // from 0 to 50 pass and 60 is replaced.
    const bool isPlausible = average >= 0 && average <= kMostCostOverMarket * CPlayerData::GetItemMarketPrice(itemType);
    return isPlausible ? average : CPlayerData::GetItemCost(itemType);
}

} // namespace

int CPlayerData::GetCurrentTotalItemCount(EItemType itemType)
{
    if (itemType == EItemType::None)
        return 0;
    int& count = Data().m_CurrentTotalItemCountList.at(ToInt(itemType));
    // Reading also repairs: a negative count is set to 0 in the live state itself.
    count = std::max(count, 0);
    return count;
}

void CPlayerData::AddCurrentTotalItemCount(EItemType itemType, int amount)
{
    int& count = Data().m_CurrentTotalItemCountList.at(ToInt(itemType));
    // Added in double so that two large ints cannot overflow. Taking 5 from 3 leaves 0.
    count = std::max(TruncateToInt(static_cast<double>(count) + amount), 0);
}

float CPlayerData::GetAverageItemCost(EItemType itemType)
{
    // A rejected average is replaced in the answer only; the stored value stays.
    return PlausibleCost(itemType, ValueOrZero(Data().m_AverageItemCostList, itemType));
}

void CPlayerData::SetAverageItemCost(EItemType itemType, float cost)
{
    if (itemType != EItemType::None)
        Data().m_AverageItemCostList.at(ToInt(itemType)) = cost;
}

// Weighs old and new units by number: 10 owned at 2 and 5 added at 3.5 give (17.5 + 20) / 15 =
// 2.5.
void CPlayerData::UpdateAverageItemCost(EItemType itemType, int addItemCount, float unitCost)
{
    if (itemType == EItemType::None)
        return;
    const auto owned = static_cast<float>(GetCurrentTotalItemCount(itemType));
    const auto added = static_cast<float>(addItemCount);
    const float average = (added * unitCost + GetAverageItemCost(itemType) * owned) / (owned + added);
    // With nothing owned and nothing added, 0 / 0 is NaN, and today's cost is stored instead.
    SetAverageItemCost(itemType, PlausibleCost(itemType, average));
    // Comes last, because the average above needs the count from before the purchase.
    AddCurrentTotalItemCount(itemType, addItemCount);
}

float CPlayerData::GetItemPrice(EItemType itemType, bool preventZero)
{
    const float price = ValueOrZero(Data().m_SetItemPriceList, itemType);
    if (price > 0 || !preventZero)
        return price;
    const float cost = GetAverageItemCost(itemType);
    // An average of 0 passes as plausible, so it is tested here before the market price steps in.
    return cost > 0 ? cost : GetItemMarketPrice(itemType);
}

void CPlayerData::SetItemPrice(EItemType itemType, float price)
{
    Data().m_SetItemPriceList.at(ToInt(itemType)) = price;
    CEventManager::QueueEvent(CEventPlayer_ItemPriceChanged{itemType, price});
}

float CPlayerData::GetItemCost(EItemType itemType)
{
    return AtTodaysMove(Data().m_GeneratedCostPriceList, itemType);
}

float CPlayerData::GetItemMarketPrice(EItemType itemType)
{
    return AtTodaysMove(Data().m_GeneratedMarketPriceList, itemType);
}

float CPlayerData::GetItemMarketPriceCustomPercent(EItemType itemType, float percent)
{
    const float base = ValueOrZero(Data().m_GeneratedMarketPriceList, itemType);
    // Uses the given percentage in place of today's move, without limits: a base of 20 at 50 gives
    // 30.
    return RoundToCents(base + percent / 100 * base);
}

void CPlayerData::AddItemPricePercentChange(EItemType itemType, float percentChange)
{
    MoveMarket(Data().m_ItemPricePercentChangeList.at(ToInt(itemType)), percentChange);
}

void CPlayerData::UpdateItemPricePercentChange()
{
    CGameData& game = Data();
    // Both lists run in parallel, so the history list needs an entry for every item or at()
    // throws.
    for (int i = 0; i < Count(game.m_ItemPricePercentChangeList); ++i)
        AddToHistory(game.m_ItemPricePercentPastChangeList.at(i).floatDataList, game.m_ItemPricePercentChangeList[i]);
}

void CPlayerData::MoveMarket(float& percent, float percentChange)
{
    // What exceeds a limit is lost: 190 + 30 stops at 200, and a later -10 gives 190.
    percent = Clamp(percent + percentChange, kDeepestFall, kHighestRise);
}

void CPlayerData::AddToHistory(std::vector<float>& history, float percent)
{
    history.push_back(percent);
    // One entry is added per call, so dropping the oldest one at the front is enough to hold the
    // length.
    if (Count(history) > CGameData::kHistoryDays)
        history.erase(history.begin());
}

} // namespace foil
