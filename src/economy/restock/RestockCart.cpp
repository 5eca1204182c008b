/*
 * Keeps the cart's lines in slots that stay in place when a line goes. Remove empties a slot and
 * notes it as free, and Add reuses it, so the other lines keep their order.
 */
#include "economy/restock/RestockCart.h"

namespace foil
{

std::vector<RestockCart::Line> RestockCart::Lines() const
{
    std::vector<Line> lines;
    for (const std::optional<Line>& slot : m_Slots)
        if (slot)
            lines.push_back(*slot);
    return lines;
}

std::optional<size_t> RestockCart::FindSlot(int index) const
{
    for (size_t slot = 0; slot < m_Slots.size(); ++slot)
        if (m_Slots[slot] && m_Slots[slot]->index == index)
            return slot;
    return {};
}

void RestockCart::Add(int index, int boxCount)
{
    if (const std::optional<size_t> slot = FindSlot(index))
    {
        m_Slots[*slot]->boxCount += boxCount;
        return;
    }
    if (m_FreeSlots.empty())
    {
        m_Slots.emplace_back(Line{index, boxCount});
        return;
    }
    m_Slots[m_FreeSlots.back()] = Line{index, boxCount};
    m_FreeSlots.pop_back();
}

bool RestockCart::Remove(int index, int boxCount)
{
    const std::optional<size_t> slot = FindSlot(index);
    if (!slot)
        return false;
    // Taking more than there is also ends the line: 3 boxes less 5 gives -2.
    if ((m_Slots[*slot]->boxCount -= boxCount) > 0)
        return false;
    m_Slots[*slot].reset();
    m_FreeSlots.push_back(*slot);
    return true;
}

void RestockCart::Clear()
{
    // Both lists go together, since a leftover free slot would point past the end of the emptied
    // cart.
    m_Slots.clear();
    m_FreeSlots.clear();
}

} // namespace foil
