#pragma once

#include "engine/scene/Component.h"

#include <memory>

namespace foil
{

// A sequence that has been started, with the place where it waits. Only the engine uses it.
class RunningSequence : public Tracked
{
public:
    RunningSequence(Component& owner, Sequence sequence, bool survivesSwitchOff);

    void Resume();
    void Suspend(std::coroutine_handle<> waiter, Wait&& wait);
    void Stop() { m_IsOver = true; }

    bool IsOver() const { return m_IsOver || !m_Owner; }
    bool IsDue(bool isEndOfFrame);

private:
    friend class Scheduler;

    Ref<Component> m_Owner;
    Sequence m_Sequence;
    std::coroutine_handle<> m_Waiter;
    Wait m_Wait = NextFrame();
    double m_DueTime = 0;
    std::int64_t m_WaitFrame = 0;
    bool m_SurvivesSwitchOff;
    bool m_IsOver = false;
};

// Resumes sequences, in the order they were started.
class Scheduler
{
public:
    static Scheduler& Get();

    SequenceHandle Start(Component& owner, Sequence sequence, bool survivesSwitchOff);
    void ResumeDue();
    void ResumeEndOfFrame();

    void OnSwitchedOff(const Component& owner);
    // Frees what has ended. Never call this from inside a sequence.
    void Sweep();

private:
    void Resume(bool isEndOfFrame);

    std::vector<std::unique_ptr<RunningSequence>> m_Running;
};

} // namespace foil
