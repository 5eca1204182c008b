#pragma once

#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/Time.h"
#include "engine/scene/Sequence.h"

#include <array>
#include <bitset>

namespace foil
{

class Object;

// The steps that a frame visits, in their order.
enum class Phase
{
    Fixed,
    Frame,
    Animate,
    Late,
};
inline constexpr int kPhaseCount = 4;

// One behaviour of an object, made by Object::Add. Its methods may be called while it is switched off.
class Component : public Tracked
{
public:
    Component();

    // Valid from the constructor on.
    Object& GetObject() const { return *m_Object; }
    std::string Describe() const override;

    // The component's own switch, which is apart from its object's.
    bool IsEnabled() const { return m_IsEnabled; }
    void SetEnabled(bool isEnabled);
    // Enabled, on an object that is active in the scene: between OnEnable and OnDisable.
    bool IsLive() const { return m_IsLive; }

    // Runs a sequence up to its first wait. It ends when the object is switched off, and does not begin on an object
    // that is. Disabling only the component does not end it.
    SequenceHandle Run(Sequence sequence);
    // The same for a sequence that must finish whatever is switched off. It ends only with the component.
    SequenceHandle RunToTheEnd(Sequence sequence);
    // A delayed call in game time. Like RunToTheEnd, it survives being switched off.
    SequenceHandle CallAfter(float seconds, std::function<void()> call);

    // The life cycle. Only the engine calls these; override them at any access level.
    virtual void OnCreate() {} // once, when the object is first active in the scene, even if this is disabled
    virtual void OnEnable() {}
    virtual void OnStart() {}     // once, after OnEnable and before any step below
    virtual void OnFixedStep() {} // every Time::kFixedStep of game time, before the physics step
    virtual void OnFrame() {}
    virtual void OnAnimate() {} // after frame steps and sequences
    virtual void OnLateFrame() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {} // only after an OnCreate; references to the rest of the dying tree still hold
    virtual void OnBackground(bool /*isInBackground*/) {}
    virtual void OnQuit() {} // before anything is torn down

    // For components that call WatchMoves(). They must only take note: neither may change the scene.
    virtual void OnMoved() {}      // the world pose changed; not called again until the pose has been read
    virtual void OnRearranged() {} // the object or an ancestor got another parent or place among its siblings

protected:
    // A component with nothing to do asks not to be visited, and so costs nothing. All steps start out wanted.
    void SetWantsFrames(bool wantsFrames);
    void WatchMoves();

private:
    friend class Object;
    friend class World;

    Object* m_Object;
    std::bitset<kPhaseCount> m_Phases;
    std::array<int, kPhaseCount> m_StepSlots{-1, -1, -1, -1};
    bool m_IsEnabled = true;
    bool m_IsWired = false;
    bool m_IsCreated = false;
    bool m_IsLive = false;
    bool m_IsStarted = false;
    bool m_WantsFrames = true;
    bool m_WatchesMoves = false;
    bool m_HasSequences = false;
};

namespace detail
{
void RequireWhenWired(const Component& owner, const char* field, std::function<bool()> isSet);
}

// A reference that the component's builder must fill. One left empty is reported when the build ends:
//     Required<ui::Label> m_Title{*this, "m_Title"};
template <class T>
class Required : public Ref<T>
{
public:
    Required(const Component& owner, const char* field)
    {
        detail::RequireWhenWired(owner, field, [this] { return static_cast<bool>(*this); });
    }
    Required(const Required&) = delete;

    Required& operator=(const Required& other) { return *this = static_cast<const Ref<T>&>(other); }
    template <class Target>
    Required& operator=(Target&& target)
    {
        Ref<T>::operator=(Ref<T>(target));
        return *this;
    }
};

} // namespace foil
