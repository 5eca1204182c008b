#include "engine/storage/DataFiles.h"
#include "framework/save/CGameData.h"
#include "framework/save/CSaveLoad.h"
#include "framework/state/CPlayerData.h"
#include "support/EngineTest.h"

#include <chrono>
#include <csignal>
#include <random>
#include <sys/resource.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace foil
{
namespace
{

constexpr int kOldDay = 5;
constexpr int kNewDay = 6;

// The game as the next start finds it: the slot's own files, or else the newest backup.
int DayFoundOnStart()
{
    std::optional<CGameData> game = CSaveLoad::Load(CSaveLoad::kAutoSlot);
    if (!game)
        game = CSaveLoad::LoadBackup(CSaveLoad::kAutoSlot);
    return game ? game->m_CurrentDay : -1;
}

// Saving as the game does, in a child process that the test may kill or starve of disk space.
class SaveCrashTest : public EngineTest
{
protected:
    SaveCrashTest()
    {
        SaveOnDay(kOldDay);
        for (int i = 0; i < 3; ++i) // a few backups, as a game some days old has
            CSaveLoad::SaveBackup(CPlayerData::Data());
    }

    static void SaveOnDay(int day)
    {
        CPlayerData::Data().m_CurrentDay = day;
        CPlayerData::Data().m_LastLocalExitTime = {day};
        CGameData::SaveGameData(CSaveLoad::kAutoSlot);
    }

    // Runs the new day's save in a child; `meddle` acts on it from outside, before and after it starts.
    template <class Before, class During>
    static void SaveInChild(Before before, During during)
    {
        const pid_t child = fork();
        ASSERT_NE(child, -1);
        if (child == 0)
        {
            before();
            try
            {
                SaveOnDay(kNewDay);
            }
            catch (...)
            {
            }
            _exit(0);
        }
        during(child);
        int status = 0;
        waitpid(child, &status, 0);
    }

    // The day found on the next start, after which the old game's files are put back for the next round.
    static int ResultAndReset()
    {
        const int day = DayFoundOnStart();
        SaveOnDay(kOldDay);
        return day;
    }
};

TEST_F(SaveCrashTest, KillingTheGameWhileItSavesLeavesTheOldOrTheNewGame)
{
    // How long one save takes here, to spread the kills over it.
    const auto start = std::chrono::steady_clock::now();
    SaveOnDay(kOldDay);
    const auto saveTime =
        std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start);

    std::mt19937 random(7);
    std::map<int, int> found;
    for (int i = 0; i < 200; ++i)
    {
        const auto delay =
            std::chrono::microseconds(std::uniform_int_distribution<long>(0, saveTime.count() * 3 / 2 + 100)(random));
        SaveInChild([] {},
                    [delay](pid_t child) {
                        std::this_thread::sleep_for(delay);
                        kill(child, SIGKILL);
                    });
        ++found[ResultAndReset()];
    }
    EXPECT_EQ(found.count(-1), 0u) << "a kill lost the game";
    EXPECT_EQ(found[kOldDay] + found[kNewDay], 200);
    EXPECT_GT(found[kOldDay], 0) << "no kill came early enough to matter";
}

TEST_F(SaveCrashTest, ADiskThatFillsUpWhileSavingLeavesTheOldOrTheNewGame)
{
    const std::uintmax_t saveSize = std::filesystem::file_size(m_DataFolder.Path() / "savedGames_Release0.gd") +
                                    std::filesystem::file_size(m_DataFolder.Path() / "savedGames_Release0.json");
    std::mt19937 random(11);
    std::map<int, int> found;
    for (int i = 0; i < 40; ++i)
    {
        // A file can grow no further than this, as on a disk with that much room left.
        const rlim_t room = std::uniform_int_distribution<rlim_t>(0, saveSize * 3)(random);
        SaveInChild(
            [room] {
                std::signal(SIGXFSZ, SIG_IGN);
                const rlimit limit{room, room};
                setrlimit(RLIMIT_FSIZE, &limit);
            },
            [](pid_t) {});
        ++found[ResultAndReset()];
    }
    EXPECT_EQ(found.count(-1), 0u) << "a full disk lost the game";
    EXPECT_GT(found[kOldDay], 0);
    EXPECT_GT(found[kNewDay], 0);
}

} // namespace
} // namespace foil
