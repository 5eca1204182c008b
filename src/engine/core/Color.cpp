/*
 * Converts colours between floats, bytes, HSV and hex text. ToHex goes through ToPixel, so it
 * rounds and clamps in the same way.
 */
#include "engine/core/Color.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

namespace foil
{

Color Lerp(Color from, Color to, float t)
{
    return {Lerp(from.r, to.r, t), Lerp(from.g, to.g, t), Lerp(from.b, to.b, t), Lerp(from.a, to.a, t)};
}

Pixel ToPixel(Color color)
{
    const auto byte = [](float channel) {
        // Adding a half rounds to the nearest byte: 0.5 becomes 128. Negative channels and NaN
        // both fail the comparison and give 0.
        return static_cast<std::uint8_t>(channel > 0 ? std::min(channel, 1.0f) * 255 + 0.5f : 0);
    };
    return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

Color ToColor(Pixel pixel)
{
    return {pixel.r / 255.0f, pixel.g / 255.0f, pixel.b / 255.0f, pixel.a / 255.0f};
}

Color FromHsv(Hsv hsv, float alpha)
{
    // Hue wraps, so 1.25 and -0.75 both act as 0.25. That gives h = 1.5, sector 1 and f = 0.5, and
    // at full saturation and value the colour (0.5, 1, 0).
    const float h = (hsv.h - std::floor(hsv.h)) * 6;
    const float s = std::clamp(hsv.s, 0.0f, 1.0f);
    const float v = std::clamp(hsv.v, 0.0f, 1.0f);
    const float f = h - std::floor(h);
    const float p = v * (1 - s), q = v * (1 - s * f), t = v * (1 - s * (1 - f));
    // A tiny negative hue can round up to exactly 6 above; the remainder brings it back to sector
    // 0.
    switch (static_cast<int>(h) % 6)
    {
    case 0:
        return {v, t, p, alpha};
    case 1:
        return {q, v, p, alpha};
    case 2:
        return {p, v, t, alpha};
    case 3:
        return {p, q, v, alpha};
    case 4:
        return {t, p, v, alpha};
    default:
        return {v, p, q, alpha};
    }
}

Hsv ToHsv(Color color)
{
    const float high = std::max({color.r, color.g, color.b});
    const float low = std::min({color.r, color.g, color.b});
    const float range = high - low;
    Hsv hsv{.h = 0, .s = high > 0 ? range / high : 0, .v = high};
    if (range > 0)
    {
        float h = high == color.r   ? (color.g - color.b) / range
                  : high == color.g ? 2 + (color.b - color.r) / range
                                    : 4 + (color.r - color.g) / range;
        // Reds that lean to blue come out negative: (1, 0, 0.5) gives -0.5, which becomes 5.5 and
        // then a hue of about 0.92. Greys skip this and keep hue 0.
        hsv.h = (h < 0 ? h + 6 : h) / 6;
    }
    return hsv;
}

std::optional<Color> ParseColor(std::string_view text)
{
    if (text.starts_with('#'))
        text.remove_prefix(1);
    const bool isShort = text.size() == 3 || text.size() == 4;
    if (!isShort && text.size() != 6 && text.size() != 8)
        return std::nullopt;

    const size_t digits = isShort ? 1 : 2;
    // Starting at 1 makes a text without alpha digits opaque.
    std::array<float, 4> channels{1, 1, 1, 1};
    for (size_t i = 0; i * digits < text.size(); ++i)
    {
        const char* first = text.data() + i * digits;
        unsigned value = 0;
        // Parsing stops at the first character that is not a hex digit, so a pair such as "1G"
        // ends early and is refused.
        if (std::from_chars(first, first + digits, value, 16).ptr != first + digits)
            return std::nullopt;
        // Dividing by 15 equals doubling the digit: 8 / 15 is 0x88 / 255, so F80 reads as FF8800.
        channels[i] = static_cast<float>(value) / (isShort ? 15 : 255);
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
}

std::string ToHex(Color color)
{
    const Pixel pixel = ToPixel(color);
    return fmt::format("{:02X}{:02X}{:02X}{:02X}", pixel.r, pixel.g, pixel.b, pixel.a);
}

} // namespace foil
