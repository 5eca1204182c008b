#pragma once

#include "engine/render/Texture.h"
#include "engine/text/Shaper.h"

#include <array>
#include <map>

namespace foil::ui
{

// A white picture somewhere in the atlas.
struct Stamp
{
    TexturePtr page; // none for an empty picture
    Rect uv;         // min is its top left
    Vec2 size{0};    // in pixels
    Vec2 corner{0};  // of a glyph: its top left from its origin, y down
};

// The glyphs and rounded corners of all canvases, made on first use at the size they are shown. They share their
// textures, so that a whole screen is drawn in a few batches.
class Atlas
{
public:
    static constexpr int kShifts = 3; // a glyph is kept at this many positions within a pixel

    const Stamp& Glyph(GlyphId glyph, float pixelsPerUnit, int shift, float outline);
    // A disc, or a ring of this thickness, whose edge fades over `blur` pixels each way. Its middle two rows and
    // columns are straight, to be stretched; round it lies a margin of blur + 1 pixels.
    const Stamp& Disc(int radius, float thickness, int blur);

    // Starts afresh if too much has piled up. Pictures painted before keep their pages until they are painted again.
    void Tidy();
    int Generation() const { return m_Generation; }

private:
    struct Shelf
    {
        Int2 next;
        int height;
    };

    Stamp Store(const Bitmap& bitmap);
    Int2 Allocate(Int2 size);

    std::map<std::array<int, 5>, Stamp> m_Stamps;
    TexturePtr m_Page;
    std::vector<Shelf> m_Shelves;
    int m_PageCount = 0;
    int m_Generation = 0;
};

} // namespace foil::ui
