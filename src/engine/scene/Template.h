#pragma once

#include "engine/scene/Object.h"

namespace foil
{

// A recipe for an object that the game spawns copies of. Its builder fills a fresh object and returns the component
// that stands for it; the copy is posed and fully wired before any of its creation steps runs.
template <class T>
class Template
{
public:
    Template() = default;
    Template(std::string name, std::function<T&(Object&)> build) : m_Name(std::move(name)), m_Build(std::move(build)) {}

    explicit operator bool() const { return static_cast<bool>(m_Build); }
    const std::string& Name() const { return m_Name; }

    // At the parent's pose.
    T& Spawn(Object& parent) const
    {
        const Object::Wiring wiring;
        return m_Build(parent.AddChild(m_Name));
    }

    // At a pose in the world.
    T& Spawn(Vec3 position, Quat rotation, Ref<Object> parent = {}) const
    {
        const Object::Wiring wiring;
        Object& root = parent ? parent->AddChild(m_Name) : Object::Create(m_Name);
        T& spawned = m_Build(root);
        root.SetPose(position, rotation);
        return spawned;
    }

private:
    std::string m_Name;
    std::function<T&(Object&)> m_Build;
};

} // namespace foil
