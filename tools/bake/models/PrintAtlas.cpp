/*
 * Rasterizes SVG documents into one shared picture and remembers each region under the document's
 * own text, so a repeat is answered without drawing. Add places a document at once, or merely
 * queues it while gathering. Pack ends the gathering and places the queue, so that the same Add
 * calls find real regions from then on.
 */
#include "bake/models/PrintAtlas.h"

#include "bake/svg/Baking.h"
#include "bake/svg/SvgRaster.h"
#include "engine/core/Folders.h"

#include <algorithm>
#include <numeric>

namespace foil
{

namespace
{

// A print's edge is repeated this far, so that its neighbours do not bleed into it from afar.
constexpr int kMargin = 4;

} // namespace

Rect PrintAtlas::Add(const std::string& svg)
{
    if (const auto found = m_Regions.find(svg); found != m_Regions.end())
        return found->second;
    if (m_IsGathering)
    {
        if (std::ranges::find(m_Gathered, svg) == m_Gathered.end())
            m_Gathered.push_back(svg);
        return {};
    }
    return Place(svg, RasterizeSvg(svg, {}, Folders::Assets() / "art/print.svg"));
}

void PrintAtlas::Pack()
{
    m_IsGathering = false;
    std::vector<Bitmap> prints(m_Gathered.size());
    // Only the rasterizing runs in parallel, each task filling its own slot. Place changes the
    // picture and the rows, so it follows one print at a time.
    ParallelFor(prints.size(),
                [&](size_t i) { prints[i] = RasterizeSvg(m_Gathered[i], {}, Folders::Assets() / "art/print.svg"); });
    std::vector<size_t> order(prints.size());
    std::iota(order.begin(), order.end(), size_t(0));
    std::ranges::stable_sort(order, std::greater(),
                             [&](size_t i) { return std::pair(prints[i].height, prints[i].width); });
    for (const size_t i : order)
        Place(m_Gathered[i], prints[i]);
    m_Gathered.clear();
}

Rect PrintAtlas::Place(const std::string& svg, const Bitmap& print)
{
    // Room is asked for print and margin together: a 100 by 50 print takes 108 by 58, and the
    // corner is moved past the margin to the print itself.
    const Int2 corner = FindRoom(print.Size() + 2 * kMargin) + kMargin;
    for (int y = -kMargin; y < print.height + kMargin; ++y)
        for (int x = -kMargin; x < print.width + kMargin; ++x)
            m_Picture.At(corner.x + x, corner.y + y) =
                print.At(std::clamp(x, 0, print.width - 1), std::clamp(y, 0, print.height - 1));

    const Vec2 whole = m_Picture.Size();
    return m_Regions[svg] = {Vec2(corner) / whole, Vec2(corner + print.Size()) / whole};
}

Int2 PrintAtlas::FindRoom(Int2 size)
{
    // The first row tall enough with room left: a short print fills out a taller row rather than open one of its own.
    auto row = std::ranges::find_if(
        m_Rows, [&](const Row& open) { return size.y <= open.height && open.usedWidth + size.x <= m_Picture.width; });
    if (row == m_Rows.end())
    {
        // A row's height is set by the print that opens it, and new rows join at the end, so the
        // last row is the lowest.
        const int top = m_Rows.empty() ? 0 : m_Rows.back().top + m_Rows.back().height;
        if (top + size.y > m_Picture.height || size.x > m_Picture.width)
            throw std::runtime_error("the atlas is full");
        row = m_Rows.insert(row, {top, size.y});
    }
    row->usedWidth += size.x;
    return {row->usedWidth - size.x, row->top};
}

} // namespace foil
