#include "customers/CheckoutFixture.h"
#include "economy/report/EndOfDayReportScreen.h"
#include "play/bots/ShopWatch.h"
#include "shopfloor/cleanser/InteractableAutoCleanser.h"
#include "shopfloor/daylight/LightManager.h"
#include "shopfloor/objects/RefLists.h"
#include "shopfloor/shelves/Shelf.h"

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

// The one stocked compartment of the starting shop, priced to sell.
ShelfCompartment& StockedCompartment()
{
    for (const Ref<Shelf>& shelf : ShelfManager::Instance()->m_ShelfList)
        for (const Ref<ShelfCompartment>& compartment : shelf->GetItemCompartmentList())
            if (compartment->GetItemCount() > 0)
                return *compartment;
    throw std::runtime_error("no stocked compartment");
}

TEST_F(CustomerVisitTest, ACustomerWalksInFillsItsBagFromTheShelfAndQueues)
{
    EmptyTheShop();
    CGameData& game = CPlayerData::Data();
    game.m_IsShopOpen = true;
    game.m_IsShopOnceOpen = true;
    ShelfCompartment& compartment = StockedCompartment();
    const EItemType type = compartment.GetItemType();
    CPlayerData::SetItemPrice(type, CPlayerData::GetItemMarketPrice(type) / 2); // a bargain: nobody refuses it
    const int stocked = compartment.GetItemCount();
    const int visited = game.m_GameReportDataCollect.customerVisited;

    Customer& customer = *Customers().GetNewCustomer();
    EXPECT_FALSE(customer.IsInsideShop()); // it comes from the street
    for (int frame = 0; frame < 60 * 90 && customer.GetState() != ECustomerState::QueuingToPay; ++frame)
        RunFrames(1);
    ASSERT_EQ(customer.GetState(), ECustomerState::QueuingToPay);
    EXPECT_TRUE(customer.IsInsideShop());
    EXPECT_EQ(game.m_GameReportDataCollect.customerVisited, visited + 1);
    const int bought = Count(customer.GetItemInBagList());
    EXPECT_GT(bought, 0);
    EXPECT_EQ(compartment.GetItemCount(), stocked - bought);
    EXPECT_NEAR(customer.GetCurrentCostTotal(), bought * CPlayerData::GetItemPrice(type), 0.01f);

    // Nobody mans the counter, so it waits at the front with its goods laid out.
    for (int frame = 0; frame < 60 * 30 && Counter().GetCurrentCustomer().Get() != &customer; ++frame)
        RunFrames(1);
    EXPECT_EQ(Counter().GetCurrentCustomer().Get(), &customer);
    EXPECT_EQ(Counter().GetCashierCounterState(), ECashierCounterState::ScanningItem);
}

// Goods left unscanned on the counter when the day starts go back to the pool as loose stock would, and nothing
// waits for their customer any more.
TEST_F(CustomerVisitTest, ADayStartPutsGoodsLeftOnTheCounterBackInThePool)
{
    const RefList<Item> goods = LayGoods({{EItemType::BasicCardPack, 4}, {EItemType::RareCardPack, 6}});
    Customer& customer = FrontCustomer();
    CEventManager::QueueEvent(CEventPlayer_OnDayStarted{});
    RunSeconds(0.5f);
    EXPECT_FALSE(customer.GetObject().IsActive() && customer.GetItemInBagList().size() == goods.size());
    for (const Ref<Item>& item : goods)
    {
        EXPECT_FALSE(item->GetObject().IsActive());
        EXPECT_FALSE(item->m_Collider->IsEnabled());
        EXPECT_TRUE(item->m_Rigidbody->IsKinematic());
        EXPECT_FALSE(item->m_InteractableScanItem->IsNotScanned());
    }
    EXPECT_FALSE(Counter().GetFirstNotScannedItem());
    EXPECT_FALSE(Counter().GetCurrentCustomer());
}

// A customer who leaves with goods it never paid for has bought nothing: only the counter's sales are booked.
TEST_F(CustomerVisitTest, UnpaidGoodsAreNeverBookedAsSales)
{
    EmptyTheShop();
    CPlayerData::Data().m_IsShopOnceOpen = true;
    const GameReportDataCollect before = CPlayerData::Data().m_GameReportDataCollect;
    const auto stock = [] {
        return CPlayerData::Data().m_CurrentTotalItemCountList.at(ToInt(EItemType::BasicCardPack));
    };
    const int stocked = stock();
    Customer& customer = SendCustomer({{EItemType::BasicCardPack, 4}});
    ASSERT_EQ(stock(), stocked + 1);
    customer.ExitShop();
    EXPECT_EQ(stock(), stocked); // out of the shop's stock as it sets off, since a leaving customer is not saved
    const GameReportDataCollect& after = CPlayerData::Data().m_GameReportDataCollect;
    EXPECT_EQ(after.itemAmountSold, before.itemAmountSold);
    EXPECT_EQ(after.totalItemEarning, before.totalItemEarning);
    EXPECT_EQ(after.checkoutCount, before.checkoutCount);
    EXPECT_EQ(after.customerDisatisfied, before.customerDisatisfied + 1);
}

// A saved record is read with care: it may come from an older game or a damaged file.
TEST_F(CustomerVisitTest, ASavedRecordIsCheckedBeforeItIsBelieved)
{
    EmptyTheShop();
    const auto restore = [this](const CustomerSaveData& record) -> Customer& {
        Customer& customer = *Customers().GetNewCustomer();
        customer.LoadCustomerSaveData(record);
        RunFrames(2);
        return customer;
    };
    CustomerSaveData strange;
    strange.currentState = static_cast<ECustomerState>(99);
    strange.rot.SetData(kNoRotation);
    strange.itemInBagList = {EItemType::BasicCardPack, static_cast<EItemType>(9999), EItemType::RareCardPack};
    strange.itemInBagPriceList = {2, 3}; // one price short
    strange.totalScannedItemCost = 50;
    Customer& odd = restore(strange);
    EXPECT_EQ(odd.GetState(), ECustomerState::Idle);
    ASSERT_EQ(odd.GetItemInBagList().size(), 1u); // the unknown kind and the unpriced one are left out
    EXPECT_EQ(odd.GetItemInBagList().front()->m_CurrentPrice, 2);
    EXPECT_EQ(odd.GetTotalScannedItemCost(), 0);

    CustomerSaveData emptyHanded;
    emptyHanded.currentState = ECustomerState::WantToPay;
    emptyHanded.rot.SetData(kNoRotation);
    emptyHanded.itemInBagList.emplace();
    emptyHanded.itemInBagPriceList.emplace();
    EXPECT_EQ(restore(emptyHanded).GetState(), ECustomerState::ExitingShop); // nothing to hold up the counter with

    CustomerSaveData shopping = emptyHanded;
    shopping.currentState = ECustomerState::WantToBuyItem;
    EXPECT_EQ(restore(shopping).GetState(), ECustomerState::WalkToShelf); // it searches again at once
}

TEST_F(CustomerVisitTest, ASmellyCustomerIsCleanedByEnoughSpraysAndSprayedOnlyInRange)
{
    EmptyTheShop();
    Customer& customer = *Customers().GetNewCustomer();
    customer.SetSmelly();
    ASSERT_EQ(Customers().GetSmellyCustomerList().size(), 1u);
    const int cleaned = CPlayerData::Data().m_GameReportDataCollect.smellyCustomerCleaned;
    const Vec3 at = customer.GetObject().Position();
    customer.DeodorantSprayCheck(at + Vec3(3, 5, 0), 2.5f, 4); // too far, whatever the height
    EXPECT_TRUE(customer.IsSmelly());
    for (int spray = 0; spray < 2; ++spray)
        customer.DeodorantSprayCheck(at + Vec3(1, 5, 0), 2.5f, 4); // 10, 6, 2
    EXPECT_TRUE(customer.IsSmelly());
    customer.DeodorantSprayCheck(at, 2.5f, 4);
    EXPECT_FALSE(customer.IsSmelly());
    EXPECT_TRUE(Customers().GetSmellyCustomerList().empty());
    EXPECT_TRUE(customer.m_CleanFX->IsActive());
    EXPECT_EQ(CPlayerData::Data().m_GameReportDataCollect.smellyCustomerCleaned, cleaned + 1);
}

// A cleanser that senses smell sprays once for every smelly customer in reach in the frame it is ready, but one that
// moves up in the list when a spray cures the customer before it waits for the next frame.
TEST_F(CustomerVisitTest, ASensingCleanserSpraysForEachSmellyCustomerInReachInOneFrame)
{
    struct Case
    {
        int firstMeter;
        float sprays;
    };
    for (const Case test : {Case{10, 2}, Case{5, 1}})
    {
        SCOPED_TRACE(testing::Message() << "first customer's stench " << test.firstMeter);
        EmptyTheShop();
        auto& cleanser = dynamic_cast<InteractableAutoCleanser&>(
            ShelfManager::Instance()->SpawnInteractableObject(EObjectType::AutoCleanser1));
        cleanser.GetObject().SetPose({4.2f, 0, 5.2f}, kNoRotation);
        cleanser.m_DispenseMethod = InteractableAutoCleanser::DispenseMethod::AtSmellyCustomer;
        cleanser.m_CooldownTime = 0.02f;
        cleanser.m_Potency = 5;
        Item& can = ItemSpawnManager::SpawnItemAt(EItemType::Deodorant, cleanser.GetObject(), cleanser.GetObject());
        cleanser.AddItem(can, false);
        cleanser.OnMouseButtonUp();

        RefList<Customer> smelly;
        for (const int meter : {test.firstMeter, 10})
        {
            CustomerSaveData record;
            record.isInsideShop = true;
            record.isSmelly = true;
            record.smellyMeter = meter;
            record.pos.SetData(Vec3(4.2f + Count(smelly) * 0.5f, 0, 5.8f));
            record.rot.SetData(kNoRotation);
            Customer& customer = *Customers().GetNewCustomer();
            customer.LoadCustomerSaveData(record);
            smelly.emplace_back(customer);
        }
        for (int frame = 0; frame < 10 && can.m_ItemContentFill == 1; ++frame)
            RunFrames(1);
        EXPECT_NEAR(can.m_ItemContentFill, 1 - test.sprays * cleanser.m_ItemContentDepleteAmountPerSpray, 1e-4f);
        EXPECT_EQ(smelly[1]->IsSmelly(), test.sprays == 1) << "two sprays of 5 cure a stench of 10, one does not";
        cleanser.GetObject().Destroy();
        RunFrames(1);
    }
}

// Every one out, and every one leaving: nobody is free, so nobody comes in, and the pool does not grow.
TEST_F(CustomerVisitTest, AnExhaustedPoolLetsNobodyIn)
{
    EmptyTheShop();
    const size_t poolSize = Customers().GetCustomerList().size();
    while (const Ref<Customer> customer = Customers().GetNewCustomer())
        customer->ExitShop();
    EXPECT_EQ(Customers().GetTotalCurrentCustomerCount(), 0);
    for (int i = 0; i < 5; ++i)
        Customers().CustomerEnterShop();
    EXPECT_EQ(Customers().GetCustomerList().size(), poolSize);
    EXPECT_EQ(Customers().GetTotalCurrentCustomerCount(), 0);
}

// When the front customer has paid and gone, the one behind walks up, lays out its goods and is served next.
TEST_F(CustomerVisitTest, TheQueueMovesUpWhenTheFrontCustomerLeaves)
{
    Counter().OnMouseButtonUp();
    LayGoods({{EItemType::BasicCardPack, 3}});
    Customer& first = FrontCustomer();
    Customer& second = SendCustomer({{EItemType::RareCardPack, 7}});
    second.GetObject().SetPosition(Counter().m_QueueStartPos->Position() + Vec3(2, 0, 0));
    RunSeconds(3);
    ASSERT_EQ(Counter().GetCurrentQueingCustomerCount(), 2);
    EXPECT_EQ(second.GetState(), ECustomerState::QueuingToPay);

    ScanAll();
    HoldOutPayment(false, 3);
    TakePayment();
    RunFrames(2);
    Counter().OnPressSpaceBar();
    EXPECT_TRUE(first.HasCheckedOut());
    for (int frame = 0; frame < 60 * 10 && Counter().GetCurrentCustomer().Get() != &second; ++frame)
        RunFrames(1);
    ASSERT_EQ(Counter().GetCurrentCustomer().Get(), &second);
    EXPECT_EQ(Counter().GetCurrentQueingCustomerCount(), 1);
    ScanAll();
    EXPECT_NEAR(Counter().GetTotalScannedItemCost(), 7, 0.001f);
    EXPECT_EQ(first.GetState(), ECustomerState::ExitingShop);
}

// Customers waiting to pay at one counter, all setting off for the queue at once, where the shop floor makes it wind
// round to its front: in play, and continued from a save, where they come back wherever they stood. Only one is ever
// sent to the front and served at a time, nobody who waits stands in another, and a cashier gets through them all.
TEST_F(CustomerVisitTest, ACrowdAtOneCounterIsServedOneByOne)
{
    constexpr int kCrowd = 8;
    constexpr float kLongestWait = 150;
    constexpr int kFramesBetweenLooks = 30;
    for (const bool isContinued : {false, true})
    {
        SCOPED_TRACE(isContinued ? "continued from a save" : "in play");
        EmptyTheShop();
        const Blocks blocks = WindingTheQueueBackToTheFront();
        if (!isContinued)
            Block(blocks);
        // In play they come from the aisle beside the front; saved, they stand about the floor in front of it.
        const Object& front = *Counter().m_QueueStartPos;
        RefList<Customer> crowd;
        for (int i = 0; i < kCrowd; ++i)
        {
            const Vec3 spread = front.Position() - front.Forward() * (3.5f + static_cast<float>(i / 4)) +
                                front.Right() * (static_cast<float>(i % 4) - 1.5f);
            const Vec3 aisle = front.Position() - front.Right() * (1.5f + 0.3f * static_cast<float>(i));
            const Vec3 place = isContinued ? spread : aisle;
            crowd.emplace_back(SendCustomer({{EItemType::BasicCardPack, 2.5f + static_cast<float>(i)}}, place));
        }
        if (isContinued)
        {
            // The floor is blocked as the shop comes back, before its customers do.
            m_Engine->Quit();
            Restart();
            Object& floorPlan = Object::Create("Blocks");
            floorPlan.KeepAcrossScenes();
            Scene::OnLoaded().Add(floorPlan, [blocks](const std::string& scene) {
                if (scene == CGameManager::kShopScene)
                    Block(blocks);
            });
            Start("continue");
            Customers().m_IsPausing = true;
            crowd = Where(Customers().GetCustomerList(), [](const Customer& c) { return c.IsActive(); });
            ASSERT_EQ(Count(crowd), kCrowd);
        }
        Worker& cashier = ManCounter(0.05f);
        cashier.SetTask(EWorkerTask::ManCounter); // and stays there
        cashier.SetState(EWorkerState::ManningCounter);
        const int checkouts = CPlayerData::Data().m_GameReportDataCollect.checkoutCount;
        const auto hasLeft = [](const Customer& c) { return c.GetState() == ECustomerState::ExitingShop; };
        ShopWatch watch;
        for (int frame = 0; frame < 60 * kLongestWait && Count(Where(crowd, hasLeft)) < kCrowd; ++frame)
        {
            RunFrames(1);
            if (frame % kFramesBetweenLooks == 0)
                watch.Look();
            for (const std::string& problem : watch.TakeProblems())
                EXPECT_THAT(problem, testing::Not(testing::HasSubstr("in each other")));
            const int servedHere = Count(Where(crowd, [](const Customer& c) {
                return c.GetState() == ECustomerState::ReadyToPay && c.GetQueueCashierCounter().Get() == &Counter();
            }));
            const int sentToTheFront = Count(Where(Counter().m_QueueTransformList, [](const Object& place) {
                return place.IsActive() && Counter().IsCustomerAtPayingPosition(place.Position());
            }));
            ASSERT_LE(servedHere, 1) << "two customers are served at once, after " << frame << " frames";
            ASSERT_LE(sentToTheFront, 1) << "two customers are sent to the front, after " << frame << " frames";
        }
        EXPECT_EQ(Count(Where(crowd, hasLeft)), kCrowd);
        EXPECT_EQ(CPlayerData::Data().m_GameReportDataCollect.checkoutCount - checkouts, kCrowd);
    }
}

// A whole day with the shop open: customers come and wait, the report sends them home, and the next morning starts
// with a fresh burst of customers, all counted, and a counter with nobody at it.
TEST_F(CustomerVisitTest, ADayEndsAndTheNextStartsWithAFreshCrowd)
{
    CGameData& game = CPlayerData::Data();
    game.m_IsShopOpen = true;
    RunToClosingTime();
    CloseTheDay();
    ASSERT_TRUE(EndOfDayReportScreen::IsActive());
    Play().WaitForText("Next Day", 10);
    Play().Press("Next Day");
    RunSeconds(2);

    const auto isVisiting = [](const Customer& customer) {
        return customer.IsActive() && customer.GetState() != ECustomerState::ExitingShop;
    };
    const int visiting = Count(Where(Customers().GetCustomerList(), isVisiting));
    EXPECT_GT(visiting, 0);
    EXPECT_EQ(Customers().GetTotalCurrentCustomerCount(), visiting);
    EXPECT_EQ(Counter().GetCustomerListInQueue().size(), 0u);
    EXPECT_FALSE(Counter().GetCurrentCustomer());
}

// What the shop holds of a kind beyond its shelves and the bags of customers still shopping: boxes, racks and the
// like, which no customer touches. A save must leave it as it was.
int StockElsewhere(EItemType type)
{
    int count = CPlayerData::Data().m_CurrentTotalItemCountList.at(ToInt(type));
    for (const Ref<Shelf>& shelf : ShelfManager::Instance()->m_ShelfList)
        for (const Ref<ShelfCompartment>& compartment : shelf->GetItemCompartmentList())
            if (compartment->GetItemType() == type)
                count -= compartment->GetItemCount();
    for (const Ref<Customer>& customer : CustomerManager::Instance()->GetCustomerList())
        if (customer->IsActive() && customer->GetState() != ECustomerState::ExitingShop)
            for (const Ref<Item>& item : customer->GetItemInBagList())
                count -= item->GetItemType() == type ? 1 : 0;
    return count;
}

// Saved and continued at each moment of a visit, the shop keeps its stock, its money and its books.
TEST_F(CustomerVisitTest, SavingAtAnyMomentOfAVisitLosesAndDoublesNothing)
{
    struct Moment
    {
        const char* name;
        std::function<bool(const Customer&)> isReached;
    };
    const Moment moments[] = {
        {"on the way to the shelf", [](const Customer& c) { return c.GetState() == ECustomerState::WalkToShelf; }},
        {"just after taking", [](const Customer& c) { return !c.GetItemInBagList().empty(); }},
        {"in the queue", [](const Customer& c) { return c.GetState() == ECustomerState::QueuingToPay; }},
        {"at the counter", [](const Customer& c) { return c.GetState() == ECustomerState::ReadyToPay; }},
    };
    for (const Moment& moment : moments)
    {
        SCOPED_TRACE(moment.name);
        EmptyTheShop();
        CGameData& game = CPlayerData::Data();
        game.m_IsShopOpen = true;
        game.m_IsShopOnceOpen = true;
        const EItemType type = StockedCompartment().GetItemType();
        CPlayerData::SetItemPrice(type, CPlayerData::GetItemMarketPrice(type) / 2);
        Customer& customer = *Customers().GetNewCustomer();
        for (int frame = 0; frame < 60 * 90 && !moment.isReached(customer); ++frame)
            RunFrames(1);
        ASSERT_TRUE(moment.isReached(customer));

        const int elsewhere = StockElsewhere(type);
        const float coins = game.m_CoinAmount;
        const int sold = game.m_GameReportDataCollect.itemAmountSold;
        QuitAndContinue();
        RunSeconds(0.5f);
        EXPECT_EQ(StockElsewhere(type), elsewhere);
        EXPECT_EQ(CPlayerData::Data().m_CoinAmount, coins);
        EXPECT_EQ(CPlayerData::Data().m_GameReportDataCollect.itemAmountSold, sold);
    }
}

} // namespace
} // namespace foil
