#pragma once

#include "bake/creatures/Figure.h"

#include <span>

namespace foil
{

// Writes figures into one square SVG document in the house style: inked edges, a shadow side and a rim of light.
class Painter
{
public:
    static constexpr float kSide = 400; // the origin is the middle

    void PaintSky(Color top, Color bottom);
    // The border of a sticker: everything solid in the figure, grown by `reach`.
    void PaintSilhouette(const Figure& figure, Color color, float reach);
    void Paint(const Figure& figure);

    std::string ToSvg() const;

private:
    void PaintSolid(const Stroke& solid, std::span<const Stroke> marks);
    void PaintTone(const Stroke& solid, std::span<const Stroke> marks, Color (*tone)(Color));
    void Fill(const Stroke& stroke, const std::string& paint);
    void Trace(const Outline& outline, Color color, float width);
    void BeginClip(const Outline& outline, Vec2 shift);
    std::string AddGradient(bool isRadial, Color from, Color to);

    std::string m_Body;
    int m_NextId = 0;
};

} // namespace foil
