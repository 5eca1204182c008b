/*
 * Plays the shop's play table from the player's side and from the save's. One group of tests runs
 * once per input device: a table is bought, unpacked, placed and played on, and a smelly player is
 * sprayed clean. The other seats customers, quits and continues, and checks that seats, game clock
 * and payment come through. Money, experience and day counters are mostly compared with values
 * noted just before the step, so those notes must stay ahead of the action they measure. Game time
 * passes only as the tests run it, so states are read after a wait.
 */
#include "cards/PlayTableFixture.h"
#include "economy/phone/PhoneManager.h"
#include "economy/restock/RestockManager.h"
#include "engine/ui/Inspect.h"
#include "shopfloor/boxes/InteractablePackagingBox_Item.h"
#include "shopfloor/boxes/InteractablePackagingBox_Shelf.h"
#include "shopfloor/player/InteractionPlayerController.h"
#include "support/DevicePress.h"

namespace foil
{
namespace
{

// Taking the box, placing, managing the event and spraying share Mouse0 and the right trigger.
// What such a press does depends on what the player faces or holds at that moment, so the steps of
// a test cannot change places.
constexpr Press kTakeBox{Key::Mouse0, PadButton::RightTrigger, "Use"};
constexpr Press kOpenBox{Key::E, PadButton::RightShoulder, "Open Box"};
constexpr Press kPlace{Key::Mouse0, PadButton::RightTrigger, "Place"};
constexpr Press kManageEvent{Key::Mouse0, PadButton::RightTrigger, "Manage Event"};
constexpr Press kTakeItem{Key::Mouse1, PadButton::LeftTrigger, "Take Item"};
constexpr Press kReadySpray{Key::R, PadButton::West, "Ready Spray"};
constexpr Press kSpray{Key::Mouse0, PadButton::RightTrigger, "Spray"};

class PlayTablePlayTest : public PlayTableTest, public testing::WithParamInterface<Device>
{
protected:
    PlayTablePlayTest()
    {
        Start("early");
        Play().PickUp(GetParam());
    }

    // The member hides the namespace's function of the same name, so the call needs its foil::
    // qualifier.
    void Do(const Press& press) { foil::Do(Play(), GetParam(), press); }

    void Hold(const Press& press, float seconds) { foil::Hold(Play(), GetParam(), press, seconds); }

    // A customer who has just come in and stands here, thinking what to do.
    static Customer& SendBystander(Vec3 at)
    {
        Customer& customer = *Customers().GetNewCustomer();
        // Loading a hand-filled save record puts the customer inside the shop at the wanted spot
        // at once, with no walk from the street.
        CustomerSaveData record;
        record.isInsideShop = true;
        record.maxMoney = 100;
        record.pos.SetData(at);
        record.rot.SetData(kNoRotation);
        customer.LoadCustomerSaveData(record);
        return customer;
    }
};

// A player buys a table on the phone, unpacks it and places it, opens the event app from it, and two customers play a
// game there and pay for the time played. The phone's screens are pressed as the furniture shop's own tests do; the
// rest is played on the device.
TEST_P(PlayTablePlayTest, APlayerPlacesATableAndCustomersPlayAndPayTheFee)
{
    EmptyTheShop();
    const float startCoins = CPlayerData::Data().m_CoinAmount;
    PhoneManager::EnterPhoneMode();
    RunSeconds(1);
    Play().Press("Furniture");
    RunSeconds(0.5f);
    Play().Press("Play Table");
    RunSeconds(0.5f);
    Play().Press("Buy");
    RunSeconds(0.5f);
    // It takes two exits: the first leaves the furniture screen, the second puts the phone away.
    PhoneManager::ExitPhoneMode();
    RunSeconds(0.5f);
    PhoneManager::ExitPhoneMode();
    RunSeconds(1);
    ASSERT_EQ(ShelfManager::Instance()->m_PlayTableList.size(), 1u);
    EXPECT_EQ(CPlayerData::Data().m_CoinAmount, startCoins - 250);
    // The phone was worked by pressing texts, so the tested device is picked up again before the
    // steps that depend on it.
    Play().PickUp(GetParam());
    InteractablePlayTable& table = Table();
    Play().Walk(table.GetPackagingBoxShelf()->GetObject());
    Do(kTakeBox);
    Do(kOpenBox);
    RunFrames(3);
    ASSERT_TRUE(table.GetIsMovingObject());
    Play().WalkTo(kTableSpot + Vec3(0, 0, -2.2f)); // it comes along, in front of the player
    Play().Aim(kTableSpot + Vec3(0, 0, 0.4f));
    RunSeconds(0.5f);
    Do(kPlace);
    RunFrames(2);
    ASSERT_TRUE(table.IsValidObject());
    EXPECT_EQ(TaskValue(ETutorialTaskCondition::BuyPlayTable), 1);

    Play().Walk(table.GetObject());
    RunFrames(2);
    Do(kManageEvent);
    RunSeconds(1);
    EXPECT_EQ(InteractionPlayerController::Instance()->m_CurrentGameState, EGameState::PhoneState);
    EXPECT_TRUE(Driver::IsShown("Today's Event"));
    // DeviceName expects the parameter info that the test framework passes, so one is built by
    // hand with index 0 to name the picture after the device.
    MaybeShoot(Play(), fmt::format("event-app-{}", DeviceName({GetParam(), 0})));
    PhoneManager::Instance()->ExitPhoneMode(); // out of the app
    RunSeconds(0.5f);
    PhoneManager::Instance()->ExitPhoneMode();
    RunSeconds(1);
    EXPECT_EQ(InteractionPlayerController::Instance()->m_CurrentGameState, EGameState::DefaultState);

    // Noted after the purchase, so that the 250 coins of the table do not enter the sum below.
    const float coins = CPlayerData::Data().m_CoinAmount;
    const int experience = CPlayerData::Data().m_ShopExpPoint;
    SeatTwoPlayers();
    EXPECT_EQ(CountInState(ECustomerState::PlayingAtTable), 2);
    RunSeconds(2);
    Play().WalkTo(kTableSpot + Vec3(1.1f, 0, -1.0f));
    Play().Aim(kTableSpot + Vec3(0, 0.75f, -0.1f));
    MaybeShoot(Play(), fmt::format("table-in-play-{}", DeviceName({GetParam(), 0})));
    // These close views serve only the pictures, so a run without the folder set skips the
    // walking.
    if (std::getenv("FOILHOUSE_SHOTS"))
    {
        Play().WalkTo(kTableSpot + Vec3(0.95f, 0, 0.1f));
        Play().Aim(kTableSpot + Vec3(0, 0.8f, 0));
        MaybeShoot(Play(), fmt::format("table-close-{}", DeviceName({GetParam(), 0})));
        Play().WalkTo(kTableSpot + Vec3(0.9f, 0, 1.3f));
        Play().Aim(kTableSpot + Vec3(0, 0.9f, -0.6f));
        MaybeShoot(Play(), fmt::format("table-hand-{}", DeviceName({GetParam(), 0})));
    }
    // Read while the game is on, because the fee and the experience below are worked out from it
    // after the end.
    const float length = Table().GetCurrentPlayTimeMax();
    RunUntil([] { return !Table().GetHasStartPlay(); }, kLongestGame);
    RunFrames(2);
    ASSERT_FALSE(Table().GetHasStartPlay());
    // Each player owes the market fee per 60 seconds of play. With a fee of 2 and a length of 90,
    // two players owe 2 * 2 * 90 / 60 = 6 coins, give or take 0.1.
    EXPECT_NEAR(CPlayerData::Data().m_CoinAmount - coins, 2 * MarketFee() * length / 60, 0.05f * MarketFee());
    // One point per six seconds for each player, less one each for rounding: a length of 90 asks
    // for at least 2 * 15 - 2 = 28.
    EXPECT_GE(CPlayerData::Data().m_ShopExpPoint - experience, 2 * RoundToInt(length / 6) - 2);
    EXPECT_EQ(CPlayerData::Data().m_GameReportDataCollect.customerPlayed, 2);
    EXPECT_FALSE(HasAnyBooking(Table()));
    EXPECT_EQ(CountInState(ECustomerState::PlayingAtTable), 0);
}

// A smelly player at the table drives other customers out of the shop, until the player sprays it clean.
TEST_P(PlayTablePlayTest, ASmellyPlayerDrivesOthersOffUntilThePlayerSpraysIt)
{
    EmptyTheShop();
    CPlayerData::Data().m_IsShopOpen = true;
    InteractablePlayTable& table = PlaceTable();
    // A loaded record seats both players in a game already begun, with the smelly one at seat 0.
    // The longest length keeps them seated while the newcomers come and go.
    PlayTableSaveData seated;
    seated.hasStartPlay = true;
    seated.isSeatOccupied = {true, true};
    seated.isCustomerSmelly = {true, false};
    seated.currentPlayTimeMax = kLongestGame;
    table.LoadData(seated);
    Customer& smelly = *table.GetOccupiedCustomer(0);
    ASSERT_TRUE(smelly.IsSmelly());

    // Each newcomer near the stench may turn round at its first thought.
    bool isDrivenOff = false;
    // Turning round is a matter of chance, so up to 30 newcomers get a try, three to a round. The
    // first round in which one leaves is the last.
    for (int round = 0; round < 10 && !isDrivenOff; ++round)
    {
        RefList<Customer> bystanders;
        for (const float side : {-1.0f, 0.0f, 1.0f})
            bystanders.emplace_back(SendBystander(smelly.GetObject().Position() + Vec3(side, 0, -1.2f)));
        RunSeconds(2.5f);
        for (const Ref<Customer>& customer : bystanders)
        {
            // An earlier yes is kept whatever the later customers do, and each one is removed
            // either way, so that the next round starts with fresh newcomers.
            isDrivenOff = isDrivenOff || customer->GetState() == ECustomerState::ExitingShop;
            customer->DeactivateCustomer();
        }
    }
    EXPECT_TRUE(isDrivenOff);

    InteractablePackagingBox_Item& cans = RestockManager::SpawnPackageBoxItem(EItemType::Deodorant, 4, false);
    cans.GetObject().SetPosition(kTableSpot + Vec3(1.5f, 0.2f, -1.6f));
    cans.OnPressOpenBox();
    RunSeconds(1);
    Play().Walk(cans.GetObject());
    Do(kTakeItem);
    RunSeconds(1);
    ASSERT_TRUE(InteractionPlayerController::Instance()->IsHoldingSpray());
    Do(kReadySpray);
    RunSeconds(0.5f);
    ASSERT_EQ(InteractionPlayerController::Instance()->m_CurrentGameState, EGameState::HoldSprayState);

    Play().WalkTo(smelly.GetObject().Position() + Vec3(0.9f, 0, -0.9f), 0.3f);
    Play().Aim(smelly.GetObject().Position() + kUp * 1.2f);
    const int cleaned = CPlayerData::Data().m_GameReportDataCollect.smellyCustomerCleaned;
    // The spray is held for three seconds, yet the cleaning must be counted once and not again for
    // as long as it goes on.
    Hold(kSpray, 3);
    RunSeconds(0.5f);
    EXPECT_FALSE(smelly.IsSmelly());
    EXPECT_EQ(CPlayerData::Data().m_GameReportDataCollect.smellyCustomerCleaned - cleaned, 1);
    EXPECT_EQ(Customers().GetSmellyCustomerInsideShopCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(EveryDevice, PlayTablePlayTest,
                         testing::Values(Device::KeyboardAndMouse, Device::Touch, Device::Gamepad), DeviceName);

} // namespace
} // namespace foil

namespace foil
{
namespace
{

// Saving and continuing while customers sit at a table or wait for a seat.
class PlayTableSaveTest : public PlayTableTest
{
protected:
    PlayTableSaveTest()
    {
        Start("early");
        PlaceTable();
    }

    // Everyone but the seated players goes home, and nobody else comes in.
    static void SendAllButPlayersHome()
    {
        // The pause does not outlast a continue: the load's burst still comes in, so this has to
        // be called again afterwards.
        Customers().m_IsPausing = true;
        for (const Ref<Customer>& customer : Customers().GetCustomerList())
            if (customer->IsActive() && customer->GetState() != ECustomerState::PlayingAtTable)
                customer->DeactivateCustomer();
    }

    // Checks the link from both ends: the table names the customer in each seat, and that customer
    // names the same table and seat.
    static void ExpectSeatsHeldByTheirPlayers()
    {
        const InteractablePlayTable& table = Table();
        for (int seat = 0; seat < table.GetMaxSeatCount(); ++seat)
        {
            const Ref<Customer> customer = table.GetOccupiedCustomer(seat);
            // A failure here leaves only this helper, before the empty reference is used; the
            // calling test goes on.
            ASSERT_TRUE(customer) << "seat " << seat;
            EXPECT_TRUE(customer->IsActive());
            EXPECT_EQ(customer->GetState(), ECustomerState::PlayingAtTable);
            EXPECT_EQ(customer->GetCurrentPlayTable().Get(), &table);
            EXPECT_EQ(customer->GetCurrentPlayTableSeatIndex(), seat);
        }
        EXPECT_NE(table.GetOccupiedCustomer(0).Get(), table.GetOccupiedCustomer(1).Get());
    }
};

// Only the seated players are in the shop when it is saved: the load's burst of customers leaves them in their seats,
// the game goes on where it was, and it pays once at its end.
TEST_F(PlayTableSaveTest, PlayersSavedMidGameComeBackOnceAndAreSpared)
{
    SeatTwoPlayers();
    SendAllButPlayersHome();
    RunSeconds(3);
    const float played = Table().GetCurrentPlayTime();
    const float length = Table().GetCurrentPlayTimeMax();
    QuitAndContinue();
    RunSeconds(2); // past the burst

    ASSERT_EQ(ShelfManager::Instance()->m_PlayTableList.size(), 1u);
    EXPECT_TRUE(Table().GetHasStartPlay());
    EXPECT_EQ(Table().GetCurrentPlayerCount(), 2);
    EXPECT_EQ(Table().GetCurrentPlayTimeMax(), length);
    // The clock may only have moved on, since the game kept running for the two seconds after the
    // load.
    EXPECT_GE(Table().GetCurrentPlayTime(), played);
    EXPECT_EQ(CountInState(ECustomerState::PlayingAtTable), 2);
    ExpectSeatsHeldByTheirPlayers();
    // Without newcomers the test would not show that the seated players are spared by the burst.
    EXPECT_GT(Customers().GetTotalCurrentCustomerCount(), 2) << "the burst came in around them";

    SendAllButPlayersHome();
    // Noted once the burst has been sent home, so that the difference holds the table's fees and
    // not other customers' purchases.
    const float coins = CPlayerData::Data().m_CoinAmount;
    RunUntil([] { return !Table().GetHasStartPlay(); }, kLongestGame);
    RunFrames(2);
    EXPECT_NEAR(CPlayerData::Data().m_CoinAmount - coins, 2 * MarketFee() * length / 60, 0.05f * MarketFee());
    EXPECT_EQ(CPlayerData::Data().m_GameReportDataCollect.customerPlayed, 2);
    EXPECT_FALSE(HasAnyBooking(Table()));
}

// A customer waiting for a seat is saved as thinking again: it comes back once, and keeps no queue place or seat.
TEST_F(PlayTableSaveTest, ACustomerQueueingForASeatComesBackWithoutItsPlace)
{
    SeatTwoPlayers();
    Ref<Customer> waiting;
    // Not every customer sent ends up in the queue, so up to 40 are tried in turn. One that does
    // anything else, or is still walking after ten seconds, is removed before the next is sent.
    for (int attempt = 0; attempt < 40 && !waiting; ++attempt)
    {
        Customer& customer = SendPlayer();
        RunUntil([&] { return customer.GetState() != ECustomerState::WalkToPlayTable; }, 10);
        if (customer.GetState() == ECustomerState::QueueingPlayTable)
            waiting = customer;
        else
            customer.DeactivateCustomer();
    }
    ASSERT_TRUE(waiting) << "nobody ever queued";
    EXPECT_FALSE(Table().IsQueueEmpty(waiting->GetCurrentPlayTableSeatIndex()));
    EXPECT_EQ(CountInState(ECustomerState::QueueingPlayTable), 1);

    QuitAndContinue();
    // Paused before any time runs, because the exact count below would be spoilt by newcomers.
    Customers().m_IsPausing = true;
    RunSeconds(0.5f);
    EXPECT_EQ(CountInState(ECustomerState::PlayingAtTable), 2);
    EXPECT_EQ(CountInState(ECustomerState::QueueingPlayTable), 0);
    // The two seated players and the one who was waiting: a fourth would mean that somebody came
    // back twice.
    EXPECT_EQ(Count(Where(Customers().GetCustomerList(), [](const Customer& customer) { return customer.IsActive(); })),
              3);
    for (int seat = 0; seat < Table().GetMaxSeatCount(); ++seat)
        EXPECT_TRUE(Table().IsQueueEmpty(seat));
    ExpectSeatsHeldByTheirPlayers();
}

} // namespace
} // namespace foil
