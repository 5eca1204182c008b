#pragma once

#include <cstdint>
#include <list>

namespace foil
{
class Texture;
}

namespace foil::gl
{

// Pictures whose copy on the graphics card may be given up, in the order they were last drawn, with the bytes they
// hold there. Touching one costs a move in a list, so drawing stays as cheap as before. Private to the renderer:
// Texture keeps it up to date.
class DrawnOrder
{
public:
    // Where one picture stands in the order.
    struct Place
    {
        Texture* owner = nullptr; // while listed
        std::list<Place*>::iterator at;
        int frame = 0; // in which it was last drawn
        std::int64_t bytes = 0;
    };

    // The picture holds so many bytes on the card and is drawn now: it becomes the most recently drawn.
    void Drawn(Texture& texture, Place& place, std::int64_t bytes);
    // It has given up its copy.
    void Remove(Place& place);
    // While the pictures hold more than `budget` bytes, the least recently drawn one, if it has not been drawn in the
    // last `framesKept` frames; otherwise nothing. Each is to give up its copy, which takes it out of the order.
    Texture* NextToGiveUp(std::int64_t budget, int framesKept) const;
    void EndFrame() { ++m_Frame; }

    std::int64_t Bytes() const { return m_Bytes; }

private:
    std::list<Place*> m_Order; // least recently drawn first
    std::int64_t m_Bytes = 0;
    int m_Frame = 0;
};

} // namespace foil::gl
