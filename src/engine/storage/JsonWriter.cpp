/*
 * Walks a StoredType alongside the memory that it describes and appends the JSON to a single
 * string. Write chooses the form by kind and calls itself for members, list elements and the
 * content of an optional. WriteGroup sets the brackets, commas and line breaks for objects and
 * arrays alike, so the layout is decided there and in BreakLine.
 */
#include "engine/storage/Json.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <cstring>

namespace foil
{

namespace
{

using Kind = StoredType::Kind;

class JsonWriter
{
public:
    explicit JsonWriter(Json::Layout layout) : m_IsPretty(layout == Json::Layout::Pretty)
    {
        m_Text.reserve(kWriteBufferSize);
    }

    std::string TakeText() { return TakeWritten(m_Text); }

    void Write(const StoredType& type, const void* value)
    {
        switch (type.kind)
        {
        case Kind::Bool:
            m_Text += *static_cast<const bool*>(value) ? "true" : "false";
            return;
        case Kind::Int:
        case Kind::Enum:
            return WriteInt(value);
        case Kind::Float:
            return WriteFloat(*static_cast<const float*>(value));
        case Kind::DateTime:
            return WriteText(static_cast<const DateTime*>(value)->ToText());
        case Kind::Text:
            return WriteText(*static_cast<const std::string*>(value));
        case Kind::Record:
            return WriteRecord(type, value);
        case Kind::List:
            return WriteList(type, value);
        case Kind::Optional:
            if (type.count(value) > 0)
                return Write(*type.element, type.at(value, 0));
            // An empty optional keeps its key, so that reading it back clears the member even
            // where the record's default is filled.
            m_Text += "null";
        }
    }

private:
    static constexpr size_t kIndent = 4;

    template <class Number>
    void WriteNumber(Number number)
    {
        char digits[32];
        // Without a precision, to_chars gives the shortest text that reads back to the same float.
        // The buffer has room to spare: an int takes 11 characters at most.
        m_Text.append(digits, std::to_chars(digits, std::end(digits), number).ptr - digits);
    }

    void WriteInt(const void* value)
    {
        int number = 0;
        // Copied because the memory may hold an enumeration, which must not be read through a
        // pointer to int.
        std::memcpy(&number, value, sizeof number);
        WriteNumber(number);
    }

    void WriteFloat(float number)
    {
        if (std::isnan(number))
            WriteText("NaN");
        else if (std::isinf(number))
            WriteText(number > 0 ? "Infinity" : "-Infinity");
        else if (number == 0 && std::signbit(number))
            m_Text += "-0.0"; // "-0" would read as a whole number, which has no sign
        else
            WriteNumber(number);
    }

    // Broken UTF-8 is replaced, since it would make the whole file unreadable.
    void WriteText(const std::string& text)
    {
        // dump adds the quotes and escapes; -1 keeps it on one line, and false leaves letters
        // beyond ASCII as they are.
        m_Text += nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    }

    void WriteRecord(const StoredType& type, const void* record)
    {
        WriteGroup('{', '}', type.members.size(), [&](size_t i) {
            const StoredType::Member& member = type.members[i];
            // Names are written unescaped, so a member's name must not contain a quote or a
            // backslash.
            m_Text.append(1, '"').append(member.name).append(m_IsPretty ? "\": " : "\":");
            Write(*member.type, member.In(record));
        });
    }

    void WriteList(const StoredType& type, const void* list)
    {
        WriteGroup('[', ']', type.count(list), [&](size_t i) { Write(*type.element, type.at(list, i)); });
    }

    template <class WriteEntry>
    void WriteGroup(char opening, char closing, size_t count, WriteEntry writeEntry)
    {
        m_Text += opening;
        ++m_Depth;
        for (size_t i = 0; i < count; ++i)
        {
            if (i > 0)
                m_Text += ',';
            BreakLine();
            writeEntry(i);
        }
        // Lowered before the last break, so that the closing bracket lines up with the line that
        // opened the group. Pretty [1, 2] puts each number on its own line, indented by four,
        // while an empty list stays "[]".
        --m_Depth;
        if (count > 0)
            BreakLine();
        m_Text += closing;
    }

    void BreakLine()
    {
        if (m_IsPretty)
            m_Text.append(1, '\n').append(m_Depth * kIndent, ' ');
    }

    bool m_IsPretty;
    size_t m_Depth = 0;
    std::string m_Text;
};

} // namespace

std::string Json::detail::Write(const StoredType& type, const void* record, Layout layout)
{
    JsonWriter writer(layout);
    writer.Write(type, record);
    return writer.TakeText();
}

} // namespace foil
