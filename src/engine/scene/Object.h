#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layer.h"

#include <memory>
#include <string>
#include <string_view>

namespace foil
{

// What stays the same when an object gets another parent.
enum class Keep
{
    WorldPose,
    LocalPose,
};

// Whether a search enters children that are switched off. The object searched from is always looked at.
enum class Search
{
    ActiveOnly,
    Everything,
};

// A named node of the scene: a pose, ordered children and the components that give it behaviour.
class Object final : public Tracked
{
public:
    // Making and destroying. A child starts at its parent's pose, on its parent's layer.
    static Object& Create(std::string name);
    Object& AddChild(std::string name, Vec3 localPosition = {}, Quat localRotation = kNoRotation);
    void Destroy();          // at the end of the frame, with all its children
    void KeepAcrossScenes(); // makes it a top-level object that scene loads leave alone

    const std::string& Name() const { return m_Name; }
    void SetName(std::string name) { m_Name = std::move(name); }
    // Tags are few and objects many, so each distinct tag is kept once for the run.
    const std::string& Tag() const;
    void SetTag(std::string_view tag);
    Layer GetLayer() const { return m_Layer; }
    void SetLayer(Layer layer) { m_Layer = layer; } // this object only
    std::string Describe() const override { return m_Name; }

    // The object's own switch, and whether all its ancestors' are on too.
    bool IsActive() const { return m_IsActive; }
    bool IsActiveInScene() const { return m_IsActiveInScene; }
    void SetActive(bool isActive);

    // The tree.
    Ref<Object> Parent() const;
    void SetParent(Ref<Object> parent, Keep keep = Keep::WorldPose); // empty: the top of the current scene
    bool IsWithin(const Object& ancestor) const;                     // true for the object itself
    int ChildCount() const { return Count(m_Children); }
    Object& Child(int index) const { return *m_Children.at(index); }
    // Copy this before a loop that adds or moves children.
    const std::vector<Object*>& Children() const { return m_Children; }
    int SiblingIndex() const;
    void SetSiblingIndex(int index);                         // clamped
    Ref<Object> FindDescendant(std::string_view name) const; // depth first

    // The pose within the parent.
    Vec3 LocalPosition() const { return m_LocalPosition; }
    Quat LocalRotation() const { return m_LocalRotation; }
    Vec3 LocalScale() const { return m_LocalScale; }
    void SetLocalPosition(Vec3 position);
    void SetLocalRotation(Quat rotation);
    void SetLocalScale(Vec3 scale);

    // The pose in the world, which is always up to date.
    const Mat4& WorldMatrix() const;
    Vec3 Position() const { return WorldMatrix()[3]; }
    Quat Rotation() const;
    Vec3 WorldScale() const;
    Vec3 Right() const { return Rotation() * kRight; }
    Vec3 Up() const { return Rotation() * kUp; }
    Vec3 Forward() const { return Rotation() * kForward; }
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    void SetPose(Vec3 position, Quat rotation);
    void MatchPose(const Object& other) { SetPose(other.Position(), other.Rotation()); }
    void Rotate(Vec3 localEuler) { SetLocalRotation(m_LocalRotation * Euler(localEuler)); }
    void LookAt(Vec3 target, Vec3 up = kUp);
    Vec3 ToWorld(Vec3 localPoint) const { return WorldMatrix() * Vec4(localPoint, 1); }
    Vec3 ToLocal(Vec3 worldPoint) const;

    // Adds a component. Its creation and enable steps run at once, or, inside a builder, when the build ends.
    template <std::derived_from<Component> T, class... Args>
    T& Add(Args&&... args)
    {
        const Wiring wiring(*this);
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& added = *component;
        Attach(std::move(component), PhasesOf<T>());
        return added;
    }

    // Finds components by class or base class.
    template <class T>
    Ref<T> Get() const
    {
        for (const auto& component : m_Components)
            if (T* found = dynamic_cast<T*>(component.get()))
                return found;
        return {};
    }

    template <class T>
    Ref<T> GetInParents() const
    {
        const Ref<T> own = Get<T>();
        return own || !m_Parent ? own : m_Parent->GetInParents<T>();
    }

    // This object's and its descendants', depth first.
    template <class T>
    RefList<T> GetAllInChildren(Search search = Search::ActiveOnly) const
    {
        RefList<T> all;
        VisitComponents(search, [&all](Component& component) {
            if (T* found = dynamic_cast<T*>(&component))
                all.push_back(found);
        });
        return all;
    }

    template <class T>
    Ref<T> GetInChildren(Search search = Search::ActiveOnly) const
    {
        const RefList<T> all = GetAllInChildren<T>(search);
        return all.empty() ? Ref<T>() : all.front();
    }

    // While one of these exists, new components wait; their creation steps run when the outermost one ends.
    class Wiring
    {
    public:
        Wiring();
        explicit Wiring(Object& owner);
        Wiring(const Wiring&) = delete;
        ~Wiring();

    private:
        Object* m_OuterOwner;
    };

private:
    friend class Component;
    friend class World;

    Object(std::string name, Object* parent);
    ~Object() override = default;

    // &T::OnFrame names Component's own empty step only if no class down to T overrides it.
    template <class T>
    static std::bitset<kPhaseCount> PhasesOf()
    {
        using Inherited = void (Component::*)();
        // clang-format off
        return std::bitset<kPhaseCount>()
            .set(int(Phase::Fixed), !requires { requires std::same_as<decltype(&T::OnFixedStep), Inherited>; })
            .set(int(Phase::Frame), !requires { requires std::same_as<decltype(&T::OnFrame), Inherited>; })
            .set(int(Phase::Animate), !requires { requires std::same_as<decltype(&T::OnAnimate), Inherited>; })
            .set(int(Phase::Late), !requires { requires std::same_as<decltype(&T::OnLateFrame), Inherited>; });
        // clang-format on
    }

    void Attach(std::unique_ptr<Component> component, std::bitset<kPhaseCount> phases);
    void VisitComponents(Search search, const std::function<void(Component&)>& visit) const;
    void MoveUnder(Object& parent, Keep keep);
    void RefreshActivity();
    void SpreadActivity(RefList<Component>& affected);
    void MarkMoved();
    void MarkRearranged();

    std::string m_Name;
    const std::string* m_Tag = nullptr; // none
    Object* m_Parent;
    std::vector<Object*> m_Children;
    std::vector<std::unique_ptr<Component>> m_Components;

    Vec3 m_LocalPosition{0};
    Quat m_LocalRotation = kNoRotation;
    Vec3 m_LocalScale{1};
    mutable Mat4 m_WorldMatrix{1};
    mutable Quat m_WorldRotation = kNoRotation;
    mutable bool m_IsPoseStale = true;

    Layer m_Layer = Layer::Default;
    bool m_IsActive = true;
    bool m_IsActiveInScene = true;
    bool m_HasWatchers = false;
};

} // namespace foil
