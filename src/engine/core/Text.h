#pragma once

#include <string>
#include <string_view>

namespace foil
{

// The text with every `placeholder` in it replaced. What is put in is not searched again.
std::string Replace(std::string text, std::string_view placeholder, std::string_view replacement);

// The length of UTF-8 text in characters rather than bytes.
int CountCharacters(std::string_view text);

// Removes the last character of UTF-8 text, however many bytes it takes. Empty text stays empty.
void PopCharacter(std::string& text);

} // namespace foil
