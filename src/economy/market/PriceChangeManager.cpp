/*
 * Moves prices by adding points to the percentages that CPlayerData holds for goods and cards; the
 * generated base prices are not touched here. Each day start after the first runs the play event's
 * rise and fall, then the crash, then the two history updates. The helpers in the unnamed
 * namespace decide which cards a kind of change covers and how large a drift is. Entry fees are
 * separate: Init fills them once the game data has loaded, and the static fee methods read and
 * write them by format.
 */
#include "economy/market/PriceChangeManager.h"

#include "economy/market/CardSlots.h"
#include "engine/core/Random.h"
#include "framework/events/CEventManager.h"
#include "framework/state/CPlayerData.h"
#include "framework/tables/InventoryBase.h"

namespace foil
{

namespace
{

using enum EPriceChangeType;

constexpr int kDriftPercent = 40;
// With the default range of 0.2 to 5 points, a drift is at most 5 / 2.5 = 2 points.
constexpr float kDriftDivisor = 2.5f;
constexpr float kCrashThreshold = 25;
constexpr float kCrashDivisor = 2.1f;

const std::vector<ItemData>& ItemRows()
{
    return DataTables::Get().m_StockItemData_SO.m_ItemDataList;
}

EPriceChangeType PickBetween(EPriceChangeType first, EPriceChangeType last)
{
    // The + 1 lets the last kind be drawn too. Both ends must belong to one unbroken run of the
    // enumeration, since any value between them may come out.
    return static_cast<EPriceChangeType>(Random::Int(ToInt(first), ToInt(last) + 1));
}

// A small step either way, on some days.
float DrawDrift(float move)
{
    // One roll settles both whether and which way: 0 to 39 moves the price, even up and odd down.
    // For a move of 5, a roll of 12 gives 2, 13 gives -2 and 40 gives 0.
    const int roll = Random::Int(0, 100);
    if (roll >= kDriftPercent)
        return 0;
    return (roll % 2 == 0 ? move : -move) / kDriftDivisor;
}

// Each run of kinds is in the order of the enumeration it selects by.
bool Selects(EPriceChangeType kind, const CardSlot& slot)
{
    // The kind's distance from the first of its run is compared with the card's own value, so
    // reordering either enumeration changes which cards move.
    if (kind >= CommonPackCard && kind <= LegendPackCard)
        return ToInt(slot.creature.Rarity) == ToInt(kind) - ToInt(CommonPackCard);
    if (kind >= FireElement && kind <= WindElement)
        return ToInt(slot.creature.ElementIndex) == ToInt(kind) - ToInt(FireElement);
    // Borders are matched by position, which is counted from FirstEdition's place in
    // ECardBorderType and so needs that offset added.
    if (kind >= FirstEdition && kind <= FullArtBorder)
        return slot.borderPosition == ToInt(ECardBorderType::FirstEdition) + ToInt(kind) - ToInt(FirstEdition);
    // Whatever is outside the three runs ends here. Foil and NonFoil split the cards between them;
    // a kind such as None equals neither and selects no card.
    return kind == (slot.isFoil ? Foil : NonFoil);
}

void MoveCard(const CardSlot& slot, float points)
{
    CPlayerData::AddCardPricePercentChange(slot.index, slot.expansion, slot.isDestiny, points);
}

} // namespace

void PriceChangeManager::OnEnable()
{
    CEventManager::AddListener<CEventPlayer_GameDataFinishLoaded>(*this, &PriceChangeManager::Init);
    CEventManager::AddListener<CEventPlayer_OnDayStarted>(*this, &PriceChangeManager::OnDayStarted);
}

void PriceChangeManager::OnDisable()
{
    CEventManager::RemoveListeners(*this);
}

void PriceChangeManager::Init()
{
    CGameData& game = CPlayerData::Data();
    // The first entry doubles as the mark that fees exist. A game that already has them keeps both
    // its market fees and the prices the player has set.
    if (game.m_GeneratedGameEventPriceList[0] != 0)
        return;
    for (const GameEventData& row : DataTables::Get().m_StockItemData_SO.m_GameEventDataList)
    {
        game.m_GeneratedGameEventPriceList[ToInt(row.format)] = row.baseFee;
        game.m_GameEventPricePercentChangeList[ToInt(row.format)] = 0;
        // Must follow the two writes above, because the market fee is computed from them. The
        // player's own fee thus starts out equal to the market's.
        SetGameEventPrice(row.format, GetGameEventMarketPrice(row.format));
    }
}

void PriceChangeManager::OnDayStarted()
{
    // The first day's prices are the ones just drawn, and are in the histories already.
    if (CPlayerData::Data().m_CurrentDay == 0)
        return;
    // The crash reads the percentages that the event step has just changed, so it has to come
    // second. The history updates wait until both are done.
    EvaluatePriceChange();
    EvaluatePriceCrash();
    CPlayerData::UpdateItemPricePercentChange();
    CPlayerData::UpdatePastCardPricePercentChange();
}

EPriceChangeType PriceChangeManager::GetRandomPriceChangeType(EPriceChangeType priceChangeType)
{
    constexpr std::array kEffects = {RandomRarityPackCard, RandomElement, RandomBorder};
    switch (priceChangeType)
    {
    case NoneCommonPackCard:
        return PickBetween(RarePackCard, LegendPackCard);
    case RandomRarityPackCard:
        return PickBetween(CommonPackCard, LegendPackCard);
    case RandomElement:
        return PickBetween(FireElement, WindElement);
    case RandomBorder:
        return PickBetween(FirstEdition, FullArtBorder);
    case RandomEffect:
        // Picks one of the three random families and resolves it with a second call. The recursion
        // stops there because RandomEffect is not in kEffects.
        return GetRandomPriceChangeType(Random::Pick(kEffects));
    default:
        return priceChangeType;
    }
}

void PriceChangeManager::EvaluatePriceChange() const
{
    const CGameData& game = CPlayerData::Data();
    const GameEventData& event = InventoryBase::GetGameEventData(game.m_GameEventFormat);
    const EPriceChangeType rising = GetRandomPriceChangeType(event.positivePriceChangeType);
    const EPriceChangeType falling = GetRandomPriceChangeType(event.negativePriceChangeType);
    // Compared only after the random kinds are settled, so two different random kinds can still
    // meet on the same result. The whole step is then dropped, drift included, and only the crash
    // can move prices that day.
    if (rising == falling)
        return;

    // The row number is used as the EItemType, so the table must be in the order of that
    // enumeration.
    for (int index = 0; index < Count(ItemRows()); ++index)
    {
        const auto kind = static_cast<EItemType>(index);
        const std::vector<EPriceChangeType>& affectedBy = ItemRows()[index].affectedPriceChangeType;
        const float move = Random::Float(m_PriceChangeMin, m_PriceChangeMax);
        // Goods affected by both kinds only rise, as the fall is tested second. The drift reuses
        // the same draw: a move of 4 on a rising item adds 4, then 1.6, -1.6 or nothing.
        if (std::ranges::count(affectedBy, rising) > 0)
            CPlayerData::AddItemPricePercentChange(kind, move);
        else if (std::ranges::count(affectedBy, falling) > 0)
            CPlayerData::AddItemPricePercentChange(kind, -move);
        CPlayerData::AddItemPricePercentChange(kind, DrawDrift(move));
    }

    std::vector expansions{game.m_GameEventExpansionType};
    // A Brinzolt event also moves Destiny and Ghost cards. Cards of an expansion outside the list
    // get no drift from this step either.
    if (expansions[0] == ECardExpansionType::Brinzolt)
        expansions = {ECardExpansionType::Brinzolt, ECardExpansionType::Destiny, ECardExpansionType::Ghost};
    for (const ECardExpansionType expansion : expansions)
    {
        // Both calls walk all the slots of the expansion, so a card gets two separate drift draws
        // a day whether or not it is selected.
        UpdateCardMarketPrice(expansion, rising, true);
        UpdateCardMarketPrice(expansion, falling, false);
    }
}

void PriceChangeManager::UpdateCardMarketPrice(ECardExpansionType expansion, EPriceChangeType priceChangeType,
                                               bool isIncrease) const
{
    for (const CardSlot& slot : CardSlotsOf(expansion))
    {
        float move = Random::Float(m_PriceChangeMin, m_PriceChangeMax);
        if (Selects(priceChangeType, slot))
        {
            move = isIncrease ? move : -move;
            MoveCard(slot, move);
        }
        MoveCard(slot, DrawDrift(move)); // a fallen card's drift follows the fall's sign
    }
}

void PriceChangeManager::EvaluatePriceCrash() const
{
    for (int index = 0; index < Count(ItemRows()); ++index)
        CPlayerData::AddItemPricePercentChange(static_cast<EItemType>(index),
                                               DrawCrash(CPlayerData::Data().m_ItemPricePercentChangeList[index]));
    for (const ECardExpansionType expansion : kTradedExpansions)
        for (const CardSlot& slot : CardSlotsOf(expansion))
            MoveCard(slot, DrawCrash(CPlayerData::GetCardPricePercentChange(slot.index, expansion, slot.isDestiny)));
}

// The further a price has strayed, the likelier it comes back, by up to about half the way.
float PriceChangeManager::DrawCrash(float percent) const
{
    // Moves of up to 25 percent are left alone. Beyond that the size is itself the chance in a
    // hundred: at 40 percent, rolls 0 to 39 let the crash through and 40 to 99 stop it. From 100
    // percent on it goes through every time.
    if (std::abs(percent) <= kCrashThreshold || std::abs(percent) <= static_cast<float>(Random::Int(0, 100)))
        return 0;
    return Random::Float(m_PriceCrashMin, -percent / kCrashDivisor);
}

float PriceChangeManager::GetGameEventPrice(EGameEventFormat format)
{
    // None has no entry to look up, so it is answered before the list is indexed; the setter
    // ignores it for the same reason.
    return format == EGameEventFormat::None ? 0 : CPlayerData::Data().m_SetGameEventPriceList.at(ToInt(format));
}

void PriceChangeManager::SetGameEventPrice(EGameEventFormat format, float price)
{
    if (format != EGameEventFormat::None)
        CPlayerData::Data().m_SetGameEventPriceList.at(ToInt(format)) = price;
}

float PriceChangeManager::GetGameEventMarketPrice(EGameEventFormat format)
{
    if (format == EGameEventFormat::None)
        return 0;
    const float fee = CPlayerData::Data().m_GeneratedGameEventPriceList.at(ToInt(format));
    // Rounds to whole units, not to cents: a fee of 20 at 12 percent comes to 22.4 and is shown as
    // 22.
    return Round(fee + fee * CPlayerData::Data().m_GameEventPricePercentChangeList.at(ToInt(format)) / 100);
}

} // namespace foil
