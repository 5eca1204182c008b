#pragma once

#include "bake/creatures/PartLibrary.h"
#include "bake/creatures/Recipe.h"

#include <random>

namespace foil
{

// The small accidents of one picture. They follow from its name alone, so every build draws the same.
class Whim
{
public:
    explicit Whim(const std::string& name);

    float Between(float low, float high);

private:
    std::mt19937 m_Engine;
};

// A shape in its place, with its colour settled.
struct Stroke
{
    Outline outline;
    Style style = Style::Solid;
    Color color;
    float lineWidth = 0;
};

// A recipe put together: all the shapes of all its parts, back to front.
struct Figure
{
    std::vector<Stroke> strokes;

    // Starts from the part `root`. Throws if the recipe names a part that is missing or finds no socket.
    static Figure Assemble(const PartLibrary& library, const std::string& root, const Recipe& recipe, Whim& whim);

    Extent Measure() const; // leaves out glows and markings
    void Move(const Placement& placement);
};

} // namespace foil
