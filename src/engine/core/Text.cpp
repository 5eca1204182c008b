/*
 * Works on UTF-8 text as plain bytes, telling characters apart by their first bytes.
 */
#include "engine/core/Text.h"

#include <algorithm>

namespace foil
{

std::string Replace(std::string text, std::string_view placeholder, std::string_view replacement)
{
    // An empty placeholder is found at every position, so the loop below would never end.
    if (placeholder.empty())
        return text;
    for (size_t at = text.find(placeholder); at != text.npos; at = text.find(placeholder, at + replacement.size()))
        text.replace(at, placeholder.size(), replacement);
    return text;
}

int CountCharacters(std::string_view text)
{
    // Bytes of the form 10xxxxxx continue a character, so a three-byte character counts once.
    const auto beginsCharacter = [](char byte) { return (byte & 0xC0) != 0x80; };
    return static_cast<int>(std::ranges::count_if(text, beginsCharacter));
}

void PopCharacter(std::string& text)
{
    while (!text.empty())
    {
        const auto byte = static_cast<unsigned char>(text.back());
        text.pop_back();
        if ((byte & 0xC0) != 0x80)
            return;
    }
}

} // namespace foil
