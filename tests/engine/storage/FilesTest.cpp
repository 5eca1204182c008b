/*
 * Runs the file store and the stored settings against a real data folder. The storage cases write
 * through DataFiles and check what is left after a failure or a name that points elsewhere. The
 * settings cases go through Restart, so what they read back must have come from disk rather than
 * from memory.
 */
#include "engine/storage/DataFiles.h"
#include "engine/storage/StoredSettings.h"
#include "support/EngineTest.h"

#include <sys/resource.h>

#include <csignal>

namespace foil
{
namespace
{

using FilesTest = EngineTest;

// While it exists, the disk is full for any file longer than a few bytes.
class FullDisk
{
public:
    FullDisk()
    {
        getrlimit(RLIMIT_FSIZE, &m_Former);
        // Lowers just the soft limit; the hard one stays as it was, since a process without
        // privileges could not raise it again in the destructor.
        const rlimit small{100, m_Former.rlim_max};
        setrlimit(RLIMIT_FSIZE, &small);
    }
    ~FullDisk()
    {
        setrlimit(RLIMIT_FSIZE, &m_Former);
        std::signal(SIGXFSZ, m_FormerHandler);
    }

private:
    rlimit m_Former{};
    // Member initialisers run before the constructor body, so the signal is ignored before the
    // limit drops. Otherwise the first write past 100 bytes would end the process instead of
    // returning an error.
    void (*m_FormerHandler)(int) = std::signal(SIGXFSZ, SIG_IGN);
};

TEST_F(FilesTest, AWriteThatFailsHalfWayLeavesTheOldFileAndNoLitter)
{
    DataFiles::Write("saves/a", "old");
    // The temporary lives until the end of the full expression, so the limit holds during the
    // write of 1000 bytes and is lifted before the next line reads.
    EXPECT_THROW((FullDisk(), DataFiles::Write("saves/a", std::string(1000, 'x'))), StorageError);
    EXPECT_EQ(DataFiles::Read("saves/a"), "old");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(m_DataFolder.Path() / "saves"), {}), 1);
}

TEST_F(FilesTest, NamesCannotLeaveTheDataFolder)
{
    DataFiles::Write("a", "inside");
    EXPECT_EQ(DataFiles::Read((m_DataFolder.Path() / "a").string()), std::nullopt);
    EXPECT_THROW(DataFiles::Write("../a", ""), StorageError);
}

TEST_F(FilesTest, SettingsOutlastTheRun)
{
    StoredSettings::SetInt("count", -4);
    StoredSettings::SetFloat("volume", 0.1f);
    StoredSettings::SetString("name", "Tür");
    StoredSettings::SetInt("gone", 1);
    StoredSettings::Remove("gone");
    Restart();
    EXPECT_EQ(StoredSettings::GetInt("count"), -4);
    EXPECT_EQ(StoredSettings::GetFloat("volume"), 0.1f);
    EXPECT_EQ(StoredSettings::GetString("name"), "Tür");
    // "name" holds a text, so asking for a whole number gives the caller's default.
    EXPECT_EQ(StoredSettings::GetInt("name", 9), 9);
    EXPECT_FALSE(StoredSettings::Has("gone"));
}

TEST_F(FilesTest, DamagedSettingsGiveTheDefaults)
{
    // Brackets nested 200,000 deep would exhaust the stack of a reader that recursed without a
    // limit.
    const std::string deep = R"({"a":)" + std::string(200'000, '[') + std::string(200'000, ']') + "}";
    for (const std::string& text : {std::string(R"({"a":1)"), std::string("[1]"), std::string(R"({"a":1e300})"), deep})
    {
        DataFiles::Write("settings.json", text);
        Restart();
        EXPECT_EQ(StoredSettings::GetFloat("a", 0.5f), 0.5f);
        // A damaged file must not block later settings: the new value has to reach the disk and
        // survive another restart.
        StoredSettings::SetInt("b", 2);
        Restart();
        EXPECT_EQ(StoredSettings::GetInt("b"), 2);
    }
}

} // namespace
} // namespace foil
