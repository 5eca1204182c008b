/*
 * Gives the record tags and type codes their values as single bytes, so that they can be copied
 * between file and enumeration unchanged, and maps the kinds of StoredType to the format's
 * primitives.
 */
#pragma once

#include "engine/storage/StoredType.h"

#include <bit>
#include <cstdint>

// The numbers and names that the binary format's writer and reader share.
namespace foil::Nrbf
{

static_assert(std::endian::native == std::endian::little, "numbers are copied as they lie in memory");

enum class RecordTag : std::uint8_t
{
    SerializedStreamHeader = 0,
    ClassWithId = 1,
    SystemClassWithMembersAndTypes = 4,
    ClassWithMembersAndTypes = 5,
    BinaryObjectString = 6,
    BinaryArray = 7,
    MemberPrimitiveTyped = 8,
    MemberReference = 9,
    ObjectNull = 10,
    MessageEnd = 11,
    BinaryLibrary = 12,
    ObjectNullMultiple256 = 13,
    ObjectNullMultiple = 14,
    ArraySinglePrimitive = 15,
    ArraySingleObject = 16,
    ArraySingleString = 17,
};

// Numbered by position from 0 to 7, so the order is part of the format. PrimitiveArray must stay
// last, because the reader refuses anything above it.
enum class BinaryType : std::uint8_t
{
    Primitive,
    String,
    Object,
    SystemClass,
    Class,
    ObjectArray,
    StringArray,
    PrimitiveArray,
};

// The reader also meets numbers that are not named here and steps over such values by their size.
enum class Primitive : std::uint8_t
{
    None = 0, // not in the format: marks what is not a primitive
    Boolean = 1,
    Int32 = 8,
    Single = 11,
    DateTime = 13,
};

inline constexpr std::int32_t kMajorVersion = 1;
inline constexpr std::int32_t kMinorVersion = 0;
inline constexpr std::uint8_t kPlainArray = 0; // one dimension, counted from 0

// A date's top two bits tell its time zone.
inline constexpr std::uint64_t kUtcBits = 1ull << 62;
// The 62 bits below the zone. The last tick of the year 9999, about 3.16e18, fits under 2^62,
// about 4.61e18.
inline constexpr std::uint64_t kTickBits = kUtcBits - 1;

// Members are found by name, so these must match the file's spelling exactly.
inline constexpr std::string_view kEnumValue = "value__";
inline constexpr std::string_view kListItems = "_items";
inline constexpr std::string_view kListSize = "_size";
inline constexpr std::string_view kListVersion = "_version";

constexpr Primitive PrimitiveOf(StoredType::Kind kind)
{
    switch (kind)
    {
    case StoredType::Kind::Bool:
        return Primitive::Boolean;
    case StoredType::Kind::Int:
        return Primitive::Int32;
    case StoredType::Kind::Float:
        return Primitive::Single;
    case StoredType::Kind::DateTime:
        return Primitive::DateTime;
    default:
        // The other kinds are not written bare but as records of their own.
        return Primitive::None;
    }
}

} // namespace foil::Nrbf
