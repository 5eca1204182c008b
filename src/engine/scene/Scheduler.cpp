/*
 * Runs sequences from their start through their waits to their end. Start runs one up to its first
 * wait, Suspend records what it waits for, and the two resume passes continue those that are due.
 * Stopping merely marks a sequence as over; Sweep frees it later, so the list does not shrink
 * while a pass walks it.
 */
#include "engine/scene/Scheduler.h"

#include "engine/core/PerRun.h"
#include "engine/scene/World.h"

#include <optional>

namespace foil
{

RunningSequence::RunningSequence(Component& owner, Sequence sequence, bool survivesSwitchOff)
    : m_Owner(owner), m_Sequence(std::move(sequence)), m_Waiter(m_Sequence.m_Frame),
      m_SurvivesSwitchOff(survivesSwitchOff)
{
    // The promise points back to this object, which must therefore stay at one address. The list
    // holds it by unique_ptr for that reason too.
    m_Sequence.m_Frame.promise().running = this;
}

void RunningSequence::Resume()
{
    m_Waiter.resume();
    if (!m_Sequence.m_Frame.done())
        return;
    m_IsOver = true;
    Log::Contain(*m_Owner, [this] { m_Sequence.await_resume(); });
}

void RunningSequence::Suspend(std::coroutine_handle<> waiter, Wait&& wait)
{
    m_Waiter = waiter;
    m_Wait = std::move(wait);
    m_WaitFrame = Time::FrameCount();
    m_DueTime = (m_Wait.m_Kind == Wait::Kind::RealTime ? Time::Real() : Time::Now()) + m_Wait.m_Seconds;
}

bool RunningSequence::IsDue(bool isEndOfFrame)
{
    if (IsOver() || isEndOfFrame != (m_Wait.m_Kind == Wait::Kind::EndOfFrame))
        return false;
    if (isEndOfFrame)
        return true;
    // Even a wait of zero seconds lasts until a later frame, so a sequence that loops over such
    // waits cannot hold up this one.
    if (m_WaitFrame == Time::FrameCount())
        return false;
    if (m_Wait.m_Kind != Wait::Kind::Condition)
        return (m_Wait.m_Kind == Wait::Kind::RealTime ? Time::Real() : Time::Now()) >= m_DueTime;

    // A condition that throws ends its sequence.
    std::optional<bool> isMet;
    Log::Contain(*m_Owner, [&] { isMet = m_Wait.m_Condition(); });
    m_IsOver |= !isMet;
    return isMet.value_or(false);
}

Scheduler& Scheduler::Get()
{
    return PerRun<Scheduler>();
}

SequenceHandle Scheduler::Start(Component& owner, Sequence sequence, bool survivesSwitchOff)
{
    m_Running.push_back(std::make_unique<RunningSequence>(owner, std::move(sequence), survivesSwitchOff));
    // Refers to the object rather than its slot, because the first run may start more sequences
    // and make m_Running reallocate.
    RunningSequence& running = *m_Running.back();
    running.Resume();
    return SequenceHandle(running);
}

void Scheduler::ResumeDue()
{
    Resume(false);
}

void Scheduler::ResumeEndOfFrame()
{
    Resume(true);
}

void Scheduler::Resume(bool isEndOfFrame)
{
    // Those started along the way are past the count, and so wait for the next frame.
    for (size_t i = 0, count = m_Running.size(); i < count; ++i)
    {
        // Done before every entry, so that components made by the previous sequence have started
        // before the next one runs.
        World::Get().RunPendingStarts();
        if (m_Running[i]->IsDue(isEndOfFrame))
            m_Running[i]->Resume();
    }
}

void Scheduler::OnSwitchedOff(const Component& owner)
{
    // May be reached from inside a running sequence that switches off its own object, so nothing
    // is freed here.
    for (const auto& running : m_Running)
        if (running->m_Owner == &owner && !running->m_SurvivesSwitchOff)
            running->Stop();
}

void Scheduler::Sweep()
{
    // Ending a coroutine runs its locals' destructors, which must find the list whole.
    std::vector<std::unique_ptr<RunningSequence>> ended;
    for (auto& running : m_Running)
        if (running->IsOver())
            ended.push_back(std::move(running));
    // Moved-out slots are null, and erasing them keeps the starting order. The coroutines in ended
    // are destroyed on return, after this.
    std::erase(m_Running, nullptr);
}

} // namespace foil
