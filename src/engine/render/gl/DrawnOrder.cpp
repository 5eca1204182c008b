/*
 * Keeps places in a list from least to most recently drawn, with a running total of their bytes,
 * so finding the next to give up means looking only at the front.
 */
#include "engine/render/gl/DrawnOrder.h"

namespace foil::gl
{

void DrawnOrder::Drawn(Texture& texture, Place& place, std::int64_t bytes)
{
    if (place.owner)
        m_Order.splice(m_Order.end(), m_Order, place.at);
    else
        place.at = m_Order.insert(m_Order.end(), &place);
    place.owner = &texture;
    place.frame = m_Frame;
    m_Bytes += bytes - place.bytes;
    place.bytes = bytes;
}

void DrawnOrder::Remove(Place& place)
{
    if (!place.owner)
        return;
    m_Order.erase(place.at);
    m_Bytes -= place.bytes;
    place = {};
}

Texture* DrawnOrder::NextToGiveUp(std::int64_t budget, int framesKept) const
{
    if (m_Bytes <= budget || m_Order.empty())
        return nullptr;
    const Place& oldest = *m_Order.front();
    // With framesKept 2 in frame 10, one last drawn in frame 8 is offered, and one drawn in frame
    // 9 is not.
    return m_Frame - oldest.frame >= framesKept ? oldest.owner : nullptr;
}

} // namespace foil::gl
