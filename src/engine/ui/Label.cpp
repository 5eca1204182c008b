/*
 * Shapes a text, finds the largest tried scale at which it fits its box, and paints it in layers.
 * What changes the shaping goes through Reshape, which drops the fit kept in m_Fitted; alignment,
 * colours and caret leave that fit alone. Measuring and painting both ask Fit, which works anew
 * only when the room differs or the fit was dropped. LineOrigin and PaintCaret read m_Fitted
 * directly, so they call TextRect first to bring it up to date.
 */
#include "engine/ui/Label.h"

#include "engine/text/Localization.h"
#include "engine/text/Markup.h"
#include "engine/ui/paint/Painter.h"

namespace foil::ui
{

namespace
{

constexpr float kShrinkStep = 0.93f;
constexpr float kSmallestScale = 0.4f;
constexpr float kSlightlySmaller = 0.8f;
constexpr float kBreakWordsBelow = 0.7f;
constexpr float kSlack = 0.5f; // rounding in a layout must not shrink a text
// Serves as the corner radius of the highlight too.
constexpr float kCaretWidth = 2;

} // namespace

Label::Label(float fontSize, Color color, Weight weight) : Graphic(color), m_Style{fontSize, weight} {}

void Label::SetText(std::string_view text)
{
    // Without this the next change of language would put the key's translation back over this
    // text.
    m_IsTranslated = false;
    Show(text, true);
}

void Label::SetPlainText(std::string_view text)
{
    m_IsTranslated = false;
    Show(text, false);
}

void Label::SetKey(std::string_view key)
{
    // After SetText the same key has to pass, since the text shown is no longer its translation.
    if (m_IsTranslated && key == m_Key)
        return;
    // Subscribes once, however many keys follow.
    if (!std::exchange(m_FollowsLanguage, true))
        Localization::Changed().Add(*this, &Label::FollowLanguage);
    // Key and flag must both be set before FollowLanguage, which reads them.
    m_Key = key;
    m_IsTranslated = true;
    FollowLanguage();
}

std::string Label::ShownText() const
{
    return m_Style.hasTags ? ParseMarkup(m_Text, m_Style.size).text : m_Text;
}

Label& Label::SetFontSize(float size)
{
    if (std::exchange(m_Style.size, size) != size)
        Reshape();
    return *this;
}

Label& Label::SetAlignment(Vec2 point)
{
    Change(m_Alignment, point);
    return *this;
}

Label& Label::SetWraps(bool wraps)
{
    if (std::exchange(m_Wraps, wraps) != wraps)
        Reshape();
    return *this;
}

Label& Label::SetOutline(Color color, float width)
{
    Change(m_OutlineColor, color);
    Change(m_OutlineWidth, width);
    return *this;
}

Label& Label::SetShadow(Color color, Vec2 offset)
{
    Change(m_ShadowColor, color);
    Change(m_ShadowOffset, offset);
    return *this;
}

bool Label::Overflows(const Rect& rect)
{
    return Fit(rect.Size()).overflows;
}

Rect Label::TextRect(const Rect& rect)
{
    const Fitted& fitted = Fit(rect.Size());
    // With a room of 100, a text of 60 and an alignment of 0.5, 20 is left on either side. A text
    // that overflows makes the spare room negative and sticks out by the same shares.
    const Vec2 size = fitted.text->size * fitted.scale;
    const Vec2 corner = rect.min + (rect.Size() - size) * m_Alignment;
    return {corner, corner + size};
}

void Label::Paint(Painter& painter, const Rect& rect)
{
    // An empty text still goes on when it has a caret, so that an empty field shows one.
    if (m_Text.empty() && !m_Caret)
        return;
    painter.RoundedRect(TextRect(rect), kCaretWidth, m_Highlight);
    // The shadow takes the outline's width, so it matches the outlined shape. Later layers cover
    // earlier ones: shadow, outline, then the glyphs in their own colours.
    if (m_ShadowColor.a > 0)
        PaintGlyphs(painter, rect, m_ShadowOffset, m_OutlineWidth, m_ShadowColor);
    if (m_OutlineWidth > 0)
        PaintGlyphs(painter, rect, {}, m_OutlineWidth, m_OutlineColor);
    PaintGlyphs(painter, rect, {}, 0, std::nullopt);
    if (m_Caret)
        PaintCaret(painter, rect);
}

float Label::PreferredWidth()
{
    return m_Text.empty() ? 0 : std::ceil(Shape(kInfinity)->size.x);
}

float Label::PreferredHeight(float width)
{
    // The slack is the same as in Fit, so a box of this width breaks its lines where they were
    // measured.
    return std::ceil(Shape(width + kSlack)->size.y);
}

void Label::Show(std::string_view text, bool hasTags)
{
    // The same characters must be shaped again when tags start or stop counting.
    if (text == m_Text && hasTags == m_Style.hasTags)
        return;
    m_Text = text;
    m_Style.hasTags = hasTags;
    Reshape();
}

void Label::Reshape()
{
    m_Fitted = {};
    GetBox().Invalidate();
}

void Label::FollowLanguage()
{
    if (m_IsTranslated)
        Show(Localization::Translate(m_Key), true);
}

// Most texts fit on their line, and then every width shares one shaping.
std::shared_ptr<const ShapedText> Label::Shape(float width, bool mayBreakWords) const
{
    auto unbroken = Shaper::Shape(m_Text, m_Style);
    return !m_Wraps || unbroken->size.x <= width ? unbroken : Shaper::Shape(m_Text, m_Style, width, mayBreakWords);
}

const Label::Fitted& Label::Fit(Vec2 room)
{
    if (m_Fitted.text && m_Fitted.room == room)
        return m_Fitted;
    // Once it has to shrink, a slightly smaller line reads better than two cramped ones.
    const bool fitsUnbroken = Shape(kInfinity)->size.x * kSlightlySmaller <= room.x;
    for (float scale = 1;; scale *= kShrinkStep)
    {
        // The room is scaled up instead of the text down, so the font size stays the same for
        // every try.
        const Vec2 limit = (room + kSlack) / scale;
        const bool keepsLines = scale < 1 && fitsUnbroken;
        const auto text = Shape(keepsLines ? kInfinity : limit.x, scale < kBreakWordsBelow);
        m_Fitted = {text, scale, room, text->size.x > limit.x || text->size.y > limit.y};
        // The scales run 1, 0.93, 0.865 and so on down to about 0.419. The next, 0.389, would be
        // below the smallest, so that last try is kept even if it overflows.
        if (!m_Fitted.overflows || scale * kShrinkStep < kSmallestScale)
            return m_Fitted;
    }
}

Vec2 Label::LineOrigin(const Rect& rect, int index)
{
    const Rect block = TextRect(rect);
    const ShapedLine& line = m_Fitted.text->lines[index];
    // With alignment at the left, right-to-left lines end at the right edge of the text block,
    // which need not be the box's.
    const float side = line.isRightToLeft && m_Alignment.x == 0 ? 1 : m_Alignment.x;
    return {block.min.x + (block.Size().x - line.width * m_Fitted.scale) * side,
            block.max.y - line.baseline * m_Fitted.scale};
}

void Label::PaintGlyphs(Painter& painter, const Rect& rect, Vec2 offset, float outline, std::optional<Color> color)
{
    const Fitted& fitted = Fit(rect.Size());
    for (int i = 0; i < Count(fitted.text->lines); ++i)
    {
        const Vec2 origin = LineOrigin(rect, i) + offset;
        for (const ShapedGlyph& glyph : fitted.text->lines[i].glyphs)
        {
            // A given colour wins over a tag's, and a tag's over the label's own. The own colour
            // enters with alpha 1 because the next line multiplies the label's alpha in; otherwise
            // 0.5 would count twice and give 0.25.
            Color ink = color.value_or(glyph.color.value_or(GetColor().WithAlpha(1)));
            ink.a *= glyph.alpha * GetColor().a;
            painter.Glyph(glyph.id, origin + glyph.position * fitted.scale, fitted.scale, ink, outline * fitted.scale);
        }
    }
}

// The caret stands at the trailing edge of the last character before it.
void Label::PaintCaret(Painter& painter, const Rect& rect)
{
    const Rect block = TextRect(rect);
    const ShapedLine& line = m_Fitted.text->lines.front();
    // With no character before the caret it stands where the line starts: at the right for a
    // right-to-left line.
    float x = line.isRightToLeft ? line.width : 0;
    int nearest = -1;
    // Glyphs may lie in another order than their bytes, so all are searched for the highest byte
    // before the caret. Of several glyphs with the same byte the last wins, and those without an
    // advance are passed over.
    for (const ShapedGlyph& glyph : line.glyphs)
        if (glyph.byte < *m_Caret && glyph.byte >= nearest && glyph.advance > 0)
        {
            nearest = glyph.byte;
            x = glyph.position.x + (glyph.isRightToLeft ? 0 : glyph.advance);
        }
    x = LineOrigin(rect, 0).x + x * m_Fitted.scale;
    painter.RoundedRect({{x, block.min.y}, {x + kCaretWidth, block.max.y}}, 0, GetColor());
}

} // namespace foil::ui
