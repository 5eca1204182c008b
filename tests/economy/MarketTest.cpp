/*
 * Checks how market prices are first drawn and how they drift over many days. The fixture starts a
 * new game and moves the calendar by raising the day and queueing the day-start event, which the
 * price code answers. Results are read through the player data.
 */
#include "economy/market/CardSlots.h"
#include "economy/market/PriceChangeManager.h"
#include "framework/events/CEventManager.h"
#include "framework/state/CPlayerData.h"
#include "framework/tables/InventoryBase.h"
#include "support/PlayTest.h"

namespace foil
{
namespace
{

using testing::AllOf;
using testing::Ge;
using testing::Le;

struct MarketTest : PlayTest
{
    MarketTest() { Start("new"); }

    void StartDays(int count)
    {
        for (int i = 0; i < count; ++i)
        {
            // The day is raised before the event is handled, so whatever answers the event sees
            // the new date.
            ++CPlayerData::Data().m_CurrentDay;
            CEventManager::QueueEvent(CEventPlayer_OnDayStarted{});
            RunFrames();
        }
    }

    static float PercentOf(const CardSlot& slot)
    {
        return CPlayerData::GetCardPricePercentChange(slot.index, slot.expansion, slot.isDestiny);
    }
};

TEST_F(MarketTest, ANewGameGetsItsPricesOnceWithOneDayOfHistory)
{
    const float pack = CPlayerData::GetItemCost(EItemType::BasicCardPack);
    EXPECT_THAT(pack / InventoryBase::GetItemData(EItemType::BasicCardPack).baseCost, AllOf(Ge(0.99f), Le(1.31f)));
    // A box costs about 8 to 9.2 packs: with packs at 2.00 it lies between 15.98 and 18.42.
    EXPECT_THAT(CPlayerData::GetItemCost(EItemType::BasicCardBox) / pack, AllOf(Ge(7.99f), Le(9.21f)));
    EXPECT_GT(PriceChangeManager::GetGameEventPrice(EGameEventFormat::Standard), 0);

    for (const ECardExpansionType expansion : kTradedExpansions)
    {
        for (const CardSlot& slot : CardSlotsOf(expansion))
        {
            const float price = CPlayerData::GetCardMarketPrice(slot.index, expansion, slot.isDestiny);
            const bool isFoilGhost = expansion == ECardExpansionType::Ghost && slot.isFoil;
            // The floor for a foil ghost is 0.65 * 1500 * 2.8 = 2730.
            ASSERT_GE(price, isFoilGhost ? 0.65f * 1500 * 2.8f : 0.02f);
            ASSERT_THAT(CPlayerData::GetPastCardPricePercentChange(slot.index, expansion, slot.isDestiny),
                        testing::ElementsAre(0));
        }
    }

    QuitAndContinue();
    // Exact equality: loading must bring back the stored price, not draw a new one.
    EXPECT_EQ(CPlayerData::GetItemCost(EItemType::BasicCardPack), pack);
}

TEST_F(MarketTest, TheEventsKindRisesUntilCrashesHoldItBack)
{
    CPlayerData::Data().m_GameEventFormat = EGameEventFormat::FireCup;
    ASSERT_EQ(InventoryBase::GetGameEventData(EGameEventFormat::FireCup).positivePriceChangeType,
              EPriceChangeType::FireElement);
    StartDays(60);

    float sum = 0;
    int count = 0;
    for (const CardSlot& slot : CardSlotsOf(ECardExpansionType::Destiny))
    {
        const bool isFire = slot.creature.ElementIndex == EElementIndex::Fire;
        sum += isFire ? PercentOf(slot) : 0;
        count += isFire;
    }
    // Without a fire card this would be 0 / 0, which is NaN and fails the bounds, so an empty
    // selection cannot pass.
    EXPECT_THAT(sum / count, AllOf(Ge(25), Le(60))) << "unchecked it would be about 156";
    EXPECT_EQ(PercentOf(CardSlotsOf(ECardExpansionType::Mecha)[0]), 0);
    // Sixty days were played, yet the history keeps 30 entries.
    EXPECT_EQ(CPlayerData::GetPastCardPricePercentChange(0, ECardExpansionType::Brinzolt, false).size(), 30u);
}

} // namespace
} // namespace foil
