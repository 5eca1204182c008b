#include "customers/visit/Customer.h"
#include "customers/visit/CustomerManager.h"
#include "economy/report/EndOfDayReportScreen.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/Label.h"
#include "framework/events/CEventManager.h"
#include "framework/save/CSaveLoad.h"
#include "framework/state/CPlayerData.h"
#include "scenes/kit/Theme.h"
#include "shopfloor/daylight/LightManager.h"
#include "support/PlayTest.h"
#include "support/ShownText.h"

namespace foil
{
namespace
{

struct DayReportTest : PlayTest
{
    // The figures are the test's own: no customer comes to add to them.
    DayReportTest()
    {
        m_WithAdverts = true; // the nightly rate prompt and the videos are part of it
        Start("early");
        CustomerManager& customers = *CustomerManager::Instance();
        customers.m_IsPausing = true;
        for (const Ref<Customer>& customer : customers.GetCustomerList())
            if (customer->IsActive())
                customer->DeactivateCustomer();
    }

    static CGameData& Game() { return CPlayerData::Data(); }
    static EndOfDayReportScreen& Report() { return *EndOfDayReportScreen::Existing(); }
    static const ui::Label& Figure(int row) { return *Report().m_EndDayReportTextUIList.at(row)->m_Text; }

    void OpenReport()
    {
        RunToClosingTime();
        Play().Tap(Key::Return);
        ASSERT_TRUE(EndOfDayReportScreen::IsActive());
    }

    void WaitForEveryFigure() { Play().WaitForText("Next Day", 10); }
};

TEST_F(DayReportTest, FiguresCountUpInTheirColoursAndAddUpToTheProfit)
{
    GameReportDataCollect& today = Game().m_GameReportDataCollect;
    today.customerVisited = 7;
    today.customerDisatisfied = 2;
    today.totalPlayTableTime = 1.5f;
    today.totalItemEarning = 40;
    today.totalCardEarning = 12.25f;
    today.rentCost = -50;
    today.billCost = -5.5f;
    today.upgradeCost = -300;
    OpenReport();

    EXPECT_EQ(Report().m_CurrentDayText->Text(), "Day 1");
    RunFrames(2);
    EXPECT_FALSE(Figure(0).GetObject().IsActive() && Figure(1).GetObject().IsActive()); // one after another
    WaitForEveryFigure();

    struct Expected
    {
        int row;
        std::string text;
        Color color;
    };
    const Expected kFigures[] = {
        {0, "7", kit::kGood},        {1, "0", kit::kInk},         {2, "2", kit::kBad},
        {9, "1min 30s", kit::kGood}, {11, "+$40.00", kit::kGood}, {14, "+$52.25", kit::kGood},
        {16, "$-300.00", kit::kBad}, {18, "$-55.50", kit::kBad},  {19, "$-303.25", kit::kBad},
    };
    for (const Expected& figure : kFigures)
    {
        SCOPED_TRACE(figure.row);
        EXPECT_EQ(Figure(figure.row).Text(), figure.text);
        EXPECT_EQ(Figure(figure.row).GetColor(), figure.color);
        ExpectReadable(figure.text); // a loss as every other price shows it, the sign after the currency
    }
    EXPECT_FLOAT_EQ(Report().TotalProfit(), -303.25f);

    // Nobody unhappy is good news.
    Game().m_GameReportDataCollect.customerDisatisfied = 0;
    Report().SetAllLerpNumber(Game().m_GameReportDataCollect);
    EXPECT_EQ(Figure(2).GetColor(), kit::kGood);
}

// Every player at every table adds up, so a busy day's play time runs past a day.
TEST_F(DayReportTest, PlayTimeBeyondADayIsWrittenInHours)
{
    Game().m_GameReportDataCollect.totalPlayTableTime = 52 * 60 + 2.5f; // minutes
    OpenReport();
    WaitForEveryFigure();
    EXPECT_EQ(Figure(9).Text(), "52h 2min");
    ExpectReadable("52h 2min");
}

TEST_F(DayReportTest, HoldingSkipsThroughTheFiguresButNeverOnIntoTheNextDay)
{
    OpenReport();
    Play().Send(KeyEvent{Key::Mouse0, true});
    Play().Wait(1.5f); // twenty figures at 0.3 s each would take six
    EXPECT_TRUE(Driver::IsShown("Next Day"));
    Play().Wait(1);
    Play().Send(KeyEvent{Key::Mouse0, false});
    Play().Wait(1);
    EXPECT_TRUE(EndOfDayReportScreen::IsActive());
    EXPECT_EQ(Game().m_CurrentDay, 0);
}

TEST_F(DayReportTest, GoingOnArchivesTheDayOnceAndChargesAndSavesTheHostingCost)
{
    // The format chosen today is in force, and hosted, from tomorrow.
    Game().m_GameEventFormat = EGameEventFormat::Standard;
    Game().m_PendingGameEventFormat = EGameEventFormat::FireCup; // costs 40 a day
    Game().m_GameReportDataCollect.customerVisited = 4;
    Game().m_GameReportDataCollectPastList.resize(CGameData::kHistoryDays);
    Game().m_GameReportDataCollectPastList.front().customerVisited = 99;
    const float coins = Game().m_CoinAmount;
    OpenReport();
    WaitForEveryFigure();

    Play().Press("Next Day");
    // The rate prompt holds the night back until it is answered.
    Play().Wait(0.2f);
    ASSERT_TRUE(Driver::IsShown("Rate the Game"));
    EXPECT_EQ(Time::Scale(), 0);
    Play().Press("Later");
    Play().Tap(Key::Return); // a second go starts nothing more
    EXPECT_TRUE(Driver::IsShown("Day 2"));
    Play().Wait(5);

    EXPECT_FALSE(EndOfDayReportScreen::IsActive());
    EXPECT_EQ(Game().m_CurrentDay, 1);
    EXPECT_EQ(Game().m_GameEventFormat, EGameEventFormat::FireCup);
    EXPECT_EQ(Game().m_PendingGameEventFormat, EGameEventFormat::None);
    const std::vector<GameReportDataCollect>& archive = Game().m_GameReportDataCollectPastList;
    ASSERT_EQ(archive.size(), CGameData::kHistoryDays);
    EXPECT_EQ(archive.front().customerVisited, 0); // the oldest day has gone
    EXPECT_EQ(archive.back().customerVisited, 4);
    EXPECT_EQ(Game().m_GameReportDataCollect.customerVisited, 0);
    EXPECT_EQ(Game().m_GameReportDataCollect.supplyCost, -40);
    EXPECT_EQ(Game().m_GameReportDataCollectPermanent.supplyCost, -40);
    EXPECT_FLOAT_EQ(Game().m_CoinAmount, coins - 40);

    // What the morning saved is paid for as well as booked.
    const std::optional<CGameData> saved = CSaveLoad::Load(CSaveLoad::kAutoSlot);
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->m_CurrentDay, 1);
    EXPECT_EQ(saved->m_GameReportDataCollect.supplyCost, -40);
    EXPECT_FLOAT_EQ(saved->m_CoinAmount, coins - 40);
}

} // namespace
} // namespace foil
