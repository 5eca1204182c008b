#pragma once

#include "engine/core/Color.h"

#include <map>

namespace foil
{

inline constexpr Color kInk = Rgb(0x2B1B3D);

// Shadows lean to violet and lights to cream, which keeps both from looking grey.
Color Shaded(Color color);
Color Lit(Color color);

// The colours that paint names stand for.
class Palette
{
public:
    void Set(const std::string& name, Color color) { m_Colors[name] = color; }
    // Takes a name, a name with "-dark" or "-light" after it, or "#RRGGBB". Throws on anything else.
    Color Get(const std::string& paint) const;

private:
    std::map<std::string, Color> m_Colors;
};

} // namespace foil
