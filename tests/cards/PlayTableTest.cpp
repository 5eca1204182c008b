#include "cards/PlayTableFixture.h"
#include "economy/report/EndOfDayReportScreen.h"
#include "engine/physics/Collider.h"
#include "framework/events/CEventManager.h"
#include "mobile/calling/AdCallingGamePlayMenu.h"
#include "shopfloor/Layers.h"
#include "shopfloor/daylight/LightManager.h"

namespace foil
{
namespace
{

class PlayTableRulesTest : public PlayTableTest
{
protected:
    PlayTableRulesTest()
    {
        Start("early");
        PlaceTable();
        EmptyTheShop();
        CPlayerData::Data().m_IsShopOpen = true;
        PriceChangeManager::SetGameEventPrice(Format(), MarketFee());
    }

    static float Coins() { return CPlayerData::Data().m_CoinAmount; }

    // One customer at the table, waiting for an opponent.
    Customer& SeatOnePlayer()
    {
        Customer& customer = SendPlayer();
        RunUntil([] { return Table().GetCurrentPlayerCount() == 1; }, 30);
        EXPECT_EQ(customer.GetState(), ECustomerState::PlayingAtTable);
        return customer;
    }

    // Everyone free in the pool but `spare` is sent into the shop, so that a load finds only those.
    static void TakeAllButFromThePool(int spare)
    {
        std::vector<Ref<Customer>> taken;
        while (const Ref<Customer> customer = Customers().GetNewCustomer())
            taken.push_back(customer);
        for (int i = 0; i < spare && i < Count(taken); ++i)
            taken[i]->DeactivateCustomer();
    }

    static PlayTableSaveData Record(bool hasStartPlay)
    {
        PlayTableSaveData record;
        record.objectType = EObjectType::PlayTable;
        record.hasStartPlay = hasStartPlay;
        record.isSeatOccupied = {true, true};
        record.isCustomerSmelly = {true}; // short
        record.currentPlayerCount = 2;
        record.currentPlayTime = 10;
        record.currentPlayTimeMax = 100;
        record.playTableFee = {6, 6};
        return record;
    }
};

TEST_F(PlayTableRulesTest, TheDayEndBringsARunningGameForwardButNeverLater)
{
    SeatTwoPlayers();
    RunSeconds(1);
    const float length = Table().GetCurrentPlayTimeMax();
    CEventManager::QueueEvent(CEventPlayer_OnDayEnded{});
    RunFrames(2);
    EXPECT_LE(Table().GetCurrentPlayTimeMax(), length);
    EXPECT_GE(Table().GetCurrentPlayTimeMax(), Table().GetCurrentPlayTime() - 0.1f);
    RunUntil([] { return !Table().GetHasStartPlay(); }, length);
    EXPECT_FALSE(Table().GetHasStartPlay()) << "it still ends on its own";
}

// The report ends every game. Whoever still waits for an opponent gets up, having played for nothing.
TEST_F(PlayTableRulesTest, TheReportEndsTheGameAndAWaitingPlayerPaysNothing)
{
    Customer& waiting = SeatOnePlayer();
    RunSeconds(5);
    const float coins = Coins();
    ShelfManager::Instance()->OnPressGoNextDay();
    RunFrames(2);
    EXPECT_EQ(Coins(), coins);
    EXPECT_EQ(waiting.GetState(), ECustomerState::EndingPlayTableGame);
    EXPECT_EQ(CPlayerData::Data().m_GameReportDataCollect.customerPlayed, 0);
    EXPECT_EQ(Table().GetCurrentPlayerCount(), 0);
    EXPECT_TRUE(Table().IsSeatEmpty(0) && Table().IsSeatEmpty(1));
    EXPECT_FALSE(HasAnyBooking(Table()));
}

TEST_F(PlayTableRulesTest, MovingATableWithPlayersFirstOnlyEndsTheirGame)
{
    SeatTwoPlayers();
    RunSeconds(6);
    const float coins = Coins();
    Table().StartMoveObject();
    RunFrames(2);
    EXPECT_FALSE(Table().GetIsMovingObject());
    EXPECT_FALSE(Table().GetHasStartPlay());
    EXPECT_GT(Coins(), coins) << "the players paid for their time";
    EXPECT_EQ(CountInState(ECustomerState::PlayingAtTable), 0);

    Table().StartMoveObject();
    EXPECT_TRUE(Table().GetIsMovingObject());
}

TEST_F(PlayTableRulesTest, TheNextMorningSendsSeatedPlayersHomeUnpaid)
{
    SeatTwoPlayers();
    const Ref<Customer> player = Table().GetOccupiedCustomer(0);
    RunSeconds(5);
    const float coins = Coins();
    CEventManager::QueueEvent(CEventPlayer_OnDayStarted{});
    RunFrames(2);
    EXPECT_NE(player->GetState(), ECustomerState::PlayingAtTable); // gone, and maybe back in the morning crowd
    EXPECT_FALSE(Table().GetHasStartPlay());
    EXPECT_EQ(Table().GetCurrentPlayerCount(), 0);
    EXPECT_EQ(Coins(), coins);
}

// A record promises two players, but the pool has one to give, or none: the seats that get nobody stay empty and no
// game runs at a table that is not full. Short lists are padded.
TEST_F(PlayTableRulesTest, ALoadSeatsOnlyThePlayersThePoolCanGive)
{
    for (const int spare : {1, 0})
    {
        SCOPED_TRACE(spare);
        EmptyTheShop();
        Table().StopTableGame();
        TakeAllButFromThePool(spare);
        Table().LoadData(Record(true));
        EXPECT_EQ(Table().GetCurrentPlayerCount(), spare);
        EXPECT_FALSE(Table().GetHasStartPlay());
        EXPECT_EQ(Table().GetCurrentPlayTime(), 0);
        EXPECT_EQ(CountInState(ECustomerState::PlayingAtTable), spare);
        EXPECT_EQ(Table().GetIsCustomerSmelly(), (std::vector<bool>{spare > 0, false}));
        EXPECT_EQ(Table().GetIsSeatOccupied(), (std::vector<bool>{spare > 0, false}));
        EXPECT_EQ(Table().GetPlayTableFee().size(), 2u);
        EXPECT_EQ(Table().GetPlayTableFee()[1], 0);
        RunSeconds(1);
    }
}

TEST_F(PlayTableRulesTest, AFullTableLoadedBetweenGamesStartsANewOne)
{
    PlayTableSaveData record = Record(false);
    record.playTableFee = {6}; // short: nobody is charged
    Table().LoadData(record);
    EXPECT_TRUE(Table().GetHasStartPlay());
    EXPECT_EQ(Table().GetCurrentPlayTime(), 0);
    EXPECT_GE(Table().GetCurrentPlayTimeMax(), InteractablePlayTable::kShortestGame);
    EXPECT_LT(Table().GetCurrentPlayTimeMax(), InteractablePlayTable::kLongestGame);
    EXPECT_EQ(Table().GetPlayTableFee(), (std::vector<float>{0, 0}));
    EXPECT_EQ(CountInState(ECustomerState::PlayingAtTable), 2);
}

// A whole day with the shop open and a table in it: customers come in and play of their own accord, the report ends
// the last games, and the next morning finds the table free, with no seat or queue place held and nobody seated.
TEST_F(PlayTableRulesTest, ADayOfPlayEndsWithEveryGamePaidAndNoSeatHeld)
{
    CGameData& game = CPlayerData::Data();
    game.m_IsShopOnceOpen = true;
    Customers().m_IsPausing = false;
    Customers().m_CustomerCountMaxBase = 12; // room for more than the few who wait at the unmanned counter
    Customers().EvaluateMaxCustomerCount();
    RunSeconds(150); // a morning's customers
    // A game lasts up to three minutes, and the first may have begun late.
    Play().WaitUntil([&] { return game.m_GameReportDataCollectPermanent.customerPlayed > 0; }, 240,
                     "a first game to be paid");
    RunToClosingTime();
    CloseTheDay();
    ASSERT_TRUE(EndOfDayReportScreen::IsActive());
    EXPECT_FALSE(Table().GetHasStartPlay());
    EXPECT_EQ(Table().GetCurrentPlayerCount(), 0);
    Play().WaitForText("Next Day", 10);
    Play().Press("Next Day");
    RunSeconds(2);

    EXPECT_FALSE(HasAnyBooking(Table()));
    for (const ECustomerState state :
         {ECustomerState::PlayingAtTable, ECustomerState::QueueingPlayTable, ECustomerState::EndingPlayTableGame})
        EXPECT_EQ(CountInState(state), 0) << fmt::format("{}", state);
}

// A player sprayed clean at the table is saved clean.
TEST_F(PlayTableRulesTest, APlayerSprayedCleanIsSavedClean)
{
    PlayTableSaveData seated = Record(true);
    seated.isCustomerSmelly = {true, true};
    Table().LoadData(seated);
    Customer& cleaned = *Table().GetOccupiedCustomer(0);
    for (int puff = 0; puff < 10; ++puff)
        cleaned.DeodorantSprayCheck(cleaned.GetObject().Position(), 1, 1);
    ASSERT_FALSE(cleaned.IsSmelly());
    PlayTableSaveData saved;
    Table().SaveData(saved);
    EXPECT_EQ(saved.isCustomerSmelly, (std::vector<bool>{false, true}));
}

// Something standing where a customer would wait: the seat's other stand point is used, or none where allowed.
TEST_F(PlayTableRulesTest, ABlockedStandPointGivesWayToTheOther)
{
    const Ref<Object> front = Table().GetStandLoc(0, true);
    ASSERT_TRUE(front);
    Object& pillar = Object::Create("Pillar");
    pillar.SetPosition(front->Position() + kUp);
    pillar.SetLayer(layers::kPlayTableStandLocBlockedArea);
    pillar.Add<Collider>(Vec3(0.3f)).SetTrigger(true);
    RunFrames(1);
    Table().EvaluateValidStandLoc();
    EXPECT_FALSE(Table().GetStandLoc(0, true));
    EXPECT_EQ(Table().GetStandLoc(0, false).Get(), Table().GetStandLocB(0, true).Get());
    EXPECT_EQ(Table().GetStandLoc(1, true).Get(), Table().m_StandLocList[1].Get()) << "the other seat is clear";
}

// Newcomers are mostly sent where someone already waits for an opponent, and always there when asked for such a
// table.
TEST_F(PlayTableRulesTest, CustomersArePreferablySentToATableWhereSomeoneWaits)
{
    InteractablePlayTable& waiting = Table();
    InteractableObject& other = ShelfManager::Instance()->SpawnInteractableObject(EObjectType::PlayTable);
    other.GetObject().SetPosition(kTableSpot + Vec3(-2.2f, 0, 0));
    other.Init();
    RunFrames(1);
    EXPECT_FALSE(ShelfManager::Instance()->HasPlayTableWithPlayerWaiting());
    SeatOnePlayer();
    ASSERT_TRUE(waiting.IsLookingForPlayer(true));
    EXPECT_TRUE(ShelfManager::Instance()->HasPlayTableWithPlayerWaiting());

    constexpr int kDraws = 400;
    int toWaiting = 0;
    for (int draw = 0; draw < kDraws; ++draw)
    {
        toWaiting += ShelfManager::Instance()->GetPlayTableToPlay(false).Get() == &waiting;
        EXPECT_EQ(ShelfManager::Instance()->GetPlayTableToPlay(true).Get(), &waiting);
    }
    EXPECT_NEAR(toWaiting, kDraws * 0.9, kDraws * 0.06); // 80 % preferred, and half of the rest
}

// Customers' side.

// Only bookings are looked at when a seat is chosen, so a customer may be sent to a seat that is taken: it walks on to
// the table's free one, and the game starts.
TEST_F(PlayTableRulesTest, ACustomerWhoseSeatIsTakenWalksOnToTheFreeOne)
{
    SeatOnePlayer();
    const int taken = Table().IsSeatEmpty(0) ? 1 : 0;
    const int free = 1 - taken;
    Table().CustomerBookSeatIndex(free); // someone else is on the way there, for now
    Customer& late = SendPlayer();
    ASSERT_EQ(late.GetCurrentPlayTableSeatIndex(), taken);
    Table().CustomerUnbookSeatIndex(free); // and thinks better of it
    RunUntil([] { return Table().GetHasStartPlay(); }, 30);
    EXPECT_TRUE(Table().GetHasStartPlay());
    EXPECT_EQ(Table().GetOccupiedCustomer(free).Get(), &late);
    EXPECT_FALSE(Table().HasSeatBooking());
}

TEST_F(PlayTableRulesTest, APlayerPaysByTheGameHourAndEarnsExperienceOnlyForTimePlayed)
{
    struct Case
    {
        float seconds;
        float fee;
        float paid;
        int experience;
        int played;
    };
    const Case cases[] = {{90, 4, 6, 15, 1}, {0, 4, 0, 0, 0}, {30, 0, 0, 5, 1}};
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.seconds);
        Customer& customer = *Customers().GetNewCustomer();
        const float coins = Coins();
        const int experience = CPlayerData::Data().m_ShopExpPoint;
        const int played = CPlayerData::Data().m_GameReportDataCollect.customerPlayed;
        const int advertGames = AdCallingGamePlayMenu::instance()->m_cardPlayingCounter;
        customer.PlayTableGameEnded(test.seconds, test.fee);
        RunFrames(2);
        EXPECT_EQ(AdCallingGamePlayMenu::instance()->m_cardPlayingCounter - advertGames, test.played);
        EXPECT_NEAR(Coins() - coins, test.paid, 0.001f);
        EXPECT_EQ(CPlayerData::Data().m_ShopExpPoint - experience, test.experience);
        EXPECT_EQ(CPlayerData::Data().m_GameReportDataCollect.customerPlayed - played, test.played);
        EXPECT_EQ(customer.GetState(), ECustomerState::EndingPlayTableGame);
        customer.DeactivateCustomer();
    }
}

TEST_F(PlayTableRulesTest, AFeeFarAboveTheMarketIsRefusedAndTheSeatIsFreed)
{
    PriceChangeManager::SetGameEventPrice(Format(), 10 * MarketFee());
    Customer& customer = SendPlayer();
    ASSERT_EQ(customer.GetState(), ECustomerState::WalkToPlayTable);
    EXPECT_TRUE(Table().HasSeatBooking());
    RunUntil([&] { return customer.GetState() != ECustomerState::WalkToPlayTable; }, 20);
    EXPECT_NE(customer.GetState(), ECustomerState::PlayingAtTable);
    EXPECT_EQ(Table().GetCurrentPlayerCount(), 0);
    EXPECT_FALSE(HasAnyBooking(Table()));
}

// A customer who gives up on its way to the table, here as the shop closes, does not keep its seat from others.
TEST_F(PlayTableRulesTest, ACustomerThatTurnsBackFreesItsSeat)
{
    Customer& customer = SendPlayer();
    ASSERT_TRUE(Table().HasSeatBooking());
    CPlayerData::Data().m_IsShopOpen = false;
    RunSeconds(2.5f);
    EXPECT_EQ(customer.GetState(), ECustomerState::ShopNotOpen);
    EXPECT_FALSE(HasAnyBooking(Table()));
}

} // namespace
} // namespace foil
