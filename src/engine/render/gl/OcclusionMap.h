#pragma once

#include "engine/render/gl/View.h"

namespace foil::gl
{

// A coarse depth picture of the occluders in a view. A cell holds a depth only where one occluder face covers the
// whole cell, and the farthest depth of that face within it, so nothing that shows in any part is ever left out.
class OcclusionMap
{
public:
    void Build(const View& view, bool isSeeingAll);
    bool Hides(const Bounds& box) const;

private:
    struct Corner
    {
        Vec2 cell; // in cells from the picture's lower left
        float depth;
    };

    void Cover(std::span<const Corner, 4> face);
    // False for a point behind the eye or too near it.
    bool Project(Vec3 point, Corner& corner) const;

    const View* m_View = nullptr;
    bool m_IsOn = false;
    Int2 m_Cells{0};
    std::vector<float> m_Depths;      // for each cell; infinity where nothing covers it
    std::vector<float> m_CornerDepth; // scratch: for each cell corner of the face being covered, or infinity
};

} // namespace foil::gl
