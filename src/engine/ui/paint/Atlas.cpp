/*
 * Makes each glyph or disc picture once and keeps it under a key of five whole numbers. A missing
 * picture is drawn, then Store packs it into the current page through Allocate, or gives it a
 * texture of its own if it is large. Returned references last until Tidy empties the map, so Tidy
 * must not run while one is in use.
 */
#include "engine/ui/paint/Atlas.h"

namespace foil::ui
{

namespace
{

constexpr int kPageSize = 1024;
constexpr int kMostPages = 6;
constexpr int kSpacing = 2;
constexpr int kShelfStep = 8;
constexpr int kDiscFont = -1;
// Keys are whole numbers, so sizes are told apart in steps of 1/256.
constexpr float kKeySteps = 256;
constexpr Pixel kBlank{255, 255, 255, 0};

// The shape is a square of 2 by 2 pixels grown by the radius, hence the straight middle. Radius 3
// without blur gives a bitmap 10 wide whose edge lies 4 from the centre, leaving a margin of 1.
Bitmap DrawDisc(int radius, float thickness, int blur)
{
    const int half = radius + blur + 2;
    const float fade = std::max(static_cast<float>(blur), 0.5f);
    Bitmap bitmap(2 * half, 2 * half, kBlank);
    for (int y = 0; y < bitmap.height; ++y)
        for (int x = 0; x < bitmap.width; ++x)
        {
            const Vec2 beyond = glm::abs(Vec2(x, y) + 0.5f - static_cast<float>(half)) - 1.0f;
            // Signed distance from the 2 by 2 core: the first term counts outside it, the second
            // inside.
            const float reach = glm::length(glm::max(beyond, 0.0f)) + std::min(std::max(beyond.x, beyond.y), 0.0f);
            const float depth = static_cast<float>(radius) - reach;
            float alpha = InverseLerp(-fade, fade, depth);
            if (blur > 0)
                alpha = SmoothStep(alpha);
            // Taking away the same shape, moved inward by the thickness, leaves a ring.
            if (thickness > 0)
                alpha -= InverseLerp(-fade, fade, depth - thickness);
            bitmap.At(x, y) = ToPixel(kWhite.WithAlpha(alpha));
        }
    return bitmap;
}

} // namespace

const Stamp& Atlas::Glyph(GlyphId glyph, float pixelsPerUnit, int shift, float outline)
{
    const auto [entry, isNew] =
        m_Stamps.try_emplace({glyph.font, static_cast<int>(glyph.index), RoundToInt(pixelsPerUnit * kKeySteps), shift,
                              RoundToInt(outline * kKeySteps)});
    // Empty pictures are kept as well, so a blank glyph is not rasterized again.
    if (isNew)
    {
        const GlyphPicture picture =
            Shaper::Rasterize(glyph, pixelsPerUnit, static_cast<float>(shift) / kShifts, outline);
        entry->second = Store(picture.bitmap);
        entry->second.corner = picture.corner;
    }
    return entry->second;
}

const Stamp& Atlas::Disc(int radius, float thickness, int blur)
{
    const auto [entry, isNew] = m_Stamps.try_emplace({kDiscFont, radius, RoundToInt(thickness * kKeySteps), blur, 0});
    if (isNew)
        entry->second = Store(DrawDisc(radius, thickness, blur));
    return entry->second;
}

void Atlas::Tidy()
{
    if (m_PageCount <= kMostPages)
        return;
    // The count outlives the reset and keeps rising, so a generation noted earlier no longer
    // matches.
    const int generation = m_Generation + 1;
    *this = {};
    m_Generation = generation;
}

Stamp Atlas::Store(const Bitmap& bitmap)
{
    if (bitmap.pixels.empty())
        return {};
    const Vec2 size = bitmap.Size();
    if (std::max(bitmap.width, bitmap.height) > kPageSize / 2)
    {
        ++m_PageCount;
        return {Texture::FromBitmap(bitmap), {{0, 0}, {1, 1}}, size};
    }
    // The spacing is reserved to the right and below, so filtering at a picture's edge does not
    // pick up its neighbour.
    const Int2 corner = Allocate(bitmap.Size() + kSpacing);
    m_Page->Patch(corner, bitmap);
    return {m_Page, {Vec2(corner) / Vec2(kPageSize), (Vec2(corner) + size) / Vec2(kPageSize)}, size};
}

// Fills the page with shelves, each for one height. A picture 19 high needs 21 with its spacing
// and goes on a shelf of 24, shared with others that round to 24.
Int2 Atlas::Allocate(Int2 size)
{
    const int height = (size.y + kShelfStep - 1) / kShelfStep * kShelfStep;
    auto shelf = std::ranges::find_if(
        m_Shelves, [&](const Shelf& each) { return each.height == height && each.next.x + size.x <= kPageSize; });
    if (shelf == m_Shelves.end())
    {
        // Without shelves this counts as a full page, so the first call makes one. The last shelf
        // is the furthest down, so its end is where free space starts.
        int top = m_Shelves.empty() ? kPageSize : m_Shelves.back().next.y + m_Shelves.back().height;
        if (top + height > kPageSize)
        {
            // The old page gets no more pictures but lives on through the stamps that hold it.
            m_Page = Texture::FromBitmap(Bitmap(kPageSize, kPageSize, kBlank));
            ++m_PageCount;
            m_Shelves.clear();
            top = 0;
        }
        shelf = m_Shelves.insert(m_Shelves.end(), {{0, top}, height});
    }
    const Int2 corner = shelf->next;
    shelf->next.x += size.x;
    return corner;
}

} // namespace foil::ui
