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
    // Throws when there is no room left. While gathering, it only notes the document and answers an empty region.
    Rect Add(const std::string& svg);

    // Until Pack, Add only gathers documents. Pack then draws all it gathered, tallest first, which wastes far less
    // room than drawing them in the order they come: each row is filled with prints of about its own height.
    void Gather() { m_IsGathering = true; }
    void Pack();

    const Bitmap& Picture() const { return m_Picture; }

private:
    struct Row
    {
        int top = 0;
        int height = 0;
        int usedWidth = 0;
    };

    Int2 FindRoom(Int2 size);
    Rect Place(const std::string& svg, const Bitmap& print);

    Bitmap m_Picture;
    std::vector<Row> m_Rows;
    std::map<std::string, Rect> m_Regions;
    bool m_IsGathering = false;
    std::vector<std::string> m_Gathered; // in the order they came
};

} // namespace foil
