/*
 * Measures the children of a box and places them as a row, a column or a grid. Members picks who
 * takes part, in child order. The preferred sizes and the Arrange methods build on the same
 * helpers, RowWidths and GridHeights, so that measuring and placing agree. Share then settles who
 * grows and who gives way along a row or a column. Widths are always settled before heights,
 * because a member's height may depend on its width. Since y grows upwards, placing starts at the
 * area's top and subtracts.
 */
#include "engine/ui/Layout.h"

#include <numeric>

namespace foil::ui
{

namespace
{

// When room is short, the members that grow still get this much of it between them.
constexpr float kLeastGrowingShare = 0.4f;

float Sum(const std::vector<float>& sizes)
{
    // The start value must be a float, as std::accumulate adds in its type and an int would cut
    // off fractions.
    return std::accumulate(sizes.begin(), sizes.end(), 0.0f);
}

// The part of the spare room that goes before the content. Stretch counts as centred here, which
// shows when a maximum size keeps a member from filling its room: 60 in 100 gets 20 before it. A
// negative spare lets the content stick out, at both ends if centred.
float Lead(Align align, float spare)
{
    return align == Align::Start ? 0 : (align == Align::End ? spare : spare / 2);
}

} // namespace

Layout::Layout(Flow flow, float gap, Insets padding)
    : m_Flow(flow), m_Gap(gap), m_Padding(padding), m_Across(flow == Flow::Row ? Align::Center : Align::Stretch)
{
    GetBox().MadeRoles().layout = *this;
}

Layout& Layout::SetGap(float gap)
{
    m_Gap = gap;
    GetBox().Invalidate();
    return *this;
}

Layout& Layout::SetPadding(Insets padding)
{
    m_Padding = padding;
    GetBox().Invalidate();
    return *this;
}

Layout& Layout::AlignAlong(Align align)
{
    m_Along = align;
    GetBox().Invalidate();
    return *this;
}

Layout& Layout::AlignAcross(Align align)
{
    m_Across = align;
    GetBox().Invalidate();
    return *this;
}

Layout& Layout::SetColumns(int columns)
{
    // The count is divided by, so it must not fall below 1.
    m_Columns = std::max(columns, 1);
    GetBox().Invalidate();
    return *this;
}

Layout::Boxes Layout::Members() const
{
    Boxes members;
    for (const Object* child : GetObject().Children())
        if (Box* box = child->Get<Box>().Get(); box && child->IsActive() && box->IsLaidOut())
            members.push_back(box);
    return members;
}

// A width of 320 with three columns and a gap of 10 gives (320 - 20) / 3 = 100. Gaps wider than
// the room give 0 rather than a negative width.
float Layout::CellWidth(float innerWidth) const
{
    return std::max(innerWidth - Gaps(m_Columns), 0.0f) / static_cast<float>(m_Columns);
}

// A wanted size of 0 or more is fixed and kept even when it exceeds the room; a negative one means
// there is none. Other members get the room at most, limited by their maximum when stretched and
// by their preferred width when not.
float Layout::WidthAcross(Box& member, float room) const
{
    if (member.m_WantedSize.x >= 0)
        return member.m_WantedSize.x;
    return Clamp(room, 0, m_Across == Align::Stretch ? member.m_MaxSize.x : member.PreferredWidth());
}

float Layout::HeightAcross(Box& member, float width, float room) const
{
    if (member.m_WantedSize.y >= 0)
        return member.m_WantedSize.y;
    return Clamp(room, 0, m_Across == Align::Stretch ? member.m_MaxSize.y : member.PreferredHeight(width));
}

// Turns what the members wish for along an axis into what they get.
std::vector<float> Layout::Share(const Boxes& members, int axis, std::vector<float> wishes, float room) const
{
    // A member with a fixed size gives nothing, the others whatever they wish for beyond their
    // minimum.
    const auto canGive = [&](int i) {
        return members[i]->m_WantedSize[axis] >= 0 ? 0 : std::max(wishes[i] - members[i]->m_MinSize[axis], 0.0f);
    };
    room -= Gaps(Count(members));
    float weights = 0;
    float growersWish = 0;
    float othersWish = 0;
    float othersCanGive = 0;
    for (int i = 0; i < Count(members); ++i)
    {
        const bool grows = members[i]->m_Growth > 0;
        weights += members[i]->m_Growth;
        (grows ? growersWish : othersWish) += wishes[i];
        othersCanGive += grows ? 0 : canGive(i);
    }

    // Say 100 is left after the gaps, two steady members wish for 60 and 30 with a minimum of 0,
    // and a growing one wishes for 60. The growing one is assured 40, so the shortage is 90 + 40 -
    // 100 = 30. The steady ones give 20 and 10, in proportion to what they can, and leftOver is
    // 40. If they cannot give enough, the shortage stops at what they can.
    const float shortage =
        Clamp(othersWish + std::min(growersWish, room * kLeastGrowingShare) - room, 0, othersCanGive);
    const float leftOver = std::max(room - othersWish + shortage, 0.0f);
    // What a growing member gets depends on its weight and maximum, not on its own wish. Room that
    // a maximum cuts off is not handed on to the others. A shortage above 0 means othersCanGive is
    // above 0 too, so the division holds.
    for (int i = 0; i < Count(members); ++i)
    {
        if (members[i]->m_Growth > 0)
            wishes[i] = std::min(leftOver * members[i]->m_Growth / weights, members[i]->m_MaxSize[axis]);
        else if (shortage > 0)
            wishes[i] -= shortage * canGive(i) / othersCanGive;
    }
    return wishes;
}

std::vector<float> Layout::RowWidths(const Boxes& members, float room) const
{
    std::vector<float> wishes;
    for (Box* member : members)
        wishes.push_back(member->PreferredWidth());
    return Share(members, 0, std::move(wishes), room);
}

std::vector<float> Layout::GridHeights(const Boxes& members, float cellWidth) const
{
    // Rounds up, so that a last row that is not full counts: 7 members in 3 columns make (7 + 2) /
    // 3 = 3 rows.
    std::vector<float> heights((Count(members) + m_Columns - 1) / m_Columns);
    for (int i = 0; i < Count(members); ++i)
    {
        float& height = heights[i / m_Columns];
        // Asks for the height at the width the member will really get, which can be less than the
        // cell's.
        height = std::max(height, members[i]->PreferredHeight(WidthAcross(*members[i], cellWidth)));
    }
    return heights;
}

float Layout::PreferredWidth() const
{
    const Boxes members = Members();
    float widest = 0;
    float steady = 0;
    float weights = 0;
    float perWeight = 0;
    for (Box* member : members)
    {
        const float width = member->PreferredWidth();
        widest = std::max(widest, width);
        weights += member->m_Growth;
        // Growing members get widths in proportion to their weights, so the neediest per weight
        // sets the measure. Wishes of 50 at weight 1 and 60 at weight 2 give 50 per weight and 150
        // in all, of which they get 50 and 100.
        if (member->m_Growth > 0)
            perWeight = std::max(perWeight, width / member->m_Growth);
        else
            steady += width;
    }
    const int columns = m_Flow == Flow::Grid ? m_Columns : 1;
    return m_Padding.Total().x + (m_Flow == Flow::Row ? steady + perWeight * weights + Gaps(Count(members))
                                                      : widest * static_cast<float>(columns) + Gaps(columns));
}

float Layout::PreferredHeight(float width) const
{
    const Boxes members = Members();
    const float room = width - m_Padding.Total().x;
    if (m_Flow != Flow::Row)
    {
        // A column is measured as a grid with a single cell in each row.
        const std::vector<float> heights = GridHeights(members, CellWidth(room));
        return m_Padding.Total().y + Sum(heights) + Gaps(Count(heights));
    }

    const std::vector<float> widths = RowWidths(members, room);
    float tallest = 0;
    for (int i = 0; i < Count(members); ++i)
        tallest = std::max(tallest, members[i]->PreferredHeight(widths[i]));
    return m_Padding.Total().y + tallest;
}

void Layout::Arrange() const
{
    const Rect area = m_Padding.Shrink(GetBox().CurrentRect());
    if (m_Flow == Flow::Row)
        ArrangeRow(Members(), area);
    else if (m_Flow == Flow::Column)
        ArrangeColumn(Members(), area);
    else
        ArrangeGrid(Members(), area);
}

void Layout::ArrangeRow(const Boxes& members, const Rect& area) const
{
    const Vec2 room = area.Size();
    const std::vector<float> widths = RowWidths(members, room.x);
    float left = area.min.x + Lead(m_Along, room.x - Sum(widths) - Gaps(Count(members)));
    for (int i = 0; i < Count(members); ++i)
    {
        const float height = HeightAcross(*members[i], widths[i], room.y);
        Put(*members[i], {left, area.max.y - Lead(m_Across, room.y - height)}, {widths[i], height});
        left += widths[i] + m_Gap;
    }
}

void Layout::ArrangeColumn(const Boxes& members, const Rect& area) const
{
    const Vec2 room = area.Size();
    // The heights wished for are found at the full width of the area, then shrunk or grown to its
    // height.
    const std::vector<float> heights = Share(members, 1, GridHeights(members, room.x), room.y);
    float top = area.max.y - Lead(m_Along, room.y - Sum(heights) - Gaps(Count(members)));
    for (int i = 0; i < Count(members); ++i)
    {
        const float width = WidthAcross(*members[i], room.x);
        Put(*members[i], {area.min.x + Lead(m_Across, room.x - width), top}, {width, heights[i]});
        top -= heights[i] + m_Gap;
    }
}

void Layout::ArrangeGrid(const Boxes& members, const Rect& area) const
{
    const float cellWidth = CellWidth(area.Size().x);
    const std::vector<float> heights = GridHeights(members, cellWidth);
    // The rows of a grid are not shared out: they keep their heights, and run past the area when
    // it is too low.
    float top = area.max.y - Lead(m_Along, area.Size().y - Sum(heights) - Gaps(Count(heights)));
    for (int i = 0; i < Count(members); ++i)
    {
        const int column = i % m_Columns;
        const Vec2 cell(cellWidth, heights[i / m_Columns]);
        const float width = WidthAcross(*members[i], cell.x);
        const float height = HeightAcross(*members[i], width, cell.y);
        const float left = area.min.x + static_cast<float>(column) * (cell.x + m_Gap);
        Put(*members[i], {left + Lead(m_Across, cell.x - width), top - Lead(m_Across, cell.y - height)},
            {width, height});
        if (column == m_Columns - 1)
            top -= cell.y + m_Gap;
    }
}

void Layout::Put(Box& member, Vec2 topLeft, Vec2 size)
{
    // Turns the top left corner into the place of the member's pivot. At a size of 100 by 40 a
    // central pivot lies 50 to the right and 20 below. Anchor and position are set to the same
    // point.
    member.m_AnchorPoint = topLeft + (member.m_Pivot - kTopLeft) * size;
    member.MoveTo(member.m_AnchorPoint);
    member.Resize(size);
}

} // namespace foil::ui
