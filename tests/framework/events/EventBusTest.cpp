/*
 * Checks the order, timing and limits of queued events. Listeners append their name and the
 * event's number to one shared string, so "a1 b1 " shows both who heard what and in which order.
 * Sending merely queues an event; HeardInAFrame runs the frame that delivers it and hands over
 * what was heard.
 */
#include "framework/events/CEventManager.h"

#include "support/EngineTest.h"

namespace foil
{
namespace
{

struct Listener : Component
{
    Listener(std::string& heard, char name) : heard(heard), name(name) {}

    void OnFame(const CEventPlayer_AddFame& event)
    {
        heard += fmt::format("{}{} ", name, event.m_FameValue);
        // Empties the member before the call, so the action runs for one event and not again for
        // those that follow.
        if (then)
            std::exchange(then, {})();
    }
    void OnAnything() { heard += fmt::format("{}! ", name); }

    std::string& heard;
    char name;
    std::function<void()> then;
};

class EventBusTest : public EngineTest
{
protected:
    Listener& Listen(char name)
    {
        Listener& listener = Object::Create("Listener").Add<Listener>(m_Heard, name);
        CEventManager::AddListener(listener, &Listener::OnFame);
        return listener;
    }

    static void Send(int fame) { CEventManager::QueueEvent(CEventPlayer_AddFame{fame}); }

    // Clears the string as it returns it, so each call shows what was heard since the one before.
    std::string HeardInAFrame()
    {
        RunFrames();
        return std::exchange(m_Heard, {});
    }

    std::string m_Heard;
};

TEST_F(EventBusTest, DeliversInOrderOncePerListenerAndDropsWhatNobodyAwaited)
{
    // Nobody listens yet, so this event is dropped; otherwise "a0" would turn up in the frame
    // below.
    Send(0);
    Listener& a = Listen('a');
    Listen('b');
    // Adding the same method again has no effect, but another method of the same listener counts
    // separately. Of the two "a!", the first answers the fame event and the second the end of the
    // day.
    CEventManager::AddListener(a, &Listener::OnFame);
    CEventManager::AddListener<CEventPlayer_AddFame>(a, &Listener::OnAnything);
    CEventManager::AddListener<CEventPlayer_OnDayEnded>(a, &Listener::OnAnything);
    Send(1);
    CEventManager::QueueEvent(CEventPlayer_OnDayEnded{});
    EXPECT_EQ(m_Heard, "");
    EXPECT_EQ(HeardInAFrame(), "a1 b1 a! a! ");

    CEventManager::RemoveListener(a, &Listener::OnFame);
    CEventManager::RemoveListener<CEventPlayer_OnDayEnded>(a, &Listener::OnAnything);
    Send(2);
    CEventManager::QueueEvent(CEventPlayer_OnDayEnded{});
    EXPECT_EQ(HeardInAFrame(), "b2 a! ");
}

TEST_F(EventBusTest, ChangesDuringDeliveryApplyFromTheNextEventOfTheSameFrame)
{
    Listener& a = Listen('a');
    Listener& b = Listen('b');
    // Runs during event 1. The removed b still hears 1 and the new c does not; from event 2 on it
    // is the other way round. Event 3 is queued during delivery and still arrives in this frame.
    a.then = [&] {
        CEventManager::RemoveListeners(b);
        Listen('c');
        Send(3);
    };
    Send(1);
    Send(2);
    EXPECT_EQ(HeardInAFrame(), "a1 b1 a2 c2 a3 c3 ");
}

TEST_F(EventBusTest, AFailingOrDestroyedListenerDoesNotStopTheOthers)
{
    Listen('a').then = [] { throw std::runtime_error("slipped"); };
    Listen('b').GetObject().Destroy();
    Listen('c');
    RunFrames();
    Send(1);
    EXPECT_EQ(HeardInAFrame(), "a1 c1 ");
    ExpectError("slipped");
}

TEST_F(EventBusTest, TheLimitSpreadsEventsOverFramesUnlessTimeStandsStill)
{
    Listen('a');
    CEventManager::Instance()->m_limitQueueProcessing = true;
    // The counts fit a charge of one frame time for each event: the second brings the sum to 2,
    // past 1.5, and the rest waits. With time standing still nothing adds up, and the whole queue
    // is delivered.
    CEventManager::Instance()->m_queueProcessTime = 1.5f * kFrameTime;
    for (int i = 1; i <= 5; ++i)
        Send(i);
    EXPECT_EQ(HeardInAFrame(), "a1 a2 ");
    Time::SetScale(0);
    EXPECT_EQ(HeardInAFrame(), "a3 a4 a5 ");
}

TEST_F(EventBusTest, IgnoresEverythingOnceQuitting)
{
    Listen('a');
    m_Engine->Quit();
    Listen('b');
    Send(1);
    EXPECT_EQ(HeardInAFrame(), "");
}

} // namespace
} // namespace foil
