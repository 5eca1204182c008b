#pragma once

#include "engine/core/Math.h"

namespace foil::ui
{

// A flat transform: where it puts the two axes and the origin.
struct Affine
{
    Vec2 x{1, 0};
    Vec2 y{0, 1};
    Vec2 origin{0};

    Vec2 operator*(Vec2 point) const { return origin + Turn(point); }
    Affine operator*(const Affine& inner) const { return {Turn(inner.x), Turn(inner.y), *this * inner.origin}; }

    // The upright rectangle round the transformed one.
    Rect operator*(const Rect& rect) const
    {
        const Vec2 center = *this * rect.Center();
        const Vec2 half = (glm::abs(x) * rect.Size().x + glm::abs(y) * rect.Size().y) * 0.5f;
        return {center - half, center + half};
    }

    Vec2 Turn(Vec2 direction) const { return x * direction.x + y * direction.y; }
    float Area() const { return x.x * y.y - x.y * y.x; }

    // The point that is put here. Needs an Area() other than 0.
    Vec2 Undo(Vec2 point) const
    {
        const Vec2 d = point - origin;
        return Vec2(d.x * y.y - d.y * y.x, d.y * x.x - d.x * x.y) / Area();
    }
};

} // namespace foil::ui
