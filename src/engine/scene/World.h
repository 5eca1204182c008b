#pragma once

#include "engine/scene/Object.h"

namespace foil
{

// Owns every object and drives the components through their life cycle. Only the engine uses it.
class World
{
public:
    static World& Get();
    World();
    ~World();

    // The two nameless objects that all top-level ones hang from.
    Object& SceneRoot() const { return *m_SceneRoot; }
    Object& KeptRoot() const { return *m_KeptRoot; }

    // The parts of a frame.
    void RunPendingStarts();
    void RunPhase(Phase phase);
    void DestroyDoomed();

    // Has `completion` called outside any step, before the next frame step of any component.
    void PostCompletion(Component& owner, std::function<void()> completion);

    // Calls every component that has been created and whose object is active.
    void Notify(const std::function<void(Component&)>& notification);

    void DestroyScene();
    void DestroyEverything();

private:
    friend class Component;
    friend class Object;
    friend void detail::RequireWhenWired(const Component&, const char*, std::function<bool()>);

    struct Requirement
    {
        Ref<const Component> owner;
        const char* field;
        std::function<bool()> isSet;
    };

    // Components that leave during a phase leave a hole, which is closed before the next one.
    struct StepList
    {
        std::vector<Component*> components;
        bool hasHoles = false;
    };

    void FinishWiring();
    // Brings the components in line with their switches: all creation steps first, then enable and disable steps.
    void Reconcile(const RefList<Component>& components);
    void SetLive(Component& component, bool isLive);
    void RefreshSteps(Component& component);
    void CloseHoles(Phase phase);
    void RunCompletions();

    void Retire(const RefList<Component>& components);
    void DestroyNow(const RefList<Object>& objects);
    void Free(Object& object);
    void Free(Component& component);

    Object* m_SceneRoot;
    Object* m_KeptRoot;

    int m_WiringDepth = 0;
    Object* m_WiringOwner = nullptr;
    RefList<Component> m_Unwired;
    std::vector<Requirement> m_Requirements;

    RefList<Component> m_PendingStarts;
    std::array<StepList, kPhaseCount> m_Steps;
    std::vector<std::pair<Ref<Component>, std::function<void()>>> m_Completions;
    RefList<Object> m_DoomedObjects;
};

} // namespace foil
