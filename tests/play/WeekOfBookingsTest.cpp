/*
 * Plays a shop through seven days of buying, paying and hosting, then checks that the coins moved
 * by the sum of what the daily reports booked. The fixture builds the phone's screens itself and
 * presses their buttons directly, while a small component passes each new day on to the bills.
 * Every day is spent first and then closed, which files its report in the archive.
 */
#include "economy/bills/RentBillScreen.h"
#include "economy/expansion/ExpansionShopUIScreen.h"
#include "economy/furniture/FurnitureShopUIScreen.h"
#include "economy/report/EndOfDayReportScreen.h"
#include "framework/events/CEventManager.h"
#include "framework/state/CPlayerData.h"
#include "scenes/apps/Apps.h"
#include "shopfloor/daylight/LightManager.h"
#include "support/PhoneArea.h"
#include "support/PlayTest.h"

namespace foil
{
namespace
{

// Sends each morning's bills, as the phone does.
struct BillRunner : Component
{
    void OnEnable() override { CEventManager::AddListener<CEventPlayer_OnDayStarted>(*this, &BillRunner::OnMorning); }
    void OnDisable() override { CEventManager::RemoveListeners(*this); }
    void OnMorning()
    {
        // Days count from 0, so the first day brings no bills.
        if (CPlayerData::Data().m_CurrentDay > 0)
            bills->EvaluateNewDayBill();
    }

    // Set right after the component is added, before a frame runs, since OnMorning uses it
    // unchecked.
    Ref<RentBillScreen> bills;
};

// Costs are booked as negative numbers, so a plain sum gives the result: earnings of 100 and rent
// of -30 make 70.
float Profit(const GameReportDataCollect& r)
{
    return r.totalItemEarning + r.totalCardEarning + r.totalPlayTableEarning + r.supplyCost + r.upgradeCost +
           r.employeeCost + r.rentCost + r.billCost;
}

struct WeekOfBookingsTest : PlayTest
{
    WeekOfBookingsTest()
    {
        m_WithAdverts = true; // the nightly rate prompt and the videos are part of it
        Start("early");
        const ui::Node phone = PhoneArea();
        m_Bills = BuildRentBillScreen(phone);
        m_Rooms = BuildExpansionShopScreen(phone);
        m_Furniture = BuildFurnitureShopScreen(phone);
        Object::Create("Phone stand-in").Add<BillRunner>().bills = m_Bills;
        RunFrames(2);
    }

    static CGameData& Game() { return CPlayerData::Data(); }

    // Days 0 to 6 buy shelves 0, 3, 5, 0, 3, 5, 0. Odd days pay all bills and even days only the
    // electricity, so the rest wait a day.
    void SpendAsTheDayAllows(int day)
    {
        Game().m_GameEventFormat = day % 2 ? EGameEventFormat::Pauper : EGameEventFormat::FireCup;
        constexpr int kShelves[] = {0, 3, 5};
        m_Furniture->OnPressPanelUIButton(kShelves[day % 3]);
        m_Furniture->m_ConfirmPurchaseScreen->OnPressConfirmCheckout();
        m_Rooms->OpenScreen();
        // The count of unlocked rooms is also the index of the next one to buy, so it is read
        // afresh each day.
        m_Rooms->m_ExpansionShopPanelUIList[Game().m_UnlockRoomCount]->OnPressButton();
        m_Rooms->CloseScreen();
        if (day % 2)
            m_Bills->OnPressPayAllBill(false);
        else
            m_Bills->m_ElectricBillUI->OnPressButton();
        RunFrames(3);
    }

    void EndTheDay()
    {
        RunToClosingTime();
        Play().Tap(Key::Return);
        Play().WaitForText("Next Day", 10);
        Play().Tap(Key::Return);
        Play().WaitForText("Rate the Game", 5); // asked every night until the player rates the game
        Play().Press("Later");
        Play().WaitUntil([] { return !EndOfDayReportScreen::Existing()->IsLoadingNextDay(); }, 10, "the morning");
        RunFrames(3);
    }

    Ref<RentBillScreen> m_Bills;
    Ref<ExpansionShopUIScreen> m_Rooms;
    Ref<FurnitureShopUIScreen> m_Furniture;
};

TEST_F(WeekOfBookingsTest, TheCoinsChangeByExactlyWhatTheReportsBook)
{
    constexpr int kDays = 7;
    Game().m_ShopLevel = 30;
    CEventManager::QueueEvent(CEventPlayer_SetCoin{20000});
    // The coins are only queued, so the starting balance is read after frames have delivered them.
    RunFrames(2);
    const float coins = Game().m_CoinAmount;

    for (int day = 0; day < kDays; ++day)
    {
        SpendAsTheDayAllows(day);
        EndTheDay();
        ASSERT_EQ(Game().m_CurrentDay, day + 1);
    }

    const std::vector<GameReportDataCollect>& archive = Game().m_GameReportDataCollectPastList;
    ASSERT_EQ(archive.size(), static_cast<std::size_t>(kDays));
    // The archive holds finished days only, yet this cost has already left the balance.
    double booked = Profit(Game().m_GameReportDataCollect); // this morning's hosting cost
    for (const GameReportDataCollect& day : archive)
        booked += Profit(day);
    // Without this, a week in which every purchase failed could still match at about zero on both
    // sides.
    EXPECT_LT(booked, -5000); // rooms, furniture, bills and events were all paid for
    EXPECT_NEAR(Game().m_CoinAmount - coins, booked, 0.005);
}

} // namespace
} // namespace foil
