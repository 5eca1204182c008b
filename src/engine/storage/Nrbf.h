#pragma once

#include "engine/storage/StoredType.h"

// Records (see Record.h) in the binary format published as MS-NRBF. A record is a class of its own name, a list is a
// list object round an array, and an enumeration is a class whose one member is its number.
namespace foil::Nrbf
{

namespace detail
{
std::string Write(const StoredType& type, const void* record);
void Read(const StoredType& type, void* record, std::string_view bytes);
} // namespace detail

template <class Record>
std::string Write(const Record& record)
{
    return detail::Write(StoredTypeOf<Record>(), &record);
}

// Reads a file, which may be damaged or hostile, over `record`. Members go by name: one that is missing keeps its
// value, and so does one that is null unless it is optional; unknown ones are skipped. Throws FormatError.
template <class Record>
Record Read(std::string_view bytes, Record record = {})
{
    detail::Read(StoredTypeOf<Record>(), &record, bytes);
    return record;
}

} // namespace foil::Nrbf
