/*
 * Turns the parser's events into writes to a record's memory, guided by its StoredType. Each value
 * asks NextSlot, mostly by way of NextValue, where it belongs, and is stored there if its kind
 * fits. Objects and arrays push a group on m_Open, which the events inside them consult and the
 * matching end pops. One flag switches between the lenient reading of players' files and the
 * strict one of tables. Faults travel as FormatError, to which Read adds the path of the value
 * that failed.
 */
#include "engine/storage/Json.h"

#include "engine/core/Folders.h"

#include <nlohmann/json.hpp>

#include <cstring>

namespace foil
{

namespace
{

using Kind = StoredType::Kind;

// Numbers are read straight to single precision: by way of a double, a few would round twice and come out wrong.
using Parser = nlohmann::basic_json<std::map, std::vector, std::string, bool, std::int64_t, std::uint64_t, float>;

// Where a value goes. Without a type, the value is skipped.
struct Slot
{
    const StoredType* type = nullptr;
    void* address = nullptr;

    bool Is(Kind kind) const { return type->kind == kind; }

    template <class T>
    bool Set(T value) const
    {
        if constexpr (std::is_same_v<T, int>)
            std::memcpy(address, &value, sizeof value); // it may be an enumeration
        else
            *static_cast<T*>(address) = std::move(value);
        // Handlers pass this on to the parser, which would stop at false.
        return true;
    }
};

// Fills a record as the parser goes along, so that no tree of the whole file is ever built.
class JsonReader final : public nlohmann::json_sax<Parser>
{
public:
    JsonReader(Slot root, bool isStrict) : m_Root(root), m_IsStrict(isStrict) {}

    void Read(std::string_view text)
    {
        try
        {
            Parser::sax_parse(text, this);
        }
        catch (const FormatError& failure)
        {
            // A throw leaves m_Open as it was, so Place can still tell where the reading stopped.
            throw FormatError(Place() + failure.what());
        }
    }

    bool null() override
    {
        // NextValue would put an element into an optional, and null must leave it empty. In a list
        // the element has been appended by now and stays as append made it.
        const Slot slot = NextSlot();
        if (slot.type && slot.Is(Kind::Optional))
            slot.type->clear(slot.address);
        else if (m_IsStrict || m_Open.empty())
            Refuse(slot);
        return true;
    }

    bool boolean(bool value) override
    {
        // A std::vector<bool> packs its elements into bits, so none has an address that a Slot
        // could hold. Its values are pushed here instead, and the budget and the count, which
        // NextSlot would see to, are kept by hand.
        if (IsInBoolList())
        {
            m_Budget.Spend(sizeof value);
            ++m_Open.back().count;
            static_cast<std::vector<bool>*>(m_Open.back().slot.address)->push_back(value);
            return true;
        }
        const Slot slot = NextValue();
        return !slot.type || (slot.Is(Kind::Bool) ? slot.Set(value) : Refuse(slot));
    }

    bool number_integer(std::int64_t value) override { return TakeNumber(value); }
    bool number_unsigned(std::uint64_t value) override { return TakeNumber(value); }
    bool number_float(float value, const std::string&) override { return TakeNumber(value); }

    bool string(std::string& text) override
    {
        const Slot slot = NextValue();
        if (!slot.type)
            return true;
        if (slot.Is(Kind::Text))
            return slot.Set(std::move(text));
        if (slot.Is(Kind::Float) && !m_IsStrict)
            return SetParsed(slot, ParseNonFinite(text), text);
        if (slot.Is(Kind::DateTime))
            return SetParsed(slot, DateTime::Parse(text), text);
        // Names are accepted in both modes; only the lenient one also takes an enumeration's
        // number, in TakeNumber.
        if (slot.type->enumNames)
            return SetParsed(slot, slot.type->enumNames->ValueOf(text), text);
        // A type is recognised by the address of its description, not by its name.
        if (slot.type == &StoredTypeOf<Color>())
            return SetParsed(slot, ParseColor(text), text);
        return Refuse(slot);
    }

    bool start_object(size_t) override
    {
        const Slot slot = NextValue();
        // A skipped object is opened too, as a group without a type, so that its contents are
        // skipped and its end has a group to pop.
        return !slot.type || slot.Is(Kind::Record) ? Open(slot, false) : Refuse(slot);
    }

    bool key(std::string& name) override
    {
        Group& group = m_Open.back();
        // Without this, the value of an unknown key would land in the member before it.
        group.member = nullptr;
        if (!group.slot.type)
            return true;

        const auto& members = group.slot.type->members;
        const auto found = std::ranges::find(members, name, &StoredType::Member::name);
        if (found != members.end())
            group.member = &*found;
        if (m_IsStrict)
            CheckKey(group, name);
        return true;
    }

    bool start_array(size_t) override
    {
        const Slot slot = NextValue();
        // Clearing first makes the file's elements replace those the record came with, rather than
        // follow them.
        if (slot.type && slot.Is(Kind::List))
            slot.type->clear(slot.address);
        else if (slot.type && !slot.type->isTuple)
            Refuse(slot);
        return Open(slot, true);
    }

    bool end_array() override
    {
        const Slot slot = m_Open.back().slot;
        const size_t count = m_Open.back().count;
        // Popped before the check, so that a message names the tuple itself and not its last
        // number.
        m_Open.pop_back();
        if (slot.type && slot.type->isTuple && count != slot.type->members.size())
            throw FormatError(fmt::format("expected {} numbers", slot.type->members.size()));
        return true;
    }

    bool end_object() override
    {
        m_Open.pop_back();
        return true;
    }

    bool binary(Parser::binary_t&) override { return false; }

    bool parse_error(size_t, const std::string&, const Parser::exception& failure) override
    {
        throw FormatError(Shortened(failure.what()));
    }

private:
    // An object or array that has begun and not ended.
    struct Group
    {
        Slot slot;
        bool isArray = false;
        // Values begun so far, which makes it the index of the next one. It stays 0 in a group
        // that is skipped.
        size_t count = 0;
        // Where the next value goes, set by key() in an object and by position in a tuple; null if
        // the value is skipped.
        const StoredType::Member* member = nullptr;
        // Filled in strict mode only, to find repeated keys.
        std::vector<const StoredType::Member*> seen;
    };

    bool Open(Slot slot, bool isArray)
    {
        if (m_Open.size() >= ReadBudget::kDeepestNesting)
            throw FormatError("nested too deeply");
        m_Open.push_back({slot, isArray});
        return true;
    }

    bool IsInBoolList() const
    {
        return !m_Open.empty() && m_Open.back().slot.type == &StoredTypeOf<std::vector<bool>>();
    }

    // Gives the place of the next value and counts it, so a handler must call this, or NextValue,
    // once for each value. In a list it also appends the element.
    Slot NextSlot()
    {
        if (m_Open.empty())
            return m_Root;
        Group& group = m_Open.back();
        const StoredType* type = group.slot.type;
        if (!type)
            return {};

        const size_t index = group.count++;
        // A list of bools has no append. Its bools never come here, so whatever does is of the
        // wrong kind, null included.
        if (type->kind == Kind::List)
            return type->append ? Append(group.slot) : throw FormatError("expected true or false");
        // In a tuple the position picks the member: index 1 of [x, y, z] is y. A fourth value gets
        // no slot, and end_array then refuses the count.
        if (group.isArray)
            group.member = index < type->members.size() ? &type->members[index] : nullptr;
        return group.member ? Slot{group.member->type, group.member->In(group.slot.address)} : Slot{};
    }

    // The slot for a value that is not null.
    Slot NextValue()
    {
        const Slot slot = NextSlot();
        // Appending to an optional fills it, and the value then goes into the element inside.
        return slot.type && slot.Is(Kind::Optional) ? Append(slot) : slot;
    }

    Slot Append(Slot list)
    {
        // Charged by the element's size in memory, since a few characters such as "{}," can each
        // time ask for a large record.
        m_Budget.Spend(list.type->element->size);
        return {list.type->element, list.type->append(list.address)};
    }

    template <class Number>
    bool TakeNumber(Number number)
    {
        const Slot slot = NextValue();
        if (!slot.type)
            return true;
        if (slot.Is(Kind::Float))
            return slot.Set(static_cast<float>(number));
        // The text is made from the parsed number, not from its spelling in the file: 1.50 becomes
        // "1.5".
        if (slot.Is(Kind::Text) && !m_IsStrict)
            return slot.Set(fmt::to_string(number));

        const bool wantsName = m_IsStrict && slot.type->enumNames;
        const int whole = TruncateToInt(static_cast<double>(number));
        // Comparing with the truncated number accepts 2.0 but refuses 2.5. It also refuses
        // 3000000000, which no int can equal. A double holds every int exactly, so no whole number
        // in range is lost.
        if ((slot.Is(Kind::Int) || slot.Is(Kind::Enum)) && !wantsName && whole == static_cast<double>(number))
            return slot.Set(whole);
        return Refuse(slot);
    }

    static void CheckKey(Group& group, const std::string& name)
    {
        // An unknown key leaves no member for Place to name, so the message has to quote the key
        // itself.
        if (!group.member)
            throw FormatError(fmt::format("{} has no field \"{}\"", group.slot.type->name, name));
        if (std::ranges::count(group.seen, group.member) > 0)
            throw FormatError("given twice");
        group.seen.push_back(group.member);
    }

    static std::optional<float> ParseNonFinite(std::string_view text)
    {
        // JSON has no numbers for these. Other texts, even "1.5", give nothing, and SetParsed then
        // throws.
        if (text == "NaN")
            return std::numeric_limits<float>::quiet_NaN();
        if (text == "Infinity" || text == "-Infinity")
            return text.starts_with('-') ? -kInfinity : kInfinity;
        return std::nullopt;
    }

    template <class T>
    static bool SetParsed(Slot slot, std::optional<T> value, const std::string& text)
    {
        if (!value)
            throw FormatError(fmt::format("expected {}, not \"{}\"", Expected(*slot.type), Shortened(text)));
        return slot.Set(*value);
    }

    // Never returns, but is declared bool so that it can stand in a conditional beside Set and
    // Open.
    [[noreturn]] static bool Refuse(Slot slot)
    {
        throw FormatError(slot.type ? "expected " + Expected(*slot.type) : "unexpected value");
    }

    static std::string Expected(const StoredType& type)
    {
        switch (type.kind)
        {
        case Kind::Bool:
            return "true or false";
        case Kind::Int:
            return "a whole number";
        case Kind::Float:
            return "a number";
        case Kind::DateTime:
            return "a date and time";
        case Kind::Text:
            return "a text";
        case Kind::List:
            return "a list";
        default:
            return "a value of " + type.name;
        }
    }

    // A message quotes the file, and a hostile file can be all one word.
    static std::string Shortened(std::string_view text)
    {
        constexpr size_t kLongestQuote = 200;
        return std::string(text.substr(0, kLongestQuote));
    }

    // Such as "m_Bells[3].volume: ".
    std::string Place() const
    {
        std::string place;
        // For "m_Bells[3].volume" the outer object gives "m_Bells", the list has begun four values
        // and gives "[3]", and the inner record gives ".volume". A tuple's numbers go by member
        // name rather than index.
        for (const Group& group : m_Open)
        {
            if (group.member)
                place += fmt::format("{}{}", place.empty() ? "" : ".", group.member->name);
            else if (group.isArray && group.count > 0)
                place += fmt::format("[{}]", group.count - 1);
        }
        return place.empty() ? place : place + ": ";
    }

    Slot m_Root;
    bool m_IsStrict;
    // Outermost first. While it is empty, the next value is the root.
    std::vector<Group> m_Open;
    ReadBudget m_Budget;
};

} // namespace

// Fills `record` as it goes, so a failure leaves it half changed. The template in Json.h passes
// its own copy, which is dropped when the exception leaves.
void Json::detail::Read(const StoredType& type, void* record, std::string_view text)
{
    JsonReader({&type, record}, false).Read(text);
}

void Json::detail::ReadTable(const StoredType& type, void* record, std::string_view text, std::string_view fileName)
{
    try
    {
        JsonReader({&type, record}, true).Read(text);
    }
    catch (const FormatError& failure)
    {
        // The file's name goes before the place, as in "bells.json: m_Bells[3].volume: expected a
        // number".
        throw AssetError(fmt::format("{}: {}", fileName, failure.what()));
    }
}

} // namespace foil
