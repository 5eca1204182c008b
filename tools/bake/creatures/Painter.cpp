/*
 * Paints figures by appending SVG elements to one body string, so what is painted later lies on
 * top. Paint picks a treatment by style; a solid gets an inked edge and then up to three tones
 * inside nested clips. Gradients and clips are written just before the elements that use them,
 * with ids from one shared counter.
 */
#include "bake/creatures/Painter.h"

#include <fmt/format.h>

namespace foil
{

namespace
{

constexpr float kInkShare = 0.76f; // an edge keeps a little of its shape's colour
// Up and to the left, since y points down, and nearly of length 1, so multiplying by a depth
// shifts by about that depth.
constexpr Vec2 kTowardLight{-0.62f, -0.78f};
constexpr float kThinnestShaded = 7;
constexpr float kThinnestLit = 15;

// Each grows with the thickness of the shape, within limits.
struct Measure
{
    float share;
    float least;
    float most;

    // For an edge, thickness 5 gives 1.5, raised to 2.6; 10 gives 3; 20 gives 6, cut to 4.6.
    float Of(float thickness) const { return Clamp(thickness * share, least, most); }
};
constexpr Measure kEdgeWidth{0.3f, 2.6f, 4.6f};
constexpr Measure kShadowDepth{0.15f, 2, 14};
constexpr Measure kRimDepth{0.07f, 1.6f, 5};

std::string Css(Color color)
{
    return "#" + ToHex(color);
}

} // namespace

void Painter::PaintSky(Color top, Color bottom)
{
    const std::string sky = AddGradient(false, top, bottom);
    m_Body += fmt::format(R"(<rect x="{0}" y="{0}" width="{1}" height="{1}" fill="{2}"/>)", -kSide / 2, kSide, sky);
}

void Painter::PaintSilhouette(const Figure& figure, Color color, float reach)
{
    // The opacity sits on the group and the shapes inside are opaque, so overlaps do not build up
    // to a stronger colour.
    m_Body += fmt::format(R"(<g opacity="{}">)", color.a);
    for (const Stroke& stroke : figure.strokes)
    {
        // A stroke straddles its path, so a width of twice the reach grows the shape by the reach.
        if (stroke.style == Style::Solid)
            Trace(stroke.outline, color.WithAlpha(1), 2 * reach);
    }
    m_Body += "</g>";
}

void Painter::Paint(const Figure& figure)
{
    for (auto stroke = figure.strokes.begin(); stroke != figure.strokes.end(); ++stroke)
    {
        const auto isMark = [](const Stroke& other) { return other.style == Style::Mark; };
        const Color color = stroke->color;
        switch (stroke->style)
        {
        case Style::Solid:
            // Hands over the marks that directly follow the solid, to be painted inside its clips.
            // The Mark case therefore does nothing, and marks that follow another style are not
            // drawn.
            PaintSolid(*stroke, {stroke + 1, std::find_if_not(stroke + 1, figure.strokes.end(), isMark)});
            break;
        case Style::Mark:
            break;
        case Style::Flat:
        case Style::Glint:
            Fill(*stroke, Css(color));
            break;
        case Style::Line:
            Trace(stroke->outline, color, stroke->lineWidth);
            break;
        case Style::Glow:
            Fill(*stroke, AddGradient(true, color, color.WithAlpha(0)));
            break;
        case Style::Land:
            Fill(*stroke, AddGradient(false, color, Shaded(color)));
            break;
        }
    }
}

std::string Painter::ToSvg() const
{
    return fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="{0} {0} {1} {1}" )"
                       R"(stroke-linejoin="round" stroke-linecap="round">{2}</svg>)",
                       -kSide / 2, kSide, m_Body);
}

// The shape is painted three times, each inside a shifted copy of itself; what the shifts leave are the crescents.
void Painter::PaintSolid(const Stroke& solid, std::span<const Stroke> marks)
{
    const float thickness = solid.outline.Thickness();
    Trace(solid.outline, Lerp(solid.color, kInk, kInkShare), kEdgeWidth.Of(thickness));

    BeginClip(solid.outline, {});
    if (thickness >= kThinnestShaded)
    {
        PaintTone(solid, marks, Shaded);
        // Shifting the clip toward the light leaves the shaded tone showing on the far side; the
        // later shift away from the light leaves the lit rim on the near side.
        BeginClip(solid.outline, kTowardLight * kShadowDepth.Of(thickness));
    }
    if (thickness >= kThinnestLit)
    {
        PaintTone(solid, marks, Lit);
        BeginClip(solid.outline, -kTowardLight * kRimDepth.Of(thickness));
    }
    PaintTone(solid, marks, [](Color color) { return color; });
    // Closes one group for each clip opened above, so the tests must match those: thickness 5
    // closes one, 10 two and 20 three.
    for (const float threshold : {0.f, kThinnestShaded, kThinnestLit})
        m_Body += thickness >= threshold ? "</g>" : "";
}

void Painter::PaintTone(const Stroke& solid, std::span<const Stroke> marks, Color (*tone)(Color))
{
    Fill(solid, Css(tone(solid.color).WithAlpha(solid.color.a)));
    for (const Stroke& mark : marks)
        Fill(mark, Css(tone(mark.color).WithAlpha(mark.color.a)));
}

void Painter::Fill(const Stroke& stroke, const std::string& paint)
{
    m_Body += fmt::format(R"(<path d="{}" fill="{}"/>)", stroke.outline.ToPathData(), paint);
}

void Painter::Trace(const Outline& outline, Color color, float width)
{
    m_Body += fmt::format(R"(<path d="{}" fill="none" stroke="{}" stroke-width="{:.1f}"/>)", outline.ToPathData(),
                          Css(color), width);
}

void Painter::BeginClip(const Outline& outline, Vec2 shift)
{
    // The group stays open, and the caller must close it. The svg delimiter is needed because the
    // text itself holds a bracket followed by a quote.
    m_Body += fmt::format(R"svg(<clipPath id="c{0}"><path d="{1}"/></clipPath><g clip-path="url(#c{0})">)svg",
                          m_NextId++, outline.Placed(Place(shift)).ToPathData());
}

std::string Painter::AddGradient(bool isRadial, Color from, Color to)
{
    m_Body += fmt::format(R"(<{0} id="g{1}" {2}><stop offset="{3}" stop-color="{4}"/>)"
                          R"(<stop offset="1" stop-color="{5}"/></{0}>)",
                          isRadial ? "radialGradient" : "linearGradient", m_NextId, isRadial ? "" : R"(x2="0" y2="1")",
                          isRadial ? 0.3 : 0, Css(from), Css(to));
    return fmt::format("url(#g{})", m_NextId++);
}

} // namespace foil
