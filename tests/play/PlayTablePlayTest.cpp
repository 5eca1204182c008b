#include "cards/play/InteractablePlayTable.h"
#include "customers/CheckoutFixture.h"
#include "economy/market/PriceChangeManager.h"
#include "economy/phone/PhoneManager.h"
#include "shopfloor/boxes/InteractablePackagingBox_Shelf.h"
#include "shopfloor/objects/RefLists.h"
#include "shopfloor/player/InteractionPlayerController.h"
#include "support/DevicePress.h"
#include "ui/tutorial/TutorialManager.h"

#include <cstdlib>

namespace foil
{
namespace
{

constexpr Press kTakeBox{Key::Mouse0, PadButton::RightTrigger, "Use"};
constexpr Press kOpenBox{Key::E, PadButton::RightShoulder, "Open Box"};
constexpr Press kPlace{Key::Mouse0, PadButton::RightTrigger, "Place"};
constexpr Press kManageEvent{Key::Mouse0, PadButton::RightTrigger, "Manage Event"};
constexpr Vec3 kTableSpot{4.6f, 0, 7.6f}; // an open patch of the starting shop
constexpr float kLongestGame = InteractablePlayTable::kLongestGame;

// The starting shop with a play table placed in it, an event fee at the market's, and nobody about but the customers
// that a test sends to play.
class PlayTableTest : public CheckoutTest
{
protected:
    static EGameEventFormat Format() { return CPlayerData::Data().m_GameEventFormat; }
    static float MarketFee() { return PriceChangeManager::GetGameEventMarketPrice(Format()); }
    static InteractablePlayTable& Table() { return *ShelfManager::Instance()->m_PlayTableList.at(0); }

    static InteractablePlayTable& PlaceTable()
    {
        InteractableObject& piece = ShelfManager::Instance()->SpawnInteractableObject(EObjectType::PlayTable);
        piece.GetObject().SetPosition(kTableSpot);
        piece.Init();
        return dynamic_cast<InteractablePlayTable&>(piece);
    }

    // A customer just inside the door that has decided to play.
    static Customer& SendPlayer()
    {
        Customer& customer = *Customers().GetNewCustomer();
        customer.GetObject().SetPosition(kTableSpot + Vec3(0, 0, -2));
        customer.ThinkWantToPlayTable();
        return customer;
    }

    void RunUntil(const std::function<bool()>& condition, float seconds)
    {
        for (float waited = 0; waited < seconds && !condition(); waited += 0.1f)
            RunSeconds(0.1f);
    }

    static int CountInState(ECustomerState state)
    {
        return Count(Where(Customers().GetCustomerList(), [state](const Customer& customer) {
            return customer.IsActive() && customer.GetState() == state;
        }));
    }

    static float TaskValue(ETutorialTaskCondition condition)
    {
        for (const TutorialData& task : CPlayerData::Data().m_TutorialDataList)
            if (task.tutorialTaskCondition == condition)
                return task.value;
        return 0;
    }

    static bool HasAnyBooking(const InteractablePlayTable& table)
    {
        for (int seat = 0; seat < table.GetMaxSeatCount(); ++seat)
            if (!table.IsQueueEmpty(seat))
                return true;
        return table.HasSeatBooking();
    }

    // Two customers walk to the table, sit and start a game.
    void SeatTwoPlayers()
    {
        EmptyTheShop();
        CPlayerData::Data().m_IsShopOpen = true;
        PriceChangeManager::SetGameEventPrice(Format(), MarketFee());
        SendPlayer();
        SendPlayer();
        RunUntil([] { return Table().GetHasStartPlay(); }, 30);
        ASSERT_TRUE(Table().GetHasStartPlay()) << "the players never sat down";
    }

    // Where a screenshot of the game goes, when asked for.
    static void MaybeShoot(Driver& play, std::string_view name)
    {
        if (const char* folder = std::getenv("FOILHOUSE_SHOTS"))
            play.Shot(std::filesystem::path(folder) / fmt::format("{}.png", name));
    }
};

class PlayTablePlayTest : public PlayTableTest, public testing::WithParamInterface<Device>
{
protected:
    PlayTablePlayTest()
    {
        Start("early");
        Play().PickUp(GetParam());
    }

    void Do(const Press& press) { foil::Do(Play(), GetParam(), press); }
};

// A player unpacks a delivered table and places it, opens the event app from it, and two customers play a game there
// and pay for the time played.
TEST_P(PlayTablePlayTest, APlayerPlacesATableAndCustomersPlayAndPayTheFee)
{
    EmptyTheShop();
    InteractableObject& table = ShelfManager::Instance()->SpawnInteractableObjectInPackageBox(
        EObjectType::PlayTable, kTableSpot + Vec3(0, 0.3f, -1.5f), kNoRotation);
    RunSeconds(1);
    Play().Walk(table.GetPackagingBoxShelf()->GetObject());
    Do(kTakeBox);
    Do(kOpenBox);
    RunFrames(3);
    ASSERT_TRUE(table.GetIsMovingObject());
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
    MaybeShoot(Play(), fmt::format("event-app-{}", DeviceName({GetParam(), 0})));
    PhoneManager::Instance()->ExitPhoneMode(); // out of the app
    RunSeconds(0.5f);
    PhoneManager::Instance()->ExitPhoneMode();
    RunSeconds(1);
    EXPECT_EQ(InteractionPlayerController::Instance()->m_CurrentGameState, EGameState::DefaultState);

    const float coins = CPlayerData::Data().m_CoinAmount;
    const int experience = CPlayerData::Data().m_ShopExpPoint;
    SeatTwoPlayers();
    EXPECT_EQ(CountInState(ECustomerState::PlayingAtTable), 2);
    RunSeconds(2);
    Play().WalkTo(kTableSpot + Vec3(1.1f, 0, -1.0f));
    Play().Aim(kTableSpot + Vec3(0, 0.75f, -0.1f));
    MaybeShoot(Play(), fmt::format("table-in-play-{}", DeviceName({GetParam(), 0})));
    const float length = Table().GetCurrentPlayTimeMax();
    RunUntil([] { return !Table().GetHasStartPlay(); }, kLongestGame);
    RunFrames(2);
    ASSERT_FALSE(Table().GetHasStartPlay());
    EXPECT_NEAR(CPlayerData::Data().m_CoinAmount - coins, 2 * MarketFee() * length / 60, 0.05f * MarketFee());
    EXPECT_GE(CPlayerData::Data().m_ShopExpPoint - experience, 2 * RoundToInt(length / 6) - 2);
    EXPECT_EQ(CPlayerData::Data().m_GameReportDataCollect.customerPlayed, 2);
    EXPECT_FALSE(HasAnyBooking(Table()));
    EXPECT_EQ(CountInState(ECustomerState::PlayingAtTable), 0);
}

INSTANTIATE_TEST_SUITE_P(EveryDevice, PlayTablePlayTest,
                         testing::Values(Device::KeyboardAndMouse, Device::Touch, Device::Gamepad), DeviceName);

} // namespace
} // namespace foil
