/*
 * Strokes a chart line as one segment per point; the first runs from a point to itself, giving a
 * dot.
 */
#include "engine/ui/Polyline.h"

#include "engine/ui/paint/Painter.h"

namespace foil::ui
{

void Polyline::Paint(Painter& painter, const Rect& rect)
{
    const auto pointAt = [&](int index) { return rect.min + rect.Size() * m_Points[std::max(index, 0)]; };
    for (int i = 0; i < Count(m_Points); ++i)
        painter.Segment(pointAt(i - 1), pointAt(i), m_Width, GetColor());
}

} // namespace foil::ui
