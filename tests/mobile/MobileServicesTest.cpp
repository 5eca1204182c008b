/*
 * Runs the whole game with its advert, analytics and attribution services against a settings file,
 * and judges them by what they write to services.jsonl, by the log and by what the player sees.
 * StartWith puts the file in place, reloads the services and then starts the game, so that it
 * comes up on those settings. JournalLines and CountInJournal read the journal back. The last test
 * takes its cases as parameters: with and without a unit, switched on and off.
 */
#include "drive/Driver.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/services/Device.h"
#include "engine/services/Services.h"
#include "engine/storage/DataFiles.h"
#include "framework/state/CPlayerData.h"
#include "mobile/adverts/AdConstants.h"
#include "mobile/adverts/AdController.h"
#include "mobile/analytics/QelvAnalysisManager.h"
#include "mobile/calling/AdCallingGamePlayMenu.h"
#include "mobile/calling/MyGlobalAdsHandler.h"
#include "support/PlayTest.h"
#include "ui/menus/PauseScreen.h"

#include <fmt/format.h>

#include <sstream>

namespace foil
{

namespace
{

// A journal that does not exist yet reads as empty text and gives no lines.
std::vector<std::string> JournalLines()
{
    std::vector<std::string> lines;
    std::istringstream text(DataFiles::Read("services.jsonl").value_or(""));
    for (std::string line; std::getline(text, line);)
        lines.push_back(line);
    return lines;
}

// Counts lines, not occurrences: a line that holds the text twice counts once.
int CountInJournal(std::string_view text)
{
    int count = 0;
    for (const std::string& line : JournalLines())
        count += line.find(text) != std::string::npos ? 1 : 0;
    return count;
}

// The whole game with its services, started on a services.json of the test's choosing.
class MobileServicesTest : public PlayTest
{
protected:
    void StartWith(std::string_view servicesFile)
    {
        // An empty argument leaves the file as it is, which lets a test start the game on a file
        // it wrote itself.
        if (!servicesFile.empty())
            DataFiles::Write("services.json", servicesFile);
        // The settings have to be read again, and the adverts asked for, before Start brings the
        // game up.
        services::Reload();
        m_WithAdverts = true;
        Start("early");
        Play().Wait(1);
    }
};

TEST_F(MobileServicesTest, ADamagedFileIsSaidOnceAndEveryServiceKeepsItsDefaults)
{
    DataFiles::Write("services.json", "{\"adverts\": {\"units\": ");
    // Empties the log, so that the count below covers the reload alone.
    Log::TakeLines();
    services::Reload();
    int warnings = 0;
    for (const std::string& line : Log::TakeLines())
        warnings += line.find("services.json cannot be read") != std::string::npos ? 1 : 0;
    EXPECT_EQ(warnings, 1);
    EXPECT_EQ(services::TextOr("adverts.units.rewarded", "fallback"), "fallback");

    StartWith({});
    EXPECT_EQ(AdsIds::RewardedAdUnitId(), "local-rewarded") << "the rewarded video works out of the box";
    EXPECT_EQ(AdsIds::BannerAdUnitId(), "") << "and no other advert does";
}

TEST_F(MobileServicesTest, TheJournalKeepsItsNewestLinesOnly)
{
    std::string old;
    // Ten lines too many and one new one: the oldest eleven, 0 to 10, have to go, which leaves 11
    // in front.
    for (int i = 0; i < services::kJournalLines + 10; ++i)
        old += fmt::format("{{\"old\":{}}}\n", i);
    DataFiles::Write("services.jsonl", old);
    Restart(); // a new run reads the journal afresh
    services::Journal("test", "newest");
    const std::vector<std::string> lines = JournalLines();
    ASSERT_EQ(static_cast<int>(lines.size()), services::kJournalLines);
    EXPECT_EQ(lines.front(), fmt::format("{{\"old\":{}}}", 11));
    EXPECT_NE(lines.back().find("\"newest\""), std::string::npos);
}

TEST_F(MobileServicesTest, KeysAreUsedButNeverWrittenToTheJournalOrTheLog)
{
    Log::TakeLines();
    StartWith(R"({"adverts": {"sdkKey": "sdk-key-31415"}, "attribution": {"key": "attr-key-27182"}})");
    // Without this check the zero counts below could pass just because nothing had been started.
    EXPECT_GT(CountInJournal("\"initialize\""), 0);
    EXPECT_EQ(CountInJournal("sdk-key-31415"), 0);
    EXPECT_EQ(CountInJournal("attr-key-27182"), 0);
    for (const std::string& line : Log::TakeLines())
    {
        EXPECT_EQ(line.find("sdk-key-31415"), std::string::npos) << line;
        EXPECT_EQ(line.find("attr-key-27182"), std::string::npos) << line;
    }
}

// A number no int can hold is not copied, and ends the copy; the entries before it are copied.
TEST_F(MobileServicesTest, ARemoteNumberThatNoIntHoldsKeepsItsDefault)
{
    StartWith(R"({"remote": {"values": {"standard_banner": true, "in_game_interval": 1e300}}})");
    const std::vector<RemoteSettingEntry>& entries = QelvAnalysisManager::Existing()->remote_Data;
    // 1e300 is a valid double, but converting it to int is undefined in C++, so the default of 300
    // has to stay.
    EXPECT_EQ(entries[5].DefaultValue_Number, 300);
    EXPECT_TRUE(MyGlobalAdsHandler::RemoteDataValue_DefaultBool(MyGlobalAdsHandler::kStandardBannerSwitch));
}

TEST_F(MobileServicesTest, TwoEventsInOneFrameKeepTheirOwnNames)
{
    StartWith({});
    MyGlobalAdsHandler& handler = *MyGlobalAdsHandler::instance();
    // Both events wait for the end of the same frame. If they shared one place for the pending
    // name, the second would be written twice and the first not at all.
    handler.CustomEvent("First_Event");
    handler.CustomEvent("Second_Event");
    EXPECT_EQ(CountInJournal("First_Event"), 0) << "sent at the end of the frame";
    RunFrames(2);
    EXPECT_EQ(CountInJournal("\"name\":\"First_Event\""), 1);
    EXPECT_EQ(CountInJournal("\"name\":\"Second_Event\""), 1);
}

// The pause menu's stop of time is its own: neither the connectivity guard nor the rate dialog lifts it.
TEST_F(MobileServicesTest, TheGuardAndTheRateDialogLiftOnlyTheirOwnStopOfTime)
{
    StartWith({});
    // The menu is opened first, so time already stands still when the dialog comes up and has to
    // stand still after it closes.
    PauseScreen::OpenScreen();
    RunFrames(3);
    ASSERT_EQ(Time::Scale(), 0);
    MyGlobalAdsHandler::instance()->PromptRateMenu();
    Play().WaitForText("Rate the Game", 5);
    Play().Press("Later");
    RunFrames(3);
    EXPECT_EQ(Time::Scale(), 0) << "the rate dialog kept the pause menu's stop";
    EXPECT_TRUE(PauseScreen::IsOpen());
    PauseScreen::CloseScreen();
    RunFrames(2);
    ASSERT_EQ(Time::Scale(), 1);

    // Without a network the guard stops the game and says so; once the network is back, closing its alert goes on.
    services::Device::Get().SetReachable(false);
    RunFrames(3);
    EXPECT_EQ(Time::Scale(), 0);
    Play().WaitForText("No Internet Connection", 2);
    services::Device::Get().SetReachable(true);
    Play().Press("OK");
    RunFrames(3);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_FALSE(Driver::IsShown("No Internet Connection"));

    // The advert service started again after the outage, without hearing each answer twice: one video, one reward.
    const float coins = CPlayerData::Data().m_CoinAmount;
    Time::SetWallClock(Time::WallClock() + 5, Time::LocalOffset());
    AdCallingGamePlayMenu::instance()->WatchVideoToGetCoins();
    // Waits out the video's length from the settings, 5 s if none is given, plus half a second.
    Play().Wait(static_cast<float>(services::NumberOr("adverts.rewarded.seconds", 5)) + 0.5f);
    Play().Press("Close");
    Play().Wait(1);
    // One reward is 50 coins; an answer heard twice would give 100.
    EXPECT_FLOAT_EQ(CPlayerData::Data().m_CoinAmount, coins + 50);
    EXPECT_EQ(CountInJournal("\"name\":\"Rewarded_ad_Cash_Shop\""), 1);
}

// The app-open advert needs its switch and its unit.
struct AppOpenCase
{
    const char* unit;
    bool isSwitchedOn;
    bool isShown;
};

class AppOpenTest : public MobileServicesTest, public testing::WithParamInterface<AppOpenCase>
{
};

TEST_P(AppOpenTest, TheAppOpenAdvertShowsOnlyWhenSwitchedOnWithAUnit)
{
    // The game starts before the test's unit is written, so the unit comes in through the second
    // reload, with the game already running.
    StartWith({});
    // Doubled braces are how fmt writes a single one.
    DataFiles::Write("services.json",
                     fmt::format(R"({{"adverts": {{"units": {{"appOpen": "{}"}}}}}})", GetParam().unit));
    services::Reload();
    AdConstants::Get().showMediatedAppOpen = GetParam().isSwitchedOn;
    AdController::Existing()->ShowMediatedAppOpen(); // none is loaded yet: it is fetched, where it may be
    Play().Wait(1);
    m_Engine->SetInBackground(true); // coming back to the game brings the advert
    m_Engine->SetInBackground(false);
    Play().Step(3);
    EXPECT_EQ(CountInJournal(R"("event":"show","format":"appOpen")"), GetParam().isShown ? 1 : 0);
    EXPECT_EQ(Driver::IsShown("Advert"), GetParam().isShown);
}

std::string AppOpenName(const testing::TestParamInfo<AppOpenCase>& info)
{
    // GoogleTest accepts only letters, digits and underscores in these names, so the name says
    // whether there is a unit instead of quoting it.
    return fmt::format("{}{}", info.param.unit[0] ? "WithAUnit" : "WithoutAUnit",
                       info.param.isSwitchedOn ? "SwitchedOn" : "SwitchedOff");
}

// One case meets both conditions and each of the others lacks exactly one, so each gate is tested
// on its own.
INSTANTIATE_TEST_SUITE_P(Gates, AppOpenTest,
                         testing::Values(AppOpenCase{"local-app-open", true, true}, AppOpenCase{"", true, false},
                                         AppOpenCase{"local-app-open", false, false}),
                         AppOpenName);

} // namespace

} // namespace foil
