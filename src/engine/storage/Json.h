#pragma once

#include "engine/storage/StoredType.h"

// Records (see Record.h) as JSON: keys in member order, enumerations as numbers, floats as the shortest text that reads
// back the same, and "NaN", "Infinity" and "-Infinity" as those texts.
namespace foil::Json
{

enum class Layout
{
    Compact,
    Pretty,
};

namespace detail
{
std::string Write(const StoredType& type, const void* record, Layout layout);
void Read(const StoredType& type, void* record, std::string_view text);
void ReadTable(const StoredType& type, void* record, std::string_view text, std::string_view fileName);
} // namespace detail

template <class Record>
std::string Write(const Record& record, Layout layout = Layout::Compact)
{
    return detail::Write(StoredTypeOf<Record>(), &record, layout);
}

// Reads a player's file, which may be damaged or hostile, over `record`. A member that is missing keeps its value, and
// so does one that is null unless it is optional. Unknown keys are skipped, an enumeration may be any number or one of
// its names, and a number is accepted as text. Throws FormatError.
template <class Record>
Record Read(std::string_view text, Record record = {})
{
    detail::Read(StoredTypeOf<Record>(), &record, text);
    return record;
}

// Reads a table that we wrote by hand, where anything odd is a slip: unknown or repeated keys are errors, and
// enumerations go by name. Members may be left out, a vector may be [x, y, z] and a colour "#RRGGBB". Throws an
// AssetError that names file, row and field.
template <class Record>
Record ReadTable(std::string_view text, std::string_view fileName)
{
    Record record{};
    detail::ReadTable(StoredTypeOf<Record>(), &record, text, fileName);
    return record;
}

} // namespace foil::Json
