#pragma once

#include <cstddef>

namespace foil
{

// The heap keeps the pages of what was freed resident, as room for what comes next. Building a level, reading
// pictures and the graphics driver's own work free a great deal at once, in the middle of what stays, and those pages
// would stay resident for good. Every few seconds this looks at what the process holds resident beyond what its heap
// has in use, and once that has grown by a set amount since the heap last gave pages back, the heap gives its whole
// free pages back to the system. It does not give back at every chance: a page given back costs a fault when it is
// used again.
//
// It looks at resident pages, not at the heap's free total: room whose pages were given back still counts as free
// there, so room that is taken again and freed again, as pictures read one after another are, would never count.
class FreePages
{
public:
    // Blocks this large or larger, such as pictures read and the driver's copies of them on the card, are mapped
    // apart from the heap, so that their pages go back as each is freed. Else the heap would take such blocks into
    // itself once the first was freed, and pictures read again and again would leave their room resident there.
    static constexpr std::size_t kMappedApart = 512u << 10;
    // Once, before the first large block: for the whole process.
    static void MapLargeBlocksApart();

    // Free room that the heap may gather resident before it gives its pages back.
    static constexpr std::size_t kMostGathered = 8u << 20;
    static constexpr float kSecondsBetweenLooks = 5;

    // Once a frame, with the frame's real seconds.
    void Tend(float realSeconds);
    // Gives the heap's whole free pages back now: a few milliseconds for a late shop. Nothing where the heap cannot.
    static void GiveBack();

private:
    float m_SinceLook = 0;
    // What was resident beyond the heap's use once it last gave back: the process's code, stacks and the like.
    std::size_t m_BeyondUseWhenGivenBack = 0;
};

} // namespace foil
