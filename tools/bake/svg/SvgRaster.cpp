/*
 * Draws an SVG document into a Bitmap with librsvg and cairo. The text is parsed, drawn into a
 * buffer of premultiplied 32-bit pixels, and converted to plain colour and alpha. Clear pixels
 * then receive the colour of painted ones near them while staying clear. Errors from the library
 * are turned into exceptions by Fail.
 */
#include "bake/svg/SvgRaster.h"

#include <librsvg/rsvg.h>

#include <cmath>
#include <memory>
#include <stdexcept>

namespace foil
{

namespace
{

// Pairs a GLib object with the function that releases it, so it is also freed when an exception
// passes through.
template <class T>
using Owned = std::unique_ptr<T, void (*)(gpointer)>;

[[noreturn]] void Fail(GError* error)
{
    // The text is copied first, as clearing the error frees it.
    const std::string message = error ? error->message : "the drawing cannot be read";
    g_clear_error(&error);
    throw std::runtime_error(message);
}

Owned<RsvgHandle> Parse(std::string_view svg, const std::filesystem::path& location)
{
    // The stream reads the caller's bytes in place, without a copy. That is enough, since the
    // handle is fully loaded before this returns.
    const Owned<GInputStream> stream(
        g_memory_input_stream_new_from_data(svg.data(), static_cast<gssize>(svg.size()), nullptr), g_object_unref);
    const Owned<GFile> base(location.empty() ? nullptr : g_file_new_for_path(location.c_str()), g_object_unref);
    GError* error = nullptr;
    RsvgHandle* handle =
        rsvg_handle_new_from_stream_sync(stream.get(), base.get(), RSVG_HANDLE_FLAG_UNLIMITED, nullptr, &error);
    if (!handle)
        Fail(error);
    return {handle, g_object_unref};
}

Int2 OwnSize(RsvgHandle* handle)
{
    double width = 0;
    double height = 0;
    // This fails for sizes that have no fixed number of pixels, such as percentages.
    if (!rsvg_handle_get_intrinsic_size_in_pixels(handle, &width, &height) || width < 1 || height < 1)
        throw std::runtime_error("the drawing needs a width and a height");
    return {std::lround(width), std::lround(height)};
}

Pixel Unpremultiply(std::uint32_t argb)
{
    const std::uint32_t alpha = argb >> 24;
    if (alpha == 0)
        return {};
    const auto channel = [=](int shift) {
        // Undoes the multiplication by alpha, and adding half of alpha rounds to nearest: a stored
        // 64 at alpha 128 gives (16320 + 64) / 128 = 128.
        return static_cast<std::uint8_t>(((argb >> shift & 0xFF) * 255 + alpha / 2) / alpha);
    };
    return {channel(16), channel(8), channel(0), static_cast<std::uint8_t>(alpha)};
}

// Floods outward from the painted pixels, so each clear one ends up with the colour of the nearest.
void BleedColours(Bitmap& bitmap)
{
    std::vector<bool> hasColour(bitmap.pixels.size());
    // All painted pixels enter the queue first, so the flood grows from them ring by ring, and the
    // first to reach a clear pixel is a nearest one in steps across and down.
    std::vector<int> queue;
    queue.reserve(bitmap.pixels.size());
    for (int index = 0; index < Count(bitmap.pixels); ++index)
    {
        hasColour[index] = bitmap.pixels[index].a > 0;
        if (hasColour[index])
            queue.push_back(index);
    }
    // Stops as soon as every pixel has a colour. In a wholly clear picture the queue is empty and
    // nothing changes.
    for (size_t next = 0; next < queue.size() && queue.size() < bitmap.pixels.size(); ++next)
    {
        const int from = queue[next];
        const int x = from % bitmap.width;
        // At the left and right edge -1 stands for no neighbour, as the index would otherwise slip
        // into the next row. Above and below, the range check catches it.
        for (const int to :
             {x > 0 ? from - 1 : -1, x + 1 < bitmap.width ? from + 1 : -1, from - bitmap.width, from + bitmap.width})
        {
            if (to < 0 || to >= Count(bitmap.pixels) || hasColour[to])
                continue;
            bitmap.pixels[to] = bitmap.pixels[from];
            bitmap.pixels[to].a = 0;
            hasColour[to] = true;
            queue.push_back(to);
        }
    }
}

} // namespace

Bitmap RasterizeSvg(std::string_view svg, Int2 size, const std::filesystem::path& location)
{
    const Owned<RsvgHandle> handle = Parse(svg, location);
    if (size.x <= 0 || size.y <= 0)
        size = OwnSize(handle.get());

    // Starts as all zeros, which is fully clear. Rows follow each other without padding, so the
    // same index fits the bitmap later.
    std::vector<std::uint32_t> argb(static_cast<size_t>(size.x) * size.y);
    cairo_surface_t* surface = cairo_image_surface_create_for_data(
        reinterpret_cast<unsigned char*>(argb.data()), CAIRO_FORMAT_ARGB32, size.x, size.y, size.x * sizeof(argb[0]));
    cairo_t* cairo = cairo_create(surface);
    const RsvgRectangle viewport{0, 0, static_cast<double>(size.x), static_cast<double>(size.y)};
    GError* error = nullptr;
    const bool isDrawn = rsvg_handle_render_document(handle.get(), cairo, &viewport, &error);
    // Both are released before the check, so that a failed drawing leaks nothing, and before the
    // pixels are read.
    cairo_destroy(cairo);
    cairo_surface_destroy(surface);
    if (!isDrawn)
        Fail(error);

    Bitmap bitmap(size.x, size.y);
    for (size_t index = 0; index < argb.size(); ++index)
        bitmap.pixels[index] = Unpremultiply(argb[index]);
    BleedColours(bitmap);
    return bitmap;
}

} // namespace foil
