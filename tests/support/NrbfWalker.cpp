/*
 * Reads a serialized object stream into a map of nodes by id, and only then spells the root object
 * as text. The helpers take their bytes off the front of m_Rest, so the order of the calls is the
 * layout of the stream. References stay plain ids until Spell looks them up, so an object may be
 * named before its record arrives. A broken rule ends the walk with an exception.
 */
#include "support/NrbfWalker.h"

#include <fmt/format.h>

#include <cstring>
#include <map>
#include <set>
#include <stdexcept>
#include <vector>

namespace foil
{

namespace
{

// The numbers below are the format's own: RecordTypeEnumeration, BinaryTypeEnumeration, PrimitiveTypeEnumeration.
class Walker
{
public:
    explicit Walker(std::string_view bytes) : m_Rest(bytes) {}

    std::string Walk()
    {
        Expect(Byte() == 0, "a header");
        const int root = Int();
        Int();
        Expect(Int() == 1 && Int() == 0, "version 1.0");
        // The closing byte is looked at but not taken, so exactly one byte must be left
        // afterwards. A stream that runs out before it throws from at().
        while (m_Rest.at(0) != 11)
            Record(true);
        Expect(m_Rest.size() == 1, "nothing after the end");
        return Spell({.id = root});
    }

private:
    struct Type
    {
        int binaryType = 2;
        int primitive = 0;
        std::string name; // what the value's class must be called, where the stream says so
    };

    struct Class
    {
        std::string name;
        std::vector<std::string> members;
        std::vector<Type> types;
    };

    // Holds either finished text with id 0, or the id of a node to spell later. Record insists on
    // positive ids, which keeps 0 free for text.
    struct Value
    {
        std::string text;
        int id = 0;
        std::string declaredClass;
    };

    struct Node
    {
        std::string className;
        std::string opening;
        std::vector<std::pair<std::string, Value>> entries;
        std::string closing;
    };

    static void Expect(bool isMet, const std::string& what)
    {
        if (!isMet)
            throw std::runtime_error("expected " + what);
    }

    // Copies the bytes because the stream does not align its numbers. They are taken in the
    // machine's own byte order, so this needs a little-endian machine.
    template <class T>
    T Raw()
    {
        Expect(m_Rest.size() >= sizeof(T), "more bytes");
        T value;
        std::memcpy(&value, m_Rest.data(), sizeof value);
        m_Rest.remove_prefix(sizeof value);
        return value;
    }

    int Byte() { return Raw<unsigned char>(); }
    int Int() { return Raw<int>(); }

    std::string Text()
    {
        // The length comes in groups of seven bits, lowest first, and a byte of 128 or more says
        // that another follows: 133, 1 gives 5 + (1 << 7) = 133.
        int length = 0;
        for (int shift = 0, byte = 128; byte >= 128; shift += 7)
            length += (byte = Byte()) % 128 << shift;
        std::string text;
        while (length-- > 0)
            text += Raw<char>();
        return text;
    }

    void Library() { Expect(m_Libraries.contains(Int()), "a library that has been named"); }

    Type AdditionalInfo(int binaryType)
    {
        Type type{binaryType};
        if (binaryType == 0 || binaryType == 7)
            type.primitive = Byte();
        if (binaryType == 3 || binaryType == 4)
            type.name = Text();
        if (binaryType == 4)
            Library();
        return type;
    }

    // Only primitives stand in the stream as bare values; anything else is a nested record. The
    // declared class is kept with the value, because a referenced object may not have been read
    // yet and can only be checked in Spell.
    Value Member(const Type& type)
    {
        if (type.binaryType != 0)
        {
            Value value = Record(false);
            value.declaredClass = type.name;
            return value;
        }
        if (type.primitive == 1)
            return {Byte() ? "true" : "false"};
        if (type.primitive == 8)
            return {fmt::to_string(Int())};
        if (type.primitive == 11)
            return {fmt::format("{}f", Raw<float>())};
        Expect(type.primitive == 13, "a known primitive");
        // The top two bits hold the kind of date and the lower 62 the ticks. Shifting the unsigned
        // value left and right by two clears the kind.
        const auto date = Raw<unsigned long long>();
        return {fmt::format("{}{}", date << 2 >> 2, date >> 62 == 1 ? "utc" : "")};
    }

    Class ClassInfo(bool hasLibrary)
    {
        Class info{Text()};
        info.members.resize(Int());
        for (std::string& member : info.members)
            member = Text();
        // The stream lists the type bytes of all members first and their additional information
        // after that, so the two loops cannot be merged.
        for (size_t i = 0; i < info.members.size(); ++i)
            info.types.push_back({Byte()});
        for (Type& type : info.types)
            type = AdditionalInfo(type.binaryType);
        if (hasLibrary)
            Library();
        return info;
    }

    Node Instance(const Class& info)
    {
        // A generic list's name carries its element type in full, so the text says just List. The
        // node keeps the full name, which Spell compares with the declared class.
        const bool isList = info.name.starts_with("System.Collections.Generic.List`1[[");
        Node node{info.name, (isList ? "List" : info.name) + "{", {}, "}"};
        for (size_t i = 0; i < info.members.size(); ++i)
            node.entries.emplace_back(info.members[i] + "=", Member(info.types[i]));
        return node;
    }

    Node Array(int recordType)
    {
        if (recordType == 7)
            Expect(Byte() == 0 && Int() == 1, "a single-dimensional array");
        const int length = Int();
        // Record type 15 implies primitive elements and 17 implies strings, so neither has a type
        // byte; 15 still has the byte that names its primitive.
        const Type type = AdditionalInfo(recordType == 7 ? Byte() : recordType == 15 ? 0 : 1);
        Node node{type.name + "[]", "[", {}, "]"};
        for (int i = 0; i < length; ++i)
            node.entries.emplace_back("", Member(type));
        return node;
    }

    // Nulls and references are accepted only as members, and arrays only at the top level, so a
    // member reaches its array through a reference. A library record is followed at once by the
    // record it belongs to, which is read in its place.
    Value Record(bool isTopLevel)
    {
        const int type = Byte();
        if (type == 10 && !isTopLevel)
            return {"null"};
        const int id = Int();
        Expect(id > 0, "a positive id");
        if (type == 9 && !isTopLevel)
            return {.id = id};
        if (type == 12)
        {
            m_Libraries.insert(id);
            Text();
            return Record(isTopLevel);
        }

        // A class is stored under its object's id before the members are read, so that later
        // records of type 1 can reuse it. Nested objects may add classes meanwhile; a std::map
        // keeps the reference held by Instance valid.
        Node node;
        if (type == 1)
            node = Instance(m_Classes.at(Int()));
        else if (type == 4 || type == 5)
            node = Instance(m_Classes[id] = ClassInfo(type == 5));
        else if (type == 6)
            node.opening = "'" + Text() + "'";
        else if (isTopLevel && (type == 7 || type == 15 || type == 17))
            node = Array(type);
        else
            Expect(false, fmt::format("no record of type {} here", type));
        Expect(m_Nodes.emplace(id, node).second, "a fresh id");
        return {.id = id};
    }

    // Joins a node's entries with commas between its opening and closing: a class P whose int
    // member n is 3 becomes P{n=3}. An id that no record defined throws from at(), while a null
    // returns before the class check.
    std::string Spell(const Value& value) const
    {
        if (value.id == 0)
            return value.text;
        const Node& node = m_Nodes.at(value.id);
        Expect(value.declaredClass.empty() || value.declaredClass == node.className, "a " + value.declaredClass);
        std::vector<std::string> entries;
        for (const auto& [label, entry] : node.entries)
            entries.push_back(label + Spell(entry));
        return fmt::format("{}{}{}", node.opening, fmt::join(entries, ","), node.closing);
    }

    std::string_view m_Rest;
    std::set<int> m_Libraries;
    std::map<int, Class> m_Classes;
    std::map<int, Node> m_Nodes;
};

} // namespace

std::string WalkNrbf(std::string_view bytes)
{
    return Walker(bytes).Walk();
}

} // namespace foil
