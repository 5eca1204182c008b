#include "engine/core/Log.h"
#include "engine/ui/Inspect.h"
#include "framework/state/CPlayerData.h"
#include "play/bots/ChaosBot.h"
#include "play/bots/PlayerBot.h"
#include "play/bots/ShopWatch.h"
#include "shopfloor/daylight/LightManager.h"
#include "support/PlayTest.h"

#include <cstdlib>
#include <iostream>
#include <random>

namespace foil
{
namespace
{

// How long to play: a little in the everyday tests, and the long runs of scripts/long-runs.sh with FOILHOUSE_DAYS,
// FOILHOUSE_SEEDS and FOILHOUSE_CHAOS_SECONDS; FOILHOUSE_FIRST_SEED plays the seeds from that one on, to replay one.
int FromEnvironment(const char* name, int fallback)
{
    const char* value = std::getenv(name);
    return value ? std::max(1, std::atoi(value)) : fallback;
}

std::string Describe(const PlayerBot::DayRecord& record)
{
    return fmt::format("day {:2}: {:9.2f} coins, level {:2}, {:4} goods in stock, {:4} sold in {:3} checkouts, "
                       "{} shelves, {} rooms, {} workers, {:.2f} paid and {:.2f} owed in bills, {} stumbles, "
                       "{:.2f} profit reported for {:.2f} earned",
                       record.day, record.coins, record.level, record.stock, record.sold, record.checkouts,
                       record.shelves, record.rooms, record.workers, record.paid, record.owed, record.stumbles,
                       record.booked, record.earned);
}

class PlayerBotTest : public PlayTest
{
protected:
    PlayerBotTest()
    {
        Start("early");
        Play().PickUp(Device::KeyboardAndMouse);
    }
};

// The shop is run as a player runs it, from the morning after the guided first day, for days on end. It never runs
// out of money, its level keeps rising, and each day's report shows the profit that the coins made, to the cent, with
// change now and then handed back too generously.
TEST_F(PlayerBotTest, ABotRunsTheShopDayAfterDayAndStaysSolventAndKeepsLevelling)
{
    constexpr int kDaysToALevel = 5; // at the longest, once the first few days are past
    constexpr float kCent = 0.011f;  // both figures are shown rounded to the cent
    const int days = FromEnvironment("FOILHOUSE_DAYS", 2);
    PlayerBot bot(Play());
    std::vector<PlayerBot::DayRecord> records;
    int stumbles = 0;
    for (int day = 0; day < days; ++day)
    {
        const PlayerBot::DayRecord record = bot.PlayDay();
        std::cout << Describe(record) << std::endl;
        for (auto line = bot.Stumbles().end() - record.stumbles; line != bot.Stumbles().end(); ++line)
            std::cout << "    " << *line << std::endl;
        records.push_back(record);
        stumbles += record.stumbles;
        ASSERT_GE(record.coins, 0) << "the shop went broke";
        EXPECT_NEAR(record.booked, record.earned, kCent) << "the report of day " << record.day;
        ASSERT_EQ(CPlayerData::Data().m_CurrentDay, day + 1) << "the next day did not come";
        if (day >= kDaysToALevel * 2)
        {
            EXPECT_GT(record.level, records.at(day - kDaysToALevel).level)
                << "no level in " << kDaysToALevel << " days";
        }
    }
    EXPECT_GT(records.back().sold, 0);
    EXPECT_LE(stumbles, 2 * days) << testing::PrintToString(bot.Stumbles()); // the bot's own clumsiness
    EXPECT_THAT(bot.Problems(), testing::IsEmpty());
}

// For each seed, half an hour of anything at all on all three devices, with saves, quits and continues between.
// Nothing is logged as an error, and afterwards the pause menu opens and closes and the player walks.
class ChaosBotTest : public PlayTest
{
};

TEST_F(ChaosBotTest, RandomInputOnEveryDeviceNeverLeavesTheGameBrokenOrStuck)
{
    const int firstSeed = FromEnvironment("FOILHOUSE_FIRST_SEED", 1);
    const int seeds = FromEnvironment("FOILHOUSE_SEEDS", 2);
    const auto seconds = static_cast<float>(FromEnvironment("FOILHOUSE_CHAOS_SECONDS", 60));
    for (int seed = firstSeed; seed < firstSeed + seeds; ++seed)
    {
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        if (seed > 1) // on a machine of its own: the last seed's saves and settings are gone
        {
            m_Engine->Quit();
            for (const auto& entry : std::filesystem::directory_iterator(m_DataFolder.Path()))
                std::filesystem::remove_all(entry.path());
            Restart(static_cast<std::uint64_t>(seed));
        }
        try
        {
            Start("early");
        }
        catch (const std::runtime_error& failure)
        {
            std::string shown;
            for (const ui::VisibleText& text : ui::VisibleTexts())
                shown += " \"" + text.text + "\"";
            ADD_FAILURE() << "the new game did not start: " << failure.what() << "; the screen shows" << shown;
            if (const char* folder = std::getenv("FOILHOUSE_BOT_SHOTS"))
                Play().Shot(fmt::format("{}/start-{}.png", folder, seed));
            continue;
        }
        ChaosBot bot(Play(), static_cast<std::uint32_t>(seed), [this] { QuitAndContinue(); });
        bot.Play(seconds);
        const std::string stuck = bot.ReachPauseAndPlay();
        std::cout << fmt::format("seed {:2}: {} s played, {} restarts, {} errors, {} problems{}", seed, seconds,
                                 bot.Restarts(), Log::ErrorCount(), bot.Problems().size(),
                                 stuck.empty() ? "" : ", stuck: " + stuck)
                  << std::endl;
        EXPECT_EQ(stuck, "");
        EXPECT_THAT(bot.Problems(), testing::IsEmpty());
        if (const char* folder = std::getenv("FOILHOUSE_BOT_SHOTS"); folder && !stuck.empty())
            Play().Shot(fmt::format("{}/stuck-{}.png", folder, seed));
        ASSERT_EQ(Log::ErrorCount(), 0) << testing::PrintToString(Log::Errors());
    }
}

// For each seed, the late shop at full crowd with its workers at the counters, played on and saved, quit and continued
// at random moments while customers wait to pay, through the days. Every counter goes on serving, and nobody and
// nothing ends up stuck or out of reach.
class CrowdedShopTest : public PlayTest
{
};

TEST_F(CrowdedShopTest, ContinuingWhileCountersAreCrowdedLeavesNothingStuck)
{
    constexpr float kLookEvery = 5;
    constexpr int kCrowded = 2;              // customers at one counter
    constexpr float kQuitWhenCrowded = 0.3f; // at each look
    const int firstSeed = FromEnvironment("FOILHOUSE_FIRST_SEED", 1);
    const int seeds = FromEnvironment("FOILHOUSE_SEEDS", 1);
    const auto seconds = static_cast<float>(FromEnvironment("FOILHOUSE_CROWD_SECONDS", 150));
    for (int seed = firstSeed; seed < firstSeed + seeds; ++seed)
    {
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        if (seed > firstSeed)
        {
            m_Engine->Quit();
            for (const auto& entry : std::filesystem::directory_iterator(m_DataFolder.Path()))
                std::filesystem::remove_all(entry.path());
            Restart(static_cast<std::uint64_t>(seed));
        }
        Start("late");
        std::mt19937 random(static_cast<std::uint32_t>(seed));
        const int checkoutsBefore = CPlayerData::Data().m_GameReportDataCollectPermanent.checkoutCount;
        ShopWatch watch;
        std::vector<std::string> problems;
        int restarts = 0;
        for (float played = 0; played < seconds; played += kLookEvery)
        {
            Play().Wait(kLookEvery);
            watch.Look();
            for (std::string& problem : watch.TakeProblems())
                problems.push_back(std::move(problem));
            if (LightManager::GetHasDayEnded() && ShopWatch::LongestQueue() == 0)
            {
                CloseTheDay();
                Play().WaitForText("Next Day", 10);
                Play().Press("Next Day");
                watch.Forget();
            }
            else if (ShopWatch::LongestQueue() >= kCrowded && std::bernoulli_distribution(kQuitWhenCrowded)(random))
            {
                QuitAndContinue(static_cast<std::uint64_t>(seed * 1000 + ++restarts));
                watch.Forget();
            }
        }
        const int checkouts = CPlayerData::Data().m_GameReportDataCollectPermanent.checkoutCount - checkoutsBefore;
        std::cout << fmt::format("seed {:2}: {} s played, {} continues while crowded, {} checkouts, {} problems", seed,
                                 seconds, restarts, checkouts, problems.size())
                  << std::endl;
        for (const std::string& problem : problems)
            std::cout << "    " << problem << std::endl;
        EXPECT_GT(checkouts, 0);
        EXPECT_THAT(problems, testing::IsEmpty());
        ASSERT_EQ(Log::ErrorCount(), 0) << testing::PrintToString(Log::Errors());
    }
}

} // namespace
} // namespace foil
