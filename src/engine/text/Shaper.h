#pragma once

#include "engine/core/Bitmap.h"
#include "engine/text/Icon.h"
#include "engine/text/TextStyle.h"

#include <cstdint>
#include <memory>

namespace foil
{

// One shape of one font at one size.
struct GlyphId
{
    int font = 0;
    std::uint32_t index = 0;
};

struct ShapedGlyph
{
    GlyphId id;
    Vec2 position; // from the left end of the baseline, y up
    float advance = 0;
    int byte = 0; // where its character starts in the text without tags
    bool isRightToLeft = false;
    std::optional<Color> color;
    float alpha = 1;
};

struct ShapedLine
{
    std::vector<ShapedGlyph> glyphs; // from left to right
    float width = 0;
    float baseline = 0; // below the top of the text
    bool isRightToLeft = false;
};

// Lines are equally tall in every script, so that a layout does not depend on the language.
struct ShapedText
{
    std::vector<ShapedLine> lines;
    Vec2 size{0};
};

struct GlyphPicture
{
    Bitmap bitmap;  // white, with the shape in its alpha
    Int2 corner{0}; // its top left from the glyph's origin, y down
};

// Turns text into glyphs and glyphs into pixels, with Pango and the system's fonts.
namespace Shaper
{

// Breaks lines between words to stay within the width, and inside words too if allowed. Recent results are kept.
std::shared_ptr<const ShapedText> Shape(std::string_view text, const TextStyle& style, float width = kInfinity,
                                        bool mayBreakWords = false);

// An icon fills a square of kIconEm units whose middle is kIconRise above its baseline.
inline constexpr float kIconEm = 24;
inline constexpr float kIconRise = 9;
std::optional<GlyphId> FindIcon(Icon icon);

// `shift` moves it right by a part of a pixel, and `outline` thickens it by that many pixels.
GlyphPicture Rasterize(GlyphId glyph, float pixelsPerUnit, float shift, float outline);

} // namespace Shaper

} // namespace foil
