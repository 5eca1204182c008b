/*
 * Takes the bytes apart in one pass, each Take cutting its piece off the front of m_Rest. The
 * constructor checks the header and reads records up to the end tag; ReadRecord files each object
 * in m_Objects and gives its holder a reference, while members and unpacked elements go to
 * m_Values. A reference may point to an object further on, so ids are resolved only afterwards,
 * through Follow. Names, texts and primitives stay views into the input, which must therefore
 * outlive the Document.
 */
#include "engine/storage/NrbfDocument.h"

#include <algorithm>
#include <cstring>

namespace foil::Nrbf
{

namespace
{

// By the format's number for the type. 0 stands for the types without a fixed size, which no record of ours holds.
constexpr std::uint8_t kPrimitiveSizes[] = {0, 1, 1, 0, 0, 0, 8, 2, 4, 8, 1, 4, 8, 8, 2, 4, 8};

size_t SizeOf(Primitive primitive)
{
    // A number beyond the table gives 0 like a type without a fixed size, and TakePrimitiveType
    // refuses both.
    return IsIndexOf(kPrimitiveSizes, ToInt(primitive)) ? kPrimitiveSizes[ToInt(primitive)] : 0;
}

void Require(bool isSound, const char* fault)
{
    if (!isSound)
        throw FormatError(fault);
}

} // namespace

Document::Document(std::string_view bytes) : m_Rest(bytes)
{
    Require(Take<RecordTag>() == RecordTag::SerializedStreamHeader, "no header");
    m_RootId = Take<std::int32_t>();
    Take<std::int32_t>(); // the id of the headers, which only remote calls have
    // && works from left to right, so the major version is taken before the minor.
    Require(Take<std::int32_t>() == kMajorVersion && Take<std::int32_t>() == kMinorVersion, "unknown version");

    for (RecordTag tag = TakeTag(); tag != RecordTag::MessageEnd; tag = TakeTag())
        ReadRecord(tag, 0);

    // Nested objects are filed before their holders, so the order of the file is no use for the
    // binary search in Follow. Sorting also brings equal ids side by side for the next check.
    std::ranges::stable_sort(m_Objects, {}, &Object::id);
    Require(std::ranges::adjacent_find(m_Objects, {}, &Object::id) == m_Objects.end(), "two objects share an id");
}

const Document::Object& Document::Follow(Value reference, Object::Shape expected) const
{
    // A null is refused here as well, so a caller that allows one must test IsNull first.
    Require(reference.isReference, "expected an object");
    const auto found = std::ranges::lower_bound(m_Objects, reference.objectId, {}, &Object::id);
    Require(found != m_Objects.end() && found->id == reference.objectId, "a reference leads nowhere");
    Require(found->shape == expected, "a reference leads to the wrong kind of object");
    return *found;
}

Document::Value Document::ValueAt(const Object& object, size_t index) const
{
    Require(index < object.count, "a list is longer than its array");
    if (object.packedAs == Primitive::None)
        return m_Values[object.firstValue + index];
    // The elements have no Value of their own, so one is made on the spot: element 3 of an Int32
    // array starts at byte 12.
    return {.primitive = object.packedAs, .bytes = object.bytes.data() + index * SizeOf(object.packedAs)};
}

std::string_view Document::Take(size_t size)
{
    Require(size <= m_Rest.size(), "the file is cut short");
    const std::string_view taken = m_Rest.substr(0, size);
    m_Rest.remove_prefix(size);
    return taken;
}

template <class T>
T Document::Take()
{
    T value;
    // Copied because a number may start at any byte, aligned or not. An enumeration may come out
    // with a number that has no name, which the caller has to check.
    std::memcpy(&value, Take(sizeof value).data(), sizeof value);
    return value;
}

size_t Document::TakeCount()
{
    const auto count = Take<std::int32_t>();
    Require(count >= 0, "a negative length");
    return count;
}

std::string_view Document::TakeText()
{
    constexpr int kLastShift = 28;
    size_t length = 0;
    for (int shift = 0; shift <= kLastShift; shift += 7)
    {
        const size_t byte = Take<std::uint8_t>();
        // Each byte holds seven bits of the length, lowest first, and a set top bit means that
        // more follow. 0xAC 0x02 gives 44 + (2 << 7) = 300. Five bytes are the most allowed.
        length |= (byte & 0x7F) << shift;
        if (byte <= 0x7F)
            return Take(length);
    }
    throw FormatError("a text's length does not end");
}

Primitive Document::TakePrimitiveType()
{
    const auto primitive = Take<Primitive>();
    Require(SizeOf(primitive) > 0, "unknown primitive type");
    return primitive;
}

// Gives the primitive type of a value that is written bare, without a record of its own.
Primitive Document::TakeTypeDetails(BinaryType type)
{
    Require(type <= BinaryType::PrimitiveArray, "unknown member type");
    if (type == BinaryType::Primitive)
        return TakePrimitiveType();
    // Details that nothing uses must still be taken, or the next read would start in the middle of
    // them.
    if (type == BinaryType::PrimitiveArray)
        TakePrimitiveType();
    if (type == BinaryType::SystemClass || type == BinaryType::Class)
        TakeText();
    if (type == BinaryType::Class)
        Take<std::int32_t>();
    return Primitive::None;
}

Document::Value Document::TakePrimitive(Primitive primitive)
{
    return {.primitive = primitive, .bytes = Take(SizeOf(primitive)).data()};
}

// A library may be named before any record. Classes go by their own names alone, so it is passed over.
RecordTag Document::TakeTag()
{
    auto tag = Take<RecordTag>();
    for (; tag == RecordTag::BinaryLibrary; tag = Take<RecordTag>())
    {
        Take<std::int32_t>();
        TakeText();
    }
    return tag;
}

Document::Value Document::ReadRecord(RecordTag tag, size_t depth)
{
    // These first three kinds hold no object, so they are neither filed nor counted as nesting.
    if (tag == RecordTag::MemberPrimitiveTyped)
        return TakePrimitive(TakePrimitiveType());
    if (tag == RecordTag::MemberReference)
        return {.isReference = true, .objectId = Take<std::int32_t>()};
    if (tag == RecordTag::ObjectNull)
        return {};

    // ReadRecord, ReadObject and ReadValues call one another for nested objects, so this limit
    // also bounds the call stack.
    Require(depth < ReadBudget::kDeepestNesting, "nested too deeply");
    m_Budget.Spend(sizeof(Object));
    const Object object = ReadObject(tag, depth + 1);
    m_Objects.push_back(object);
    return {.isReference = true, .objectId = object.id};
}

Document::Object Document::ReadObject(RecordTag tag, size_t depth)
{
    const auto id = Take<std::int32_t>();
    switch (tag)
    {
    case RecordTag::ClassWithId:
        // The second id is that of an earlier object whose class this one shares; its names and
        // types are not repeated.
        return ReadInstance(id, FindClass(Take<std::int32_t>()), depth);
    case RecordTag::SystemClassWithMembersAndTypes:
    case RecordTag::ClassWithMembersAndTypes:
        return ReadInstance(id, ReadClass(id, tag == RecordTag::ClassWithMembersAndTypes), depth);
    case RecordTag::BinaryObjectString:
        return {.id = id, .shape = Object::Shape::Text, .bytes = TakeText()};
    case RecordTag::BinaryArray:
    case RecordTag::ArraySinglePrimitive:
    case RecordTag::ArraySingleObject:
    case RecordTag::ArraySingleString:
        return ReadArray(tag, id, depth);
    default:
        throw FormatError("unknown kind of record");
    }
}

const Document::Class& Document::ReadClass(std::int32_t id, bool hasLibrary)
{
    Class type{TakeText()};
    const size_t memberCount = TakeCount();
    m_Budget.Spend(sizeof type + memberCount * sizeof(std::string_view));
    for (size_t i = 0; i < memberCount; ++i)
        type.memberNames.push_back(TakeText());
    // The file lists all the type bytes first and then all the details, so the bytes are taken as
    // one block before the loop takes the details.
    for (const char memberType : Take(memberCount))
        type.memberPrimitives.push_back(TakeTypeDetails(static_cast<BinaryType>(memberType)));
    if (hasLibrary)
        Take<std::int32_t>();
    // ReadInstance keeps this reference while nested objects add classes, and objects keep
    // pointers to it. That works because a std::map does not move its entries.
    return m_Classes.try_emplace(id, std::move(type)).first->second;
}

const Document::Class& Document::FindClass(std::int32_t firstObjectId) const
{
    const auto found = m_Classes.find(firstObjectId);
    Require(found != m_Classes.end(), "an object of an unknown class");
    return found->second;
}

Document::Object Document::ReadInstance(std::int32_t id, const Class& type, size_t depth)
{
    const size_t count = type.memberNames.size();
    return {id, Object::Shape::Instance, &type, count, ReadValues(count, type.memberPrimitives, depth)};
}

Document::Object Document::ReadArray(RecordTag tag, std::int32_t id, size_t depth)
{
    if (tag == RecordTag::BinaryArray)
        Require(Take<std::uint8_t>() == kPlainArray && TakeCount() == 1, "an array of an unknown shape");

    Object array{.id = id, .shape = Object::Shape::Array, .count = TakeCount()};
    if (tag == RecordTag::BinaryArray)
        array.packedAs = TakeTypeDetails(Take<BinaryType>());
    else if (tag == RecordTag::ArraySinglePrimitive)
        array.packedAs = TakePrimitiveType();

    // Elements that are not primitives come as records, one after another. Packed ones need no
    // Value, only a view, and Take checks that the file really holds them all.
    if (array.packedAs == Primitive::None)
        array.firstValue = ReadValues(array.count, {}, depth);
    else
        array.bytes = Take(array.count * SizeOf(array.packedAs));
    return array;
}

// Gives the place of the first in m_Values. They are set aside beforehand, because nested objects add their own.
size_t Document::ReadValues(size_t count, std::span<const Primitive> primitives, size_t depth)
{
    // Charged before the resize, since a count of four bytes could ask for two thousand million
    // values.
    m_Budget.Spend(count * sizeof(Value));
    const size_t first = m_Values.size();
    m_Values.resize(first + count);

    for (size_t i = 0; i < count;)
    {
        if (i < primitives.size() && primitives[i] != Primitive::None)
        {
            m_Values[first + i] = TakePrimitive(primitives[i]);
            ++i;
            continue;
        }
        const RecordTag tag = TakeTag();
        if (tag == RecordTag::ObjectNullMultiple256 || tag == RecordTag::ObjectNullMultiple)
        {
            // The values set aside are null already, so a run of nulls is just stepped over. A run
            // of length 0 still uses up bytes, so the loop comes to an end.
            i += tag == RecordTag::ObjectNullMultiple ? TakeCount() : Take<std::uint8_t>();
            Require(i <= count, "too many nulls");
            continue;
        }
        // Reading a nested object can grow m_Values and move it, so the entry is looked up only
        // after this returns.
        const Value value = ReadRecord(tag, depth);
        m_Values[first + i++] = value;
    }
    return first;
}

} // namespace foil::Nrbf
