/*
 * Expands a compact list of key names into one table, built on first use and then shared by
 * AllKeys and KeyName. Each row gives a first key and the names that follow it, so names must
 * stand in the enum's order without gaps, and the rows in ascending order for AllKeys to be
 * sorted.
 */
#include "engine/input/Key.h"

#include <array>
#include <vector>

namespace foil
{

namespace
{

// Each row names the keys that are numbered on from its first.
constexpr std::pair<Key, std::string_view> kRuns[] = {
    {Key::Backspace, "Backspace"},
    {Key::Tab, "Tab"},
    {Key::Return, "Return"},
    {Key::Escape, "Escape"},
    {Key::Space, "Space"},
    {Key::Quote, "Quote"},
    {Key::Comma, "Comma Minus Period Slash"},
    {Key::Digit0, "Digit0 Digit1 Digit2 Digit3 Digit4 Digit5 Digit6 Digit7 Digit8 Digit9"},
    {Key::Semicolon, "Semicolon"},
    {Key::Equals, "Equals"},
    {Key::LeftBracket, "LeftBracket Backslash RightBracket"},
    {Key::BackQuote, "BackQuote"},
    {Key::A, "A B C D E F G H I J K L M N O P Q R S T U V W X Y Z"},
    {Key::Delete, "Delete"},
    {Key::Keypad0, "Keypad0 Keypad1 Keypad2 Keypad3 Keypad4 Keypad5 Keypad6 Keypad7 Keypad8 Keypad9 KeypadPeriod "
                   "KeypadDivide KeypadMultiply KeypadMinus KeypadPlus KeypadEnter"},
    {Key::UpArrow, "UpArrow DownArrow RightArrow LeftArrow Insert Home End PageUp PageDown"},
    {Key::F1, "F1 F2 F3 F4 F5 F6 F7 F8 F9 F10 F11 F12"},
    {Key::CapsLock, "CapsLock"},
    {Key::RightShift, "RightShift LeftShift RightControl LeftControl RightAlt LeftAlt"},
    {Key::Mouse0, "Mouse0 Mouse1 Mouse2 Mouse3 Mouse4"},
};

struct KeyTable
{
    std::vector<Key> keys;
    // Indexed by key number. An empty name marks a number that is no key. The views point into
    // string literals, so they stay valid.
    std::array<std::string_view, kKeyLimit> names;

    KeyTable()
    {
        for (auto [first, run] : kRuns)
        {
            // The row from Comma, 44, makes Minus 45, Period 46 and Slash 47.
            for (int number = static_cast<int>(first); !run.empty(); ++number)
            {
                names[number] = run.substr(0, run.find(' '));
                keys.push_back(static_cast<Key>(number));
                // Drops the name and the space after it. The last name has no space, so the
                // minimum keeps the cut within the text.
                run.remove_prefix(std::min(run.size(), names[number].size() + 1));
            }
        }
    }
};

const KeyTable& Table()
{
    static const KeyTable table;
    return table;
}

} // namespace

std::span<const Key> AllKeys()
{
    return Table().keys;
}

std::string_view KeyName(Key key)
{
    const int number = static_cast<int>(key);
    // The range is checked before the lookup, as the number may come from a file. A gap such as 10
    // is in range but has no name.
    return number > 0 && number < kKeyLimit && !Table().names[number].empty() ? Table().names[number] : "None";
}

} // namespace foil
