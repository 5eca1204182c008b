#pragma once

#include "engine/core/Color.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace foil
{

// A picture in memory: rows from the top down, straight alpha.
struct Bitmap
{
    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;

    Bitmap() = default;
    Bitmap(int width, int height, Pixel fill = {});

    Int2 Size() const { return {width, height}; }
    Pixel& At(int x, int y) { return pixels[static_cast<size_t>(y) * width + x]; }
    const Pixel& At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
};

// Both are safe on hostile bytes: anything that is not a whole PNG of a sane size gives nothing.
std::optional<Int2> ReadPngSize(std::string_view bytes);
std::optional<Bitmap> DecodePng(std::string_view bytes);

std::string EncodePng(const Bitmap& bitmap);

} // namespace foil
