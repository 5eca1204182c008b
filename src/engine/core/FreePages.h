#pragma once

#include <cstddef>

namespace foil
{

// The heap keeps the pages of what was freed resident, as room for what comes next. Building a level, reading
// pictures and the graphics driver's own work free a great deal at once, in the middle of what stays, and those pages
// would stay resident for good. Every few seconds this looks at the heap, and once what lies free in it has grown by a
// set amount since it last gave pages back, the heap gives its whole free pages back to the system. It does not give
// back at every chance: a page given back costs a fault when it is used again.
class FreePages
{
public:
    // Free room that the heap may gather before it gives its pages back.
    static constexpr std::size_t kMostGathered = 8u << 20;
    static constexpr float kSecondsBetweenLooks = 5;

    // Once a frame, with the frame's real seconds.
    void Tend(float realSeconds);
    // Gives the heap's whole free pages back now: a few milliseconds for a late shop. Nothing where the heap cannot.
    static void GiveBack();

private:
    float m_SinceLook = 0;
    std::size_t m_FreeWhenGivenBack = 0; // free room then, which stays counted as free once its pages are given back
};

} // namespace foil
