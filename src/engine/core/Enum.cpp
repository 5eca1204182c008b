/*
 * Splits the text of an enumerator list into names and numbers once, in the constructor, and
 * answers look-ups either way by walking that list. The names are views into the text passed in,
 * so it must outlive the table; FOIL_ENUM passes a string literal, which does.
 */
#include "engine/core/Enum.h"

#include <algorithm>
#include <charconv>
#include <stdexcept>

namespace foil
{

namespace
{

// Cuts the text up to the next separator off `rest`, and gives it without the spaces round it.
std::string_view TakeUntil(std::string_view& rest, char separator)
{
    std::string_view piece = rest.substr(0, rest.find(separator));
    // The separator goes too, but the last piece has none after it, hence the min.
    rest.remove_prefix(std::min(piece.size() + 1, rest.size()));
    piece.remove_prefix(std::min(piece.find_first_not_of(' '), piece.size()));
    return piece.substr(0, piece.find_last_not_of(' ') + 1);
}

} // namespace

EnumNames::EnumNames(std::string_view declaration)
{
    for (int value = 0; !declaration.empty(); ++value)
    {
        std::string_view entry = TakeUntil(declaration, ',');
        const std::string_view name = TakeUntil(entry, '=');
        const std::string_view number = TakeUntil(entry, '=');
        // The number is read into the loop's own counter, so counting goes on from it: "None = -1,
        // Spring" gives -1, then 0.
        if (!number.empty() && std::from_chars(number.begin(), number.end(), value).ptr != number.end())
            throw std::logic_error(fmt::format("the value of {} is not a plain number", name));
        m_Entries.push_back({name, value});
    }
}

std::string_view EnumNames::NameOf(int value) const
{
    const auto found = std::ranges::find(m_Entries, value, &Entry::value);
    return found == m_Entries.end() ? std::string_view() : found->name;
}

std::optional<int> EnumNames::ValueOf(std::string_view name) const
{
    const auto found = std::ranges::find(m_Entries, name, &Entry::name);
    return found == m_Entries.end() ? std::nullopt : std::optional(found->value);
}

} // namespace foil
