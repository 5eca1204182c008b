#include "framework/state/CPlayerData.h"
#include "play/bots/PlayerBot.h"
#include "support/PlayTest.h"

#include <cstdlib>
#include <iostream>

namespace foil
{
namespace
{

// How long to play: a little in the everyday tests, and the long runs of scripts/long-runs.sh with, for example,
// FOILHOUSE_DAYS=30.
int FromEnvironment(const char* name, int fallback)
{
    const char* value = std::getenv(name);
    return value ? std::max(1, std::atoi(value)) : fallback;
}

std::string Describe(const PlayerBot::DayRecord& record)
{
    return fmt::format("day {:2}: {:9.2f} coins, level {:2}, {:4} goods in stock, {:4} sold in {:3} checkouts, {} "
                       "stumbles",
                       record.day, record.coins, record.level, record.stock, record.sold, record.checkouts,
                       record.stumbles);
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
// out of money and its level keeps rising.
TEST_F(PlayerBotTest, ABotRunsTheShopDayAfterDayAndStaysSolventAndKeepsLevelling)
{
    constexpr int kDaysToALevel = 5; // at the longest, once the first few days are past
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
        ASSERT_EQ(CPlayerData::Data().m_CurrentDay, day + 1) << "the next day did not come";
        if (day >= kDaysToALevel * 2)
        {
            EXPECT_GT(record.level, records.at(day - kDaysToALevel).level)
                << "no level in " << kDaysToALevel << " days";
        }
    }
    EXPECT_GT(records.back().sold, 0);
    EXPECT_LE(stumbles, days) << testing::PrintToString(bot.Stumbles());
}

} // namespace
} // namespace foil
