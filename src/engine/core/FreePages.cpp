#include "engine/core/FreePages.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace foil
{

namespace
{

std::size_t FreeRoom()
{
#if defined(__GLIBC__)
    return mallinfo2().fordblks;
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
    const std::size_t free = FreeRoom();
    // Room that has been taken again since shrinks the free room, and a later look measures from there.
    if (free < m_FreeWhenGivenBack)
        m_FreeWhenGivenBack = free;
    if (free - m_FreeWhenGivenBack < kMostGathered)
        return;
    GiveBack();
    m_FreeWhenGivenBack = FreeRoom();
}

void FreePages::GiveBack()
{
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

} // namespace foil
