/*
 * Keeps the card collection inside the live game state: counts, collected flags, player prices and
 * market values, plus the names and fame derived from a card. A card is first turned into a save
 * index, then FindList picks the expansion's vector through a table of member pointers, and Slot
 * points at the single entry. Reads and writes by card or by index meet in that path, so the index
 * arithmetic must stay the same in both directions. An expansion without lists yields a null
 * pointer, which the callers turn into 0, an empty list or no action.
 */
#include "framework/state/CPlayerData.h"

#include "engine/text/Localization.h"
#include "framework/events/CEventManager.h"
#include "framework/save/CardLists.h"
#include "framework/tables/InventoryBase.h"

namespace foil
{

namespace
{

constexpr int kBorderCount = ToInt(ECardBorderType::FullArt) + 1;

// One of the four lists of a set of cards, or nothing for an expansion without lists.
template <class T>
std::vector<T>* FindList(std::vector<T> CGameData::*CardLists::*which, ECardExpansionType expansion, bool isDestiny)
{
    // Only Ghost has a second set, so isDestiny is dropped for other expansions; a stray true
    // there still finds the normal lists.
    const bool isDimension = isDestiny && expansion == ECardExpansionType::Ghost;
    for (const CardLists& set : kCardLists)
        if (set.expansion == expansion && set.isDimension == isDimension)
            return &(CPlayerData::Data().*(set.*which));
    return nullptr;
}

// A card's place in the lists.
struct Slot
{
    int index;
    ECardExpansionType expansion;
    bool isDestiny;

    // Points straight into the live vector, so the pointer must be used before that vector is
    // resized or replaced. An index beyond the list throws from at(), while an expansion without
    // lists gives null. It cannot serve the collected flags, because std::vector<bool> packs its
    // bits and has no bool to point at.
    template <class T>
    T* In(std::vector<T> CGameData::*CardLists::*which) const
    {
        std::vector<T>* list = FindList(which, expansion, isDestiny);
        return list ? &list->at(index) : nullptr;
    }
};

Slot SlotOf(const CardData& card)
{
    return {CPlayerData::GetCardSaveIndex(card), card.expansionType, card.isDestiny};
}

// For callers that cannot go on without the creature's data: a missing entry ends in an exception
// instead of a null pointer.
const MonsterData& CreatureOf(const CardData& card)
{
    const MonsterData* creature = InventoryBase::GetMonsterData(card.monsterType);
    if (!creature)
        throw std::out_of_range(fmt::format("the card table has no creature {}", card.monsterType));
    return *creature;
}

int Scaled(int fame, float factor)
{
    return RoundToInt(static_cast<float>(fame) * factor);
}

// Indexed by the border's number. A border outside the table earns the same 1 as the first entry.
int FameOfBorder(ECardBorderType border)
{
    constexpr int kByBorder[] = {1, 5, 10, 20, 50, 200};
    return kByBorder[IsIndexOf(kByBorder, ToInt(border)) ? ToInt(border) : 0];
}

int FameOfRarity(ERarity rarity)
{
    constexpr int kByRarity[] = {0, 5, 15, 40};
    return IsIndexOf(kByRarity, ToInt(rarity)) ? kByRarity[ToInt(rarity)] : 0;
}

// The factor applies before the bonus, and the product is rounded first. With the third rule, 10
// becomes 10 * 2 + 18 = 38. An expansion outside the table takes the first rule, which changes
// nothing.
int FameInExpansion(int fame, ECardExpansionType expansion)
{
    struct Rule
    {
        float factor;
        int bonus;
    };
    constexpr Rule kByExpansion[] = {{1, 0}, {1.25f, 9}, {2, 18}, {1.4f, 13}, {1.1f, 13}, {1.02f, 1}};
    const Rule rule = kByExpansion[IsIndexOf(kByExpansion, ToInt(expansion)) ? ToInt(expansion) : 0];
    return Scaled(fame, rule.factor) + rule.bonus;
}

} // namespace

// The result is position * block size + foil offset + border. With six borders, a foil card with
// border 3 whose creature is at position 2 gets 2 * 12 + 6 + 3 = 33. Saved lists are addressed by
// this number, so reordering the shown list or the borders would attach old entries to other
// cards.
int CPlayerData::GetCardSaveIndex(const CardData& cardData)
{
    const ECardExpansionType expansion = cardData.expansionType;
    const std::vector<EMonsterType>& shown = InventoryBase::GetShownMonsterList(expansion);
    const auto found = std::ranges::find(shown, cardData.monsterType);
    // A creature that is not in the shown list is given position 0.
    const int position = found == shown.end() ? 0 : static_cast<int>(found - shown.begin());
    const int foilOffset = cardData.isFoil ? GetCardAmountPerMonsterType(expansion, false) : 0;
    // Ghost blocks hold just two places, so a Ghost card's borderType has to be 0 here; a higher
    // one would reach past its half of the block.
    return position * GetCardAmountPerMonsterType(expansion) + foilOffset + ToInt(cardData.borderType);
}

// The reverse of GetCardSaveIndex. With six borders, 33 gives creature 33 / 12 = 2, border 33 % 6
// = 3, and foil because 33 % 12 = 9 is at least 6. For Ghost the border comes out as 0, the stored
// value, not the one shown.
CardData CPlayerData::GetCardData(int index, ECardExpansionType expansion, bool isDestiny)
{
    const int borders = GetCardAmountPerMonsterType(expansion, false);
    return {.expansionType = expansion,
            .monsterType = GetMonsterTypeFromCardSaveIndex(index, expansion),
            .borderType = static_cast<ECardBorderType>(index % borders),
            .isFoil = index % GetCardAmountPerMonsterType(expansion) >= borders,
            .isDestiny = isDestiny};
}

EMonsterType CPlayerData::GetMonsterTypeFromCardSaveIndex(int index, ECardExpansionType expansion)
{
    // Integer division drops the border and foil part of the index. An index past the last
    // creature's block throws.
    return InventoryBase::GetShownMonsterList(expansion).at(index / GetCardAmountPerMonsterType(expansion));
}

ECardBorderType CPlayerData::GetCardBorderType(int index, ECardExpansionType expansion)
{
    // The index of a Ghost card carries no border, so the one it is shown with is fixed here.
    if (expansion == ECardExpansionType::Ghost)
        return ECardBorderType::FullArt;
    // No foil check is needed, since the foil half starts a whole number of borders later.
    return static_cast<ECardBorderType>(index % kBorderCount);
}

int CPlayerData::GetCardAmountPerMonsterType(ECardExpansionType expansion, bool includeFoilCount)
{
    const int borders = expansion == ECardExpansionType::Ghost ? 1 : kBorderCount;
    return includeFoilCount ? borders * 2 : borders;
}

int CPlayerData::GetCardAmount(const CardData& cardData)
{
    return GetCardAmountByIndex(GetCardSaveIndex(cardData), cardData.expansionType, cardData.isDestiny);
}

int CPlayerData::GetCardAmountByIndex(int index, ECardExpansionType expansion, bool isDestiny)
{
    const int* count = Slot{index, expansion, isDestiny}.In(&CardLists::counts);
    return count ? *count : 0;
}

bool CPlayerData::IsCardUnlocked(ECardExpansionType expansion, int index, bool isDestiny)
{
    // Goes by the copies held now, not by the collected flag, so a card whose last copy is gone
    // counts as locked again.
    return HasEnoughCardAmount(expansion, index, 1, isDestiny);
}

bool CPlayerData::HasEnoughCardAmount(ECardExpansionType expansion, int index, int amount, bool isDestiny)
{
    const int* count = Slot{index, expansion, isDestiny}.In(&CardLists::counts);
    // Without lists the answer is false even for an amount of 0, unlike a comparison with
    // GetCardAmount.
    return count && *count >= amount;
}

// Adds copies and marks the card as collected. The mark stays when SetCard or ReduceCard later
// brings the count down, so it records that the card was once added.
void CPlayerData::AddCard(const CardData& cardData, int addAmount)
{
    const Slot slot = SlotOf(cardData);
    int* count = slot.In(&CardLists::counts);
    if (!count)
        return;
    *count = TruncateToInt(static_cast<double>(*count) + addAmount);
    // The result needs no null check: the count was found above, and both lists belong to the same
    // set.
    FindList(&CardLists::collected, slot.expansion, slot.isDestiny)->at(slot.index) = true;
}

void CPlayerData::SetCard(const CardData& cardData, int amount)
{
    // Overwrites the count alone; the collected flag keeps its value.
    if (int* count = SlotOf(cardData).In(&CardLists::counts))
        *count = amount;
}

void CPlayerData::ReduceCard(const CardData& cardData, int reduceAmount)
{
    ReduceCardUsingIndex(GetCardSaveIndex(cardData), cardData.expansionType, cardData.isDestiny, reduceAmount);
}

void CPlayerData::ReduceCardUsingIndex(int index, ECardExpansionType expansion, bool isDestiny, int reduceAmount)
{
    // The subtraction does not clamp, so a caller that must not go below zero has to ask
    // HasEnoughCardAmount first.
    if (int* count = Slot{index, expansion, isDestiny}.In(&CardLists::counts))
        *count -= reduceAmount;
}

const std::vector<int>& CPlayerData::GetCardCollectedList(ECardExpansionType expansion, bool isDestiny)
{
    // Static, because the function returns a reference that must outlive the call. When a list is
    // found, the reference is to the live one and shows later changes.
    static const std::vector<int> kNone;
    const std::vector<int>* list = FindList(&CardLists::counts, expansion, isDestiny);
    return list ? *list : kNone;
}

const std::vector<bool>& CPlayerData::GetIsCardCollectedList(ECardExpansionType expansion, bool isDestiny)
{
    static const std::vector<bool> kNone;
    const std::vector<bool>* list = FindList(&CardLists::collected, expansion, isDestiny);
    return list ? *list : kNone;
}

int CPlayerData::GetCardCollectedAmount(ECardExpansionType expansion, bool isDestiny)
{
    // Copies of one card count once: counts of 3, 0 and 1 give 2.
    const auto isHeld = [](int count) { return count > 0; };
    return static_cast<int>(std::ranges::count_if(GetCardCollectedList(expansion, isDestiny), isHeld));
}

int CPlayerData::GetTotalCardCollectedAmount()
{
    int total = 0;
    for (const CardLists& set : kCardLists)
        total += GetCardCollectedAmount(set.expansion, set.isDimension);
    return total;
}

// Values every copy at today's market price; the player's own prices play no part. Three copies at
// 2.5 add 7.5. The market list must be at least as long as the counts, or the lookup throws.
float CPlayerData::GetCardAlbumTotalValue(ECardExpansionType expansion, bool isDestiny)
{
    const std::vector<int>& counts = GetCardCollectedList(expansion, isDestiny);
    float total = 0;
    for (int i = 0; i < Count(counts); ++i)
        total += GetCardMarketPrice(i, expansion, isDestiny) * static_cast<float>(counts[i]);
    return total;
}

void CPlayerData::AddChampionCard(EMonsterType monsterType)
{
    // Appended without a search for duplicates, so the same creature can be listed more than once.
    Data().m_ChampionCardCollectedList.push_back(ToInt(monsterType));
}

void CPlayerData::AddSpecialEventCard(EMonsterType monsterType)
{
    // Event cards share the champion list and are told apart by their negative numbers, so None
    // and everything above it is refused before it gets there.
    if (monsterType >= EMonsterType::None)
        return Log::Error("monstertype should be negative for special event");
    AddChampionCard(monsterType);
}

float CPlayerData::GetCardPrice(const CardData& cardData)
{
    return GetCardPriceUsingIndex(GetCardSaveIndex(cardData), cardData.expansionType, cardData.isDestiny);
}

float CPlayerData::GetCardPriceUsingIndex(int index, ECardExpansionType expansion, bool isDestiny)
{
    const float* price = Slot{index, expansion, isDestiny}.In(&CardLists::prices);
    return price ? *price : 0;
}

void CPlayerData::SetCardPrice(const CardData& cardData, float priceSet)
{
    if (float* price = SlotOf(cardData).In(&CardLists::prices))
        *price = priceSet;
    // Queued after the price is stored, and also when the expansion has no list to store it in.
    CEventManager::QueueEvent(CEventPlayer_CardPriceChanged{cardData, priceSet});
}

float CPlayerData::GetCardMarketPrice(const CardData& cardData)
{
    return GetCardMarketPrice(GetCardSaveIndex(cardData), cardData.expansionType, cardData.isDestiny);
}

float CPlayerData::GetCardMarketPrice(int index, ECardExpansionType expansion, bool isDestiny)
{
    const MarketPrice* market = Slot{index, expansion, isDestiny}.In(&CardLists::market);
    return market ? market->GetMarketPrice() : 0;
}

float CPlayerData::GetCardMarketPriceCustomPercent(int index, ECardExpansionType expansion, bool isDestiny,
                                                   float percent)
{
    const MarketPrice* market = Slot{index, expansion, isDestiny}.In(&CardLists::market);
    return market ? market->GetMarketPriceCustomPercent(percent) : 0;
}

void CPlayerData::SetCardGeneratedMarketPrice(int index, ECardExpansionType expansion, bool isDestiny, float price)
{
    // Replaces the base price only; the current percentage and its history stay as they are.
    if (MarketPrice* market = Slot{index, expansion, isDestiny}.In(&CardLists::market))
        market->generatedMarketPrice = price;
}

float CPlayerData::GetCardPricePercentChange(int index, ECardExpansionType expansion, bool isDestiny)
{
    const MarketPrice* market = Slot{index, expansion, isDestiny}.In(&CardLists::market);
    // Despite its name, pricePercentChangeList is a single number, this card's running percentage.
    return market ? market->pricePercentChangeList : 0;
}

void CPlayerData::AddCardPricePercentChange(int index, ECardExpansionType expansion, bool isDestiny,
                                            float percentChange)
{
    if (MarketPrice* market = Slot{index, expansion, isDestiny}.In(&CardLists::market))
        MoveMarket(market->pricePercentChangeList, percentChange);
}

// Returns a copy, oldest entry first, so changing it does not touch the game state.
std::vector<float> CPlayerData::GetPastCardPricePercentChange(int index, ECardExpansionType expansion, bool isDestiny)
{
    const MarketPrice* market = Slot{index, expansion, isDestiny}.In(&CardLists::market);
    return market ? market->pastPricePercentChangeList : std::vector<float>();
}

// Meant to run once per day, since each call appends one entry for every card, held or not. The
// running percentage is recorded but not reset, so the next day's moves build on it.
void CPlayerData::UpdatePastCardPricePercentChange()
{
    for (const CardLists& set : kCardLists)
        for (MarketPrice& market : Data().*set.market)
            AddToHistory(market.pastPricePercentChangeList, market.pricePercentChangeList);
}

std::string CPlayerData::GetCardBorderName(ECardBorderType border)
{
    switch (border)
    {
    case ECardBorderType::FirstEdition:
        return Localization::Translate("First Edition");
    case ECardBorderType::Silver:
        return Localization::Translate("Silver Edition");
    case ECardBorderType::Gold:
        return Localization::Translate("Gold Edition");
    case ECardBorderType::EX:
        // The one border name that is the same in every language, so it skips translation.
        return "EX";
    case ECardBorderType::FullArt:
        return Localization::Translate("Full Art");
    default:
        return Localization::Translate("Basic");
    }
}

// Joins border, rarity and foil in that order. With ignoreRarity the creature is not looked up, so
// one missing from the card table does not throw.
std::string CPlayerData::GetFullCardTypeName(const CardData& cardData, bool ignoreRarity)
{
    std::string name = GetCardBorderName(cardData.GetCardBorderType());
    if (!ignoreRarity)
        name += " " + CreatureOf(cardData).GetRarityName();
    if (cardData.isFoil)
        name += " " + Localization::Translate("Foil");
    return name;
}

// Adds border and rarity fame, applies the expansion's rule, then a quarter more per border rank.
// For border 3 and rarity 2 under the first expansion rule: 20 + 15 = 35, times 1.75 is 61.25,
// rounded to 61. Rounding follows each step, so merging the steps would change results.
int CPlayerData::GetCardFameAmount(const CardData& cardData)
{
    constexpr float kGainPerBorder = 0.25f;
    constexpr int kFoilBonusStep = 5;
    constexpr float kFoilFactor = 2.5f;

    const ECardBorderType border = cardData.GetCardBorderType();
    const int rank = ToInt(border);
    const int base = FameOfBorder(border) + FameOfRarity(CreatureOf(cardData).Rarity);
    const int fame =
        Scaled(FameInExpansion(base, cardData.expansionType), static_cast<float>(rank) * kGainPerBorder + 1);
    if (!cardData.isFoil)
        return fame;
    // The foil bonus grows with the square of the rank. The 61 from border 3 becomes 61 + 3 + 5 *
    // 4 * 4 = 144, times 2.5 = 360.
    return Scaled(fame + rank + kFoilBonusStep * (rank + 1) * (rank + 1), kFoilFactor);
}

} // namespace foil
