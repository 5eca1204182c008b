/*
 * Splits a tagged string into plain text and a list of spans in one pass from left to right.
 * ParseMarkup copies characters and offers each bracketed piece to the Parser, which keeps the
 * current bold depth, sizes, colours and alpha. An accepted tag leaves no text but adds a span
 * with the state after it. SpanAt later searches those spans by byte.
 */
#include "engine/text/Markup.h"

#include <charconv>

namespace foil
{

namespace
{

constexpr float kLargestSize = 400;

class Parser
{
public:
    explicit Parser(float size) : m_Sizes{size}, m_Colors{std::nullopt} {}

    Markup::Span SpanFrom(int start) const
    {
        return {start, m_BoldDepth > 0, m_Sizes.back(), m_Colors.back(), m_Alpha};
    }

    // Whether it is a tag at all.
    bool Apply(std::string_view tag)
    {
        const size_t equals = tag.find('=');
        if (equals != tag.npos)
            return Open(tag.substr(0, equals), tag.substr(equals + 1));
        if (tag == "b")
            ++m_BoldDepth;
        else if (tag == "/b")
            m_BoldDepth = std::max(m_BoldDepth - 1, 0);
        else if (tag == "/size")
            Pop(m_Sizes);
        else if (tag == "/color")
        {
            Pop(m_Colors);
            m_Alpha = 1;
        }
        else
            return false;
        return true;
    }

private:
    template <class T>
    static void Pop(std::vector<T>& stack)
    {
        // The first entry is the base style and is never removed, so a closing tag too many has no
        // effect.
        if (stack.size() > 1)
            stack.pop_back();
    }

    bool Open(std::string_view name, std::string_view value)
    {
        if (name == "size")
            return OpenSize(value);
        if (name == "color" && ParseColor(value))
        {
            m_Colors.push_back(ParseColor(value));
            m_Alpha = 1;
            return true;
        }
        if (name != "alpha" || value.size() != 3)
            return false;
        // A value such as #80 is padded to #800000, and the red channel that comes out serves as
        // the alpha.
        const std::optional<Color> color = ParseColor(std::string(value) + "0000");
        m_Alpha = color ? color->r : m_Alpha;
        return color.has_value();
    }

    bool OpenSize(std::string_view value)
    {
        int number = 0;
        if (std::from_chars(value.data(), value.data() + value.size(), number).ec != std::errc())
            return false;
        // Percentages are of the base size, not of the enclosing tag: at size 20, 150% gives 30.
        const float unit = value.ends_with('%') ? m_Sizes.front() / 100 : 1;
        m_Sizes.push_back(Clamp(static_cast<float>(number) * unit, 1, kLargestSize));
        return true;
    }

    int m_BoldDepth = 0;
    std::vector<float> m_Sizes;
    std::vector<std::optional<Color>> m_Colors;
    float m_Alpha = 1;
};

} // namespace

const Markup::Span& Markup::SpanAt(int byte) const
{
    // Among spans with the same start the last one wins. The byte must not be negative, since the
    // first span starts at 0.
    return *std::prev(std::ranges::upper_bound(spans, byte, {}, &Span::start));
}

Markup ParseMarkup(std::string_view tagged, float size)
{
    Parser parser(size);
    Markup markup{.spans = {parser.SpanFrom(0)}};
    for (size_t at = 0; at < tagged.size(); ++at)
    {
        // An unknown tag gives up only its '<', so in <<b> the first bracket is text and the bold
        // tag still works.
        const size_t close = tagged[at] == '<' ? tagged.find('>', at) : tagged.npos;
        if (close != tagged.npos && parser.Apply(tagged.substr(at + 1, close - at - 1)))
        {
            markup.spans.push_back(parser.SpanFrom(Count(markup.text)));
            at = close;
        }
        else
            markup.text += tagged[at];
    }
    return markup;
}

} // namespace foil
