/*
 * Takes components through wiring, creation, enabling, starting, stepping and destruction, and
 * runs their steps through Log::Contain. Flags on each component record how far it has come, and
 * RefreshSteps turns them into slots in the per-phase lists that RunPhase walks. Since a step may
 * spawn, disable or doom others, queues are swapped out before they are walked, and step lists
 * keep null holes until their phase next begins. Doomed objects wait for DestroyDoomed, which runs
 * their last steps before freeing them.
 */
#include "engine/scene/World.h"

#include "engine/core/PerRun.h"
#include "engine/scene/Scheduler.h"

namespace foil
{

namespace
{

constexpr int kNoSlot = -1;
constexpr std::array<void (Component::*)(), kPhaseCount> kSteps = {&Component::OnFixedStep, &Component::OnFrame,
                                                                   &Component::OnAnimate, &Component::OnLateFrame};

void Call(Component& component, void (Component::*step)())
{
    Log::Contain(component, [&] { (component.*step)(); });
}

} // namespace

World& World::Get()
{
    return PerRun<World>();
}

World::World() : m_SceneRoot(new Object("", nullptr)), m_KeptRoot(new Object("", nullptr)) {}

// Only frees memory: no OnDisable or OnDestroy runs from here. DestroyEverything is what runs
// those.
World::~World()
{
    Free(*m_SceneRoot);
    Free(*m_KeptRoot);
}

void World::FinishWiring()
{
    for (const Requirement& requirement : std::exchange(m_Requirements, {}))
        if (requirement.owner && !requirement.isSet())
            Log::Error("{}: {} is not set", requirement.owner->Describe(), requirement.field);

    const RefList<Component> wired = std::exchange(m_Unwired, {});
    // The whole batch counts as wired before the first creation step runs, so a step that switches
    // on a sibling finds it ready.
    for (const Ref<Component>& component : wired)
        component->m_IsWired = true;
    Reconcile(wired);
}

// Any step may flip switches again, so each component's state is read only when its turn comes.
void World::Reconcile(const RefList<Component>& components)
{
    // The exchange stands last, so a component in an inactive object keeps its creation for a
    // later call. The mark is set before OnCreate runs, which keeps a nested call from creating it
    // twice.
    for (const Ref<Component>& component : components)
        if (component->m_IsWired && component->m_Object->m_IsActiveInScene &&
            !std::exchange(component->m_IsCreated, true))
            Call(*component, &Component::OnCreate);

    for (const Ref<Component>& component : components)
        SetLive(*component, component->m_IsWired && component->m_IsCreated && component->m_IsEnabled &&
                                component->m_Object->m_IsActiveInScene);
}

void World::SetLive(Component& component, bool isLive)
{
    // The new state is stored before the step is called, so a nested call asking for the same
    // state ends here.
    if (std::exchange(component.m_IsLive, isLive) == isLive)
        return;
    // Enabling, disabling and enabling again before the start queues a component twice;
    // RunPendingStarts lets only the first entry through.
    if (isLive && !component.m_IsStarted)
        m_PendingStarts.emplace_back(component);
    RefreshSteps(component);
    Call(component, isLive ? &Component::OnEnable : &Component::OnDisable);
}

void World::RefreshSteps(Component& component)
{
    const bool isStepping = component.m_IsLive && component.m_IsStarted && component.m_WantsFrames;
    for (int phase = 0; phase < kPhaseCount; ++phase)
    {
        StepList& list = m_Steps[phase];
        int& slot = component.m_StepSlots[phase];
        if (isStepping && component.m_Phases[phase] && slot == kNoSlot)
        {
            slot = Count(list.components);
            list.components.push_back(&component);
        }
        else if (!isStepping && slot != kNoSlot)
        {
            // RunPhase may be walking this list, so the entry is nulled. Erasing it would shift
            // the later ones and make the walk miss one.
            list.components[std::exchange(slot, kNoSlot)] = nullptr;
            list.hasHoles = true;
        }
    }
}

void World::RunPendingStarts()
{
    // A start may bring more components to life, and those start in this same call. One that was
    // disabled before its turn is dropped without the started mark, so going live again queues it
    // anew.
    while (!m_PendingStarts.empty())
    {
        for (const Ref<Component>& component : std::exchange(m_PendingStarts, {}))
        {
            if (!component || !component->m_IsLive || std::exchange(component->m_IsStarted, true))
                continue;
            RefreshSteps(*component);
            Call(*component, &Component::OnStart);
        }
    }
}

void World::CloseHoles(Phase phase)
{
    StepList& list = m_Steps[static_cast<int>(phase)];
    if (!std::exchange(list.hasHoles, false))
        return;
    // Slots are indices and must follow the move: A, null, C becomes A, C, and the slot of C goes
    // from 2 to 1.
    std::erase(list.components, nullptr);
    for (int slot = 0; slot < Count(list.components); ++slot)
        list.components[slot]->m_StepSlots[static_cast<int>(phase)] = slot;
}

void World::RunPhase(Phase phase)
{
    RunPendingStarts();
    CloseHoles(phase);
    const auto& components = m_Steps[static_cast<int>(phase)].components;
    // The count is fixed beforehand, so components that join during the phase get their first step
    // the next time. Indexing also survives the vector growing under the loop.
    for (size_t i = 0, count = components.size(); i < count; ++i)
    {
        if (phase == Phase::Frame)
            RunCompletions();
        if (components[i])
            Call(*components[i], kSteps[static_cast<int>(phase)]);
    }
    // Catches what the last step posted, and serves the case of an empty list.
    if (phase == Phase::Frame)
        RunCompletions();
}

void World::PostCompletion(Component& owner, std::function<void()> completion)
{
    m_Completions.emplace_back(owner, std::move(completion));
}

void World::RunCompletions()
{
    // A completion may post another, but one that always does must not hang the frame.
    constexpr int kMostRounds = 4;
    // What is left after four rounds stays queued for the next call. A completion whose owner has
    // been destroyed is dropped.
    for (int round = 0; round < kMostRounds && !m_Completions.empty(); ++round)
        for (const auto& [owner, completion] : std::exchange(m_Completions, {}))
            if (owner)
                Log::Contain(*owner, completion);
}

void World::Notify(const std::function<void(Component&)>& notification)
{
    for (const Object* root : {m_KeptRoot, m_SceneRoot})
        for (const Ref<Component>& component : root->GetAllInChildren<Component>())
            if (component->m_IsCreated)
                Log::Contain(*component, [&] { notification(*component); });
}

void World::DestroyDoomed()
{
    // A destruction step may doom more.
    while (!m_DoomedObjects.empty())
        DestroyNow(std::exchange(m_DoomedObjects, {}));
    Scheduler::Get().Sweep();
}

void World::DestroyScene()
{
    while (m_SceneRoot->ChildCount() > 0)
    {
        m_DoomedObjects.insert(m_DoomedObjects.end(), m_SceneRoot->m_Children.begin(), m_SceneRoot->m_Children.end());
        DestroyDoomed();
    }
}

void World::DestroyEverything()
{
    // Last steps under one root may create objects under the other, so both are emptied again
    // until neither has children.
    do
    {
        DestroyScene();
        m_DoomedObjects.assign(m_KeptRoot->m_Children.begin(), m_KeptRoot->m_Children.end());
        DestroyDoomed();
    } while (m_SceneRoot->ChildCount() > 0 || m_KeptRoot->ChildCount() > 0);
}

// Runs the last steps. An unwired component never comes to life again, whatever those steps switch on.
void World::Retire(const RefList<Component>& components)
{
    for (const Ref<Component>& component : components)
        component->m_IsWired = false;
    // Every OnDisable in the batch comes before the first OnDestroy, and a component that was
    // never created gets neither.
    for (const Ref<Component>& component : components)
        SetLive(*component, false);
    for (const Ref<Component>& component : components)
        if (std::exchange(component->m_IsCreated, false))
            Call(*component, &Component::OnDestroy);
}

void World::DestroyNow(const RefList<Object>& objects)
{
    const auto componentsToRetire = [&objects] {
        RefList<Component> components;
        for (const Ref<Object>& object : objects)
            if (object)
                object->VisitComponents(Search::Everything, [&components](Component& component) {
                    if (component.m_IsWired)
                        components.emplace_back(component);
                });
        return components;
    };

    // The last steps may move things into the dying trees, or rescue things from them.
    RefList<Component> retired;
    // Retire clears the wired mark, so each pass collects only what the previous last steps
    // brought in, and the loop ends when a pass finds nothing.
    for (auto next = componentsToRetire(); !next.empty(); next = componentsToRetire())
    {
        Retire(next);
        retired.insert(retired.end(), next.begin(), next.end());
    }

    for (const Ref<Object>& object : objects)
    {
        if (!object)
            continue;
        std::erase(object->m_Parent->m_Children, object.Get());
        Free(*object);
    }

    // What was rescued starts a new life.
    std::erase(retired, nullptr);
    // Components still here were moved out of the dying trees. Retire cleared their created mark,
    // so Reconcile calls OnCreate on them again.
    for (const Ref<Component>& component : retired)
        component->m_IsWired = true;
    Reconcile(retired);
}

void World::Free(Object& object)
{
    for (Object* child : std::exchange(object.m_Children, {}))
        Free(*child);
    // Components go from last to first, after the children and before the object itself.
    while (!object.m_Components.empty())
        Free(*object.m_Components.back());
    delete &object;
}

void World::Free(Component& component)
{
    // Its destructor must not find it half gone, through a Ref or in the object's list.
    component.Expire();
    auto& siblings = component.m_Object->m_Components;
    const auto place = std::ranges::find(siblings, &component, &std::unique_ptr<Component>::get);
    // Ownership moves to a local, so the destructor runs on leaving the function, after the list
    // has been closed up.
    const std::unique_ptr<Component> owned = std::move(*place);
    siblings.erase(place);
}

} // namespace foil
