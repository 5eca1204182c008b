/*
 * Checks how the bills for rent, electricity and employees grow, warn, fall late and are paid,
 * both in the player's data and on the phone's bill screen. The fixture starts a game, builds the
 * screen and opens it; the tests then pass mornings by calling the screen's daily step directly,
 * without playing through the days. Coins are set by a queued event, so frames must run before the
 * new sum can be read.
 */
#include "economy/bills/RentBillScreen.h"
#include "engine/core/Time.h"
#include "engine/ui/Label.h"
#include "framework/events/CEventManager.h"
#include "framework/state/CPlayerData.h"
#include "scenes/apps/Apps.h"
#include "shopfloor/daylight/LightManager.h"
#include "shopfloor/objects/ShelfManager.h"
#include "support/PhoneArea.h"
#include "support/PlayTest.h"
#include "support/ShownText.h"
#include "ui/hud/NotEnoughResourceTextPopup.h"

namespace foil
{
namespace
{

struct BillsTest : PlayTest
{
    // The comma operator makes Start run before the screen is built. Both have to happen here,
    // since a reference member must be bound before the constructor's body begins.
    BillsTest() : m_Bills((Start("early"), BuildRentBillScreen(PhoneArea())))
    {
        RunFrames(2);
        m_Bills.OpenScreen();
        RunFrames(2);
    }

    static CGameData& Game() { return CPlayerData::Data(); }
    static BillData Rent() { return CPlayerData::GetBill(EBillType::Rent); }

    void SetCoins(float coins)
    {
        CEventManager::QueueEvent(CEventPlayer_SetCoin{coins});
        RunFrames(2);
    }

    // Mornings with the lamps off: rent and the counters' electricity grow.
    void PassMornings(int count)
    {
        for (int i = 0; i < count; ++i)
        {
            // Must come before the evaluation, so that no lamp time reaches the day's electricity
            // and the tests can reckon with 4 coins a counter.
            LightManager::ResetShopLightOnTime();
            m_Bills.EvaluateNewDayBill();
        }
        RunFrames(2);
    }

    RentBillScreen& m_Bills;
};

TEST_F(BillsTest, RentFollowsTheRoomsAndElectricityTheLightsRoomsAndCounters)
{
    struct Shop
    {
        int rooms;
        bool hasWarehouse;
        int warehouseRooms;
        float rent;
    };
    // Rent rises faster than the rooms: the first 5 add 110 to the base of 50, while 20 add 800.
    // The warehouse with two rooms adds 250 to the 160.
    for (const Shop& shop :
         {Shop{0, false, 0, 50}, Shop{5, false, 0, 160}, Shop{5, true, 2, 410}, Shop{20, false, 0, 850}})
    {
        Game().m_UnlockRoomCount = shop.rooms;
        Game().m_IsWarehouseRoomUnlocked = shop.hasWarehouse;
        Game().m_UnlockWarehouseRoomCount = shop.warehouseRooms;
        EXPECT_EQ(RentBillScreen::GetRentCost(), shop.rent) << shop.rooms << " rooms";
    }

    Game().m_UnlockRoomCount = 3;
    Game().m_IsWarehouseRoomUnlocked = false;
    Game().m_UnlockWarehouseRoomCount = 0;
    if (!LightManager::Existing()->IsShopLightOn())
        LightManager::Existing()->ToggleShopLight();
    // Reset after the lamps are surely on, so that the time measured is just the 30 seconds at
    // twentyfold speed, or 600 seconds.
    LightManager::ResetShopLightOnTime();
    Time::SetScale(20);
    RunSeconds(30); // ten minutes of lamps
    Time::SetScale(1);
    const float counters = static_cast<float>(ShelfManager::Existing()->GetCashierCounterCount());
    ASSERT_GE(counters, 1); // boxed ones count as well
    // Two counters, for example, give 10 + 8 + 7.5 = 25.5. The counters' share is 4 each; the
    // other 17.5 comes from the three rooms and the lamp time.
    EXPECT_NEAR(RentBillScreen::GetElectricCost(), 10 + 4 * counters + 7.5f, 0.05f);
}

TEST_F(BillsTest, ABillWarnsFallsLateAndIsPaidByForceAfterFourteenMornings)
{
    struct Morning
    {
        int mornings;
        std::string due;
        Color color;
        bool isLate;
        bool isNotified;
    };
    // The days left are 8 less the mornings passed: 6 mornings leave 2 days, where the warning
    // starts, 8 leave none, and 9 are one day late.
    const Morning kMornings[] = {
        {1, "7 Days", kit::kMutedInk, false, false},   {5, "3 Days", kit::kMutedInk, false, false},
        {6, "2 Days", Rgb(0xD98A1C), false, true},     {7, "1 Day", Rgb(0xD98A1C), false, true},
        {8, "Today", Rgb(0xD98A1C), false, true},      {9, "Late By 1 Day", kit::kBad, true, true},
        {14, "Late By 6 Days", kit::kBad, true, true},
    };
    int passed = 0;
    for (const Morning& morning : kMornings)
    {
        SCOPED_TRACE(morning.mornings);
        // The table counts mornings from the start, so only the difference is passed: from 9 to 14
        // it is five.
        PassMornings(morning.mornings - passed);
        passed = morning.mornings;
        const RentBillPanelUI& rent = *m_Bills.m_RentBillUI;
        EXPECT_EQ(rent.m_DayDueText->Text(), morning.due);
        EXPECT_EQ(rent.m_DayDueText->GetColor(), morning.color);
        EXPECT_EQ(rent.m_LatePaymentText->IsActive(), morning.isLate);
        EXPECT_EQ(m_Bills.IsBillNotificationVisible(), morning.isNotified);
    }
    EXPECT_EQ(Rent().amountToPay, 14 * 50);
    EXPECT_EQ(CPlayerData::GetBill(EBillType::Employee).billDayPassed, 0); // nobody is hired

    SetCoins(100);
    PassMornings(1);
    const float electricity = 4.0f * static_cast<float>(ShelfManager::Existing()->GetCashierCounterCount());
    // With two counters a day costs 58, so 14 days take 812 and leave -712. The fifteenth
    // morning's own charge is not in this; it opens a new bill of one day.
    EXPECT_FLOAT_EQ(Game().m_CoinAmount, 100 - 14 * (50 + electricity)); // forced, whatever the coins
    EXPECT_EQ(Game().m_GameReportDataCollect.rentCost, -14 * 50);
    EXPECT_FLOAT_EQ(Game().m_GameReportDataCollect.billCost, -14 * electricity);
    EXPECT_EQ(Rent().billDayPassed, 1);
    EXPECT_EQ(Rent().amountToPay, 50);
}

TEST_F(BillsTest, TheCoinsMustCoverABillUnlessAnAdvertPaysIt)
{
    PassMornings(2);
    SetCoins(99.99f);
    m_Bills.m_RentBillUI->OnPressButton();
    RunFrames(2);
    EXPECT_EQ(NotEnoughResourceTextPopup::CurrentReason(), ENotEnoughResourceText::Money);
    ExpectToast(ENotEnoughResourceText::Money);
    EXPECT_EQ(Rent().amountToPay, 100);

    // Half of the 100 due. The advert's way skips the check of the coins but still takes the full
    // amount, which leaves a debt.
    SetCoins(50);
    m_Bills.m_RentBillUI->OnPressWatchVideoButton();
    RunFrames(2);
    EXPECT_FLOAT_EQ(Game().m_CoinAmount, -50);
    EXPECT_EQ(Rent().amountToPay, 0);
    EXPECT_TRUE(m_Bills.m_RentBillUI->m_TickIcon->IsActive());
    EXPECT_TRUE(m_Bills.m_RentBillUI->m_LockBtnGrp->IsActive());
}

TEST_F(BillsTest, PayingAllBooksEachCostApartAndClearsThePhonesWarning)
{
    PassMornings(6);
    // Replaces the sum that grew with the counters by a fixed one, so the total is 300 + 30 + 70 =
    // 400 whatever the shop holds.
    CPlayerData::SetBill(EBillType::Electric, 6, 30);
    CPlayerData::GetBill(EBillType::Employee);
    CPlayerData::SetBill(EBillType::Employee, 6, 70);
    // The bills were written straight into the player's data, so the screen and its warning have
    // to be refreshed by hand.
    m_Bills.EvaluateUI();
    m_Bills.EvaluateBillNotification();
    ASSERT_TRUE(m_Bills.IsBillNotificationVisible());
    EXPECT_EQ(m_Bills.m_TotalAmountDueText->Text(), "$400.00");
    SetCoins(1000);

    Play().Press("Pay All");
    RunFrames(2);
    EXPECT_FLOAT_EQ(Game().m_CoinAmount, 600);
    const GameReportDataCollect& today = Game().m_GameReportDataCollect;
    EXPECT_EQ(today.rentCost, -300);
    EXPECT_EQ(today.billCost, -30);
    EXPECT_EQ(today.employeeCost, -70);
    EXPECT_EQ(Game().m_GameReportDataCollectPermanent.employeeCost, -70);
    EXPECT_FALSE(m_Bills.IsBillNotificationVisible());
    EXPECT_TRUE(m_Bills.m_PayAllLockBtn->IsActive());
    EXPECT_EQ(m_Bills.m_PayAllVideoCountText->Text(), "0/2");
}

} // namespace
} // namespace foil
