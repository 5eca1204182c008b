#pragma once

#include "engine/core/Bitmap.h"

#include <filesystem>
#include <string_view>

namespace foil
{

// Draws an SVG document at `size`, or at its own width and height when that is zero. Clear pixels take the colour of
// their neighbours, so that filtering and mipmaps show no dark fringe. Links resolve against `location`, the path the
// document has or would have, and may only lead into its folder or below. Safe to call from several threads.
// Throws std::runtime_error on a broken document.
Bitmap RasterizeSvg(std::string_view svg, Int2 size = {}, const std::filesystem::path& location = {});

} // namespace foil
