#include "engine/render/gl/FlatAtlas.h"

#include <glm/gtc/matrix_transform.hpp>

namespace foil::gl
{

namespace
{

constexpr int kSize = 2048;
constexpr int kGutter = 1;
constexpr int kSmallestCell = 16;
constexpr int kRowGrain = 8;
// A copy serves from a little above its own size down to somewhat under half of it, so that it does not flip to and
// fro.
constexpr float kMostStretch = 1.05f;
constexpr float kMostShrink = 0.42f;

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

} // namespace

bool FlatAtlas::Begin()
{
    m_Pending.clear();
    if (!std::exchange(m_IsFull, false))
        return false;
    m_Cells.clear();
    m_RowEnds.clear();
    m_UsedHeight = 0;
    return true;
}

bool FlatAtlas::Holds(const FlatDrawable& owner) const
{
    const auto cell = m_Cells.find(owner.GetId().slot);
    return cell != m_Cells.end() && cell->second.owner == owner.GetId() && cell->second.longerSide > 0;
}

std::optional<FlatAtlas::Copy> FlatAtlas::Reserve(const FlatDrawable& owner, const DrawList& list, float pixelsOnScreen)
{
    Cell& cell = m_Cells[owner.GetId().slot];
    const bool hasChanged = cell.owner != owner.GetId() || cell.revision != list.revision;
    const Rect extent = hasChanged ? ExtentOf(list) : cell.extent;
    const float stretch = pixelsOnScreen / static_cast<float>(std::max(cell.longerSide, 1));
    const bool isAboutRight = cell.longerSide > 0 && stretch < kMostStretch && stretch > kMostShrink;
    const int longerSide = isAboutRight ? cell.longerSide : LongerSideFor(pixelsOnScreen);
    const Vec2 shape = extent.Size() / std::max(extent.Size().x, extent.Size().y);
    const Int2 size = glm::ceil(shape * static_cast<float>(longerSide));

    const bool needsRoom = size != cell.size;
    const std::optional<Int2> corner = needsRoom ? Allocate(size + 2 * kGutter) : cell.corner;
    if (!corner)
        return std::nullopt;
    cell = {owner.GetId(), list.revision, extent, longerSide, size, *corner};

    const Rect area{*corner + kGutter, *corner + kGutter + size};
    if (needsRoom || hasChanged)
        m_Pending.push_back({&list, extent, area});
    return Copy{extent, {area.min / float{kSize}, area.max / float{kSize}}};
}

std::optional<Int2> FlatAtlas::Allocate(Int2 size)
{
    const int height = (size.y + kRowGrain - 1) / kRowGrain * kRowGrain;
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
    glDisable(GL_BLEND);
    for (const auto& [list, extent, area] : m_Pending)
        painter.AddQuad({area.min - float{kGutter}, area.max + float{kGutter}}, Mat4(1), kClear, nullptr);
    painter.Flush();

    // Cells do not overlap, so all first batches can go before all second ones, and like ones together.
    glEnable(GL_BLEND);
    for (int step = 0; !m_Pending.empty(); ++step)
    {
        std::erase_if(m_Pending, [step](const Pending& pending) { return step >= Count(pending.list->batches); });
        std::ranges::sort(m_Pending, {}, [step](const Pending& pending) {
            const FlatBatch& batch = pending.list->batches[step];
            return std::pair(batch.texture.get(), batch.mask.get());
        });
        for (const auto& [list, extent, area] : m_Pending)
        {
            const Vec2 scale = area.Size() / extent.Size();
            const Mat4 placement = Compose({area.min - extent.min * scale, 0}, kNoRotation, {scale, 1});
            painter.Add(*list, list->batches[step], placement, kWhite);
        }
    }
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
    painter.Rehearse(nullptr, corner, kRight, kUp);
    glEnable(GL_BLEND);
    painter.Rehearse(nullptr, corner, kRight, kUp);
}

} // namespace foil::gl
