/*
 * Lays out text with Pango and copies the result into plain lines and glyphs, which can be drawn
 * later one at a time through cairo. Shape repairs the text, takes out its tags and passes it to
 * LayOut, which builds a temporary Pango layout that ReadLines and ReadRun copy from. The shared
 * Fonts object holds the Pango context, the finished texts, the icons found and the fonts
 * themselves. A glyph names its font by an id from that object, so Rasterize needs glyphs that
 * came from Shape or FindIcon.
 */
#include "engine/text/Shaper.h"

#include "engine/core/PerRun.h"
#include "engine/text/Localization.h"
#include "engine/text/Markup.h"

#include <fmt/format.h>
#include <pango/pangocairo.h>

#include <unordered_map>

namespace foil
{

namespace
{

constexpr const char* kIconFamily = "Material Design Icons";
constexpr float kLineHeight = 1.3f;
constexpr float kBaseline = 1.01f; // centres the capitals in their line
// From this width on, a text is laid out without wrapping; infinity could not be converted to
// Pango's integer units.
constexpr float kWidestText = 100000;
constexpr size_t kMostKeptTexts = 4096;

// Chinese characters are written differently in each of these.
std::string TextFamilies(std::string_view language)
{
    const char* region = language == "ja" ? "JP" : language == "ko" ? "KR" : language == "zh-TW" ? "TC" : "SC";
    return fmt::format("Inter,Noto Sans Thai,Noto Sans Devanagari,Noto Sans Arabic,Noto Sans CJK {},Noto Sans", region);
}

// Frees the pointer with the given C function when the scope ends, on early returns too.
template <auto Free, class T>
auto Own(T* pointer)
{
    return std::unique_ptr<T, decltype([](T* owned) { Free(owned); })>(pointer);
}

float FromPango(int units)
{
    return static_cast<float>(units) / PANGO_SCALE;
}

int ToPango(float units)
{
    // Rounding up keeps a width measured from a text from coming out slightly too narrow when the
    // same text is wrapped to it.
    return CeilToInt(units * PANGO_SCALE);
}

// Ids are positions in m_Fonts, and nothing is taken out before the destructor, so the ids in kept
// texts and icons stay valid.
class Fonts
{
public:
    Fonts() : m_Context(pango_font_map_create_context(pango_cairo_font_map_get_default()))
    {
        // Without hinting, one shaping serves every scale.
        const auto options = Own<cairo_font_options_destroy>(cairo_font_options_create());
        cairo_font_options_set_hint_style(options.get(), CAIRO_HINT_STYLE_NONE);
        cairo_font_options_set_hint_metrics(options.get(), CAIRO_HINT_METRICS_OFF);
        pango_cairo_context_set_font_options(m_Context, options.get());
        pango_context_set_round_glyph_positions(m_Context, false);
    }

    ~Fonts()
    {
        for (PangoFont* font : m_Fonts)
            g_object_unref(font);
        g_object_unref(m_Context);
    }

    PangoContext* Context() const { return m_Context; }
    cairo_scaled_font_t* Get(int id) const { return pango_cairo_font_get_scaled_font(PANGO_CAIRO_FONT(m_Fonts[id])); }

    int IdOf(PangoFont* font)
    {
        const auto found = std::ranges::find(m_Fonts, font);
        if (found != m_Fonts.end())
            return static_cast<int>(found - m_Fonts.begin());
        // The layout that owns the run is freed soon after, so the font needs a reference of its
        // own.
        m_Fonts.push_back(g_object_ref(font));
        return Count(m_Fonts) - 1;
    }

    std::unordered_map<std::string, std::shared_ptr<const ShapedText>> m_Texts;
    std::unordered_map<Icon, std::optional<GlyphId>> m_Icons;

private:
    PangoContext* m_Context;
    std::vector<PangoFont*> m_Fonts;
};

void SetAttributes(PangoLayout* layout, const Markup& markup, Weight weight)
{
    const auto list = Own<pango_attr_list_unref>(pango_attr_list_new());
    for (const Markup::Span& span : markup.spans)
    {
        const Weight spanWeight = span.isBold ? Weight::Heavy : weight;
        for (PangoAttribute* attribute : {pango_attr_size_new_absolute(ToPango(span.size)),
                                          pango_attr_weight_new(static_cast<PangoWeight>(spanWeight))})
        {
            // Each attribute reaches to the end of the text, and a later one of the same kind
            // replaces it from its own start: with size 20 at byte 0 and 30 at byte 5, the first
            // ends at 5. The list takes over the attribute.
            attribute->start_index = span.start;
            pango_attr_list_change(list.get(), attribute);
        }
    }
    pango_layout_set_attributes(layout, list.get());
}

void ReadRun(const PangoGlyphItem& run, const Markup& markup, ShapedLine& line)
{
    if (!run.item->analysis.font)
        return;
    const int font = PerRun<Fonts>().IdOf(run.item->analysis.font);
    for (int i = 0; i < run.glyphs->num_glyphs; ++i)
    {
        const PangoGlyphInfo& info = run.glyphs->glyphs[i];
        // Cluster positions count from the start of the run's item, so its offset is added to get
        // a byte of the whole text.
        const int byte = run.item->offset + run.glyphs->log_clusters[i];
        const Markup::Span& span = markup.SpanAt(byte);
        const Vec2 position(line.width + FromPango(info.geometry.x_offset), -FromPango(info.geometry.y_offset));
        const float advance = FromPango(info.geometry.width);
        // A character that no font has is drawn as glyph 0, by convention the font's missing-glyph
        // shape.
        const std::uint32_t index = info.glyph & PANGO_GLYPH_UNKNOWN_FLAG ? 0 : info.glyph;
        // Empty glyphs are not kept, but their advance still counts.
        if (info.glyph != PANGO_GLYPH_EMPTY)
            line.glyphs.push_back(
                {{font, index}, position, advance, byte, run.item->analysis.level % 2 == 1, span.color, span.alpha});
        line.width += advance;
    }
}

ShapedText ReadLines(PangoLayout* layout, const Markup& markup)
{
    ShapedText shaped;
    for (const GSList* lines = pango_layout_get_lines_readonly(layout); lines; lines = lines->next)
    {
        const auto& source = *static_cast<const PangoLayoutLine*>(lines->data);
        ShapedLine& line = shaped.lines.emplace_back();
        line.isRightToLeft = source.resolved_dir == PANGO_DIRECTION_RTL;
        // Starting with the size at the line's first byte gives an empty line its height too.
        float size = markup.SpanAt(source.start_index).size;
        for (const GSList* runs = source.runs; runs; runs = runs->next)
        {
            const auto& run = *static_cast<const PangoGlyphItem*>(runs->data);
            ReadRun(run, markup, line);
            size = std::max(size, markup.SpanAt(run.item->offset).size);
        }
        // Heights come from the largest size and not from the fonts: two lines at size 20 have
        // baselines at 20.2 and 46.2, and the text is 52 tall.
        line.baseline = shaped.size.y + size * kBaseline;
        shaped.size = {std::max(shaped.size.x, line.width), shaped.size.y + size * kLineHeight};
    }
    return shaped;
}

ShapedText LayOut(const Markup& markup, const char* families, Weight weight, float width, bool mayBreakWords)
{
    const auto layout = Own<g_object_unref>(pango_layout_new(PerRun<Fonts>().Context()));
    const auto description = Own<pango_font_description_free>(pango_font_description_new());
    pango_font_description_set_family(description.get(), families);
    pango_layout_set_font_description(layout.get(), description.get());
    pango_layout_set_text(layout.get(), markup.text.data(), Count(markup.text));
    SetAttributes(layout.get(), markup, weight);
    // Pango takes -1 as no limit, so a width of zero or less is raised to 1 to keep on wrapping.
    pango_layout_set_width(layout.get(), width < kWidestText ? ToPango(std::max(width, 1.0f)) : -1);
    pango_layout_set_wrap(layout.get(), mayBreakWords ? PANGO_WRAP_WORD_CHAR : PANGO_WRAP_WORD);
    return ReadLines(layout.get(), markup);
}

Markup Untagged(std::string text, float size)
{
    return {std::move(text), {{.size = size}}};
}

} // namespace

std::shared_ptr<const ShapedText> Shaper::Shape(std::string_view text, const TextStyle& style, float width,
                                                bool mayBreakWords)
{
    Fonts& fonts = PerRun<Fonts>();
    const std::string language(Localization::Language());
    // Whatever affects the layout must be in the key, or a text kept for other settings would be
    // returned. The text comes last since it may hold spaces itself.
    std::string key = fmt::format("{} {} {} {:d}{:d} {} {}", language, style.size, static_cast<int>(style.weight),
                                  style.hasTags, mayBreakWords, width, text);
    if (const auto found = fonts.m_Texts.find(key); found != fonts.m_Texts.end())
        return found->second;
    // Callers that still hold a result share its ownership, so clearing leaves it alive.
    if (fonts.m_Texts.size() >= kMostKeptTexts)
        fonts.m_Texts.clear();

    // Names come from save files, which may hold anything.
    const auto valid = Own<g_free>(g_utf8_make_valid(std::string(text).c_str(), -1));
    const Markup markup = style.hasTags ? ParseMarkup(valid.get(), style.size) : Untagged(valid.get(), style.size);
    pango_context_set_language(fonts.Context(), pango_language_from_string(language.c_str()));
    return fonts.m_Texts[std::move(key)] = std::make_shared<ShapedText>(
               LayOut(markup, TextFamilies(language).c_str(), style.weight, width, mayBreakWords));
}

std::optional<GlyphId> Shaper::FindIcon(Icon icon)
{
    // The empty entry goes in first, so an icon that is not found is looked up only once.
    const auto [entry, isNew] = PerRun<Fonts>().m_Icons.try_emplace(icon);
    if (!isNew || icon == Icon::None)
        return entry->second;

    // Six bytes is the most that g_unichar_to_utf8 writes; the string is then cut to the real
    // length.
    std::string character(6, '\0');
    character.resize(g_unichar_to_utf8(static_cast<gunichar>(icon), character.data()));
    const ShapedText shaped = LayOut(Untagged(character, kIconEm), kIconFamily, Weight::Regular, kInfinity, false);
    if (!shaped.lines.front().glyphs.empty())
        entry->second = shaped.lines.front().glyphs.front().id;
    return entry->second;
}

GlyphPicture Shaper::Rasterize(GlyphId glyph, float pixelsPerUnit, float shift, float outline)
{
    cairo_scaled_font_t* font = PerRun<Fonts>().Get(glyph.font);
    const cairo_glyph_t shape{glyph.index, 0, 0};
    cairo_text_extents_t ink;
    cairo_scaled_font_glyph_extents(font, &shape, 1, &ink);
    if (ink.width <= 0 || ink.height <= 0)
        return {};

    // The extra pixel leaves room for soft edges. With ink from (1, -10), 8 by 10 in size, 2
    // pixels per unit, a shift of 0.5 and no outline, the corner is (1, -21) and the size 19 by
    // 22.
    const float margin = outline + 1;
    const Vec2 low = Vec2(ink.x_bearing, ink.y_bearing) * pixelsPerUnit + Vec2(shift, 0);
    const Int2 corner = glm::floor(low - margin);
    const Int2 size = Int2(glm::ceil(low + Vec2(ink.width, ink.height) * pixelsPerUnit + margin)) - corner;

    const auto surface = Own<cairo_surface_destroy>(cairo_image_surface_create(CAIRO_FORMAT_A8, size.x, size.y));
    const auto pen = Own<cairo_destroy>(cairo_create(surface.get()));
    // Translating before scaling keeps the move in pixels and puts the corner at the image's first
    // pixel.
    cairo_translate(pen.get(), shift - static_cast<float>(corner.x), -corner.y);
    cairo_scale(pen.get(), pixelsPerUnit, pixelsPerUnit);
    cairo_set_scaled_font(pen.get(), font);
    cairo_glyph_path(pen.get(), &shape, 1);
    cairo_fill_preserve(pen.get());
    // Half of a stroke falls inside the shape, hence the doubling, and the division undoes the
    // pen's scale.
    cairo_set_line_width(pen.get(), 2 * outline / pixelsPerUnit);
    cairo_set_line_join(pen.get(), CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(pen.get());
    cairo_surface_flush(surface.get());

    const unsigned char* coverage = cairo_image_surface_get_data(surface.get());
    if (!coverage)
        return {};
    const int stride = cairo_image_surface_get_stride(surface.get());
    GlyphPicture picture{Bitmap(size.x, size.y), corner};
    for (int y = 0; y < size.y; ++y)
        for (int x = 0; x < size.x; ++x)
            picture.bitmap.At(x, y) = {255, 255, 255, coverage[y * stride + x]};
    return picture;
}

} // namespace foil
