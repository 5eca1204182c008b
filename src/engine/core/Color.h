#pragma once

#include "engine/core/Math.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace foil
{

// A colour as an artist picks it: sRGB channels in 0..1 with straight alpha.
struct Color
{
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color Scaled(float brightness) const { return {r * brightness, g * brightness, b * brightness, a}; }
    constexpr Color operator*(Color other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
    bool operator==(const Color&) const = default;
};

// The same in a byte a channel, as pictures and vertices hold it.
struct Pixel
{
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    bool operator==(const Pixel&) const = default;
};

// Rgb(0xFF8800) is orange.
constexpr Color Rgb(std::uint32_t hex, float alpha = 1)
{
    const auto channel = [hex](int shift) { return static_cast<float>(hex >> shift & 0xFF) / 255; };
    return {channel(16), channel(8), channel(0), alpha};
}

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kClear{0, 0, 0, 0};

Color Lerp(Color from, Color to, float t);
Pixel ToPixel(Color color);
Color ToColor(Pixel pixel);

// Hue, saturation and value each in 0..1, as a colour picker shows them.
struct Hsv
{
    float h = 0;
    float s = 0;
    float v = 0;
};
Color FromHsv(Hsv hsv, float alpha = 1);
Hsv ToHsv(Color color);

// Reads 3, 4, 6 or 8 hex digits, with or without a leading '#'.
std::optional<Color> ParseColor(std::string_view text);
// Writes 8 upper-case hex digits.
std::string ToHex(Color color);

} // namespace foil
