#pragma once

#include "bake/creatures/Outline.h"

#include <filesystem>
#include <map>
#include <variant>

namespace foil
{

enum class Style
{
    Solid, // inked and shaded
    Mark,  // a marking on the solid before it: cut to its edge and shaded with it
    Flat,  // plain colour
    Glint, // plain colour that stays on the side of the light when its part is mirrored
    Line,
    Glow, // fades out from its middle
    Land, // darkens downward
};

struct Shape
{
    Outline outline;
    Style style = Style::Solid;
    std::string paint; // a palette slot or a colour's name, with an optional "-dark" or "-light"
    float opacity = 1;
    float lineWidth = 0;
};

// A place where another part goes: the ones the recipe fits to `name`, or else `part`.
struct Socket
{
    std::string name;
    std::string part;
    std::string paint; // recolours `part`
    Placement placement{1};
    float sway = 0; // each creature turns it by its own angle, up to this
};

struct Part
{
    std::string keyPaint;                            // what recolouring the part replaces
    std::vector<std::variant<Shape, Socket>> layers; // back to front
};

// The drawn parts that creatures are made of: every named group of every SVG file in a folder.
class PartLibrary
{
public:
    explicit PartLibrary(const std::filesystem::path& folder);

    const Part& Get(const std::string& name) const; // throws if there is none

private:
    std::map<std::string, Part> m_Parts;
};

} // namespace foil
