#pragma once

#include <fmt/format.h>

#include <optional>
#include <string_view>
#include <vector>

// Declares an enum class whose values know their names:
//
//     FOIL_ENUM(ESeason, None = -1, Spring, Summer);
//
// A value that is spelt out must be a plain decimal number.
#define FOIL_ENUM(Name, ...)                                                                                           \
    enum class Name;                                                                                                   \
    inline const ::foil::EnumNames& NamesOf(Name)                                                                      \
    {                                                                                                                  \
        static const ::foil::EnumNames names(#__VA_ARGS__);                                                            \
        return names;                                                                                                  \
    }                                                                                                                  \
    enum class Name                                                                                                    \
    {                                                                                                                  \
        __VA_ARGS__                                                                                                    \
    }

namespace foil
{

// The names of one enumeration, in the order declared.
class EnumNames
{
public:
    explicit EnumNames(std::string_view declaration);

    std::string_view NameOf(int value) const;
    std::optional<int> ValueOf(std::string_view name) const;

private:
    struct Entry
    {
        std::string_view name;
        int value;
    };

    std::vector<Entry> m_Entries;
};

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E value)
{
    NamesOf(value);
};

// The number of a value, which is also its place in a list kept by that enumeration.
template <class E>
requires std::is_enum_v<E>
constexpr int ToInt(E value)
{
    return static_cast<int>(value);
}

// Empty for a number that is none of the declared values. fmt writes a value by this name too.
template <NamedEnum E>
std::string_view EnumName(E value)
{
    return NamesOf(value).NameOf(ToInt(value));
}

// A number read from a file may be none of the declared values.
template <NamedEnum E>
bool IsDeclared(E value)
{
    return !EnumName(value).empty();
}

template <NamedEnum E>
std::optional<E> ParseEnum(std::string_view name)
{
    const std::optional<int> value = NamesOf(E{}).ValueOf(name);
    return value ? std::optional(static_cast<E>(*value)) : std::nullopt;
}

} // namespace foil

template <foil::NamedEnum E>
struct fmt::formatter<E> : fmt::formatter<std::string_view>
{
    auto format(E value, fmt::format_context& context) const
    {
        const std::string_view name = foil::EnumName(value);
        if (name.empty())
            return fmt::format_to(context.out(), "{}", foil::ToInt(value));
        return fmt::formatter<std::string_view>::format(name, context);
    }
};
