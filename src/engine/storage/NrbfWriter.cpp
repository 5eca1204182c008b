/*
 * Writes a record in the layout of .NET's BinaryFormatter. WriteFile puts the header and the
 * library, then lets WriteValue recurse through the root in member order, with numbers, texts and
 * nested objects written in place. A list leaves only a reference to its array, which waits in a
 * queue that WriteFile drains before the end mark. Objects, texts and arrays draw their ids from
 * one counter, so the order of the calls decides the numbering.
 */
#include "engine/storage/Nrbf.h"

#include "engine/storage/NrbfFormat.h"

#include <deque>
#include <unordered_map>

namespace foil::Nrbf
{

namespace
{

using Kind = StoredType::Kind;

constexpr std::int32_t kLibraryId = 1;
// The header names the root before it is written. That holds because m_NextId starts here and the
// root is the first to draw an id; 1 is taken by the library.
constexpr std::int32_t kRootId = 2;
constexpr std::int32_t kNoHeaders = -1;
constexpr std::string_view kOwnLibrary = "Foilhouse, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";
constexpr std::string_view kSystemLibrary =
    "mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089";

// An optional has no class of its own: it is its value, or null.
const StoredType& Unwrapped(const StoredType& type)
{
    return type.kind == Kind::Optional ? *type.element : type;
}

bool IsOwnClass(const StoredType& type)
{
    return type.kind == Kind::Record || type.kind == Kind::Enum;
}

std::string ClassName(const StoredType& type)
{
    switch (type.kind)
    {
    case Kind::Bool:
        return "System.Boolean";
    case Kind::Int:
        return "System.Int32";
    case Kind::Float:
        return "System.Single";
    case Kind::DateTime:
        return "System.DateTime";
    case Kind::Text:
        return "System.String";
    // A generic name embeds its element's name and library, and nested lists recurse. A list of
    // lists of int has System.Int32 innermost, with the system library named at both levels.
    case Kind::List: {
        const StoredType& element = Unwrapped(*type.element);
        return fmt::format("System.Collections.Generic.List`1[[{}, {}]]", ClassName(element),
                           IsOwnClass(element) ? kOwnLibrary : kSystemLibrary);
    }
    // Records and enumerations go by their own names. Optionals have none, so they must be
    // unwrapped before they get here.
    default:
        return type.name;
    }
}

// What a class says of one of its members.
struct Declaration
{
    std::string_view name;
    BinaryType type;
    Primitive primitive = Primitive::None;
    std::string className;
};

Declaration Declare(std::string_view name, const StoredType& memberType)
{
    const StoredType& type = Unwrapped(memberType);
    if (PrimitiveOf(type.kind) != Primitive::None)
        return {name, BinaryType::Primitive, PrimitiveOf(type.kind)};
    if (type.kind == Kind::Text)
        return {name, BinaryType::String};
    return {name, IsOwnClass(type) ? BinaryType::Class : BinaryType::SystemClass, Primitive::None, ClassName(type)};
}

// The tag changes from element to array while the primitive stays, so a list of int becomes a
// PrimitiveArray with the primitive of int. Classes keep their tag and change their name instead:
// Bell becomes Bell[].
Declaration DeclareArray(std::string_view name, const StoredType& element)
{
    Declaration declaration = Declare(name, element);
    if (declaration.type == BinaryType::Primitive)
        declaration.type = BinaryType::PrimitiveArray;
    else if (declaration.type == BinaryType::String)
        declaration.type = BinaryType::StringArray;
    else
        declaration.className += "[]";
    return declaration;
}

std::vector<Declaration> DeclareMembers(const StoredType& type)
{
    const StoredType& number = StoredTypeOf<int>();
    if (type.kind == Kind::Enum)
        return {Declare(kEnumValue, number)};
    // WriteList puts the values in this same order: the array's reference, the length, the change
    // count.
    if (type.kind == Kind::List)
        return {DeclareArray(kListItems, *type.element), Declare(kListSize, number), Declare(kListVersion, number)};

    std::vector<Declaration> declarations;
    for (const StoredType::Member& member : type.members)
        declarations.push_back(Declare(member.name, *member.type));
    return declarations;
}

// Objects are written where they are met. The format lets an array stand only at the top level, so those are referred
// to and follow afterwards.
class Writer
{
public:
    std::string WriteFile(const StoredType& type, const void* record)
    {
        m_Bytes.reserve(kWriteBufferSize);
        Put(RecordTag::SerializedStreamHeader, kRootId, kNoHeaders, kMajorVersion, kMinorVersion);
        Put(RecordTag::BinaryLibrary, kLibraryId);
        PutText(kOwnLibrary);
        WriteValue(type, record);
        // Writing an array may queue further arrays at the back. A deque keeps the reference to
        // its front valid through that, and the front is popped only once it is written.
        for (; !m_Waiting.empty(); m_Waiting.pop_front())
            WriteArray(m_Waiting.front());
        Put(RecordTag::MessageEnd);
        return TakeWritten(m_Bytes);
    }

private:
    // An array still to be written. It points into the caller's record, which must stay unchanged
    // until the queue is empty.
    struct Array
    {
        std::int32_t id;
        const StoredType& listType;
        const void* list;
        std::int32_t length;
    };

    void PutBytes(const void* bytes, size_t size) { m_Bytes.append(static_cast<const char*>(bytes), size); }

    // Each field goes out with the width of its own type and in the machine's byte order, so a
    // size_t passed where 32 bits are due would shift everything after it.
    template <class... Fields>
    void Put(Fields... fields)
    {
        (PutBytes(&fields, sizeof fields), ...);
    }

    // The length goes first, seven bits a byte.
    void PutText(std::string_view text)
    {
        size_t length = text.size();
        // The top bit says that more bytes follow. A length of 300 gives 0xAC (its low seven bits,
        // 0x2C, with the top bit set) and then 0x02; an empty text is a single 0.
        for (; length > 0x7F; length >>= 7)
            Put(static_cast<std::uint8_t>(length | 0x80));
        Put(static_cast<std::uint8_t>(length));
        m_Bytes += text;
    }

    // What follows a type tag depends on the tag: a primitive adds its code, a string nothing, a
    // system class its name, and one of our classes its name and library.
    void PutTypeDetails(const Declaration& declaration)
    {
        if (declaration.primitive != Primitive::None)
            Put(declaration.primitive);
        if (!declaration.className.empty())
            PutText(declaration.className);
        if (declaration.type == BinaryType::Class)
            Put(kLibraryId);
    }

    // The first object of a class describes it, and later ones point back at that.
    void BeginObject(const StoredType& type)
    {
        const std::int32_t id = m_NextId++;
        // The key is the address of the StoredType, which works because StoredTypeOf keeps a
        // single instance for each C++ type.
        const auto [first, isFirst] = m_FirstObjects.try_emplace(&type, id);
        if (!isFirst)
            return Put(RecordTag::ClassWithId, id, first->second);

        const std::vector<Declaration> members = DeclareMembers(type);
        Put(IsOwnClass(type) ? RecordTag::ClassWithMembersAndTypes : RecordTag::SystemClassWithMembersAndTypes, id);
        PutText(ClassName(type));
        Put(Count(members));
        // The format wants all the names, then all the tags, then all the details, so these loops
        // cannot be merged.
        for (const Declaration& member : members)
            PutText(member.name);
        for (const Declaration& member : members)
            Put(member.type);
        for (const Declaration& member : members)
            PutTypeDetails(member);
        if (IsOwnClass(type))
            Put(kLibraryId);
    }

    void WriteValue(const StoredType& type, const void* value)
    {
        switch (type.kind)
        {
        case Kind::Bool:
        case Kind::Int:
        case Kind::Float:
            return PutBytes(value, type.size);
        case Kind::DateTime:
            // ReadNumber is not used for dates on the way back; ToDateTime masks these extra bits
            // off again.
            return Put(static_cast<const DateTime*>(value)->ticks | kUtcBits);
        case Kind::Text:
            // Each text gets an id and a full copy, even when an equal one was written before.
            Put(RecordTag::BinaryObjectString, m_NextId++);
            return PutText(*static_cast<const std::string*>(value));
        case Kind::Enum:
            BeginObject(type);
            return PutBytes(value, type.size);
        case Kind::Record:
            BeginObject(type);
            // Values carry no names, so they must follow the order in which DeclareMembers lists
            // the same members.
            for (const StoredType::Member& member : type.members)
                WriteValue(*member.type, member.In(value));
            return;
        case Kind::List:
            return WriteList(type, value);
        case Kind::Optional:
            // A present optional is written as its bare value, with nothing to show that it was
            // optional.
            return type.count(value) > 0 ? WriteValue(*type.element, type.at(value, 0)) : Put(RecordTag::ObjectNull);
        }
    }

    void WriteList(const StoredType& type, const void* list)
    {
        constexpr std::int32_t kChangeCount = 0;
        BeginObject(type);
        // The array's id is drawn now, though its record comes later, so that the reference can
        // already name it.
        const Array items{m_NextId++, type, list, static_cast<std::int32_t>(type.count(list))};
        Put(RecordTag::MemberReference, items.id, items.length, kChangeCount);
        m_Waiting.push_back(items);
    }

    void WriteArray(const Array& array)
    {
        constexpr std::int32_t kRank = 1;
        const StoredType& element = *array.listType.element;
        // An array record describes its elements, hence Declare and not DeclareArray. The name is
        // left empty because it is never written.
        const Declaration declaration = Declare({}, element);
        if (declaration.type == BinaryType::Primitive)
            Put(RecordTag::ArraySinglePrimitive, array.id, array.length);
        else if (declaration.type == BinaryType::String)
            Put(RecordTag::ArraySingleString, array.id, array.length);
        else
            Put(RecordTag::BinaryArray, array.id, kPlainArray, kRank, array.length, declaration.type);
        PutTypeDetails(declaration);

        // Elements that are lists write their own object here and queue their arrays behind this
        // one.
        for (std::int32_t i = 0; i < array.length; ++i)
            WriteValue(element, array.listType.at(array.list, i));
    }

    std::string m_Bytes;
    std::int32_t m_NextId = kRootId;
    std::unordered_map<const StoredType*, std::int32_t> m_FirstObjects;
    std::deque<Array> m_Waiting;
};

} // namespace

// Ids and first objects are valid within one file only, so each call has a Writer of its own.
std::string detail::Write(const StoredType& type, const void* record)
{
    return Writer().WriteFile(type, record);
}

} // namespace foil::Nrbf
