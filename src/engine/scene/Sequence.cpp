/*
 * Links coroutine frames to the running sequence that drives them. Awaiting a nested sequence
 * jumps straight into its frame, while awaiting a Wait hands the frame to the running sequence for
 * suspension. When a nested frame ends, control returns to its stored caller, where await_resume
 * rethrows whatever the nested one threw.
 */
#include "engine/scene/Sequence.h"

#include "engine/scene/Scheduler.h"

namespace foil
{

Sequence::~Sequence()
{
    if (m_Frame)
        m_Frame.destroy();
}

Sequence::Frame Sequence::await_suspend(Frame caller) const
{
    // The nested frame inherits the running sequence, so a Wait inside it, at whatever depth,
    // suspends through the same one.
    m_Frame.promise().running = caller.promise().running;
    m_Frame.promise().caller = caller;
    return m_Frame;
}

void Sequence::await_resume() const
{
    if (m_Frame.promise().failure)
        std::rethrow_exception(m_Frame.promise().failure);
}

SequenceHandle::SequenceHandle(RunningSequence& running) : m_Running(running) {}

bool SequenceHandle::IsRunning() const
{
    return m_Running && !m_Running->IsOver();
}

void SequenceHandle::Stop()
{
    if (m_Running)
        m_Running->Stop();
}

Wait::Wait(Kind kind, float seconds, std::function<bool()> condition)
    : m_Kind(kind), m_Seconds(seconds), m_Condition(std::move(condition))
{
}

void Wait::await_suspend(Sequence::Frame waiter)
{
    waiter.promise().running->Suspend(waiter, std::move(*this));
}

Wait Seconds(float seconds)
{
    return {Wait::Kind::GameTime, seconds};
}

Wait RealSeconds(float seconds)
{
    return {Wait::Kind::RealTime, seconds};
}

Wait NextFrame()
{
    return RealSeconds(0);
}

Wait Until(std::function<bool()> condition)
{
    return {Wait::Kind::Condition, 0, std::move(condition)};
}

Wait EndOfFrame()
{
    return {Wait::Kind::EndOfFrame, 0};
}

} // namespace foil
