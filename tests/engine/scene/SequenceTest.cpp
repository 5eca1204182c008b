/*
 * Checks when sequences resume, what ends them and how waits follow game or real time. Actor's
 * sequences record their progress in one counter, which the tests read after running a set number
 * of frames or seconds. Run carries a sequence to its first wait at once, so the first count is
 * there before any frame.
 */
#include "support/EngineTest.h"

namespace foil
{
namespace
{

struct Actor : Component
{
    int m_Steps = 0;

    Sequence CountTwice(Wait wait)
    {
        ++m_Steps;
        co_await wait;
        ++m_Steps;
    }

    Sequence CountEveryFrameEnd()
    {
        // Counts after each wait, so the total is the number of waits completed.
        for (;; ++m_Steps)
            co_await EndOfFrame();
    }

    Sequence SwitchOffMidway()
    {
        co_await NextFrame();
        // Switching back on at once doesn't save the sequence: it runs on into the nested one,
        // counts once and ends at the wait there.
        GetObject().SetActive(false);
        GetObject().SetActive(true);
        co_await CountTwice(NextFrame());
    }

    Sequence FailLater()
    {
        co_await NextFrame();
        throw std::runtime_error("dropped it");
    }

    Sequence Nest()
    {
        co_await CountTwice(Seconds(0.1f));
        co_await FailLater();
        // Reached only if the nested failure did not end this sequence too; the test expects 2,
        // not -1.
        m_Steps = -1;
    }
};

struct SequenceTest : EngineTest
{
    Actor& m_Actor = Object::Create("actor").Add<Actor>();
};

TEST_F(SequenceTest, GameTimeWaitsFreezeAtScaleZeroAndRealOnesDoNot)
{
    Actor& real = Object::Create("real").Add<Actor>();
    Time::SetScale(0);
    m_Actor.Run(m_Actor.CountTwice(Seconds(0.0001f)));
    real.Run(real.CountTwice(RealSeconds(0.5f)));
    EXPECT_EQ(m_Actor.m_Steps, 1);

    // Stops short of the half second; the next 0.1 brings the real time to 0.55 and past it.
    RunSeconds(0.45f);
    EXPECT_EQ(real.m_Steps, 1);
    RunSeconds(0.1f);
    EXPECT_EQ(real.m_Steps, 2);
    EXPECT_EQ(m_Actor.m_Steps, 1);

    Time::SetScale(1);
    // One frame is enough, since the game time wait is far shorter than a frame.
    RunFrames();
    EXPECT_EQ(m_Actor.m_Steps, 2);
}

TEST_F(SequenceTest, WhatEndsASequenceAndWhatDoesNot)
{
    struct Case
    {
        const char* name;
        std::function<void(Actor&, SequenceHandle)> interrupt;
        bool endsOrdinary;
        bool endsStubborn;
    };
    // The two flags give the outcome for Run and for RunToTheEnd. They differ for an inactive
    // parent, which ends just the ordinary kind; disabling the component ends neither.
    const Case cases[] = {
        {"handle", [](Actor&, SequenceHandle handle) { handle.Stop(); }, true, true},
        {"destroyed", [](Actor& actor, auto) { actor.GetObject().Destroy(); }, true, true},
        {"parent off", [](Actor& actor, auto) { actor.GetObject().Parent()->SetActive(false); }, true, false},
        {"disabled", [](Actor& actor, auto) { actor.SetEnabled(false); }, false, false},
    };
    for (const Case& test : cases)
    {
        for (const bool isStubborn : {false, true})
        {
            Actor& actor = Object::Create("parent").AddChild("actor").Add<Actor>();
            bool hasFinished = false;
            // Any four frames in a row include one whose count divides by 4, so a surviving wait
            // is met within the run below. The flag is captured by reference, so the sequence must
            // be over before this scope closes.
            Wait wait = Until([&hasFinished] { return hasFinished = Time::FrameCount() % 4 == 0; });
            const SequenceHandle handle = isStubborn ? actor.RunToTheEnd(actor.CountTwice(std::move(wait)))
                                                     : actor.Run(actor.CountTwice(std::move(wait)));
            test.interrupt(actor, handle);
            RunFrames(4);
            EXPECT_EQ(hasFinished, !(isStubborn ? test.endsStubborn : test.endsOrdinary)) << test.name << isStubborn;
            // Holds in every case, as the sequence has either finished or been ended.
            EXPECT_FALSE(handle.IsRunning());
        }
    }
}

TEST_F(SequenceTest, OneThatSwitchesItsOwnObjectOffEndsAtItsNextWait)
{
    m_Actor.Run(m_Actor.SwitchOffMidway());
    RunFrames(5);
    EXPECT_EQ(m_Actor.m_Steps, 1);
}

TEST_F(SequenceTest, AnEndOfFrameWaitBegunInThatPhaseLastsAFrame)
{
    m_Actor.Run(m_Actor.CountEveryFrameEnd());
    // If a wait begun in the end phase were met in that same phase, the loop would spin within one
    // frame.
    RunFrames(3);
    EXPECT_EQ(m_Actor.m_Steps, 3);
}

TEST_F(SequenceTest, AFailureInANestedSequenceEndsTheWholeAndIsLogged)
{
    const SequenceHandle handle = m_Actor.Run(m_Actor.Nest());
    RunSeconds(1);
    EXPECT_EQ(m_Actor.m_Steps, 2);
    EXPECT_FALSE(handle.IsRunning());
    ExpectError("actor (Actor): dropped it");
}

TEST_F(SequenceTest, ASlowFrameAdvancesGameTimeByTheCapOnly)
{
    m_Actor.CallAfter(1, [this] { ++m_Actor.m_Steps; });
    // Ten real seconds pass, but game time gains less than the one second the call needs. The
    // capped share plus 0.7 then reaches it.
    m_Engine->RunFrame(10);
    EXPECT_EQ(m_Actor.m_Steps, 0);
    EXPECT_DOUBLE_EQ(Time::Real(), 10);
    RunSeconds(0.7f);
    EXPECT_EQ(m_Actor.m_Steps, 1);
}

} // namespace
} // namespace foil
