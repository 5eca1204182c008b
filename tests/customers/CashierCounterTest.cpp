/*
 * Plays checkouts through the real counter, as a player or a worker would, and measures what each
 * does to the coins, the day's report, the panels and the queue. Most payment tests go through
 * ServeAtCounter, which stops once the payment is taken: a cash sale then waits for change from
 * the drawer slots and the space bar, a card sale for an amount typed on the keypad. The worker
 * tests hand some or all of that to a worker and run frames until the sale closes. Tests with
 * several cases play them in one running shop, so they compare coins with a reading taken in the
 * same round. Events are queued and panels take time to close, which is why frames or a fraction
 * of a second are run before the checks.
 */
#include "customers/CheckoutFixture.h"
#include "customers/checkout/UI_CashCounterScreen.h"
#include "customers/checkout/UI_CreditCardScreen.h"
#include "framework/state/CPlayerData.h"
#include "shopfloor/player/InteractionPlayerController.h"
#include "shopfloor/touch/CounterUiManager.h"
#include "support/ShownText.h"
#include "ui/hud/NotEnoughResourceTextPopup.h"

namespace foil
{
namespace
{

using Reason = ENotEnoughResourceText;

// Drawer slots in dollars: notes 1, 5, 10, 20, 50, then coins 0.01, 0.05, 0.10, 0.25, 0.50.
constexpr int kOne = 0, kFive = 1, kCent = 5, kNickel = 6, kDime = 7, kHalf = 9;

class CashierCounterTest : public CheckoutTest
{
protected:
    CashierCounterTest() { Start("early"); }

    static float Coins() { return CPlayerData::Data().m_CoinAmount; }
    static UI_CreditCardScreen& Keypad() { return *Counter().m_UICreditCardScreen; }

    // The player takes the counter, and a customer pays for the goods with cash or a card.
    void ServeAtCounter(const std::vector<Good>& goods, bool isCard, float paid)
    {
        // Tests with several cases call this once per case, and the player may still be at the
        // counter from the one before.
        if (!Counter().IsMannedByPlayer())
            Counter().OnMouseButtonUp();
        LayGoods(goods);
        // Everything has to be scanned first, since HoldOutPayment asserts that the counter is
        // already waiting for the payment.
        ScanAll();
        HoldOutPayment(isCard, paid);
        // TakePayment asks the counter whether a card is in use, so it has to follow
        // HoldOutPayment, which sets that along with the amount.
        TakePayment();
        RunFrames(2);
    }

    // Plays a string as key presses, with '.' for the decimal button and '<' for the back button.
    // Every other character is taken for a digit, so only 0 to 9 may appear besides those two.
    void Type(std::string_view keys)
    {
        for (const char key : keys)
            if (key == '.')
                Keypad().OnPressDecimalBtn();
            else if (key == '<')
                Keypad().OnPressBackBtn();
            else
                Keypad().OnPressNumber(key - '0');
    }
};

// Of 20 paid for 12.34, 7.66 is due. The cases give back 7.66, 9.66 (two over, still accepted),
// 9.67 (a cent past that, too much) and 7.65 (a cent short). Each refusal has its own reason, and
// a refused sale must still be able to close afterwards.
TEST_F(CashierCounterTest, ChangeMayBeExactOrUpToTwoOverButNotShort)
{
    struct Case
    {
        std::vector<int> pieces;
        bool isReady;
        Reason refusal;
    };
    const std::vector<int> exact{kFive, kOne, kOne, kHalf, kDime, kNickel, kCent}; // 7.66
    std::vector<int> twoOver = exact;
    twoOver.insert(twoOver.end(), {kOne, kOne});
    std::vector<int> pastTwo = twoOver;
    pastTwo.push_back(kCent);
    const std::vector<int> short_{kFive, kOne, kOne, kHalf, kDime, kNickel};
    const Case cases[] = {
        {exact, true, Reason::None},
        {twoOver, true, Reason::None},
        {pastTwo, false, Reason::TooMuchCounterChangeAmount},
        {short_, false, Reason::WrongCounterChangeAmount},
    };
    for (const Case& test : cases)
    {
        SCOPED_TRACE(testing::Message() << test.pieces.size() << " pieces");
        // Goods of 12.34 paid with 20 in every round, so that only the pieces given differ between
        // the cases.
        ServeAtCounter({{EItemType::BasicCardPack, 12.34f}}, false, 20);
        for (const int slot : test.pieces)
            Give(slot);
        EXPECT_EQ(Counter().IsChangeReady(), test.isReady);
        const float before = Coins();
        const float change = Counter().GetCurrentMoneyChangeValue();
        Counter().OnPressSpaceBar();
        RunFrames(2);
        if (test.isReady)
        {
            // The shop keeps the payment less what was really handed back, not the price: 12.34
            // for exact change, but 20 - 9.66 = 10.34 when two dollars too much are given.
            EXPECT_NEAR(Coins() - before, 20 - change, 0.001f);
            EXPECT_FALSE(CounterUiManager::Existing()->IsShown());
            StepAway();
            continue;
        }
        EXPECT_EQ(NotEnoughResourceTextPopup::CurrentReason(), test.refusal);
        ExpectToast(test.refusal);
        // Compared exactly, because a refusal must not touch the coins at all.
        EXPECT_EQ(Coins(), before);
        // Put right, the same checkout goes through.
        for (Ref<InteractableCounterMoneyChange>& slot : Counter().m_InteractableCounterMoneyChangeList)
            while (slot->GetGivenAmount() > 0)
                slot->OnRightMouseButtonUp();
        for (const int slot : exact)
            Give(slot);
        Counter().OnPressSpaceBar();
        RunFrames(2);
        EXPECT_NEAR(Coins() - before, 12.34f, 0.001f);
        StepAway();
    }
}

TEST_F(CashierCounterTest, AFreeSaleCloses)
{
    ServeAtCounter({{EItemType::BasicCardPack, 0}}, false, 0);
    // Nothing was paid and nothing is due, so the change counts as ready before a single piece is
    // given.
    EXPECT_TRUE(Counter().IsChangeReady());
    const float before = Coins();
    Counter().OnPressSpaceBar();
    RunFrames(2);
    EXPECT_FALSE(Counter().HasStartedGivingChange());
    EXPECT_EQ(Coins(), before);
}

// Change handed back beyond what was due is given away: the coins drop by it and the report books it as a cost, so that
// the goods' prices, which the customer books on its way out, plus the costs come to what the coins did.
TEST_F(CashierCounterTest, ChangeGivenBeyondWhatWasDueIsBookedAsACost)
{
    // In the first case 3.70 is due and 5 is given, so 1.30 goes out as a cost and the coins rise
    // by 5, which is 6.30 - 1.30. In the second, 2 is handed back for a payment of 1, and the
    // coins fall by 1, which is 0.50 - 1.50.
    struct Case
    {
        float total, paid;
        std::vector<int> pieces;
        float overGiven;
    };
    const Case cases[] = {
        {6.30f, 10, {kFive}, 1.30f},                                        // 3.70 due
        {0.50f, 1, {kOne, kOne}, 1.50f},                                    // more back than was paid
        {12.34f, 20, {kFive, kOne, kOne, kHalf, kDime, kNickel, kCent}, 0}, // exact
    };
    for (const Case& test : cases)
    {
        SCOPED_TRACE(testing::Message() << test.paid << " paid for " << test.total);
        // Read before the customer is served, so the difference covers the whole checkout,
        // including the taking of the cash.
        const float coins = Coins();
        const float supplies = CPlayerData::Data().m_GameReportDataCollect.supplyCost;
        ServeAtCounter({{EItemType::BasicCardPack, test.total}}, false, test.paid);
        for (const int slot : test.pieces)
            Give(slot);
        ASSERT_TRUE(Counter().IsChangeReady());
        const float change = Counter().GetCurrentMoneyChangeValue();
        Counter().OnPressSpaceBar();
        RunFrames(2);
        EXPECT_NEAR(Coins() - coins, test.paid - change, 0.001f);
        // Costs are kept as negative numbers in the report, so giving 1.30 too much moves
        // supplyCost by -1.30.
        EXPECT_NEAR(CPlayerData::Data().m_GameReportDataCollect.supplyCost - supplies, -test.overGiven, 0.001f);
        EXPECT_NEAR(test.total - test.overGiven, Coins() - coins, 0.001f);
        StepAway();
    }
}

TEST_F(CashierCounterTest, TotalsAreFormedInTheDisplayCurrencyAndKeptInDollars)
{
    // Three goods of the same kind at the same price share one line on the screen, hence the
    // single bar expected below.
    const std::vector<Good> dimes(3, {EItemType::BasicCardPack, 0.1f});
    LayGoods(dimes);
    ScanAll();
    EXPECT_NEAR(Counter().GetTotalScannedItemCost(), 0.3f, 1e-6f);
    EXPECT_EQ(Counter().m_UICashCounterScreen->GetActiveBarCount(), 1);
    EXPECT_TRUE(Play().IsShown("$0.30"));

    SetCurrency(EMoneyCurrencyType::CNY);
    RunFrames(2);
    // A new customer brings the same goods. The total has to start again from nothing, giving 0.30
    // and not 0.60, and it is still in dollars although the shop now displays another currency.
    LayGoods(dimes);
    ScanAll();
    EXPECT_NEAR(Counter().GetTotalScannedItemCost(), 0.3f, 1e-6f);
}

TEST_F(CashierCounterTest, TheListScrollsOncePastEightLines)
{
    // Nine different kinds are needed, because goods of one kind at one price would share a line
    // and the list would never grow past eight.
    const EItemType kinds[] = {EItemType::BasicCardPack,     EItemType::BasicCardBox,     EItemType::RareCardPack,
                               EItemType::RareCardBox,       EItemType::EpicCardPack,     EItemType::EpicCardBox,
                               EItemType::LegendaryCardPack, EItemType::LegendaryCardBox, EItemType::Deodorant};
    std::vector<Good> goods;
    for (const EItemType kind : kinds)
        goods.push_back({kind, 1});
    LayGoods({goods.begin(), goods.begin() + 8});
    ScanAll();
    EXPECT_EQ(Counter().m_UICashCounterScreen->GetMaxPosX(), 0);
    // This customer brings only the ninth kind. The expected scroll range therefore relies on the
    // eight lines scanned before still counting, although LayGoods has sent their customer home.
    LayGoods({goods.back()});
    ScanAll();
    EXPECT_EQ(Counter().m_UICashCounterScreen->GetMaxPosX(), 7.5f);
}

TEST_F(CashierCounterTest, ACardAmountMustMatchTheTotalAsShown)
{
    struct Case
    {
        EMoneyCurrencyType currency;
        const char* typed;
        bool isAccepted;
    };
    // 12.34 dollars show as 30.85 CNY, a rate of 2.5. Typing 30.86 comes to 12.344 dollars, still
    // 12.34 to the cent, while 30.87 comes to 12.348, which rounds to 12.35 and is refused. In
    // dollars a single cent of difference is already too much.
    const Case cases[] = {
        {EMoneyCurrencyType::USD, "12.34", true},  {EMoneyCurrencyType::USD, "12.35", false},
        {EMoneyCurrencyType::CNY, "30.85", true},  {EMoneyCurrencyType::CNY, "30.86", true},
        {EMoneyCurrencyType::CNY, "30.87", false}, {EMoneyCurrencyType::Yen, "1234", true},
    };
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.typed);
        SetCurrency(test.currency);
        // SetCurrency only queues its event, so the shop needs a few frames to take up the new
        // currency before a customer is served in it.
        RunFrames(2);
        ServeAtCounter({{EItemType::BasicCardPack, 12.34f}}, true, 12.34f);
        ASSERT_TRUE(Keypad().IsCreditCardMode());
        EXPECT_TRUE(InteractionPlayerController::Instance()->IsInUIMode());
        const float before = Coins();
        // The toast of an earlier refusal has gone quiet, so that a refusal now shows anew.
        for (int frame = 0; frame < 600 && NotEnoughResourceTextPopup::CurrentReason() != Reason::None; ++frame)
            RunFrames(1);
        Type(test.typed);
        Keypad().OnPressConfirmBtn();
        RunFrames(2);
        // A sale that went through is no longer giving change, while a refused one stays open for
        // another try.
        EXPECT_EQ(!Counter().HasStartedGivingChange(), test.isAccepted);
        if (!test.isAccepted)
        {
            EXPECT_EQ(NotEnoughResourceTextPopup::CurrentReason(), Reason::WrongCounterCardAmount);
            ExpectToast(Reason::WrongCounterCardAmount);
            // The refused digits have to go before the right amount is typed, or the new keys
            // would add to them. Card mode is then turned on again for the second try.
            Keypad().ResetCounter();
            Keypad().EnableCreditCardMode(true);
            // Only a dollar case and a CNY case are refused above, so two amounts are enough. A
            // refused case in another currency would need its own right amount here.
            Type(test.currency == EMoneyCurrencyType::CNY ? "30.85" : "12.34");
            Keypad().OnPressConfirmBtn();
            RunFrames(2);
        }
        // The tolerance is a little over half a cent, since an accepted amount in another currency
        // may differ from the dollar total by a fraction of a cent, as 12.344 does from 12.34.
        EXPECT_NEAR(Coins() - before, 12.34f, 0.006f);
        EXPECT_FALSE(Keypad().IsCreditCardMode());
        RunSeconds(0.5f);
        EXPECT_FALSE(InteractionPlayerController::Instance()->IsInUIMode());
        StepAway();
    }
}

// Confirm is never pressed here, so the typed amounts need not match the 50 that is due.
TEST_F(CashierCounterTest, TheKeypadTypesTwoDecimalsAndBacksOutOfThem)
{
    ServeAtCounter({{EItemType::BasicCardPack, 50}}, true, 50);
    Type("12.345");
    EXPECT_NEAR(Keypad().GetTypedAmount(), 12.34f, 1e-4f);
    // The first back step drops the 4. The second drops the 3 together with the point, as
    // otherwise the third would only remove the point and leave 12 instead of 1.
    for (const float expected : {12.3f, 12.0f, 1.0f})
    {
        Type("<");
        EXPECT_NEAR(Keypad().GetTypedAmount(), expected, 1e-4f);
    }
    Type("5.<"); // a bare point goes together with the digit before it
    EXPECT_NEAR(Keypad().GetTypedAmount(), 1, 1e-4f);
    // The 1 left over grows to 100000, six digits. One 7 makes it 1000007, and the next is
    // ignored, so the keypad holds at most seven whole digits.
    Type("00000");
    EXPECT_EQ(Keypad().GetTypedAmount(), 100000);
    Type("7");
    EXPECT_EQ(Keypad().GetTypedAmount(), 1000007);
    Type("7");
    EXPECT_EQ(Keypad().GetTypedAmount(), 1000007);

    // A day that starts in the middle of a card payment leaves the keypad cleared.
    CEventManager::QueueEvent(CEventPlayer_OnDayStarted{});
    RunFrames(2);
    EXPECT_FALSE(Keypad().IsCreditCardMode());
    EXPECT_EQ(Keypad().GetTypedAmount(), 0);
    RunSeconds(0.5f);
    EXPECT_FALSE(InteractionPlayerController::Instance()->IsInUIMode());
    EXPECT_FALSE(Counter().m_CreditCardModel->IsActive());
}

TEST_F(CashierCounterTest, AWorkerCountsExactChangeInEveryCurrency)
{
    for (const EMoneyCurrencyType currency :
         {EMoneyCurrencyType::USD, EMoneyCurrencyType::Euro, EMoneyCurrencyType::Yen, EMoneyCurrencyType::GBP,
          EMoneyCurrencyType::CNY})
    {
        SCOPED_TRACE(EnumName(currency));
        SetCurrency(currency);
        RunFrames(2);
        const float before = Coins();
        LayGoods({{EItemType::BasicCardPack, 12.34f}, {EItemType::RareCardPack, 3.3f}});
        ScanAll();
        // Held out before the worker arrives. A worker already at the counter could take the
        // customer's own payment first, and HoldOutPayment would no longer find the counter
        // waiting for it.
        HoldOutPayment(false, 50);
        ManCounter(0.05f); // takes the cash itself, and counts the change
        // Gives the worker at most 1000 frames, so a checkout that gets stuck fails the check
        // below instead of hanging the test.
        for (int step = 0; step < 200 && Counter().GetCashierCounterState() != ECashierCounterState::Idle; ++step)
            RunFrames(5);
        EXPECT_EQ(Counter().GetCashierCounterState(), ECashierCounterState::Idle);
        RunFrames(2);
        EXPECT_NEAR(Coins() - before, 15.64f, 0.006f);
        StepAway();
        // Without this the worker would still be at the counter in the next round, scanning and
        // taking payment alongside the test's own steps.
        Counter().StopCurrentWorker();
    }
}

// A scan step takes the worker's scan time over the counter's rate of 1.5; then it takes the payment and completes.
TEST_F(CashierCounterTest, AWorkerScansAtItsPaceTakesThePaymentAndFinishesAlone)
{
    const float before = Coins();
    LayGoods({{EItemType::BasicCardPack, 4}, {EItemType::BasicCardPack, 4}, {EItemType::RareCardPack, 2.5f}});
    ManCounter(0.75f); // a scan every half second
    // With 0.75 / 1.5 = 0.5 seconds per scan, nothing is scanned after 0.4 seconds and just the
    // first pack, at 4, after 0.6.
    RunSeconds(0.4f);
    EXPECT_EQ(Counter().GetTotalScannedItemCost(), 0);
    RunSeconds(0.2f);
    EXPECT_NEAR(Counter().GetTotalScannedItemCost(), 4, 0.001f);
    for (int step = 0; step < 400 && Counter().GetCurrentCustomer(); ++step)
        RunFrames(5);
    EXPECT_FALSE(Counter().GetCurrentCustomer()) << "the checkout never finished";
    EXPECT_NEAR(Coins() - before, 10.5f, 0.006f);
    Counter().StopCurrentWorker();
}

TEST_F(CashierCounterTest, AWorkerTakesBackTooMuchChangeAndCountsAgain)
{
    ServeAtCounter({{EItemType::BasicCardPack, 12.34f}}, false, 20);
    Give(kFive, 2); // 10.00 where 7.66 is due
    // Esc does not take the pieces back: 10.00 stays given, 2.34 more than is due and so past the
    // two dollars allowed.
    Counter().OnPressEsc();
    ASSERT_TRUE(Counter().IsTooMuchChangeGiven());

    const float before = Coins();
    ManCounter(0.05f);
    for (int step = 0; step < 200 && Counter().HasStartedGivingChange(); ++step)
        RunFrames(5);
    EXPECT_FALSE(Counter().HasStartedGivingChange());
    RunFrames(2);
    // A gain of 12.34 shows that the worker counted the change anew. Handing over the 10.00 as it
    // lay would have brought in only 10.
    EXPECT_NEAR(Coins() - before, 12.34f, 0.006f);
}

TEST_F(CashierCounterTest, WalkingAwayDuringChangeFreesThePlayerAndComingBackGoesOn)
{
    ServeAtCounter({{EItemType::BasicCardPack, 15}}, false, 20);
    InteractionPlayerController& player = *InteractionPlayerController::Instance();
    ASSERT_TRUE(CounterUiManager::Existing()->IsShown());
    ASSERT_TRUE(player.IsInUIMode());

    // Pressing the walk key while change is being given makes the player leave the counter. The
    // half second below lets the UI mode end as well.
    Play().Send(KeyEvent{Key::W, true});
    RunFrames(2);
    Play().Send(KeyEvent{Key::W, false});
    RunSeconds(0.5f);
    EXPECT_FALSE(Counter().IsMannedByPlayer());
    EXPECT_FALSE(CounterUiManager::Existing()->IsShown());
    EXPECT_FALSE(player.IsInUIMode());
    EXPECT_EQ(player.m_CurrentGameState, EGameState::DefaultState);

    // No new customer is sent. The same sale is still open with 5 due, so one five-dollar note
    // closes it.
    Counter().OnMouseButtonUp();
    Give(kFive);
    const float before = Coins();
    Counter().OnPressSpaceBar();
    RunFrames(2);
    EXPECT_NEAR(Coins() - before, 15, 0.001f);
}

// A customer lays goods back from the placing point; whatever lands off the top is put back there. A full bag of goods
// of several sizes is piled on the top as far as there is room, and what is laid stays where it was put, past the
// checks for goods pushed out of the cashier's reach.
TEST_F(CashierCounterTest, LaidGoodsStayOnTheTopWhereTheyWereLaid)
{
    constexpr int kGoods = 24;
    constexpr EItemType kKinds[] = {EItemType::BasicCardPack, EItemType::DeckBox1, EItemType::CardSleeve_Clear,
                                    EItemType::D20DiceBox};
    constexpr float kTopHeight = 0.9f;
    constexpr float kTopHalfLength = 0.95f;
    constexpr Vec2 kTopAcross{-0.36f, 0.4f}; // from the cashier's edge to the customers'
    std::vector<Good> bag;
    for (int i = 0; i < kGoods; ++i)
        bag.push_back({kKinds[i % std::size(kKinds)], 1});
    const RefList<Item> goods = LayGoods(bag);
    // Positions are noted as soon as the goods are laid, then compared after four seconds in which
    // physics and the counter's own checks could have moved them.
    std::vector<Vec3> laid;
    for (const Ref<Item>& item : goods)
        laid.push_back(item->GetObject().Position());
    RunSeconds(4);
    const Object& counter = Counter().GetObject();
    int laidCount = 0;
    for (int i = 0; i < kGoods; ++i)
    {
        SCOPED_TRACE(i);
        // Nothing is scanned in this test, so goods not marked as waiting for a scan are ones that
        // were never laid.
        if (!goods[i]->m_InteractableScanItem || !goods[i]->m_InteractableScanItem->IsNotScanned())
            continue; // still in the customer's hands, until scanning makes room
        ++laidCount;
        const Vec3 at = goods[i]->GetObject().Position();
        // Length and width are checked in the counter's own space, so they hold wherever it stands
        // and however it is turned. The height is checked in world space.
        const Vec3 local = counter.ToLocal(at);
        EXPECT_LT(Distance(at, laid[i]), 0.01f);
        EXPECT_GT(at.y, kTopHeight);
        EXPECT_LT(std::abs(local.z), kTopHalfLength);
        EXPECT_GT(local.x, kTopAcross.x);
        EXPECT_LT(local.x, kTopAcross.y);
    }
    // Without this the test would pass even if no goods had been laid. At least 13 of the 24 must
    // be on the top.
    EXPECT_GT(laidCount, kGoods / 2);
}

TEST_F(CashierCounterTest, TheQueueStartsAtTheFrontAndMovesUp)
{
    InteractableCashierCounter& counter = Counter();
    // Each call hands out one more place and counts it as taken, even though no customer stands
    // there.
    const Ref<Object> first = counter.GetQueuePosition();
    const Ref<Object> second = counter.GetQueuePosition();
    ASSERT_TRUE(first && second);
    EXPECT_TRUE(counter.IsCustomerAtPayingPosition(first->Position()));
    EXPECT_NEAR(Distance(first->Position(), second->Position()), 1, 1e-4f);
    const Vec3 front = first->Position();
    counter.RemoveCurrentCustomerFromQueue();
    EXPECT_EQ(counter.GetCurrentQueingCustomerCount(), 1);
    // The second place is the same object as before. Removing the front one moves it up to the
    // front and switches off the place that was there.
    EXPECT_LT(Distance(second->Position(), front), 1e-4f);
    EXPECT_FALSE(first->IsActive());
}

TEST_F(CashierCounterTest, TheQueueTurnsAsideFromWhatBlocksIt)
{
    InteractableCashierCounter& counter = Counter();
    const Object& front = *counter.GetQueuePosition();
    // Puts a small obstacle on the layer that blocks the queue, one step from the front slot and
    // raised off the floor.
    const auto block = [&front](Vec3 step) {
        Object& blocker = Object::Create("Blocker");
        blocker.SetLayer(layers::kQueueBlocker);
        blocker.SetPose(front.Position() + step + kUp, front.Rotation());
        blocker.Add<Collider>(Vec3(0.3f));
    };
    block(-front.Forward());
    const Ref<Object> second = counter.GetQueuePosition();
    ASSERT_TRUE(second);
    // The place straight behind is blocked, so the second one must lie one unit to the left or
    // right. Either side will do, hence the absolute value.
    EXPECT_NEAR(std::abs(glm::dot(second->Position() - front.Position(), front.Right())), 1, 1e-4f);
    counter.RemoveCurrentCustomerFromQueue();

    // With every side of the front slot taken, there is no second place.
    const Vec3 sideways = front.Right();
    // The first obstacle still stands behind the front slot, so these two close off the sides that
    // were left.
    block(sideways);
    block(-sideways);
    counter.RemoveCurrentCustomerFromQueue();
    counter.GetQueuePosition();
    // The call before took the front place again. This one finds no room and returns nothing, and
    // the count of 1 below shows that a failed request adds nobody to the queue.
    EXPECT_FALSE(counter.GetQueuePosition());
    EXPECT_EQ(counter.GetCurrentQueingCustomerCount(), 1);
}

// However the queue winds, no place is handed out twice, and above all not the front: a customer walking up to its
// place has not reached it yet, so nothing stands there to block it.
TEST_F(CashierCounterTest, AWindingQueueNeverHandsOutAPlaceThatIsTaken)
{
    constexpr int kWindings = 200;
    constexpr float kApart = 0.5f;
    InteractableCashierCounter& counter = Counter();
    for (int winding = 0; winding < kWindings; ++winding)
    {
        std::vector<Vec3> places;
        // Asks for places until none is left, so each round checks a queue at its full length.
        while (const Ref<Object> slot = counter.GetQueuePosition())
            places.push_back(slot->Position());
        for (size_t later = 1; later < places.size(); ++later)
        {
            EXPECT_FALSE(counter.IsCustomerAtPayingPosition(places[later])) << "winding " << winding;
            // Each place is compared with all those before it. Neighbours are one unit apart, so a
            // distance of 0.5 or less means that two places overlap.
            for (size_t earlier = 0; earlier < later; ++earlier)
                ASSERT_GT(Distance(places[earlier], places[later]), kApart)
                    << "winding " << winding << ": place " << later << " lies on place " << earlier;
        }
        while (counter.GetCurrentQueingCustomerCount() > 0)
            counter.RemoveCurrentCustomerFromQueue();
    }
}

TEST_F(CashierCounterTest, TheDrawerPanelsResetTakesEveryPieceBack)
{
    ServeAtCounter({{EItemType::BasicCardPack, 12.34f}}, false, 20);
    Give(kFive);
    Give(kCent, 3);
    CounterUiManager::Existing()->ResetTheAmount();
    EXPECT_EQ(Counter().GetCurrentMoneyChangeValue(), 0);
    EXPECT_EQ(Slot(kFive).GetGivenAmount() + Slot(kCent).GetGivenAmount(), 0);
    // The reset takes the pieces back but leaves the panel open, so that the player can go on
    // counting.
    EXPECT_TRUE(CounterUiManager::Existing()->IsShown());
}

TEST_F(CashierCounterTest, ADayStartClearsACheckoutHalfWayThrough)
{
    ServeAtCounter({{EItemType::BasicCardPack, 12.34f}}, false, 20);
    Give(kFive);
    // Adds a second place behind the customer being served, so that the day start has more than
    // the front of the queue to clear.
    Counter().GetQueuePosition();
    CEventManager::QueueEvent(CEventPlayer_OnDayStarted{});
    RunSeconds(0.5f);
    EXPECT_EQ(Counter().GetCashierCounterState(), ECashierCounterState::Idle);
    EXPECT_EQ(Counter().GetCurrentQueingCustomerCount(), 0);
    EXPECT_EQ(Counter().GetTotalScannedItemCost(), 0);
    EXPECT_EQ(Slot(kFive).GetGivenAmount(), 0);
    EXPECT_FALSE(Counter().IsMannedByPlayer());
    EXPECT_FALSE(CounterUiManager::Existing()->IsShown());
    EXPECT_FALSE(InteractionPlayerController::Instance()->IsInUIMode());
}

TEST_F(CashierCounterTest, EachDenominationHasAStackOfItsOwn)
{
    constexpr int kTwenty = 3;
    ServeAtCounter({{EItemType::BasicCardPack, 1}}, false, 100);
    Give(kOne);
    Give(kTwenty);
    RunSeconds(0.5f);
    const Vec3 one = Slot(kOne).GetObject().FindDescendant("Piece")->Position();
    const Vec3 twenty = Slot(kTwenty).GetObject().FindDescendant("Piece")->Position();
    const Object& stacks = *Counter().m_PlaceMoneyLocation;
    // The slots for ones and twenties are three apart in the drawer. Their stacks lie 0.12 apart
    // along the tray and 0.0045 in height, so the pieces do not end up in one pile.
    EXPECT_NEAR(Distance(twenty, one + stacks.Forward() * 0.12f + kUp * 0.0045f), 0, 1e-4f);
}

TEST_F(CashierCounterTest, ASlotTakesAHundredPiecesAndACurrencyChangeClearsThem)
{
    // With 499 due, a dollar in cents is far from too much change, so the limit of 100 met below
    // is the slot's own.
    ServeAtCounter({{EItemType::BasicCardPack, 1}}, false, 500);
    Give(kCent, 101);
    EXPECT_EQ(Slot(kCent).GetGivenAmount(), 100);
    EXPECT_NEAR(Counter().GetCurrentMoneyChangeValue(), 1, 1e-4f);

    SetCurrency(EMoneyCurrencyType::Yen);
    RunSeconds(0.1f);
    EXPECT_EQ(Slot(kCent).GetGivenAmount(), 0);
    EXPECT_EQ(Counter().GetCurrentMoneyChangeValue(), 0);
    // Slot values stay in dollars in every currency. 100 yen is worth 1, the same rate at which
    // 12.34 is typed as 1234 in the card test.
    EXPECT_EQ(Slot(kCent).GetValue(), 1); // 100 yen
    EXPECT_TRUE(Play().IsShown("¥500"));
}

} // namespace
} // namespace foil
