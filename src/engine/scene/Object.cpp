/*
 * Maintains the scene tree: parent links, poses, activity and attached components. World poses are
 * computed on demand; a change marks the subtree stale, and the next read recomputes through the
 * ancestors. Activity works the other way: a change is spread down at once, and the affected
 * components are then handed to World together. Wiring scopes count their nesting in World, which
 * finishes new components when the outermost scope closes. Code that uses m_Parent without a test
 * must not run on a root, which has none.
 */
#include "engine/scene/Object.h"

#include "engine/core/PerRun.h"
#include "engine/scene/Scheduler.h"
#include "engine/scene/World.h"

#include <set>

namespace foil
{

namespace
{

// Divides out a parent's scale. An axis that is scaled to nothing has no answer, and gives 0.
Vec3 Unscale(Vec3 value, Vec3 scale)
{
    const auto divide = [](float a, float b) { return b == 0 ? 0 : a / b; };
    return {divide(value.x, scale.x), divide(value.y, scale.y), divide(value.z, scale.z)};
}

} // namespace

// Sets the current owner aside and leaves none, so a component constructed directly inside a scene
// build is refused by its constructor.
Object::Wiring::Wiring() : m_OuterOwner(std::exchange(World::Get().m_WiringOwner, nullptr))
{
    ++World::Get().m_WiringDepth;
}

Object::Wiring::Wiring(Object& owner) : Wiring()
{
    World::Get().m_WiringOwner = &owner;
}

Object::Wiring::~Wiring()
{
    World& world = World::Get();
    // Puts the outer owner back, so a component whose constructor adds another one leaves the
    // enclosing Add with its own owner again.
    world.m_WiringOwner = m_OuterOwner;
    if (--world.m_WiringDepth == 0)
        world.FinishWiring();
}

Object::Object(std::string name, Object* parent) : m_Name(std::move(name)), m_Parent(parent)
{
    // A root keeps the defaults: active in the scene, with an identity world matrix. The upward
    // walks end there.
    if (!parent)
        return;
    parent->m_Children.push_back(this);
    m_Layer = parent->m_Layer;
    m_IsActiveInScene = parent->m_IsActiveInScene;
}

const std::string& Object::Tag() const
{
    static const std::string kNoTag;
    return m_Tag ? *m_Tag : kNoTag;
}

void Object::SetTag(std::string_view tag)
{
    struct Tags
    {
        std::set<std::string, std::less<>> kept;
    };
    auto& kept = PerRun<Tags>().kept;
    const auto found = kept.find(tag);
    // Nodes of a std::set keep their address as it grows, so objects with equal tags can share one
    // pointer. An empty tag is stored as null.
    m_Tag = tag.empty() ? nullptr : &*(found != kept.end() ? found : kept.emplace(tag).first);
}

Object& Object::Create(std::string name)
{
    return World::Get().SceneRoot().AddChild(std::move(name));
}

Object& Object::AddChild(std::string name, Vec3 localPosition, Quat localRotation)
{
    Object& child = *new Object(std::move(name), this); // World::Free deletes it
    child.m_LocalPosition = localPosition;
    child.m_LocalRotation = localRotation;
    return child;
}

void Object::Destroy()
{
    World::Get().m_DoomedObjects.emplace_back(this);
}

void Object::KeepAcrossScenes()
{
    MoveUnder(World::Get().KeptRoot(), Keep::WorldPose);
}

void Object::SetActive(bool isActive)
{
    if (std::exchange(m_IsActive, isActive) != isActive)
        RefreshActivity();
}

void Object::RefreshActivity()
{
    RefList<Component> affected;
    // The flags of the whole subtree are settled before World is called, so it does not meet a
    // half-updated tree.
    SpreadActivity(affected);
    World::Get().Reconcile(affected);
}

void Object::SpreadActivity(RefList<Component>& affected)
{
    const bool isActiveInScene = m_IsActive && m_Parent->m_IsActiveInScene;
    // Children depend on this object through this flag alone, so if it stays the same, nothing
    // below can change. A child whose own switch is off stops the walk in the same way.
    if (std::exchange(m_IsActiveInScene, isActiveInScene) == isActiveInScene)
        return;

    for (const auto& component : m_Components)
    {
        affected.emplace_back(*component);
        if (!isActiveInScene && std::exchange(component->m_HasSequences, false))
            Scheduler::Get().OnSwitchedOff(*component);
    }
    for (Object* child : m_Children)
        child->SpreadActivity(affected);
}

Ref<Object> Object::Parent() const
{
    // A parent that has no parent itself is a root, which callers are not shown: a top-level
    // object reports none.
    return m_Parent && m_Parent->m_Parent ? m_Parent : nullptr;
}

void Object::SetParent(Ref<Object> parent, Keep keep)
{
    MoveUnder(parent ? *parent : World::Get().SceneRoot(), keep);
}

void Object::MoveUnder(Object& parent, Keep keep)
{
    if (&parent == m_Parent)
        return;
    // A loop in the tree would make the recursive walks endless. IsWithin is also true for the
    // object itself.
    if (parent.IsWithin(*this))
        throw std::logic_error(m_Name + " cannot become its own descendant");

    if (keep == Keep::WorldPose)
    {
        // The world position and scale are read while the old parent is still linked; once it is
        // replaced they could not be recovered.
        const Vec3 position = Position();
        const Vec3 scale = WorldScale();
        m_LocalRotation = glm::normalize(glm::inverse(parent.Rotation()) * Rotation());
        m_LocalPosition = parent.ToLocal(position);

        // The parent's scale as seen along this object's own axes.
        const glm::mat3 axes = glm::mat3(parent.WorldMatrix()) * glm::mat3_cast(m_LocalRotation);
        // With a parent scaled (2, 1, 1) and this object turned 90 degrees about z, its x axis
        // lies along the parent's y, so this gives (1, 2, 1).
        const Vec3 inherited{glm::length(axes[0]), glm::length(axes[1]), glm::length(axes[2])};
        // An object that changes hands thousands of times must not grow or shrink by rounding.
        const Vec3 localScale = Unscale(scale, inherited);
        // The tolerance is relative: for a local scale of (1, 1, 1), whose length is about 1.73,
        // differences up to about 0.000017 are ignored.
        if (Distance(localScale, m_LocalScale) > 1e-5f * glm::length(m_LocalScale))
            m_LocalScale = localScale;
    }

    std::erase(m_Parent->m_Children, this);
    parent.m_Children.push_back(this);
    m_Parent = &parent;
    // These three calls need the new links in place: the pose, the place in the tree and the
    // activity may all differ under the new parent.
    MarkMoved();
    MarkRearranged();
    RefreshActivity();
}

bool Object::IsWithin(const Object& ancestor) const
{
    return this == &ancestor || (m_Parent && m_Parent->IsWithin(ancestor));
}

int Object::SiblingIndex() const
{
    const auto& siblings = m_Parent->m_Children;
    return static_cast<int>(std::ranges::find(siblings, this) - siblings.begin());
}

void Object::SetSiblingIndex(int index)
{
    auto& siblings = m_Parent->m_Children;
    std::erase(siblings, this);
    // The object is already out of the list when the index is clamped. Of three siblings two
    // remain, so index 5 becomes 2, the end.
    siblings.insert(siblings.begin() + Clamp(index, 0, Count(siblings)), this);
    MarkRearranged();
}

Ref<Object> Object::FindDescendant(std::string_view name) const
{
    for (Object* child : m_Children)
    {
        // Checks a child, then everything below it, before the next sibling. Objects that are
        // switched off are found too.
        if (child->m_Name == name)
            return child;
        if (const Ref<Object> found = child->FindDescendant(name))
            return found;
    }
    return {};
}

void Object::SetLocalPosition(Vec3 position)
{
    if (std::exchange(m_LocalPosition, position) != position)
        MarkMoved();
}

void Object::SetLocalRotation(Quat rotation)
{
    if (rotation == m_LocalRotation)
        return;
    // Rotations that are multiplied frame after frame drift from unit length; unit ones are kept bit for bit.
    m_LocalRotation = std::abs(glm::dot(rotation, rotation) - 1) < 1e-6f ? rotation : glm::normalize(rotation);
    MarkMoved();
}

void Object::SetLocalScale(Vec3 scale)
{
    if (std::exchange(m_LocalScale, scale) != scale)
        MarkMoved();
}

const Mat4& Object::WorldMatrix() const
{
    if (m_IsPoseStale && m_Parent)
    {
        // The parent is refreshed first, so an up-to-date object has up-to-date ancestors, which
        // is what lets MarkMoved stop early. It also makes the parent's m_WorldRotation current
        // for the next line.
        m_WorldMatrix = m_Parent->WorldMatrix() * Compose(m_LocalPosition, m_LocalRotation, m_LocalScale);
        m_WorldRotation = m_Parent->m_WorldRotation * m_LocalRotation;
    }
    m_IsPoseStale = false;
    return m_WorldMatrix;
}

Quat Object::Rotation() const
{
    WorldMatrix();
    return m_WorldRotation;
}

Vec3 Object::WorldScale() const
{
    const Mat4& matrix = WorldMatrix();
    const Vec3 lengths{glm::length(matrix[0]), glm::length(matrix[1]), glm::length(matrix[2])};
    // Lengths carry no sign, so it is taken from the local scale: (-2, 1, 1) under an unscaled
    // parent gives lengths (2, 1, 1) and the result (-2, 1, 1).
    return lengths * glm::sign(m_LocalScale);
}

void Object::SetPosition(Vec3 position)
{
    // A stale pose is not compared, since reading it would compute the matrix and clear the mark,
    // and the change would then notify watchers again.
    if (m_IsPoseStale || position != Position())
        SetLocalPosition(m_Parent->ToLocal(position));
}

void Object::SetRotation(Quat rotation)
{
    // The conjugate serves as the inverse because rotations are kept at unit length.
    if (m_IsPoseStale || rotation != Rotation())
        SetLocalRotation(glm::conjugate(m_Parent->Rotation()) * rotation);
}

void Object::SetPose(Vec3 position, Quat rotation)
{
    SetPosition(position);
    SetRotation(rotation);
}

void Object::LookAt(Vec3 target, Vec3 up)
{
    if (Normalized(target - Position()) != Vec3(0))
        SetRotation(LookRotation(target - Position(), up));
}

Vec3 Object::ToLocal(Vec3 worldPoint) const
{
    if (!m_Parent)
        return worldPoint;
    // Works from the root down, undoing position, then rotation, then scale at every level. For an
    // unrotated object at x = 10 with scale 2 under a root, world x = 14 becomes (14 - 10) / 2 =
    // 2.
    return Unscale(glm::conjugate(m_LocalRotation) * (m_Parent->ToLocal(worldPoint) - m_LocalPosition), m_LocalScale);
}

// Whatever is stale has only stale descendants, so the walk can stop there.
void Object::MarkMoved()
{
    if (std::exchange(m_IsPoseStale, true))
        return;
    if (m_HasWatchers)
        for (const auto& component : m_Components)
            if (component->m_WatchesMoves)
                component->OnMoved();
    for (Object* child : m_Children)
        child->MarkMoved();
}

void Object::MarkRearranged()
{
    VisitComponents(Search::Everything, [](Component& component) {
        if (component.m_WatchesMoves)
            component.OnRearranged();
    });
}

void Object::Attach(std::unique_ptr<Component> component, std::bitset<kPhaseCount> phases)
{
    component->m_Phases = phases;
    // Only queued here: the Wiring scope in Add is still open, and its end brings on FinishWiring
    // if it is the outermost.
    World::Get().m_Unwired.emplace_back(*component);
    m_Components.push_back(std::move(component));
}

void Object::VisitComponents(Search search, const std::function<void(Component&)>& visit) const
{
    for (const auto& component : m_Components)
        visit(*component);
    // The switch tested is the child's own, so a search can start from an object that is switched
    // off and still enter its active children.
    for (const Object* child : m_Children)
        if (child->m_IsActive || search == Search::Everything)
            child->VisitComponents(search, visit);
}

} // namespace foil
