/*
 * Binds a component to its object and passes its changes on to the engine. The constructor takes
 * the owner from the wiring state that Object::Add sets up, and throws if there is none. Setters
 * call World when a value really changes, and sequences go to the Scheduler with a flag saying
 * whether they outlast the object being switched off.
 */
#include "engine/scene/Component.h"

#include "engine/core/TypeName.h"
#include "engine/scene/Scheduler.h"
#include "engine/scene/World.h"

namespace foil
{

namespace
{

Sequence DelayCall(float seconds, std::function<void()> call)
{
    co_await Seconds(seconds);
    call();
}

} // namespace

Component::Component() : m_Object(World::Get().m_WiringOwner)
{
    if (!m_Object)
        throw std::logic_error("a component is made by Object::Add");
}

std::string Component::Describe() const
{
    return fmt::format("{} ({})", m_Object->Name(), TypeName(typeid(*this)));
}

void Component::SetEnabled(bool isEnabled)
{
    if (std::exchange(m_IsEnabled, isEnabled) != isEnabled)
        World::Get().Reconcile({this});
}

SequenceHandle Component::Run(Sequence sequence)
{
    if (!m_Object->IsActiveInScene())
    {
        Log::Warning("{}: a sequence cannot begin on an object that is switched off", Describe());
        return {};
    }
    // Set before the start, because the sequence runs at once and may switch this object off.
    // SpreadActivity asks the Scheduler to stop sequences where it finds this flag set.
    m_HasSequences = true;
    return Scheduler::Get().Start(*this, std::move(sequence), false);
}

SequenceHandle Component::RunToTheEnd(Sequence sequence)
{
    return Scheduler::Get().Start(*this, std::move(sequence), true);
}

SequenceHandle Component::CallAfter(float seconds, std::function<void()> call)
{
    return RunToTheEnd(DelayCall(seconds, std::move(call)));
}

void Component::SetWantsFrames(bool wantsFrames)
{
    if (std::exchange(m_WantsFrames, wantsFrames) != wantsFrames)
        World::Get().RefreshSteps(*this);
}

void Component::WatchMoves()
{
    m_WatchesMoves = true;
    m_Object->m_HasWatchers = true;
}

void detail::RequireWhenWired(const Component& owner, const char* field, std::function<bool()> isSet)
{
    World::Get().m_Requirements.push_back({owner, field, std::move(isSet)});
}

} // namespace foil
