#pragma once

#include "engine/core/Bitmap.h"

#include <string>
#include <vector>

namespace foil
{

// A contact sheet: a grid of labelled cells of one size.
struct Sheet
{
    struct Cell
    {
        std::string label;
        std::string svg; // elements, with the origin at the cell's top left
    };

    std::string name;
    Int2 cellSize;
    std::vector<Cell> cells;

    Bitmap Draw() const;
};

// An SVG element that fits a baked picture, named as the tables name it ("creatures/FoxA"), into a box.
std::string PictureElement(const std::string& picture, Vec2 corner, Vec2 size);
std::string EscapeXml(const std::string& text);

// Every picture in a folder of assets/art and below.
Sheet FolderSheet(const std::string& folder);
// Whole cards, put together as data/art/cards/README.md lays them out.
Sheet SampleCardSheet();
// Every preset look of the people, and one body in each of its animations.
Sheet PeopleSheet();
Sheet PosesSheet();

} // namespace foil
