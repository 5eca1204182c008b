#pragma once

#include "engine/core/Ref.h"

#include <coroutine>
#include <exception>
#include <functional>
#include <utility>

namespace foil
{

class RunningSequence;

// A timed sequence: a coroutine that a component starts with Run(). It may co_await the waits below, or another
// Sequence. Take arguments by value, and never write one as a capturing lambda.
class [[nodiscard]] Sequence
{
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    struct ReturnToCaller
    {
        bool await_ready() const noexcept { return false; }
        std::coroutine_handle<> await_suspend(Frame finished) const noexcept { return finished.promise().caller; }
        void await_resume() const noexcept {}
    };

    struct promise_type
    {
        RunningSequence* running = nullptr;
        std::coroutine_handle<> caller = std::noop_coroutine();
        std::exception_ptr failure;

        Sequence get_return_object() { return Sequence(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() const noexcept { return {}; }
        ReturnToCaller final_suspend() const noexcept { return {}; }
        void return_void() const {}
        void unhandled_exception() { failure = std::current_exception(); }
    };

    Sequence(Sequence&& other) noexcept : m_Frame(std::exchange(other.m_Frame, {})) {}
    ~Sequence();

    // Awaiting a sequence runs it as a part of the awaiting one.
    bool await_ready() const { return false; }
    Frame await_suspend(Frame caller) const;
    void await_resume() const;

private:
    friend class RunningSequence;
    explicit Sequence(Frame frame) : m_Frame(frame) {}

    Frame m_Frame;
};

// Lets a sequence be stopped. An empty or finished one ignores Stop().
class SequenceHandle
{
public:
    SequenceHandle() = default;
    explicit SequenceHandle(RunningSequence& running);

    bool IsRunning() const;
    void Stop();

private:
    Ref<RunningSequence> m_Running;
};

// What a sequence is waiting for.
class Wait
{
public:
    enum class Kind
    {
        GameTime,
        RealTime,
        EndOfFrame,
        Condition,
    };

    Wait(Kind kind, float seconds, std::function<bool()> condition = {});

    bool await_ready() const { return false; }
    void await_suspend(Sequence::Frame waiter);
    void await_resume() const {}

private:
    friend class RunningSequence;

    Kind m_Kind;
    float m_Seconds;
    std::function<bool()> m_Condition;
};

// Each of these lasts into the next frame at least, and resumes after that frame's frame steps.
Wait Seconds(float seconds); // game time: a wait above 0 never ends at time scale 0
Wait RealSeconds(float seconds);
Wait NextFrame();
Wait Until(std::function<bool()> condition);

// Resumes after this frame's drawing; when begun there, after the next frame's.
Wait EndOfFrame();

} // namespace foil
