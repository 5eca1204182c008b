/*
 * Paints an icon's glyph centred in its box, scaled to the shorter side.
 */
#include "engine/ui/Symbol.h"

#include "engine/ui/paint/Painter.h"

namespace foil::ui
{

void Symbol::Paint(Painter& painter, const Rect& rect)
{
    const std::optional<GlyphId> glyph = Shaper::FindIcon(m_Icon);
    // The side is rounded to whole units, so one of 0.4 gives 0 and paints nothing.
    const float scale = Round(std::min(rect.Size().x, rect.Size().y)) / Shaper::kIconEm;
    if (glyph && scale > 0)
        painter.Glyph(*glyph, rect.Center() - Vec2(Shaper::kIconEm / 2, Shaper::kIconRise) * scale, scale, GetColor());
}

} // namespace foil::ui
