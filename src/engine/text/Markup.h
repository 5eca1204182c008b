#pragma once

#include "engine/core/Color.h"

#include <vector>

namespace foil
{

// A text with its tags taken out, and what they said about each stretch of it.
struct Markup
{
    struct Span
    {
        int start = 0; // in bytes; it lasts until the next span
        bool isBold = false;
        float size = 0;
        std::optional<Color> color;
        float alpha = 1;
    };

    std::string text;
    std::vector<Span> spans; // at least one

    const Span& SpanAt(int byte) const;
};

// Anything in angle brackets that is not a known tag stays in the text.
Markup ParseMarkup(std::string_view tagged, float size);

} // namespace foil
