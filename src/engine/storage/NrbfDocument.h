#pragma once

#include "engine/storage/NrbfFormat.h"

#include <map>
#include <span>

namespace foil::Nrbf
{

// The objects of one binary file, taken apart but not yet interpreted. It trusts nothing in the file, throws
// FormatError at the first thing wrong, and points into the bytes that it was given.
class Document
{
public:
    struct Class
    {
        std::string_view name;
        std::vector<std::string_view> memberNames;
        std::vector<Primitive> memberPrimitives;
    };

    // A member or an element: a primitive, a reference to an object, or null.
    struct Value
    {
        Primitive primitive = Primitive::None;
        bool isReference = false;
        std::int32_t objectId = 0;
        const char* bytes = nullptr;

        bool IsNull() const { return primitive == Primitive::None && !isReference; }
    };

    struct Object
    {
        enum class Shape
        {
            Instance,
            Text,
            Array,
        };

        std::int32_t id = 0;
        Shape shape = Shape::Instance;
        const Class* type = nullptr;
        size_t count = 0;
        size_t firstValue = 0;
        Primitive packedAs = Primitive::None; // for an array whose elements lie side by side in `bytes`
        std::string_view bytes;
    };

    explicit Document(std::string_view bytes);

    Value Root() const { return {.isReference = true, .objectId = m_RootId}; }
    const Object& Follow(Value reference, Object::Shape expected) const;
    // A member of an instance or an element of an array.
    Value ValueAt(const Object& object, size_t index) const;

private:
    std::string_view Take(size_t size);
    template <class T>
    T Take();
    size_t TakeCount();
    std::string_view TakeText();
    Primitive TakePrimitiveType();
    Primitive TakeTypeDetails(BinaryType type);
    Value TakePrimitive(Primitive primitive);
    RecordTag TakeTag();

    Value ReadRecord(RecordTag tag, size_t depth);
    const Class& ReadClass(std::int32_t id, bool hasLibrary);
    const Class& FindClass(std::int32_t firstObjectId) const;
    Object ReadObject(RecordTag tag, size_t depth);
    Object ReadInstance(std::int32_t id, const Class& type, size_t depth);
    Object ReadArray(RecordTag tag, std::int32_t id, size_t depth);
    size_t ReadValues(size_t count, std::span<const Primitive> primitives, size_t depth);

    std::string_view m_Rest;
    ReadBudget m_Budget;
    std::int32_t m_RootId = 0;
    std::map<std::int32_t, Class> m_Classes;
    std::vector<Object> m_Objects; // by id
    std::vector<Value> m_Values;
};

} // namespace foil::Nrbf
