#pragma once

#include "engine/ui/Graphic.h"

namespace foil::ui
{

// As a corner radius: a pill or a disc.
inline constexpr float kRound = 10000;

struct Shadow
{
    Color color = kClear;
    Vec2 offset;
    float blur = 0;

    bool operator==(const Shadow&) const = default;
};

// A rounded rectangle that is crisp at any scale.
class Panel final : public Graphic
{
public:
    explicit Panel(Color color = kWhite, float radius = 0) : Graphic(color), m_Radius(radius) {}

    Panel& SetBorder(Color color, float width); // inside the rectangle
    Panel& SetShadow(Shadow shadow);
    // The colour runs from the panel's own at the top, or the left, to this one.
    Panel& SetGradient(std::optional<Color> end, bool isSideways = false);
    // The colour at a point of the rectangle: from the top, or the left if sideways, to the gradient's end.
    Color ColorAt(const Rect& rect, Vec2 point) const;

    void Paint(Painter& painter, const Rect& rect) override;

private:
    Rect FilledPart(Rect rect) const;

    float m_Radius;
    Color m_BorderColor = kClear;
    float m_BorderWidth = 0;
    Shadow m_Shadow;
    std::optional<Color> m_GradientEnd;
    bool m_IsGradientSideways = false;
};

} // namespace foil::ui
