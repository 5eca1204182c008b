/*
 * Draws starting costs and market prices for stock items and cards that have none yet. A price of
 * zero counts as not drawn, so running it again keeps existing prices and fills only the gaps.
 * Items come first, then the cards of each traded expansion. Two flags in the game data make sure
 * that the updates of the price changes run only the first time.
 */
#include "economy/market/MarketGeneration.h"

#include "economy/market/CardSlots.h"
#include "engine/core/Random.h"
#include "framework/state/CPlayerData.h"
#include "framework/tables/DataTables.h"

namespace foil
{

namespace
{

struct Range
{
    float low = 1;
    float high = 1;

    // Moves both ends by the same amount, so the width of the range stays as it is.
    float Draw(float raisedBy = 0) const { return Random::Float(low + raisedBy, high + raisedBy); }
};

constexpr float kPacksInABox = 8;
// Part of this range lies below 1 and is cut off where it is used, so a good share of items cost
// exactly their base cost.
constexpr Range kCostFactor{0.9f, 1.3f};
constexpr Range kBoxCostFactor{0.9f, 1.2f};
constexpr float kDearestBoxFactor = 1.15f;
constexpr Range kDefaultMarkUp{1.5f, 3};

struct BorderValue
{
    Range range;
    float multiplier;
};

// By border: plain, then foil.
constexpr BorderValue kBorderValues[][2] = {
    {{{0.1f, 1.2f}, 0.2f}, {{0.2f, 1.2f}, 5}},  {{{0.2f, 1.2f}, 1}, {{0.3f, 1.2f}, 10}},
    {{{0.3f, 1.2f}, 2.5f}, {{0.4f, 1.2f}, 30}}, {{{0.4f, 1.2f}, 5}, {{0.5f, 1.2f}, 100}},
    {{{0.5f, 1.3f}, 15}, {{0.6f, 1.3f}, 500}},  {{{0.6f, 1.4f}, 50}, {{0.65f, 1.4f}, 1500}},
};

// The defaults are neutral: an empty entry adds nothing to the draw, multiplies by 1 and has no
// addition.
struct RarityValue
{
    float base = 0;
    Range boostFromGoldUp;
    float additionPerBorder = 0;
    Range additionFactor;
};

// Common to SuperLegend.
constexpr RarityValue kRarityValues[] = {{},
                                         {0.1f, {1, 1.25f}, 0.1f, {0.5f, 1.5f}},
                                         {0.2f, {1.25f, 1.5f}, 0.3f, {0.7f, 1.3f}},
                                         {0.5f, {1.5f, 2}, 0.5f, {0.9f, 1.1f}},
                                         {}};

constexpr Range kDestinyFactor{1.2f, 1.5f};
constexpr Range kGhostFactor{2.8f, 3.2f};

void GenerateItemPrices(const ItemData& row, float& cost, float& marketPrice)
{
    // A minimum of zero means the row sets no range. Despite their names, the two percent fields
    // are used as plain factors, like the 1.5 to 3 of the default.
    const Range markUp =
        row.marketPriceMinPercent == 0 ? kDefaultMarkUp : Range{row.marketPriceMinPercent, row.marketPriceMaxPercent};
    const EItemType pack = row.boxFollowItemPrice;
    if (pack == EItemType::None)
    {
        cost = row.baseCost * std::max(1.0f, kCostFactor.Draw());
        marketPrice = cost * markUp.Draw();
        return;
    }
    // Built on the pack's own cost, so a pack has to be priced before its box. The factor is held
    // between 1 and 1.15: a draw of 0.9 counts as 1, and a box never costs less than its eight
    // packs.
    cost = kPacksInABox * CPlayerData::GetItemCost(pack) * Clamp(kBoxCostFactor.Draw(), 1, kDearestBoxFactor);
    marketPrice = kPacksInABox * CPlayerData::GetItemMarketPrice(pack) * markUp.Draw();
}

// For the second rarity entry, border 0 without foil draws from 0.2 to 1.3, times 0.2, which is
// 0.04 to 0.26. The addition of 0.05 to 0.15 brings it to between 0.09 and 0.41.
float DrawCardPrice(const CardSlot& slot)
{
    const int border = ToInt(CPlayerData::GetCardBorderType(slot.borderPosition, slot.expansion));
    // The foil flag picks the column: false is 0, plain, and true is 1, foil.
    const BorderValue& value = kBorderValues[border][slot.isFoil];
    const RarityValue& rarity = kRarityValues[ToInt(slot.creature.Rarity)];

    float price = value.range.Draw(rarity.base) * value.multiplier;
    if (border >= ToInt(ECardBorderType::Gold))
        price *= rarity.boostFromGoldUp.Draw();
    if (slot.expansion == ECardExpansionType::Destiny)
        price *= kDestinyFactor.Draw();
    else if (slot.expansion == ECardExpansionType::Ghost)
        price *= kGhostFactor.Draw();
    // Added after the factors, so neither foil nor expansion enlarges it; it grows with the border
    // alone.
    return price + static_cast<float>(border + 1) * rarity.additionPerBorder * rarity.additionFactor.Draw();
}

} // namespace

void GenerateMarketPrices()
{
    CGameData& game = CPlayerData::Data();
    const std::vector<ItemData>& rows = DataTables::Get().m_StockItemData_SO.m_ItemDataList;
    // The price lists are indexed by table row, so both need an entry for every row.
    for (size_t kind = 0; kind < rows.size(); ++kind)
        if (game.m_GeneratedCostPriceList[kind] == 0)
            GenerateItemPrices(rows[kind], game.m_GeneratedCostPriceList[kind], game.m_GeneratedMarketPriceList[kind]);
    // The exchange sets the flag and returns its old value, so a later run that only fills gaps
    // skips the update.
    if (!std::exchange(game.m_IsItemPriceGenerated, true))
        CPlayerData::UpdateItemPricePercentChange();

    for (const ECardExpansionType expansion : kTradedExpansions)
        for (const CardSlot& slot : CardSlotsOf(expansion))
            if (CPlayerData::GetCardMarketPrice(slot.index, expansion, slot.isDestiny) == 0)
                CPlayerData::SetCardGeneratedMarketPrice(slot.index, expansion, slot.isDestiny, DrawCardPrice(slot));
    if (!std::exchange(game.m_IsCardPriceGenerated, true))
        CPlayerData::UpdatePastCardPricePercentChange();
}

} // namespace foil
