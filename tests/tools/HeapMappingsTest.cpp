/*
 * Checks the count of resident heap memory in two ways: on a made-up memory map whose right sum is
 * known, and on this process's real heap after freeing blocks. The first pins down which mappings
 * count, the second that the figure falls when pages go back to the system.
 */
#include "bench/Measurement.h"

#include <gtest/gtest.h>

#include <malloc.h>

#include <cstring>
#include <memory>
#include <sstream>

namespace foil
{
namespace
{

using bench::kArenaBytes;
using bench::ResidentHeapBytes;

// Writes one entry in the layout of /proc/self/smaps. The size follows from the addresses, while
// the resident part is given, so that a sum shows which entries were counted.
std::string Mapping(std::uint64_t start, std::uint64_t end, std::string_view access, std::string_view path,
                    int residentKilobytes)
{
    return fmt::format("{:x}-{:x} {} 00000000 00:00 0 {}\nSize: {} kB\nRss: {} kB\nPrivate_Dirty: {} kB\n", start, end,
                       access, path, (end - start) / 1024, residentKilobytes, residentKilobytes);
}

TEST(HeapMappingsTest, CountTheMainHeapAndEachArenaButNoOtherMemory)
{
    const auto arena = static_cast<std::uint64_t>(kArenaBytes);
    // 3 MiB, which has to stay below kArenaBytes, as the reserved rest of the arena runs from here
    // to the next multiple.
    const std::uint64_t grown = 3 << 20;
    std::ostringstream smaps;
    smaps << Mapping(0x400000, 0x401000, "r-xp", "/usr/bin/game", 4)
          << Mapping(0x1000000, 0x3000000, "rw-p", "[heap]", 1000)        // counted
          << Mapping(5 * arena, 5 * arena + grown, "rw-p", "", 200)       // counted: an arena's front
          << Mapping(5 * arena + grown, 6 * arena, "---p", "", 0)         //
          << Mapping(7 * arena, 8 * arena, "rw-p", "", 30)                // counted: an arena grown whole
          << Mapping(9 * arena + 4096, 9 * arena + grown, "rw-p", "", 50) // a block of its own, not aligned
          << Mapping(10 * arena, 10 * arena + grown, "rw-p", "", 70)      // aligned, but no arena follows
          << Mapping(10 * arena + grown, 10 * arena + 2 * grown, "---p", "", 0)
          << Mapping(12 * arena, 12 * arena + grown, "rw-p", "/dev/zero", 90) // a file
          << Mapping(13 * arena, 13 * arena + grown, "rw-p", "[stack]", 110);
    std::istringstream text(smaps.str());
    // 1230 kB, or 1259520 bytes. The resident figures are chosen so that an entry wrongly added or
    // left out changes the sum.
    EXPECT_EQ(ResidentHeapBytes(text), (1000 + 200 + 30) * 1024);
}

// mallinfo2 counts free room that was given back to the system; the resident heap does not.
TEST(HeapMappingsTest, LeaveOutFreeRoomThatWasGivenBack)
{
    constexpr int kBlocks = 200;
    constexpr size_t kBlockBytes = 64 << 10; // below the size that malloc maps apart
    std::vector<std::unique_ptr<char[]>> blocks;
    for (int i = 0; i < kBlocks; ++i)
    {
        blocks.emplace_back(new char[kBlockBytes]);
        // Writing to the pages makes them resident; untouched ones would not count.
        std::memset(blocks.back().get(), 1, kBlockBytes);
    }
    // A live block above the others stops the heap from simply shrinking at its end, so the freed
    // room stays inside it and in mallinfo2's free count.
    const auto keepsTheTop = std::make_unique<char[]>(kBlockBytes);
    std::memset(keepsTheTop.get(), 1, kBlockBytes);
    blocks.clear();
    malloc_trim(0);

    const struct mallinfo2 heap = mallinfo2();
    const auto freeRoom = static_cast<std::int64_t>(heap.fordblks);
    // What is resident beyond the bytes in use is the free room that still occupies memory.
    const std::int64_t residentFree = ResidentHeapBytes() - static_cast<std::int64_t>(heap.uordblks);
    const auto givenBack = static_cast<std::int64_t>(kBlocks * kBlockBytes);
    EXPECT_GE(freeRoom, givenBack);
    // The blocks come to 13107200 bytes. Asking for more than half of that to be gone leaves room
    // for pages the heap keeps.
    EXPECT_LT(residentFree, freeRoom - givenBack / 2);
}

} // namespace
} // namespace foil
