/*
 * Converts between PNG bytes and four-channel bitmaps through the stb libraries. DecodePng goes
 * through the checks of ReadPngSize before it lets the library decode anything.
 */
#include "engine/core/Bitmap.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <cstring>

namespace foil
{

namespace
{

constexpr int kChannels = 4;
// Bounds what a small file can make the decoder allocate: 8192 by 8192 pixels of 4 bytes are 256
// MiB.
constexpr int kLargestSide = 8192;
constexpr size_t kLargestFile = 256 << 20;
constexpr std::string_view kSignature = "\x89PNG\r\n\x1A\n";

const stbi_uc* Unsigned(std::string_view bytes)
{
    return reinterpret_cast<const stbi_uc*>(bytes.data());
}

} // namespace

Bitmap::Bitmap(int width, int height, Pixel fill)
    : width(width), height(height), pixels(static_cast<size_t>(width) * height, fill)
{
}

std::optional<Int2> ReadPngSize(std::string_view bytes)
{
    // The signature keeps every other decoder of the library out of reach.
    if (!bytes.starts_with(kSignature) || bytes.size() > kLargestFile)
        return std::nullopt;
    Int2 size;
    if (!stbi_info_from_memory(Unsigned(bytes), Count(bytes), &size.x, &size.y, nullptr))
        return std::nullopt;
    if (size.x > kLargestSide || size.y > kLargestSide)
        return std::nullopt;
    return size;
}

std::optional<Bitmap> DecodePng(std::string_view bytes)
{
    if (!ReadPngSize(bytes))
        return std::nullopt;
    Int2 size;
    // Four channels are asked for whatever the file holds, so the result has the size that the
    // copy below expects.
    stbi_uc* decoded = stbi_load_from_memory(Unsigned(bytes), Count(bytes), &size.x, &size.y, nullptr, kChannels);
    if (!decoded)
        return std::nullopt;

    Bitmap bitmap(size.x, size.y);
    // This relies on Pixel being exactly four bytes in the order r, g, b, a.
    std::memcpy(static_cast<void*>(bitmap.pixels.data()), decoded, bitmap.pixels.size() * kChannels);
    stbi_image_free(decoded);
    return bitmap;
}

std::string EncodePng(const Bitmap& bitmap)
{
    const auto append = [](void* file, void* bytes, int size) {
        static_cast<std::string*>(file)->append(static_cast<const char*>(bytes), size);
    };
    std::string file;
    // The writer hands its output to append, which adds it to file. A stride of 0 means that rows
    // follow each other without gaps.
    stbi_write_png_to_func(append, &file, bitmap.width, bitmap.height, kChannels, bitmap.pixels.data(), 0);
    return file;
}

} // namespace foil
