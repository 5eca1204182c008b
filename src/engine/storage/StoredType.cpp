/*
 * Describes the basic kinds, the vectors and the colour for the file formats. Types with members
 * go through MemberCollector, which pairs a list of names with the members' addresses in a sample.
 * Sizes are left at 0 here, and StoredTypeOf sets them afterwards.
 */
#include "engine/storage/StoredType.h"

namespace foil::detail
{

namespace
{

using Kind = StoredType::Kind;

template <class... Members>
StoredType DescribeTuple(std::string name, const void* sample, std::string_view memberNames, Members&... members)
{
    StoredType type{.kind = Kind::Record, .name = std::move(name), .isTuple = true};
    MemberCollector{type, sample}(memberNames, members...);
    return type;
}

} // namespace

void MemberCollector::Add(std::string_view& names, const StoredType& memberType, const void* address)
{
    // With "volume, hours", the first call takes "volume" and leaves ", hours"; the second skips
    // the separators and takes "hours". There must be a name for each member, and the text must
    // outlive the type, which keeps views of it.
    names.remove_prefix(names.find_first_not_of(", "));
    const std::string_view name = names.substr(0, names.find_first_of(", "));
    names.remove_prefix(name.size());
    type.members.push_back({name, &memberType, static_cast<const char*>(address) - static_cast<const char*>(sample)});
}

StoredType Describe(bool&)
{
    return {Kind::Bool};
}

StoredType Describe(int&)
{
    return {Kind::Int};
}

StoredType Describe(float&)
{
    return {Kind::Float};
}

StoredType Describe(DateTime&)
{
    return {Kind::DateTime};
}

StoredType Describe(std::string&)
{
    return {Kind::Text};
}

StoredType Describe(Vec2& sample)
{
    return DescribeTuple("Vec2", &sample, "x, y", sample.x, sample.y);
}

StoredType Describe(Vec3& sample)
{
    return DescribeTuple("Vec3", &sample, "x, y, z", sample.x, sample.y, sample.z);
}

StoredType Describe(Color& sample)
{
    return DescribeTuple("Color", &sample, "r, g, b, a", sample.r, sample.g, sample.b, sample.a);
}

StoredType Describe(std::vector<bool>&)
{
    using List = std::vector<bool>;
    // Packed bits have no address, so `at` points to one of these constants instead.
    static constexpr bool kValues[] = {false, true};
    return {
        .kind = Kind::List,
        .element = &StoredTypeOf<bool>(),
        .count = [](const void* list) { return static_cast<const List*>(list)->size(); },
        .at = [](const void* list, size_t i) -> const void* { return &kValues[(*static_cast<const List*>(list))[i]]; },
        .clear = [](void* list) { static_cast<List*>(list)->clear(); }};
}

} // namespace foil::detail
