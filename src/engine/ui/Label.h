#pragma once

#include "engine/text/TextStyle.h"
#include "engine/ui/Graphic.h"

namespace foil
{
struct ShapedText;
}

namespace foil::ui
{

// Text in any of the game's languages. It wraps, then shrinks, to stay inside its box. Nothing is shaped until it is
// needed, and setting the same text again is free.
//
// Tags: <b>, <color=#RRGGBB>, <size=24>, <size=80%>, each with its closing tag, and <alpha=#80>, which </color> ends.
class Label final : public Graphic
{
public:
    explicit Label(float fontSize = 20, Color color = kWhite, Weight weight = Weight::Regular);

    void SetText(std::string_view text);      // as it is, with tags
    void SetPlainText(std::string_view text); // without tags: for whatever a player has typed
    void SetKey(std::string_view key);        // translated, now and whenever the language changes
    const std::string& Text() const { return m_Text; }
    // The last key, untranslated. It outlasts SetText, so that a rule can fill in an authored pattern again and again.
    const std::string& Key() const { return m_Key; }
    bool ShowsKey() const { return m_IsTranslated; } // the text is the key's translation
    // What a player reads: the text without its tags.
    std::string ShownText() const;

    float FontSize() const { return m_Style.size; }
    Label& SetFontSize(float size);
    Label& SetAlignment(Vec2 point); // such as kCenter; kMiddleLeft by default
    Label& SetWraps(bool wraps);     // off: it only shrinks
    Label& SetOutline(Color color, float width);
    Label& SetShadow(Color color, Vec2 offset);

    // For text fields: a caret before this byte, and a tint behind the whole text.
    void SetCaret(std::optional<int> byte) { Change(m_Caret, byte); }
    void SetHighlight(Color color) { Change(m_Highlight, color); }

    // Whether it overflows even at its smallest, and where it lies, in a box of this rectangle.
    bool Overflows(const Rect& rect);
    Rect TextRect(const Rect& rect);

    void Paint(Painter& painter, const Rect& rect) override;
    float PreferredWidth() override;
    float PreferredHeight(float width) override;

private:
    struct Fitted
    {
        std::shared_ptr<const ShapedText> text;
        float scale = 1;
        Vec2 room;
        bool overflows = false;
    };

    void Show(std::string_view text, bool hasTags);
    void Reshape();
    void FollowLanguage();
    std::shared_ptr<const ShapedText> Shape(float width, bool mayBreakWords = false) const;
    const Fitted& Fit(Vec2 room);
    Vec2 LineOrigin(const Rect& rect, int line);
    void PaintGlyphs(Painter& painter, const Rect& rect, Vec2 offset, float outline, std::optional<Color> color);
    void PaintCaret(Painter& painter, const Rect& rect);

    std::string m_Text;
    std::string m_Key;
    bool m_IsTranslated = false;
    bool m_FollowsLanguage = false;
    TextStyle m_Style;
    Vec2 m_Alignment = kMiddleLeft;
    bool m_Wraps = true;
    Color m_OutlineColor = kClear;
    float m_OutlineWidth = 0;
    Color m_ShadowColor = kClear;
    Vec2 m_ShadowOffset;
    std::optional<int> m_Caret;
    Color m_Highlight = kClear;
    Fitted m_Fitted;
};

} // namespace foil::ui
