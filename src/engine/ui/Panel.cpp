/*
 * Paints a rounded rectangle in layers: shadow, filled body, then border. All three follow
 * FilledPart, so a bar that is partly filled has its shadow and border around the filled part
 * alone.
 */
#include "engine/ui/Panel.h"

#include "engine/ui/paint/Painter.h"

namespace foil::ui
{

Panel& Panel::SetBorder(Color color, float width)
{
    Change(m_BorderColor, color);
    Change(m_BorderWidth, width);
    return *this;
}

Panel& Panel::SetShadow(Shadow shadow)
{
    Change(m_Shadow, shadow);
    return *this;
}

Panel& Panel::SetGradient(std::optional<Color> end, bool isSideways)
{
    Change(m_GradientEnd, end);
    Change(m_IsGradientSideways, isSideways);
    return *this;
}

void Panel::Paint(Painter& painter, const Rect& rect)
{
    const Rect body = FilledPart(rect);
    const Color end = m_GradientEnd.value_or(GetColor());
    const Rect shadow{body.min + m_Shadow.offset, body.max + m_Shadow.offset};
    // The body's rectangle is handed over only when both ends of the gradient are opaque, as the
    // product of their alphas reaches 1 only then; otherwise an empty one goes.
    if (m_Shadow.blur > 0)
        painter.SoftRect(shadow, m_Radius, m_Shadow.blur, m_Shadow.color, GetColor().a * end.a >= 1 ? body : Rect());
    else
        painter.RoundedRect(shadow, m_Radius, m_Shadow.color);

    // The gradient spans the whole rectangle, not the body, so a half-filled bar shows half of it.
    // ColorAt builds its brush from the same corners and must stay in step.
    const Vec2 topLeft(rect.min.x, rect.max.y);
    painter.RoundedRect(body, m_Radius, {GetColor(), end, topLeft, m_IsGradientSideways ? rect.max : rect.min});
    if (m_BorderWidth > 0)
        painter.RoundedRect(body, m_Radius, m_BorderColor, m_BorderWidth);
}

Color Panel::ColorAt(const Rect& rect, Vec2 point) const
{
    const Vec2 topLeft(rect.min.x, rect.max.y);
    const Brush brush{GetColor(), m_GradientEnd.value_or(GetColor()), topLeft,
                      m_IsGradientSideways ? rect.max : rect.min};
    return brush.At(point);
}

// A bar keeps its rounded end while it is long enough to have one; the painter cuts off the rest.
Rect Panel::FilledPart(Rect rect) const
{
    if (FillAmount() >= 1 || GetFillDirection() == FillDirection::Clockwise)
        return rect;
    const int axis = GetFillDirection() == FillDirection::Upward ? 1 : 0;
    const Vec2 size = rect.Size();
    // A bar of 200 by 20 with radius 10, filled to 5%, would be 10 long and is kept at 20. The
    // sides limit that, so a huge radius does not fill the bar.
    rect.max[axis] = rect.min[axis] + std::max(size[axis] * FillAmount(), std::min({2 * m_Radius, size.x, size.y}));
    return rect;
}

} // namespace foil::ui
