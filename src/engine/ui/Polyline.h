#pragma once

#include "engine/ui/Graphic.h"

namespace foil::ui
{

// A smooth line through points, for charts. Points are fractions of the box from its bottom left.
class Polyline final : public Graphic
{
public:
    Polyline(Color color, float width) : Graphic(color), m_Width(width) {}

    const std::vector<Vec2>& Points() const { return m_Points; }
    void SetPoints(const std::vector<Vec2>& points) { Change(m_Points, points); }

    void Paint(Painter& painter, const Rect& rect) override;

private:
    float m_Width;
    std::vector<Vec2> m_Points;
};

} // namespace foil::ui
