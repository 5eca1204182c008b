#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "engine/storage/DataFiles.h"
#include "framework/flow/CGameManager.h"
#include "framework/flow/LoadingScreen.h"
#include "support/PlayTest.h"

#include <cstdlib>
#include <random>
#include <regex>

namespace foil
{
namespace
{

constexpr const char* kBinary = "savedGames_Release0.gd";
constexpr const char* kJson = "savedGames_Release0.json";

// How many spoilt saves to load: a few in the everyday tests, a thousand with FOILHOUSE_SAVES=1000.
int SaveCount()
{
    const char* count = std::getenv("FOILHOUSE_SAVES");
    return count ? std::max(1, std::atoi(count)) : 8;
}

// A real save with some of its numbers and flags replaced by values no game would write.
std::string Spoil(const std::string& json, std::mt19937& random)
{
    static const std::regex kValue(R"((-?\d+(\.\d+)?([eE][-+]?\d+)?|true|false))");
    constexpr const char* kStrange[] = {"-1",    "-2147483648", "2147483647", "99999",  "-99999", "1e30",
                                        "-1e30", "0",           "255",        "100000", "true",   "false",
                                        "3.5",   "-0.5",        "65535",      "1e-30"};
    std::bernoulli_distribution isSpoilt(std::uniform_real_distribution<double>(0.001, 0.05)(random));
    std::uniform_int_distribution<size_t> strange(0, std::size(kStrange) - 1);
    std::string spoilt;
    auto from = json.cbegin();
    for (std::sregex_iterator match(json.begin(), json.end(), kValue), end; match != end; ++match)
    {
        const auto at = json.cbegin() + match->position();
        spoilt.append(from, at);
        // Only whole values, not digits inside names or texts.
        const bool isWhole = at != json.cbegin() && (at[-1] == ':' || at[-1] == ',' || at[-1] == '[');
        spoilt += isWhole && isSpoilt(random) ? kStrange[strange(random)] : match->str();
        from = at + match->length();
    }
    spoilt.append(from, json.cend());
    return spoilt;
}

// Saves with values out of range are continued: each one either plays, or fails to load, goes back to the title and
// is left as it was. None crashes, hangs or logs an engine error.
class OutOfRangeSavesTest : public PlayTest
{
};

TEST_F(OutOfRangeSavesTest, EverySpoiltSavePlaysOrIsLeftAsItWas)
{
    Start("early");
    m_Engine->Quit();
    const std::string good = DataFiles::Read(kJson).value();
    std::mt19937 random(3);
    int played = 0;
    for (int i = 0; i < SaveCount(); ++i)
    {
        const std::string spoilt = Spoil(good, random);
        Restart(static_cast<std::uint64_t>(i) + 1);
        DataFiles::Remove(kBinary);
        DataFiles::Write(kJson, spoilt);
        Start("title");
        if (!Driver::IsShown("Continue"))
            continue; // not even readable as a slot
        Play().Press("Continue");
        Play().WaitUntil([] { return !LoadingScreen::IsShown(); }, 60, "the loading screen to go");
        Play().Wait(2);
        if (Scene::CurrentName() == CGameManager::kTitleScene)
            EXPECT_EQ(DataFiles::Read(kJson), spoilt) << "a save that failed to load was changed";
        else
            ++played;
        Log::TakeLines();
    }
    EXPECT_GT(played, 0);
}

} // namespace
} // namespace foil
