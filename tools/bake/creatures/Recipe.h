#pragma once

#include "bake/creatures/Outline.h"
#include "bake/creatures/Palette.h"

#include <filesystem>

namespace foil
{

// One word of a recipe: a part, the socket it goes in, and how it differs from the drawing.
struct Fitting
{
    std::string socket;
    std::string part;
    std::string paint;
    Placement placement{1};
};

// One line of a recipe file. data/creatures/README.md gives the notation.
struct Recipe
{
    std::string name;
    std::string source; // file and line, for errors
    Palette palette;
    std::vector<Fitting> fittings;

    // Creatures only.
    std::string backdrop;
    float size = 1; // the share of the picture it fills
    bool isAfloat = false;
};

// These throw an error that names the file and the line.
Palette ReadColours(const std::filesystem::path& file);
std::vector<Recipe> ReadBackdrops(const std::filesystem::path& file, const Palette& colours);
std::vector<Recipe> ReadCreatures(const std::filesystem::path& file, const Palette& colours);

} // namespace foil
