/*
 * Works out colours from paint names: a stored name wins, then a suffix is stripped and the rest
 * looked up in turn, then a hex value is tried.
 */
#include "bake/creatures/Palette.h"

#include <stdexcept>

namespace foil
{

namespace
{

constexpr Color kShadowTint = Rgb(0xCDBAD9);
constexpr Color kDarkTint = Rgb(0xB09CBA);
constexpr Color kLight = Rgb(0xFFFDF0);
constexpr float kRimShare = 0.36f;
constexpr float kLightShare = 0.48f;

} // namespace

Color Shaded(Color color)
{
    return color * kShadowTint;
}

Color Lit(Color color)
{
    return Lerp(color, kLight, kRimShare);
}

Color Palette::Get(const std::string& paint) const
{
    if (const auto found = m_Colors.find(paint); found != m_Colors.end())
        return found->second;
    // Only the last suffix goes at each call, so red-light-dark darkens the light red.
    if (paint.ends_with("-dark"))
        return Get(paint.substr(0, paint.rfind('-'))) * kDarkTint;
    if (paint.ends_with("-light"))
        return Lerp(Get(paint.substr(0, paint.rfind('-'))), kLight, kLightShare);
    // The # is required even where ParseColor accepts the text without it.
    if (const std::optional<Color> color = ParseColor(paint); color && paint.starts_with('#'))
        return *color;
    throw std::runtime_error("there is no colour '" + paint + "'");
}

} // namespace foil
