#pragma once

#include <optional>
#include <vector>

namespace foil
{

// The boxes in the restock cart, a line for each catalogue row. Lines are kept in slots: a new line takes the slot
// that was freed last, if any, and otherwise goes after the others, and they are listed in slot order.
class RestockCart
{
public:
    struct Line
    {
        int index = 0; // of the catalogue row
        int boxCount = 0;
    };

    int LineCount() const { return static_cast<int>(m_Slots.size() - m_FreeSlots.size()); }
    bool Contains(int index) const { return FindSlot(index).has_value(); }
    std::vector<Line> Lines() const;

    void Add(int index, int boxCount);
    // Returns whether the line went: it does at 0 boxes or fewer.
    bool Remove(int index, int boxCount);
    void Clear();

private:
    std::optional<size_t> FindSlot(int index) const;

    std::vector<std::optional<Line>> m_Slots;
    std::vector<size_t> m_FreeSlots; // the last one freed at the back
};

} // namespace foil
