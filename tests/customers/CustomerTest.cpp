#include "customers/CheckoutFixture.h"
#include "shopfloor/objects/RefLists.h"

namespace foil
{
namespace
{

TEST(CustomerBuyChanceTest, FallsInBandsWithTheMarkupAndCheapGoodsTolerateMore)
{
    struct Case
    {
        float price;
        float market;
        int chance;
    };
    const Case cases[] = {
        {10, 10, 90},    // at the market price
        {10.5f, 10, 82}, // 5 % over
        {11, 10, 75},    // 10 % over
        {13.5f, 10, 30}, // 35 % over
        {7, 10, 100},    // well below
        {17, 10, 0},     // 70 % over
        {1.2f, 1, 84},   // 20 % over a cheap one counts as 4 %
        {0, 0, 90},      // no market and no price
        {5, 0, 100},     // no market, any price
        {3e38f, 10, 0},  // a price typed beyond reason is simply too dear
        {-3e38f, 10, 100},
    };
    for (const Case& test : cases)
    {
        SCOPED_TRACE(testing::Message() << test.price << " against " << test.market);
        EXPECT_EQ(CustomerManager::GetCustomerBuyItemChance(test.price, test.market), test.chance);
    }
}

class CustomerVisitTest : public CheckoutTest
{
protected:
    CustomerVisitTest() { Start("early"); }
};

TEST_F(CustomerVisitTest, ACustomerPaysATenderThatCoversTheTotalAndIsRoundOrExact)
{
    Customer& customer = *Customers().GetNewCustomer();
    for (const float total : {0.5f, 3.0f, 12.37f, 99.99f, 480.0f})
        for (int draw = 0; draw < 40; ++draw)
        {
            const float tender = customer.GetRandomPayAmount(total);
            EXPECT_GE(tender, total - 0.001f);
            const bool isExact = std::abs(tender - total) < 0.005f;
            const bool isRound = std::abs(tender - std::round(tender)) < 0.001f;
            EXPECT_TRUE(isExact || isRound) << total << " paid with " << tender;
        }
}

// Saved at the counter with its goods laid out, a customer comes back with them in its bag, queues again and pays
// once; what it bought is booked once, however often the game is saved and continued.
TEST_F(CustomerVisitTest, SavingAtTheCounterLosesAndDoublesNothing)
{
    Counter().OnMouseButtonUp();
    LayGoods({{EItemType::BasicCardPack, 10}, {EItemType::RareCardPack, 5}});
    ScanAll();
    ASSERT_EQ(Counter().GetCashierCounterState(), ECashierCounterState::TakingCash);
    const float coins = CPlayerData::Data().m_CoinAmount;
    QuitAndContinue();
    RunSeconds(0.5f);

    const RefList<Customer> back = Where(Customers().GetCustomerList(),
                                         [](const Customer& customer) { return !customer.HasNoItemOrCheckedOut(); });
    ASSERT_EQ(back.size(), 1u);
    Customer& customer = *back.front();
    ASSERT_EQ(customer.GetItemInBagList().size(), 2u);
    EXPECT_EQ(customer.GetTotalScannedItemCost(), 0);
    EXPECT_EQ(CPlayerData::Data().m_CoinAmount, coins);
    // It queues and lays its goods out again, and the counter adds them up once.
    Customers().m_IsPausing = true;
    Counter().OnMouseButtonUp();
    for (int frame = 0; frame < 600 && Counter().GetCurrentCustomer().Get() != &customer; ++frame)
        RunFrames(1);
    ASSERT_EQ(Counter().GetCurrentCustomer().Get(), &customer);
    ScanAll();
    EXPECT_NEAR(Counter().GetTotalScannedItemCost(), 15, 0.001f);
    EXPECT_NEAR(customer.GetTotalScannedItemCost(), 15, 0.001f);

    HoldOutPayment(false, 15);
    TakePayment();
    RunFrames(2);
    Counter().OnPressSpaceBar();
    RunFrames(2);
    EXPECT_NEAR(CPlayerData::Data().m_CoinAmount - coins, 15, 0.001f);
    EXPECT_TRUE(customer.HasCheckedOut());
    EXPECT_EQ(CPlayerData::Data().m_GameReportDataCollect.itemAmountSold, 2);

    QuitAndContinue();
    RunSeconds(0.5f);
    EXPECT_EQ(CPlayerData::Data().m_GameReportDataCollect.itemAmountSold, 2);
    EXPECT_NEAR(CPlayerData::Data().m_CoinAmount - coins, 15, 0.001f);
}

} // namespace
} // namespace foil
