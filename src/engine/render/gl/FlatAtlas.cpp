/*
 * Keeps painted copies of flat draw lists in one large square target, so that they can be shown
 * again without being repainted. Begin opens a frame; Reserve or ReserveLikeness then finds room
 * for a copy and queues its painting, and PaintPending paints the queue in one go. StandIn offers
 * the copy already held, even if somewhat out of date. Cells are found by the owner's slot and
 * checked against its full id, since another owner may hold that slot later. When room runs out,
 * reserving fails and the next Begin empties everything.
 */
#include "engine/render/gl/FlatAtlas.h"

#include <glm/gtc/matrix_transform.hpp>

#include <map>
#include <span>
#include <tuple>

namespace foil::gl
{

namespace
{

constexpr int kSize = 2048;
// Clear pixels left on every side of a copy, so that smooth sampling at its edge does not pick up
// a neighbour.
constexpr int kGutter = 1;
constexpr int kSmallestCell = 16;
constexpr int kRowGrain = 8;
// A copy serves from a little above its own size down to somewhat under half of it, so that it does not flip to and
// fro.
constexpr float kMostStretch = 1.05f;
constexpr float kMostShrink = 0.42f;
// A likeness is rough, so a small copy of it does: on a card this large its pictures are already a little soft.
constexpr float kLikenessPixels = 64;

// Doubles from 16 up to at most 512, a quarter of the atlas: 100 pixels give 128, and 600 give
// 512.
int LongerSideFor(float pixels)
{
    int side = kSmallestCell;
    while (side < pixels && side < kSize / 4)
        side *= 2;
    return side;
}

Rect ExtentOf(const DrawList& list)
{
    Rect extent = list.bounds;
    for (const FlatVertex& vertex : list.vertices)
        extent = {glm::min(extent.min, vertex.position), glm::max(extent.max, vertex.position)};
    return extent;
}

// Each list's batches as runs that read the same sources, numbered as they first appear.
struct Run
{
    int sources;
    int firstBatch;
    int endBatch;
};

// Neighbouring batches with the same sources join into one run: A A B A becomes three runs, and
// runsOfSources counts two for A and one for B.
std::vector<std::vector<Run>> RunsOf(std::span<const DrawList* const> lists, std::vector<int>& runsOfSources)
{
    std::map<std::tuple<const Texture*, const Texture*, const Target*>, int> numbers;
    std::vector<std::vector<Run>> runs(lists.size());
    for (size_t list = 0; list < lists.size(); ++list)
        for (int batch = 0; batch < Count(lists[list]->batches); ++batch)
        {
            const auto [texture, mask, picture] = FlatPainter::SourcesOf(lists[list]->batches[batch]);
            const int sources = numbers.try_emplace({texture, mask, picture}, Count(numbers)).first->second;
            if (!runs[list].empty() && runs[list].back().sources == sources)
            {
                runs[list].back().endBatch = batch + 1;
                continue;
            }
            runs[list].push_back({sources, batch, batch + 1});
            runsOfSources.resize(numbers.size());
            ++runsOfSources[sources];
        }
    return runs;
}

} // namespace

// Interleaves the lists so that batches with the same sources come together, while each list keeps
// its own order, since its later batches may cover earlier ones. For the lists B and A B, it
// paints A first, then both Bs: two groups, where going list by list would make three.
std::vector<FlatAtlas::Step> FlatAtlas::OrderOfPainting(std::span<const DrawList* const> lists)
{
    std::vector<int> runsLeft; // by sources
    const std::vector<std::vector<Run>> runs = RunsOf(lists, runsLeft);
    std::vector<size_t> next(lists.size(), 0); // each list's first run still to paint
    std::vector<int> heads(runsLeft.size());   // lists whose next run reads these sources
    std::vector<Step> order;
    while (true)
    {
        std::ranges::fill(heads, 0);
        for (size_t list = 0; list < lists.size(); ++list)
            if (next[list] < runs[list].size())
                ++heads[runs[list][next[list]].sources];
        // Sources that no list wants again later cost their one draw whenever they go, so they go first; then those
        // that most lists want next; then the first seen, so that like frames are painted alike.
        const auto rank = [&](int sources) { return std::pair(heads[sources] == runsLeft[sources], heads[sources]); };
        int best = -1;
        for (int sources = 0; sources < Count(heads); ++sources)
            if (heads[sources] > 0 && (best < 0 || rank(sources) > rank(best)))
                best = sources;
        if (best < 0)
            return order;
        for (size_t list = 0; list < lists.size(); ++list)
        {
            if (next[list] == runs[list].size() || runs[list][next[list]].sources != best)
                continue;
            const Run& run = runs[list][next[list]++];
            for (int batch = run.firstBatch; batch < run.endBatch; ++batch)
                order.push_back({static_cast<int>(list), batch});
            --runsLeft[best];
        }
    }
}

// Emptying waits until here because copies handed out during the last frame had to stay valid for
// it. True tells the caller that all earlier copies are gone. Rows, free corners and used height
// must be reset together, or new cells would overlap old ones.
bool FlatAtlas::Begin()
{
    m_Pending.clear();
    ++m_Frame;
    if (!std::exchange(m_IsFull, false))
        return false;
    m_Cells.clear();
    m_RowEnds.clear();
    m_FreeCorners.clear();
    m_UsedHeight = 0;
    return true;
}

FlatAtlas::Fit FlatAtlas::FitOf(const Cell& cell, const FlatDrawable& owner, const DrawList& list, float pixelsOnScreen)
{
    // A likeness counts as changed even at the same revision, so that the full list still gets
    // painted over it.
    const bool hasChanged = cell.owner != owner.GetId() || cell.revision != list.revision || cell.isLikeness;
    const Rect extent = hasChanged ? ExtentOf(list) : cell.extent;
    const float stretch = pixelsOnScreen / static_cast<float>(std::max(cell.longerSide, 1));
    // Keeps the present size over a wide range: a copy of 64 serves from about 27 to 67 pixels,
    // though a new one for 30 would be made at 32. A cell not yet filled has a longer side of 0
    // and never qualifies.
    const bool isAboutRight = cell.longerSide > 0 && stretch < kMostStretch && stretch > kMostShrink;
    const int longerSide = isAboutRight ? cell.longerSide : LongerSideFor(pixelsOnScreen);
    const Vec2 shape = extent.Size() / std::max(extent.Size().x, extent.Size().y);
    return {hasChanged, extent, longerSide, glm::ceil(shape * static_cast<float>(longerSide))};
}

FlatAtlas::Copy FlatAtlas::CopyIn(const Cell& cell)
{
    const Rect area{cell.corner + kGutter, cell.corner + kGutter + cell.size};
    return {cell.extent, {area.min / float{kSize}, area.max / float{kSize}}};
}

bool FlatAtlas::NeedsPainting(const FlatDrawable& owner, const DrawList& list, float pixelsOnScreen) const
{
    const auto found = m_Cells.find(owner.GetId().slot);
    const Cell& cell = found == m_Cells.end() ? Cell{} : found->second;
    const Fit fit = FitOf(cell, owner, list, pixelsOnScreen);
    return fit.hasChanged || fit.size != cell.size;
}

std::optional<FlatAtlas::Copy> FlatAtlas::StandIn(const FlatDrawable& owner, const DrawList& list)
{
    const auto found = m_Cells.find(owner.GetId().slot);
    // A longer side of 0 marks a cell that Reserve added but found no room for, so there is
    // nothing to show.
    if (found == m_Cells.end() || found->second.owner != owner.GetId() || found->second.longerSide == 0)
        return std::nullopt;
    Cell& cell = found->second;
    // A list that changed while out of sight may now show something else altogether, such as another card.
    if (cell.revision != list.revision && cell.shownInFrame + 1 < m_Frame)
        return std::nullopt;
    cell.shownInFrame = m_Frame;
    return CopyIn(cell);
}

std::optional<FlatAtlas::Copy> FlatAtlas::Reserve(const FlatDrawable& owner, const DrawList& list, float pixelsOnScreen)
{
    Cell& cell = m_Cells[owner.GetId().slot];
    const auto [hasChanged, extent, longerSide, size] = FitOf(cell, owner, list, pixelsOnScreen);
    return Place(cell, {owner.GetId(), list.revision, extent, longerSide, size}, list, hasChanged);
}

std::optional<FlatAtlas::Copy> FlatAtlas::ReserveLikeness(FlatDrawable& owner, const DrawList& list,
                                                          float pixelsOnScreen)
{
    const DrawList* likeness = owner.Likeness();
    if (!likeness || likeness->batches.empty())
        return std::nullopt;
    Cell& cell = m_Cells[owner.GetId().slot];
    const Rect extent = ExtentOf(*likeness);
    const int longerSide = LongerSideFor(std::min(pixelsOnScreen, kLikenessPixels));
    const Vec2 shape = extent.Size() / std::max(extent.Size().x, extent.Size().y);
    const Int2 size = glm::ceil(shape * static_cast<float>(longerSide));
    // Stores the full list's revision, not the likeness's own, because StandIn compares it with
    // the full list.
    return Place(cell, {owner.GetId(), list.revision, extent, longerSide, size, {}, 0, true}, *likeness, true);
}

std::optional<FlatAtlas::Copy> FlatAtlas::Place(Cell& cell, Cell next, const DrawList& painted, bool hasChanged)
{
    const bool needsRoom = next.size != cell.size;
    // Room is found before the old corner is given back, so when there is none the cell keeps its
    // earlier copy intact.
    const std::optional<Int2> corner = needsRoom ? Allocate(next.size + 2 * kGutter) : cell.corner;
    if (!corner)
        return std::nullopt;
    if (needsRoom && cell.size != Int2(0))
        m_FreeCorners[{cell.size.x, cell.size.y}].push_back(cell.corner);
    next.corner = *corner;
    next.shownInFrame = m_Frame;
    cell = next;
    // A copy given new room is painted even if its list is unchanged, as nothing moves the old
    // pixels. The queue holds the list's address, so the list must stay in place until
    // PaintPending.
    if (needsRoom || hasChanged)
        m_Pending.push_back({&painted, cell.extent, {*corner + kGutter, *corner + kGutter + cell.size}});
    return CopyIn(cell);
}

std::optional<Int2> FlatAtlas::Allocate(Int2 size)
{
    // Copies of one kind of picture come in a few sizes, so room given back is soon taken again.
    if (const auto free = m_FreeCorners.find({size.x - 2 * kGutter, size.y - 2 * kGutter});
        free != m_FreeCorners.end() && !free->second.empty())
    {
        const Int2 corner = free->second.back();
        free->second.pop_back();
        return corner;
    }
    // Rounds up to a multiple of 8 so that similar heights share rows: 66 becomes 72.
    const int height = (size.y + kRowGrain - 1) / kRowGrain * kRowGrain;
    // A height seen for the first time starts with its row already full, so the check below opens
    // a real one.
    Int2& end = m_RowEnds.try_emplace(height, kSize, 0).first->second;
    if (end.x + size.x > kSize)
    {
        if (m_UsedHeight + height > kSize)
        {
            m_IsFull = true;
            return std::nullopt;
        }
        end = {0, std::exchange(m_UsedHeight, m_UsedHeight + height)};
    }
    return std::exchange(end, end + Int2(size.x, 0));
}

void FlatAtlas::PaintPending(FlatPainter& painter)
{
    if (m_Pending.empty())
        return;
    m_Target.Begin(Int2(kSize));
    painter.Begin(glm::ortho(0.0f, float{kSize}, 0.0f, float{kSize}));
    glDisable(GL_DEPTH_TEST);
    // Without blending, the clear quads replace what an earlier copy left in the cell and its
    // gutter; blended, they would leave it showing. They must be flushed before blending returns.
    glDisable(GL_BLEND);
    for (const auto& [list, extent, area] : m_Pending)
        painter.AddQuad({area.min - float{kGutter}, area.max + float{kGutter}}, Mat4(1), kClear, nullptr);
    painter.Flush();

    glEnable(GL_BLEND);
    std::vector<const DrawList*> lists;
    std::vector<Mat4> placements;
    for (const auto& [list, extent, area] : m_Pending)
    {
        const Vec2 scale = area.Size() / extent.Size();
        lists.push_back(list);
        // Carries the extent's least corner to the area's. An extent from -1 to 1 in an area from
        // 1 to 65 gives scale 32 and offset 33, so 0 lands at 33, the middle.
        placements.push_back(Compose({area.min - extent.min * scale, 0}, kNoRotation, {scale, 1}));
    }
    for (const auto& [list, batch] : OrderOfPainting(lists))
        painter.Add(*lists[list], lists[list]->batches[batch], placements[list], kWhite);
    painter.Flush();
}

// As PaintPending sets the state: the cells' clearing without blending, then the lists' batches with it.
void FlatAtlas::Rehearse(FlatPainter& painter)
{
    m_Target.Begin(Int2(kSize));
    painter.Begin(glm::ortho(0.0f, float{kSize}, 0.0f, float{kSize}));
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    const Vec3 corner(0);
    // The two rounds differ only in blending, as the two flushes of PaintPending do, so a change
    // of state there is needed here too.
    painter.Rehearse(nullptr, corner, kRight, kUp);
    glEnable(GL_BLEND);
    painter.Rehearse(nullptr, corner, kRight, kUp);
}

} // namespace foil::gl
