#pragma once

#include "engine/core/Bitmap.h"

#include <map>

namespace foil
{

// One texture that gathers the prints of many models, so that they can share a material.
class PrintAtlas
{
public:
    explicit PrintAtlas(Int2 size) : m_Picture(size.x, size.y, ToPixel(kWhite)) {}

    // Draws the document, unless it is here already, and returns its region. Links resolve against the baked art.
    // Throws when there is no room left.
    Rect Add(const std::string& svg);

    const Bitmap& Picture() const { return m_Picture; }

private:
    struct Row
    {
        int top = 0;
        int height = 0;
        int usedWidth = 0;
    };

    Int2 FindRoom(Int2 size);

    Bitmap m_Picture;
    std::vector<Row> m_Rows;
    std::map<std::string, Rect> m_Regions;
};

} // namespace foil
