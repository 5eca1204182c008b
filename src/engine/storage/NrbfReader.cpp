/*
 * Fills a C++ record from the bytes of a binary document. Document takes in the bytes, and Reader
 * walks the record's StoredType from the root, following a reference for each nested object, text
 * and list. Members are matched by name, not by position, and the match is worked out once for
 * each pair of stored class and expected type. Texts and lists are charged to one budget for the
 * whole read, and a value of the wrong kind ends it with a FormatError.
 */
#include "engine/storage/Nrbf.h"

#include "engine/storage/NrbfDocument.h"

#include <algorithm>
#include <cstring>

namespace foil::Nrbf
{

namespace
{

using Kind = StoredType::Kind;
using Object = Document::Object;
using Shape = Document::Object::Shape;
using Value = Document::Value;

// Only the tag is checked before sizeof(T) bytes are copied, so T must be as wide as the expected
// primitive.
template <class T>
T PrimitiveAs(Value value, Primitive expected)
{
    if (value.primitive != expected)
        throw FormatError("a member has the wrong type");
    T result;
    std::memcpy(&result, value.bytes, sizeof result);
    return result;
}

bool ToBool(Value value)
{
    return PrimitiveAs<std::uint8_t>(value, Primitive::Boolean) != 0;
}

DateTime ToDateTime(Value value)
{
    // The mask drops the bits beside the tick count, which the writer fills with kUtcBits.
    const auto ticks = static_cast<std::int64_t>(PrimitiveAs<std::uint64_t>(value, Primitive::DateTime) & kTickBits);
    if (ticks > DateTime::kLastTick)
        throw FormatError("a date is out of range");
    return {ticks};
}

// The order is relied on: Read takes an enumeration's number from index 0, and ReadList takes the
// items from 0 and the size from 1.
std::vector<std::string_view> MemberNames(const StoredType& type)
{
    if (type.kind == Kind::Enum)
        return {kEnumValue};
    if (type.kind == Kind::List)
        return {kListItems, kListSize};

    std::vector<std::string_view> names;
    for (const StoredType::Member& member : type.members)
        names.push_back(member.name);
    return names;
}

// Copies a document's objects into a record. The walk follows the record's own type, so references that run in a circle
// cannot keep it going; an object that is referred to many times is paid for each time.
class Reader
{
public:
    explicit Reader(std::string_view bytes) : m_Document(bytes) {}

    void ReadRoot(const StoredType& type, void* record) { Read(type, record, m_Document.Root()); }

private:
    // An instance, with the place in it of each member that we know.
    struct Members
    {
        const Document& document;
        const Object& object;
        const std::vector<size_t>& places;

        bool Has(size_t i) const { return places[i] < object.count; }
        Value operator[](size_t i) const { return Has(i) ? document.ValueAt(object, places[i]) : Value(); }
    };

    Members MembersOf(const StoredType& type, Value reference)
    {
        const Object& object = m_Document.Follow(reference, Shape::Instance);
        // Members keeps a reference to this vector while nested reads add more entries, which a
        // std::map allows because its elements never move.
        const auto [entry, isNew] = m_Places.try_emplace({object.type, &type});
        if (isNew)
        {
            if (type.kind == Kind::Record && object.type->name != type.name)
                throw FormatError("expected an object of the class " + type.name);
            const auto& names = object.type->memberNames;
            // A missing name gets the place names.size(). In a stored class of three members that
            // is 3, which Has finds out of range for an object of three.
            for (const std::string_view name : MemberNames(type))
                entry->second.push_back(std::ranges::find(names, name) - names.begin());
        }
        return {m_Document, object, entry->second};
    }

    void Read(const StoredType& type, void* target, Value value)
    {
        // Null empties an optional; a target of another kind keeps the value it already had.
        if (value.IsNull())
            return type.kind == Kind::Optional ? type.clear(target) : void();

        switch (type.kind)
        {
        case Kind::Bool:
            *static_cast<bool*>(target) = ToBool(value);
            return;
        case Kind::Int:
        case Kind::Float:
            return ReadNumber(target, value, PrimitiveOf(type.kind));
        case Kind::Enum:
            return ReadNumber(target, MembersOf(type, value)[0], Primitive::Int32);
        case Kind::DateTime:
            *static_cast<DateTime*>(target) = ToDateTime(value);
            return;
        case Kind::Text:
            return ReadText(*static_cast<std::string*>(target), m_Document.Follow(value, Shape::Text).bytes);
        case Kind::Record:
            return ReadRecord(type, target, MembersOf(type, value));
        case Kind::List:
            return ReadList(type, target, MembersOf(type, value));
        case Kind::Optional:
            // Appending fills the optional with a fresh element, and the same value is then read
            // into that.
            return Read(*type.element, type.append(target), value);
        }
    }

    static void ReadNumber(void* target, Value value, Primitive expected)
    {
        const auto bits = PrimitiveAs<std::uint32_t>(value, expected);
        std::memcpy(target, &bits, sizeof bits);
    }

    void ReadText(std::string& target, std::string_view text)
    {
        m_Budget.Spend(text.size());
        target = text;
    }

    void ReadRecord(const StoredType& type, void* record, Members members)
    {
        // A member that the stored class lacks keeps its default, and stored members that we do
        // not know are never looked at.
        for (size_t i = 0; i < type.members.size(); ++i)
            if (members.Has(i))
                Read(*type.members[i].type, type.members[i].In(record), members[i]);
    }

    void ReadList(const StoredType& type, void* list, Members members)
    {
        const Object& items = m_Document.Follow(members[0], Shape::Array);
        // A size of -1 reads as 4294967295, and that many elements overrun the budget before
        // anything is appended.
        const size_t count = PrimitiveAs<std::uint32_t>(members[1], Primitive::Int32);
        m_Budget.Spend(count * type.element->size);

        type.clear(list);
        for (size_t i = 0; i < count; ++i)
        {
            // A null item still appends a default element, so later items keep their positions.
            const Value item = m_Document.ValueAt(items, i);
            if (type.element->kind == Kind::Bool)
                static_cast<std::vector<bool>*>(list)->push_back(ToBool(item));
            else
                Read(*type.element, type.append(list), item);
        }
    }

    Document m_Document;
    ReadBudget m_Budget;
    std::map<std::pair<const Document::Class*, const StoredType*>, std::vector<size_t>> m_Places;
};

} // namespace

// Members are written straight into the record, so a FormatError partway leaves those already read
// in place.
void detail::Read(const StoredType& type, void* record, std::string_view bytes)
{
    Reader(bytes).ReadRoot(type, record);
}

} // namespace foil::Nrbf
