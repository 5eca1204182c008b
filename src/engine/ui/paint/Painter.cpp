/*
 * Turns the shapes that graphics ask for into textured triangles in a draw list. PaintBox sets the
 * transform, density and snapping for a box, then lets its graphics call the shape methods. Those
 * fetch a stamp, set m_Texture and build a polygon in the box's own coordinates. Emit cuts it to
 * the graphic's fill amount, and EmitFilled moves it to the canvas, clips it and appends it to the
 * current batch. The shape methods rely on the placement and graphic that PaintBox stores, so they
 * work only during its loop.
 */
#include "engine/ui/paint/Painter.h"

#include "engine/core/PerRun.h"

namespace foil::ui
{

namespace
{

constexpr float kShadowReach = 64; // how far outside its box a graphic may paint
// In pixels. Larger corners are stretched from a disc of this radius.
constexpr float kLargestRadius = 200;
constexpr float kLargestBlur = 48;
constexpr float kLeastDensity = 0.05f;
constexpr float kMostDensity = 16;

// Sizes that change smoothly would fill the atlas, so they share a few steps.
float Stepped(float scale)
{
    constexpr float kStepsPerDoubling = 4;
    constexpr float kSlack = 0.05f;
    // Rounds up to a quarter of a doubling: 1.1 becomes about 1.19. The slack lets a scale just
    // above a step, such as 1.005, stay at 1.
    return std::exp2(std::ceil(std::log2(scale) * kStepsPerDoubling - kSlack) / kStepsPerDoubling);
}

// Zero turns points up and a quarter turn points right, so angles run clockwise with y up.
Vec2 ClockHand(float turns)
{
    return {std::sin(turns * 2 * kPi), std::cos(turns * 2 * kPi)};
}

} // namespace

Color Brush::At(Vec2 point) const
{
    // One colour needs no division, so start and end may coincide then; with two colours they must
    // differ.
    return from == to ? from
                      : Lerp(from, to, glm::dot(point - start, end - start) / glm::dot(end - start, end - start));
}

Painter::Painter(DrawList& list, const Affine& toOutput, float pixelsPerUnit, bool isOnScreen)
    : m_List(list), m_Atlas(PerRun<Atlas>()), m_CanvasToOutput(toOutput), m_CanvasDensity(pixelsPerUnit),
      m_IsOnScreen(isOnScreen)
{
}

void Painter::PaintBox(const Placement& placement)
{
    const Affine& toCanvas = placement.toCanvas;
    // A flattened box has no inverse, which Undo needs later. The box is tested with its reach
    // added, so a shadow still shows when the box itself is just outside the clip.
    if (placement.graphics->empty() || toCanvas.Area() == 0 ||
        (toCanvas * Insets(-kShadowReach).Shrink(placement.rect)).Intersection(placement.clip).IsEmpty())
        return;

    const float scale = std::max(glm::length(toCanvas.x), glm::length(toCanvas.y));
    m_Placement = &placement;
    m_ToOutput = m_CanvasToOutput * toCanvas;
    m_Density = Clamp(m_CanvasDensity * Stepped(scale), kLeastDensity, kMostDensity);
    // Whole pixels suit only a box that is neither turned nor scaled on its canvas; elsewhere
    // snapping would make moving shapes jump.
    m_Snaps = m_IsOnScreen && toCanvas.x == Vec2(1, 0) && toCanvas.y == Vec2(0, 1);
    for (const Ref<Graphic>& graphic : *placement.graphics)
        if (graphic && graphic->IsEnabled() && graphic->FillAmount() > 0)
        {
            m_Graphic = graphic.Get();
            graphic->Paint(*this, placement.rect);
        }
}

void Painter::RoundedRect(const Rect& rect, float radius, const Brush& brush, float thickness)
{
    const Rect snapped = Snapped(rect);
    if (snapped.IsEmpty() || (brush.from.a <= 0 && brush.to.a <= 0))
        return;
    // A ring is drawn without its middle slice, so its whole stroke has to fit in the outer ones.
    radius = std::max(radius, thickness);
    // This also changes radius, so unit must be worked out after it.
    const int pixels = RadiusInPixels(snapped, radius);
    // The size of one disc pixel in the box's units. At density 1 a radius of 300 is drawn from
    // 200 pixels, so unit is 1.5.
    const float unit = radius / static_cast<float>(pixels);
    const Stamp& disc = m_Atlas.Disc(pixels, thickness > 0 ? std::max(Round(thickness / unit), 1.0f) : 0, 0);
    m_Texture = disc.page;
    // The disc has a margin of one pixel, so the rectangle and its corners grow by one unit to put
    // the visible edge on the snapped rectangle.
    for (const Slice& slice : SliceDisc(disc, Insets(-unit).Shrink(snapped), radius + unit))
        if (!slice.isMiddle || thickness <= 0)
            Quad(slice.rect, slice.uv, brush);
}

void Painter::SoftRect(const Rect& rect, float radius, float blur, Color color, const Rect& covered)
{
    if (rect.IsEmpty() || color.a <= 0)
        return;
    // The fade also reaches inward by blur, and must end within the corner slices because the
    // middle is stretched from a single point.
    radius = std::max(radius, blur);
    const int pixels = RadiusInPixels(rect, radius);
    const float unit = radius / static_cast<float>(pixels);
    const int blurPixels = RoundToInt(std::min(blur / unit, kLargestBlur));
    const float margin = static_cast<float>(blurPixels + 1) * unit;
    const Stamp& disc = m_Atlas.Disc(pixels, 0, blurPixels);
    m_Texture = disc.page;
    // The middle is left out when `covered` contains all of it, which saves filling a large area.
    for (const Slice& slice : SliceDisc(disc, Insets(-margin).Shrink(rect), radius + margin))
        if (!slice.isMiddle || slice.rect.Intersection(covered) != slice.rect)
            Quad(slice.rect, slice.uv, color);
}

void Painter::Segment(Vec2 from, Vec2 to, float width, Color color)
{
    const int pixels = std::max(RoundToInt(width / 2 * m_Density), 1);
    const Stamp& disc = m_Atlas.Disc(pixels, 0, 0);
    // The disc's edge lies pixels + 1 from its centre and the margin comes on top, so the quad is
    // widened to match. For width 6 at density 1 the picture is 10 wide with 8 inside the edge, so
    // reach is 3 * 10 / 8 = 3.75.
    const float reach = width / 2 * disc.size.x / static_cast<float>(2 * pixels + 2);
    m_Texture = disc.page;
    for (const Vec2& end : {from, to})
        Quad({end - reach, end + reach}, disc.uv, color);
    // The discs already make the dot, and a zero vector cannot be normalized.
    if (from == to)
        return;

    const Vec2 along = glm::normalize(to - from);
    const Vec2 side = Vec2(-along.y, along.x) * reach;
    const Vec2 top(disc.uv.Center().x, disc.uv.min.y);
    const Vec2 bottom(top.x, disc.uv.max.y);
    // The body takes its texels from the one column through the disc's middle, so it has the same
    // soft edges as the round ends.
    m_Polygon = {{from - side, bottom}, {from + side, top}, {to + side, top}, {to - side, bottom}};
    Emit(color);
}

void Painter::Glyph(GlyphId glyph, Vec2 origin, float scale, Color color, float outline)
{
    if (color.a <= 0)
        return;
    int shift = 0;
    if (m_Snaps)
    {
        // Rounds x to the nearest third of a pixel and y to a whole one. An x of 10.4 becomes
        // 10.57, which gives pixel 10 and shift 1; 10.9 becomes 11.07, which gives pixel 11 and
        // shift 0.
        const Vec2 pixel = m_ToOutput * origin + Vec2(0.5f / Atlas::kShifts, 0.5f);
        shift = FloorToInt(glm::fract(pixel.x) * Atlas::kShifts);
        origin = m_ToOutput.Undo(glm::floor(pixel));
    }
    const Stamp& stamp = m_Atlas.Glyph(glyph, m_Density * scale, shift, outline * m_Density);
    if (!stamp.page)
        return;
    // The stamp's corner is measured with y down but the box has y up, so its bottom is found by
    // negating corner and height.
    const Vec2 bottomLeft = origin + Vec2(stamp.corner.x, -stamp.corner.y - stamp.size.y) / m_Density;
    m_Texture = stamp.page;
    Quad({bottomLeft, bottomLeft + stamp.size / m_Density}, stamp.uv, color);
}

void Painter::Draw(const Picture& picture, Color color)
{
    m_Texture = picture.texture;
    m_Material = picture.material;
    Quad(picture.rect, picture.uv, color);
    // Reset because the other shapes never set a material and would inherit this one.
    m_Material = nullptr;
}

void Painter::DrawRounded(const Picture& picture, float radius, Color color)
{
    if (picture.rect.IsEmpty())
        return;
    // While this is set, the disc that RoundedRect picks serves as the mask and the picture as the
    // texture. Both fields must be cleared again, or later shapes would be painted with this
    // picture.
    m_Rounded = &picture;
    m_Material = picture.material;
    RoundedRect(picture.rect, radius, color);
    m_Rounded = nullptr;
    m_Material = nullptr;
}

Rect Painter::Snapped(const Rect& rect) const
{
    if (!m_Snaps || rect.IsEmpty())
        return rect;
    const Vec2 low = glm::floor(m_ToOutput * rect.min + 0.5f);
    // Size is rounded apart from position, so equal boxes stay equal wherever they lie. At least
    // one pixel is kept, so thin lines do not vanish.
    const Vec2 size = glm::max(glm::floor(m_ToOutput.Turn(rect.Size()) + 0.5f), 1.0f);
    return {m_ToOutput.Undo(low), m_ToOutput.Undo(low + size)};
}

// Also makes the radius one that fits the rectangle, and whole pixels where it can.
int Painter::RadiusInPixels(const Rect& rect, float& radius) const
{
    const float most = std::min(rect.Size().x, rect.Size().y) / 2;
    // At density 1.5 a radius of 10.3 is 15.45 pixels, rounded to 15, and radius becomes 10. The
    // minimum of 1 keeps callers from dividing by zero.
    const float pixels = std::max(Round(std::min(radius, most) * m_Density), 1.0f);
    radius = std::min(pixels / m_Density, most);
    return RoundToInt(std::min(pixels, kLargestRadius));
}

// Splits the rectangle into nine parts: corners keep their shape, edges stretch one way and the
// middle both ways. `corner` has to include the disc's margin, since a corner's texels do.
std::array<Painter::Slice, 9> Painter::SliceDisc(const Stamp& disc, const Rect& rect, float corner) const
{
    const Vec2 texel = disc.uv.Size() / disc.size;
    const Vec2 middle = disc.uv.Center();
    const std::array<Vec2, 4> points{rect.min, rect.min + corner, rect.max - corner, rect.max};
    // The outer parts stop one texel short of the centre, where the straight rows and columns
    // begin, and the middle is a single point.
    const std::array<Rect, 3> uvs{Rect{disc.uv.min, middle - texel}, Rect{middle, middle},
                                  Rect{middle + texel, disc.uv.max}};
    std::array<Slice, 9> slices;
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 3; ++x)
            slices[y * 3 + x] = {{{points[x].x, points[y].y}, {points[x + 1].x, points[y + 1].y}},
                                 {{uvs[x].min.x, uvs[2 - y].min.y}, {uvs[x].max.x, uvs[2 - y].max.y}},
                                 x == 1 && y == 1};
    return slices;
}

void Painter::Quad(const Rect& rect, const Rect& uv, const Brush& brush)
{
    if (rect.IsEmpty())
        return;
    m_Polygon = {{rect.min, {uv.min.x, uv.max.y}},
                 {{rect.min.x, rect.max.y}, uv.min},
                 {rect.max, {uv.max.x, uv.min.y}},
                 {{rect.max.x, rect.min.y}, uv.max}};
    Emit(brush);
}

void Painter::Emit(const Brush& brush)
{
    const float amount = m_Graphic->FillAmount();
    // A full graphic needs no cutting. Partial fills are measured on the whole box, not on this
    // polygon, so all the slices of a shape end at one common line.
    if (amount >= 1)
        return EmitFilled(m_Polygon, brush);

    const FillDirection direction = m_Graphic->GetFillDirection();
    if (direction == FillDirection::Clockwise)
    {
        // Only up to half a turn is convex.
        EmitWedge(m_Polygon, 0, std::min(amount, 0.5f), brush);
        if (amount > 0.5f)
            EmitWedge(m_Polygon, 0.5f, amount, brush);
        return;
    }
    const Rect& rect = m_Placement->rect;
    Cut(m_Polygon, rect.min + rect.Size() * amount, direction == FillDirection::Upward ? Vec2(0, -1) : Vec2(-1, 0));
    EmitFilled(m_Polygon, brush);
}

// Takes its polygon by value, since Emit cuts the same one twice. Each cut keeps half a turn: from
// 0 to 0.25, the first keeps the right half and the second the upper half, leaving the top right
// quarter.
void Painter::EmitWedge(Polygon polygon, float from, float to, const Brush& brush)
{
    Cut(polygon, m_Placement->rect.Center(), ClockHand(from + 0.25f));
    Cut(polygon, m_Placement->rect.Center(), ClockHand(to - 0.25f));
    EmitFilled(polygon, brush);
}

void Painter::EmitFilled(Polygon& polygon, const Brush& brush)
{
    const Placement& placement = *m_Placement;
    // The clip is in canvas coordinates, so the corners must be moved there before it is applied.
    for (Corner& corner : polygon)
        corner.position = placement.toCanvas * corner.position;
    // An infinite clip means no clipping; cutting at infinity would bring NaN into the corners.
    if (std::isfinite(placement.clip.min.x))
        for (const Vec2& axis : {Vec2(1, 0), Vec2(0, 1)})
        {
            Cut(polygon, placement.clip.min, axis);
            Cut(polygon, placement.clip.max, -axis);
        }
    if (polygon.size() < 3)
        return;

    const auto vertexOf = [&](const Corner& corner) {
        // Back to the box's coordinates, in which brushes and picture rectangles are given.
        // Corners made by clipping thus get their proper colour too.
        const Vec2 local = placement.toCanvas.Undo(corner.position);
        const Color color = brush.At(local);
        FlatVertex vertex{
            m_CanvasToOutput * corner.position, corner.uv, {}, ToPixel(color.WithAlpha(color.a * placement.opacity))};
        if (m_Rounded)
        {
            const Vec2 part = (local - m_Rounded->rect.min) / m_Rounded->rect.Size();
            vertex.maskUv = corner.uv;
            // Flipped, since min of uv is the picture's top left while y goes up in the box.
            vertex.uv = m_Rounded->uv.min + m_Rounded->uv.Size() * Vec2(part.x, 1 - part.y);
        }
        else if (placement.mask)
            vertex.maskUv = placement.maskToCanvas.Undo(corner.position);
        return vertex;
    };

    // Fetched before any vertex is added, because a new batch records the current vertex count as
    // its start.
    FlatBatch& batch = CurrentBatch();
    const FlatVertex first = vertexOf(polygon[0]);
    FlatVertex previous = vertexOf(polygon[1]);
    // A fan from the first corner, right because cuts leave a convex polygon convex. Five corners
    // give 3 triangles, or 9 vertices.
    for (size_t i = 2; i < polygon.size(); ++i)
    {
        const FlatVertex next = vertexOf(polygon[i]);
        m_List.vertices.insert(m_List.vertices.end(), {first, previous, next});
        batch.vertexCount += 3;
        previous = next;
    }
}

FlatBatch& Painter::CurrentBatch()
{
    const TexturePtr none;
    const TexturePtr& texture = m_Rounded ? m_Rounded->texture : m_Texture;
    const TexturePtr& mask = m_Rounded ? m_Texture : (m_Placement->mask ? *m_Placement->mask : none);
    std::vector<FlatBatch>& batches = m_List.batches;
    // Only the last batch may be extended: joining an earlier one would change what is painted
    // over what.
    if (batches.empty() || batches.back().texture != texture || batches.back().mask != mask ||
        batches.back().material != m_Material)
        batches.push_back({texture, mask, m_Material, Count(m_List.vertices), 0});
    return batches.back();
}

// Keeps the part on the inner side of a line through the point.
void Painter::Cut(Polygon& polygon, Vec2 point, Vec2 inward)
{
    // Zero on the line and positive on the inner side, so corners on the line are kept.
    const auto depth = [&](const Corner& corner) { return glm::dot(corner.position - point, inward); };
    // The common case, which also covers a polygon that earlier cuts have emptied.
    if (std::ranges::all_of(polygon, [&](const Corner& corner) { return depth(corner) >= 0; }))
        return;

    Polygon kept;
    for (size_t i = 0; i < polygon.size(); ++i)
    {
        const Corner& a = polygon[i];
        const Corner& b = polygon[(i + 1) % polygon.size()];
        if (depth(a) >= 0)
            kept.push_back(a);
        if ((depth(a) >= 0) != (depth(b) >= 0))
        {
            // The two depths lie on different sides, so the divisor is not 0. Depths of 3 and -1
            // give 0.75, three quarters of the way from a to b.
            const float t = depth(a) / (depth(a) - depth(b));
            kept.push_back({Lerp(a.position, b.position, t), Lerp(a.uv, b.uv, t)});
        }
    }
    polygon = std::move(kept);
}

} // namespace foil::ui
