#include "engine/core/FreePages.h"

#if defined(__GLIBC__)
#include <malloc.h>
#include <unistd.h>

#include <cstdio>
#endif

namespace foil
{

namespace
{

// What the process holds resident beyond what its heap has in use: mostly the heap's free room that is resident, and
// otherwise what changes little.
std::size_t ResidentBeyondUse()
{
#if defined(__GLIBC__)
    std::FILE* statm = std::fopen("/proc/self/statm", "r");
    if (!statm)
        return 0;
    unsigned long pages = 0;
    unsigned long resident = 0;
    const bool isRead = std::fscanf(statm, "%lu %lu", &pages, &resident) == 2;
    std::fclose(statm);
    if (!isRead)
        return 0;
    const std::size_t residentBytes = resident * static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
    const struct mallinfo2 heap = mallinfo2();
    const std::size_t inUse = heap.uordblks + heap.hblkhd;
    return residentBytes > inUse ? residentBytes - inUse : 0;
#else
    return 0;
#endif
}

} // namespace

void FreePages::Tend(float realSeconds)
{
    m_SinceLook += realSeconds;
    if (m_SinceLook < kSecondsBetweenLooks)
        return;
    m_SinceLook = 0;
    const std::size_t beyondUse = ResidentBeyondUse();
    // Free room that has been taken again since shrinks what lies beyond use, and a later look measures from there.
    if (beyondUse < m_BeyondUseWhenGivenBack)
        m_BeyondUseWhenGivenBack = beyondUse;
    if (beyondUse - m_BeyondUseWhenGivenBack < kMostGathered)
        return;
    GiveBack();
    m_BeyondUseWhenGivenBack = ResidentBeyondUse();
}

void FreePages::MapLargeBlocksApart()
{
#if defined(__GLIBC__)
    mallopt(M_MMAP_THRESHOLD, static_cast<int>(kMappedApart));
#endif
}

void FreePages::GiveBack()
{
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

} // namespace foil
