#include "cards/binder/BinderBook.h"
#include "cards/data/MonsterData.h"
#include "framework/state/CPlayerData.h"
#include "framework/tables/InventoryBase.h"
#include "support/PlayTest.h"

#include <numeric>

namespace foil
{
namespace
{

constexpr auto kBrinzolt = ECardExpansionType::Brinzolt;

class BinderBookTest : public PlayTest
{
protected:
    BinderBookTest() { Start("early"); }

    // A card of the book owned `copies` times at a market price of exactly `price`.
    static void Own(int index, int copies, float price)
    {
        const CardData card = BinderBook::Of(kBrinzolt).CardAt(index);
        CPlayerData::SetCard(card, copies);
        CPlayerData::SetCardGeneratedMarketPrice(index, kBrinzolt, false, price);
        CPlayerData::AddCardPricePercentChange(index, kBrinzolt, false,
                                               -CPlayerData::GetCardPricePercentChange(index, kBrinzolt, false));
        ASSERT_NEAR(CPlayerData::GetCardMarketPrice(card), price, 0.005f); // market prices are whole cents
    }

    static std::vector<int> Head(const std::vector<int>& order, int count)
    {
        return {order.begin(), order.begin() + count};
    }
};

// Every creature has a block of twelve places, plain borders first; Ghost has four a creature and a black half.
TEST_F(BinderBookTest, EachExpansionHasAPlaceForEveryCardAndAPageForEveryTwelve)
{
    const BinderBook brinzolt = BinderBook::Of(kBrinzolt);
    const int creatures = Count(InventoryBase::GetShownMonsterList(kBrinzolt));
    EXPECT_EQ(brinzolt.Size(), 12 * creatures);
    EXPECT_EQ(brinzolt.PageCount(), creatures);
    const CardData foilFullArt = brinzolt.CardAt(12 + 11);
    EXPECT_EQ(foilFullArt.monsterType, InventoryBase::GetShownMonsterList(kBrinzolt).at(1));
    EXPECT_EQ(foilFullArt.borderType, ECardBorderType::FullArt);
    EXPECT_TRUE(foilFullArt.isFoil);
    EXPECT_FALSE(brinzolt.CardAt(5).isFoil);

    const BinderBook ghost = BinderBook::Of(ECardExpansionType::Ghost);
    const int ghosts = Count(InventoryBase::GetShownMonsterList(ECardExpansionType::Ghost));
    EXPECT_EQ(ghost.Size(), 4 * ghosts);
    EXPECT_EQ(ghost.PageCount(), (4 * ghosts + 11) / 12);
    EXPECT_FALSE(ghost.CardAt(ghost.HalfSize() - 1).isDestiny);
    const CardData black = ghost.CardAt(ghost.HalfSize() + 1);
    EXPECT_TRUE(black.isDestiny);
    EXPECT_TRUE(black.isFoil);
    EXPECT_EQ(black.monsterType, InventoryBase::GetShownMonsterList(ECardExpansionType::Ghost).at(0));

    std::vector<int> inOrder(static_cast<std::size_t>(ghost.Size()));
    std::iota(inOrder.begin(), inOrder.end(), 0);
    EXPECT_EQ(ghost.Sorted(ECollectionSortingType::Default), inOrder);
}

// Owned cards by price in cents, the rest by place; one worth less than half a cent is among the rest.
TEST_F(BinderBookTest, PriceOrderPutsOwnedCardsFirstByTheirPriceInCents)
{
    Own(5, 1, 3);
    Own(2, 2, 10);
    Own(9, 1, 0.004f);
    Own(11, 1, 3); // as dear as place 5, so after it
    const std::vector<int> order = BinderBook::Of(kBrinzolt).Sorted(ECollectionSortingType::Price);
    EXPECT_EQ(Head(order, 12), (std::vector<int>{2, 5, 11, 0, 1, 3, 4, 6, 7, 8, 9, 10}));
}

// Copies owned twice or more come first by price, then single copies by their whole price, then what is missing.
TEST_F(BinderBookTest, AmountDuplicateAndTotalValueOrders)
{
    Own(3, 1, 40);
    Own(7, 2, 1.5f);
    Own(8, 5, 0.5f);
    Own(1, 1, 2.4f);
    const BinderBook book = BinderBook::Of(kBrinzolt);
    EXPECT_EQ(Head(book.Sorted(ECollectionSortingType::Amount), 5), (std::vector<int>{8, 7, 1, 3, 0}));
    EXPECT_EQ(Head(book.Sorted(ECollectionSortingType::DuplicatePrice), 5), (std::vector<int>{7, 8, 3, 1, 0}));
    EXPECT_EQ(Head(book.Sorted(ECollectionSortingType::TotalValue), 5), (std::vector<int>{3, 7, 8, 1, 0}));
}

// Type goes by border and foil first, each creature in turn; Rarity lists only the four rarities, in their order.
TEST_F(BinderBookTest, TypeAndRarityOrders)
{
    const BinderBook book = BinderBook::Of(kBrinzolt);
    const std::vector<int> byType = book.Sorted(ECollectionSortingType::Type);
    ASSERT_EQ(Count(byType), book.Size());
    EXPECT_EQ(byType.at(0), 0);
    EXPECT_EQ(byType.at(1), 12);
    EXPECT_EQ(byType.at(static_cast<std::size_t>(book.shownMonsters)), 1);

    const std::vector<int> byRarity = book.Sorted(ECollectionSortingType::Rarity);
    int listed = 0;
    ERarity previous = ERarity::Common;
    for (const int index : byRarity)
    {
        const ERarity rarity = InventoryBase::GetMonsterData(book.CardAt(index).monsterType)->Rarity;
        ASSERT_GE(rarity, previous);
        ASSERT_LE(rarity, ERarity::Legendary);
        previous = rarity;
        ++listed;
    }
    int expected = 0;
    for (int i = 0; i < book.Size(); ++i)
        expected += InventoryBase::GetMonsterData(book.CardAt(i).monsterType)->Rarity <= ERarity::Legendary;
    EXPECT_EQ(listed, expected);
}

TEST(BinderSortingTypeTest, AStoredOrderOutsideTheSevenIsReadAsPrice)
{
    const std::pair<int, ECollectionSortingType> cases[] = {
        {-1, ECollectionSortingType::Price},  {7, ECollectionSortingType::Price},
        {0, ECollectionSortingType::Default}, {6, ECollectionSortingType::TotalValue},
        {3, ECollectionSortingType::Type},
    };
    for (const auto& [stored, read] : cases)
        EXPECT_EQ(SortingTypeFromSave(stored), read) << stored;
}

} // namespace
} // namespace foil
