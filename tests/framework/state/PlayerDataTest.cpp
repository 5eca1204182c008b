/*
 * Drives the saved player state through its two entrances, queued events and direct static calls,
 * and reads the outcome in the CGameData that both change. Coins, fame and shop experience are
 * sent as events and take effect once frames have run; prices, cards, licences and bills change at
 * once. The expected numbers pin limits, fallbacks and the layout of the per-card lists.
 */
#include "framework/state/CPlayerData.h"

#include "framework/events/CEventManager.h"
#include "framework/tables/InventoryBase.h"
#include "support/EngineTest.h"

namespace foil
{
namespace
{

using Expansion = ECardExpansionType;
using Border = ECardBorderType;

// Keeps the level from each event it hears, so a test can check the number of announcements as
// well as the levels.
struct LevelWatcher : Component
{
    void OnLeveledUp(const CEventPlayer_ShopLeveledUp& event) { levels.push_back(event.m_ShopLevel); }

    std::vector<int> levels;
};

class PlayerDataTest : public EngineTest
{
protected:
    PlayerDataTest() { Object::Create("Player").Add<CPlayerData>(); }

    // An event is only queued at first; the frames run here deliver it, so its effect can be read
    // right after this call.
    template <class Event>
    void Deliver(Event event)
    {
        CEventManager::QueueEvent(event);
        RunFrames();
    }

    static CardData Card(Expansion expansion, int position, Border border, bool isFoil, bool isDestiny = false)
    {
        return {expansion, InventoryBase::GetShownMonsterList(expansion).at(position), border, isFoil, isDestiny};
    }

    // Bound before the constructor's body adds the component, and read again after a reset, so the
    // data has to be reset in place.
    CGameData& m_Game = CPlayerData::Data();
};

TEST_F(PlayerDataTest, ANewGameResetsEverythingButTheSaveCounters)
{
    m_Game.m_SaveIndex = 12;
    m_Game.m_CurrentDay = 3;
    CPlayerData::SetUnlockItemLicense(100);
    Deliver(CEventPlayer_ReduceCoin{1});
    CPlayerData::CreateDefaultData();
    EXPECT_EQ(m_Game.m_SaveIndex, 12);
    EXPECT_EQ(m_Game.m_CurrentDay, 0);
    EXPECT_EQ(m_Game.m_CoinAmount, 1000);
    EXPECT_EQ(std::ranges::count(m_Game.m_IsItemLicenseUnlocked, true), 1);
    EXPECT_TRUE(CPlayerData::GetIsItemLicenseUnlocked(0));
}

TEST_F(PlayerDataTest, CoinsMayGoNegativeAndFameIsClamped)
{
    Deliver(CEventPlayer_ReduceCoin{2000});
    Deliver(CEventPlayer_AddCoin{0.5f});
    EXPECT_EQ(m_Game.m_CoinAmount, -999.5f);
    // A debt of 999.5 is kept, but one of some 200 million comes back as 0.
    Deliver(CEventPlayer_AddCoin{-200'000'000});
    EXPECT_EQ(m_Game.m_CoinAmount, 0);

    Deliver(CEventPlayer_AddFame{150'000'000});
    EXPECT_EQ(m_Game.m_FamePoint, 99'999'999);
    EXPECT_EQ(m_Game.m_TotalFameAdd, 150'000'000);
    // Taken from the clamped 99,999,999 this falls below zero and stops at 0; taken from the
    // uncapped total, 50,000,000 would be left.
    Deliver(CEventPlayer_AddFame{-100'000'000});
    EXPECT_EQ(m_Game.m_FamePoint, 0);
}

TEST_F(PlayerDataTest, SeveralLevelsAtOnceAreAnnouncedOnce)
{
    LevelWatcher& watcher = Object::Create("Watcher").Add<LevelWatcher>();
    CEventManager::AddListener(watcher, &LevelWatcher::OnLeveledUp);
    Deliver(CEventPlayer_AddShopExp{249});
    // 249 is not enough for a level. 249 + 3301 = 3550 pays for exactly five, so a single event
    // carries level 5 and no points are left over.
    Deliver(CEventPlayer_AddShopExp{3301});
    EXPECT_EQ(m_Game.m_ShopExpPoint, 0);
    Deliver(CEventPlayer_SetShopExp{1501}); // sets, and is not counted in the report
    EXPECT_THAT(watcher.levels, testing::ElementsAre(5, 6));
    // Leaving level 5 costs 1500, so 1 of the 1501 remains.
    EXPECT_EQ(m_Game.m_ShopExpPoint, 1);
    EXPECT_EQ(m_Game.m_GameReportDataCollect.storeLevelGained, 5);
    EXPECT_EQ(m_Game.m_GameReportDataCollectPermanent.storeExpGained, 3550);
}

TEST_F(PlayerDataTest, TheAverageCostIsWeightedAndFallsBackWhenImplausible)
{
    constexpr EItemType kDice = EItemType::D20DiceBox;
    m_Game.m_GeneratedCostPriceList[ToInt(kDice)] = 0.8f;
    m_Game.m_GeneratedMarketPriceList[ToInt(kDice)] = 1;
    EXPECT_EQ(CPlayerData::GetItemPrice(kDice, true), 1);

    // 30 at 2 and 10 at 6 cost 120 together, so the average over 40 is 3.
    CPlayerData::UpdateAverageItemCost(kDice, 30, 2);
    CPlayerData::UpdateAverageItemCost(kDice, 10, 6);
    EXPECT_EQ(CPlayerData::GetItemPrice(kDice, true), 3);
    EXPECT_EQ(CPlayerData::GetItemPrice(kDice, false), 0);
    EXPECT_EQ(CPlayerData::GetItemPrice(EItemType::None, true), 0);

    CPlayerData::AddItemPricePercentChange(kDice, -50); // 3 is now more than five times the market price
    // Half the market price is 0.5, and five times that is 2.5, below 3. The answer is then the
    // generated cost moved by the same percentage: 0.8 less half is 0.4.
    EXPECT_EQ(CPlayerData::GetAverageItemCost(kDice), 0.4f);
    // 41 is one more than the 40 counted, so the count has to stop at zero, and 0 / 0 must not
    // reach the stored average.
    CPlayerData::AddCurrentTotalItemCount(kDice, -41);
    CPlayerData::UpdateAverageItemCost(kDice, 0, 1); // nothing over nothing
    EXPECT_EQ(m_Game.m_AverageItemCostList[ToInt(kDice)], 0.4f);
}

TEST_F(PlayerDataTest, MarketMovesAreBoundedAndRememberedForThirtyDays)
{
    // Thirty-one days push the first entry out, so the lists start with day 2, at -6 and 20. The
    // sums would reach -93 and 310 but stop at -80 and 200.
    for (int day = 1; day <= 31; ++day)
    {
        CPlayerData::AddItemPricePercentChange(EItemType::Deodorant, -3);
        CPlayerData::AddCardPricePercentChange(7, Expansion::WorkCats, false, 10);
        CPlayerData::UpdateItemPricePercentChange();
        CPlayerData::UpdatePastCardPricePercentChange();
    }
    const auto summary = [](const std::vector<float>& days) {
        return std::tuple(Count(days), days.front(), days.back());
    };
    EXPECT_EQ(summary(m_Game.m_ItemPricePercentPastChangeList[ToInt(EItemType::Deodorant)].floatDataList),
              std::tuple(30, -6, -80));
    EXPECT_EQ(summary(CPlayerData::GetPastCardPricePercentChange(7, Expansion::WorkCats, false)),
              std::tuple(30, 20, 200));
}

TEST_F(PlayerDataTest, EveryCardHasItsOwnSaveIndex)
{
    // Three creatures come first with twelve looks each, which makes 36, and the gold foil is at 9
    // within its own twelve.
    EXPECT_EQ(CPlayerData::GetCardSaveIndex(Card(Expansion::Brinzolt, 3, Border::Gold, true)), 45);
    for (const Expansion expansion : {Expansion::Destiny, Expansion::Ghost, Expansion::Mecha})
    {
        const int slots =
            Count(InventoryBase::GetShownMonsterList(expansion)) * CPlayerData::GetCardAmountPerMonsterType(expansion);
        // Going from index to card and back must give the same index, so no two slots can lead to
        // the same card.
        for (int index = 0; index < slots; ++index)
            ASSERT_EQ(CPlayerData::GetCardSaveIndex(CPlayerData::GetCardData(index, expansion, false)), index);
    }
}

TEST_F(PlayerDataTest, BlackGhostsUseTheCrossedMarketListAndSnacksHaveNoLists)
{
    const CardData ghost = Card(Expansion::Ghost, 10, Border::Base, true, true);
    CPlayerData::AddCard(ghost, 3);
    CPlayerData::ReduceCard(ghost, 1);
    CPlayerData::SetCardPrice(ghost, 9);
    // A ghost takes two slots, so the foil at position 10 has index 21. Its market price comes
    // from the list without "Black" in its name: 4 raised by 12.6 % is 4.504, rounded to 4.5, and
    // two copies make 9.
    m_Game.m_GenCardMarketPriceListGhost[21] = {4, 12.6f};
    EXPECT_EQ(m_Game.m_CardCollectedListGhostBlack[21], 2);
    EXPECT_TRUE(m_Game.m_IsCardCollectedListGhostBlack[21]);
    EXPECT_EQ(m_Game.m_CardPriceSetListGhostBlack[21], 9);
    EXPECT_EQ(CPlayerData::GetCardAlbumTotalValue(Expansion::Ghost, true), 9);
    EXPECT_EQ(CPlayerData::GetCardCollectedAmount(Expansion::Ghost, false), 0);

    CPlayerData::AddCard(Card(Expansion::Destiny, 0, Border::Base, false, true), 1);
    const CardData snack = Card(Expansion::Snacks, 1, Border::Base, false);
    CPlayerData::AddCard(snack, 1);
    CPlayerData::SetCardPrice(snack, 1);
    EXPECT_EQ(CPlayerData::GetCardPrice(snack), 0);
    // Kinds are counted, not copies: the ghost counts once, the Destiny card once, and the snack
    // not at all.
    EXPECT_EQ(CPlayerData::GetTotalCardCollectedAmount(), 2);
}

TEST_F(PlayerDataTest, FameAndTypeNameFollowBorderRarityExpansionAndFoil)
{
    struct Case
    {
        Expansion expansion;
        Border border;
        ERarity rarity;
        bool isFoil;
        int fame;
        const char* name;
    };
    const Case cases[] = {
        {Expansion::Brinzolt, Border::Base, ERarity::Common, true, 15, "Basic Common Foil"},
        {Expansion::Brinzolt, Border::Base, ERarity::SuperLegend, false, 1, "Basic Super Legend"},
        {Expansion::Brinzolt, Border::FullArt, ERarity::Legendary, true, 1812, "Full Art Legendary Foil"},
        {Expansion::Destiny, Border::Gold, ERarity::Rare, false, 70, "Gold Edition Rare"},
        {Expansion::Ghost, Border::Base, ERarity::Epic, true, 2982, "Full Art Epic Foil"},
        {Expansion::WorkCats, Border::Silver, ERarity::Common, false, 16, "Silver Edition Common"},
        {Expansion::Mecha, Border::FirstEdition, ERarity::Rare, false, 34, "First Edition Rare"},
        {Expansion::FantasyRPG, Border::EX, ERarity::Legendary, true, 882, "EX Legendary Foil"},
    };
    // The row belongs to this run's tables, so changing its rarity for each case lets one creature
    // serve for the whole list.
    MonsterData& creature = PerRun<DataTables>().m_MonsterData_SO.m_DataList.front();
    for (const Case& card : cases)
    {
        creature.Rarity = card.rarity;
        const CardData data{card.expansion, creature.MonsterType, card.border, card.isFoil};
        EXPECT_EQ(CPlayerData::GetCardFameAmount(data), card.fame) << card.name;
        EXPECT_EQ(CPlayerData::GetFullCardTypeName(data), card.name);
    }
}

TEST_F(PlayerDataTest, OnlyAnOpenedBillThatIsOwedGrowsOlder)
{
    // No bill is open yet, so this charge is lost.
    CPlayerData::UpdateBill(EBillType::Rent, 1, 50);
    EXPECT_EQ(CPlayerData::GetBill(EBillType::Rent).amountToPay, 0);
    // With nothing owed the first day does not count; the 50 makes the bill one day old, and the
    // day after makes it two.
    for (const float charge : {0, 50, 0})
        CPlayerData::UpdateBill(EBillType::Rent, 1, charge);
    EXPECT_EQ(CPlayerData::GetBill(EBillType::Rent).billDayPassed, 2);
    CPlayerData::SetBill(EBillType::Rent, 0, 0);
    EXPECT_EQ(CPlayerData::GetBill(EBillType::Rent).amountToPay, 0);
    EXPECT_EQ(m_Game.m_BillList.size(), 1u);
}

TEST_F(PlayerDataTest, RoomPricesRiseInSteps)
{
    EXPECT_EQ(CPlayerData::GetUnlockShopRoomCost(3), 600);
    EXPECT_EQ(CPlayerData::GetUnlockShopRoomCost(4), 900);
    EXPECT_EQ(CPlayerData::GetUnlockWarehouseRoomCost(3), 3100);
}

} // namespace
} // namespace foil
