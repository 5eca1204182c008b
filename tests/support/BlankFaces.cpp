#include "support/BlankFaces.h"

#include <cmath>
#include <functional>

namespace foil
{

namespace
{

constexpr float kPlainStock = 6;
constexpr float kOtherPicture = 10;

// Visits the rectangle's pixels, given from the bottom left, as the picture's own, whose rows run from its top.
void ForEachPixel(const Bitmap& picture, const Rect& pixels, const std::function<void(Int2)>& visit)
{
    const Int2 from = glm::max(Int2(glm::ceil(pixels.min)), Int2(0));
    const Int2 to = glm::min(Int2(glm::floor(pixels.max)), picture.Size());
    for (int y = from.y; y < to.y; ++y)
        for (int x = from.x; x < to.x; ++x)
            visit({x, picture.height - 1 - y});
}

// The mean difference of each colour over the rectangle.
float Difference(const Bitmap& seen, const Bitmap& whole, const Rect& pixels)
{
    float sum = 0;
    int count = 0;
    ForEachPixel(seen, pixels, [&](Int2 at) {
        const Pixel& a = seen.At(at.x, at.y);
        const Pixel& b = whole.At(at.x, at.y);
        sum += static_cast<float>(std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b)) / 3;
        ++count;
    });
    return count > 0 ? sum / static_cast<float>(count) : 0;
}

// How much the brightness varies over the rectangle.
float Spread(const Bitmap& seen, const Rect& pixels)
{
    float sum = 0;
    float squares = 0;
    int count = 0;
    ForEachPixel(seen, pixels, [&](Int2 at) {
        const Pixel& pixel = seen.At(at.x, at.y);
        const float light = 0.3f * pixel.r + 0.59f * pixel.g + 0.11f * pixel.b;
        sum += light;
        squares += light * light;
        ++count;
    });
    if (count == 0)
        return 0;
    const float mean = sum / static_cast<float>(count);
    return std::sqrt(std::max(0.0f, squares / static_cast<float>(count) - mean * mean));
}

} // namespace

bool IsLeftBlank(const Bitmap& drawn, const Bitmap& whole, const Rect& middle)
{
    return Spread(drawn, middle) < kPlainStock && Difference(drawn, whole, middle) > kOtherPicture;
}

} // namespace foil
