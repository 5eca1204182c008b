#include "engine/core/FreePages.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <unistd.h>
#include <vector>

namespace foil
{
namespace
{

#if defined(__GLIBC__)

std::size_t ResidentBytes()
{
    std::ifstream statm("/proc/self/statm");
    long pages = 0;
    long resident = 0;
    statm >> pages >> resident;
    return static_cast<std::size_t>(resident) * static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
}

// Blocks each followed by one that stays, as a level leaves them: freed, they lie in the middle of the heap, where
// freeing alone gives nothing back.
struct FreedInTheMiddle
{
    static constexpr std::size_t kBlock = 64u << 10; // under the size that is mapped apart
    static constexpr std::size_t kBlocks = 768;      // 48 MB

    FreedInTheMiddle()
    {
        std::vector<std::unique_ptr<char[]>> freed;
        for (std::size_t i = 0; i < kBlocks; ++i)
        {
            freed.emplace_back(new char[kBlock]);
            std::fill_n(freed.back().get(), kBlock, static_cast<char>(i));
            staying.emplace_back(new char[16]);
        }
        freed.clear();
    }

    // As pictures read one after another do: the free room is taken again, written and freed again, and the heap's
    // free total ends where it was.
    static void TakeAgainAndFree()
    {
        std::vector<std::unique_ptr<char[]>> taken;
        for (std::size_t i = 0; i < kBlocks; ++i)
        {
            taken.emplace_back(new char[kBlock]);
            std::fill_n(taken.back().get(), kBlock, static_cast<char>(i + 1));
        }
    }

    std::vector<std::unique_ptr<char[]>> staying;
};

TEST(FreePagesTest, TheHeapGivesBackWhatWasFreedOnceEnoughHasGathered)
{
    FreePages pages;
    pages.Tend(FreePages::kSecondsBetweenLooks); // from what the heap holds free now
    const FreedInTheMiddle level;
    const std::size_t before = ResidentBytes();

    pages.Tend(FreePages::kSecondsBetweenLooks / 2);
    EXPECT_GT(ResidentBytes(), before - (8u << 20)) << "gave back before its time to look";
    pages.Tend(FreePages::kSecondsBetweenLooks / 2);
    EXPECT_LT(ResidentBytes(), before - (24u << 20)); // of 48 MB freed
}

TEST(FreePagesTest, RoomTakenAgainAndFreedAgainIsGivenBackAgain)
{
    FreePages pages;
    pages.Tend(FreePages::kSecondsBetweenLooks);
    const FreedInTheMiddle level;
    pages.Tend(FreePages::kSecondsBetweenLooks); // gives the level's free room back

    FreedInTheMiddle::TakeAgainAndFree();
    const std::size_t before = ResidentBytes();
    pages.Tend(FreePages::kSecondsBetweenLooks);
    EXPECT_LT(ResidentBytes(), before - (24u << 20));
}

TEST(FreePagesTest, LargeBlocksGoBackAsTheyAreFreed)
{
    FreePages::MapLargeBlocksApart();
    // Without a set threshold, freeing one large block would have the heap take those of its size into itself.
    std::make_unique<char[]>(FreePages::kMappedApart * 2).reset();

    constexpr std::size_t kBlocks = 48; // of 1 MB, each followed by one that stays
    std::vector<std::unique_ptr<char[]>> freed;
    std::vector<std::unique_ptr<char[]>> staying;
    for (std::size_t i = 0; i < kBlocks; ++i)
    {
        freed.emplace_back(new char[FreePages::kMappedApart * 2]);
        std::fill_n(freed.back().get(), FreePages::kMappedApart * 2, static_cast<char>(i));
        staying.emplace_back(new char[16]);
    }
    const std::size_t before = ResidentBytes();
    freed.clear();
    EXPECT_LT(ResidentBytes(), before - (36u << 20)); // of 48 MB freed, with no look at the heap
}

#endif

} // namespace
} // namespace foil
