/*
 * Draws a thumb whose length is the share of the content that its parent shows, and whose place
 * follows the content's scrolling.
 */
#include "engine/ui/ScrollBar.h"

#include "engine/ui/Panel.h"
#include "engine/ui/paint/Painter.h"

namespace foil::ui
{

void ScrollBar::Paint(Painter& painter, const Rect& rect)
{
    constexpr float kShortestThumb = 32;
    const Object& content = m_Content->GetObject();
    const float whole = m_Content->Size().y;
    const float shown = Box::Of(*content.Parent()).Size().y;
    // Past this test whole - shown is above 1, so the division below is sound.
    if (whole <= shown + 1)
        return;
    const float length = std::max(rect.Size().y * shown / whole, kShortestThumb);
    // With 400 of 1000 shown on a bar 200 high, the thumb is 80 long; scrolled 300 of 600, its top
    // lies 60 down.
    const float top = rect.max.y - (rect.Size().y - length) * Clamp01(content.LocalPosition().y / (whole - shown));
    painter.RoundedRect({{rect.min.x, top - length}, {rect.max.x, top}}, kRound, GetColor());
}

} // namespace foil::ui
