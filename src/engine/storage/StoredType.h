#pragma once

#include "engine/core/Color.h"
#include "engine/core/Enum.h"
#include "engine/core/TypeName.h"
#include "engine/storage/DateTime.h"
#include "engine/storage/Record.h"

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

// How the file formats see a C++ type. Only they need this header; Record.h is all that declaring a record takes.
namespace foil
{

// A file does not hold the record that it should.
struct FormatError : std::runtime_error
{
    using std::runtime_error::runtime_error;
};

struct StoredType
{
    enum class Kind
    {
        Bool,
        Int,
        Float,
        DateTime,
        Text,
        Enum,
        Record,
        List,
        Optional,
    };

    struct Member
    {
        std::string_view name;
        const StoredType* type;
        std::ptrdiff_t offset;

        void* In(void* record) const { return static_cast<char*>(record) + offset; }
        const void* In(const void* record) const { return static_cast<const char*>(record) + offset; }
    };

    Kind kind = Kind::Record;
    size_t size = 0;

    // Records and enumerations.
    std::string name;
    std::vector<Member> members;
    bool isTuple = false; // a vector or colour, which a table may write as a list of numbers
    const EnumNames* enumNames = nullptr;

    // Lists, and optionals as lists of at most one. A list of bool cannot `append`, having no address to give.
    const StoredType* element = nullptr;
    size_t (*count)(const void* list) = nullptr;
    const void* (*at)(const void* list, size_t index) = nullptr;
    void (*clear)(void* list) = nullptr;
    void* (*append)(void* list) = nullptr;
};

// What a writer sets aside at the start. Untouched room is free, while growing into a large save means copying it.
inline constexpr size_t kWriteBufferSize = 8 << 20;

// Hands over what a writer wrote. A small document is moved out of the room set aside for a save, which it would
// otherwise hold, and the heap count, for as long as it is kept.
inline std::string TakeWritten(std::string& written)
{
    if (written.size() < written.capacity() / 2)
        written.shrink_to_fit();
    return std::move(written);
}

// The memory that reading one file may claim, so that a small hostile file cannot ask for a huge record.
class ReadBudget
{
public:
    static constexpr size_t kDeepestNesting = 64;

    void Spend(size_t bytes)
    {
        if (bytes > m_Left)
            throw FormatError("the record is too large");
        m_Left -= bytes;
    }

private:
    size_t m_Left = 64 << 20;
};

template <class T>
const StoredType& StoredTypeOf();

namespace detail
{

// Notes where each member lies in a sample record. `names` is the members' names with commas between.
struct MemberCollector
{
    StoredType& type;
    const void* sample;

    void Add(std::string_view& names, const StoredType& memberType, const void* address);

    template <class... Members>
    void operator()(std::string_view names, Members&... members)
    {
        (Add(names, StoredTypeOf<Members>(), &members), ...);
    }
};

// One overload for each kind of member. The argument is a sample of the type.
StoredType Describe(bool&);
StoredType Describe(int&);
StoredType Describe(float&);
StoredType Describe(DateTime&);
StoredType Describe(std::string&);
StoredType Describe(Vec2&);
StoredType Describe(Vec3&);
StoredType Describe(Color&);
StoredType Describe(std::vector<bool>&);

template <class E>
requires std::is_enum_v<E> StoredType Describe(E& sample)
{
    static_assert(sizeof sample == sizeof(int), "files hold enumerations as 32-bit numbers");
    StoredType type{.kind = StoredType::Kind::Enum, .name = TypeName(typeid(E))};
    if constexpr (NamedEnum<E>)
        type.enumNames = &NamesOf(sample);
    return type;
}

template <class R, class = decltype(R::kRecordName)>
StoredType Describe(R& sample)
{
    StoredType type{.kind = StoredType::Kind::Record, .name = std::string(R::kRecordName)};
    MemberCollector collector{type, &sample};
    sample.Members(collector);
    return type;
}

template <class T>
StoredType Describe(std::vector<T>&)
{
    using List = std::vector<T>;
    return {.kind = StoredType::Kind::List,
            .element = &StoredTypeOf<T>(),
            .count = [](const void* list) { return static_cast<const List*>(list)->size(); },
            .at = [](const void* list, size_t i) -> const void* { return &(*static_cast<const List*>(list))[i]; },
            .clear = [](void* list) { static_cast<List*>(list)->clear(); },
            .append = [](void* list) -> void* { return &static_cast<List*>(list)->emplace_back(); }};
}

template <class T>
StoredType Describe(std::optional<T>&)
{
    static_assert(std::is_class_v<T> && !std::is_same_v<T, DateTime>, "the binary form has no absent numbers");
    using Box = std::optional<T>;
    return {.kind = StoredType::Kind::Optional,
            .element = &StoredTypeOf<T>(),
            .count = [](const void* box) -> size_t { return static_cast<const Box*>(box)->has_value(); },
            .at = [](const void* box, size_t) -> const void* { return &**static_cast<const Box*>(box); },
            .clear = [](void* box) { static_cast<Box*>(box)->reset(); },
            .append = [](void* box) -> void* { return &static_cast<Box*>(box)->emplace(); }};
}

} // namespace detail

template <class T>
const StoredType& StoredTypeOf()
{
    static const StoredType type = [] {
        T sample{};
        StoredType described = detail::Describe(sample);
        described.size = sizeof(T);
        return described;
    }();
    return type;
}

} // namespace foil
