#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <typeinfo>
#include <vector>

namespace foil
{

// Thrown by dereferencing an empty Ref.
struct EmptyReference : std::logic_error
{
    explicit EmptyReference(const std::type_info& type);
};

// The base of everything a Ref can point at.
class Tracked
{
public:
    // Names one lifetime: a slot is reused, but never with the same generation.
    struct Id
    {
        std::uint32_t slot = 0;
        std::uint32_t generation = 0;

        bool IsAlive() const { return generation != 0 && s_Generations[slot] == generation; }
        bool operator==(const Id&) const = default;
    };

    Tracked();
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;
    virtual ~Tracked();

    Id GetId() const { return m_Id; }
    // What the log calls it.
    virtual std::string Describe() const;

protected:
    // Empties every Ref ahead of the destructor.
    void Expire();

private:
    static std::vector<std::uint32_t> s_Generations;

    Id m_Id;
};

// A weak handle: the only way one object remembers another. It reads as empty once its target is destroyed, and
// dereferencing an empty one throws. T may be a forward declaration where the handle is only held.
template <class T>
class Ref
{
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    template <class U>
    requires std::convertible_to<U*, T*> Ref(U& target) : m_Target(&target), m_Id(target.GetId()) {}
    template <class U>
    requires std::convertible_to<U*, T*> Ref(U* target)
        : m_Target(target), m_Id(target ? target->GetId() : Tracked::Id{})
    {
    }
    template <class U>
    requires std::convertible_to<U*, T*> Ref(const Ref<U>& other) : m_Target(other.Get()), m_Id(other.GetId()) {}

    explicit operator bool() const { return m_Id.IsAlive(); }
    T* Get() const { return m_Id.IsAlive() ? m_Target : nullptr; }
    T* operator->() const { return &**this; }
    T& operator*() const
    {
        if (!m_Id.IsAlive()) [[unlikely]]
            throw EmptyReference(typeid(T*));
        return *m_Target;
    }

    // The same target as a more derived class, or empty.
    template <class U>
    Ref<U> As() const
    {
        return dynamic_cast<U*>(Get());
    }

    // All empty handles have the same id, and so are equal.
    Tracked::Id GetId() const { return m_Id.IsAlive() ? m_Id : Tracked::Id{}; }
    template <class U>
    bool operator==(const Ref<U>& other) const
    {
        return GetId() == other.GetId();
    }
    bool operator==(const Tracked* other) const { return GetId() == (other ? other->GetId() : Tracked::Id{}); }

private:
    T* m_Target = nullptr;
    Tracked::Id m_Id;
};

template <class T>
using RefList = std::vector<Ref<T>>;

} // namespace foil
