/*
 * Plays clips through ClipPlayer and Animator on a small object tree and reads back positions,
 * component values and fired events. The fixture builds the tree, a test adds a player or a state
 * graph to it, and running frames moves time on by a sixtieth of a second each. Expected values
 * follow from that step: 15 frames are a quarter of a second. Several tests also write a pose by
 * hand to see whether the animation still overwrites it.
 */
#include "engine/anim/Animator.h"
#include "engine/anim/ClipPlayer.h"
#include "support/EngineTest.h"

namespace foil
{
namespace
{

struct Dial : Component
{
    void SetLevel(float level) { m_Level = level; }

    // Starts at -1, outside the ranges the clip drives, so a value that was not written shows.
    float m_Level = -1;
    float m_Other = -1;
};

class AnimationTest : public EngineTest
{
protected:
    // Takes the object along x in one second.
    static Clip Slide(std::string name, std::string path, float from, float to)
    {
        return Clip(std::move(name), Ease::Linear).Position(std::move(path), {{0, kRight * from}, {1, kRight * to}});
    }

    static float X(const Object& object) { return object.LocalPosition().x; }

    // Must be declared before the arm and the leg, whose initializers add children to it.
    Object& m_Root = Object::Create("Root");
    Object& m_Arm = m_Root.AddChild("Body").AddChild("Arm", {0, 2, 0});
    Object& m_Leg = m_Root.AddChild("Leg");
};

TEST(Easing, EveryCurveRunsFromStartToGoal)
{
    // Relies on the curves being numbered from 0 without gaps and on Spline being the last; one
    // added after it would go untested.
    for (int ease = 0; ease <= static_cast<int>(Ease::Spline); ++ease)
    {
        EXPECT_NEAR(Eased(static_cast<Ease>(ease), 0), 0, 1e-5) << ease;
        EXPECT_NEAR(Eased(static_cast<Ease>(ease), 1), 1, 1e-5) << ease;
    }
}

TEST(Clip, ASplineKeepsItsSpeedAcrossTheSeamOfALoop)
{
    const Clip swing = Clip("Swing", Ease::Spline).Scale("", {{0, 0}, {1, 1}, {2, 0}, {3, -1}, {4, 0}}).Loop();
    const auto at = [&](float time) { return swing.Sample(swing.Tracks()[0], time).x; };
    EXPECT_FLOAT_EQ(at(1), 1);
    // The keys beside the seam are -1 and 1, so the curve should cross 0 at a speed of 1 per
    // second: 0.01 s before the end gives -0.01. A curve that came to rest at its ends would be
    // nearer 0.
    EXPECT_NEAR(at(3.99f), -0.01f, 1e-3);
    EXPECT_NEAR(at(4.01f), 0.01f, 1e-3);
}

TEST_F(AnimationTest, AClipDrivesPosesAndPropertiesAndThenLetsGo)
{
    const Dial& dial = m_Leg.Add<Dial>();
    auto& player = m_Root.Add<ClipPlayer>();
    player.Add(Clip("Open", Ease::Linear)
                   .Offset("Body/Arm", {{0, {}}, {1, kRight}})
                   .Rotation("Missing", {{0, {}}})
                   .Float("Leg", &Dial::SetLevel, {{0, 0}, {1, 10}})
                   .Float("Leg", &Dial::m_Other, {{0, 0}, {1, 20}}));
    player.SetSpeed("Open", 2);
    player.Play("Open");
    RunFrames(15);
    // Playing a running clip must not restart it. At double speed, 15 and 16 frames make 1.03 s of
    // a 1 s clip, so it has ended below; after a restart it would stand at 0.53 s.
    player.Play("Open");
    EXPECT_LT(Distance(m_Arm.LocalPosition(), {0.5f, 2, 0}), 1e-3f);
    EXPECT_NEAR(dial.m_Level, 5, 1e-3);
    EXPECT_NEAR(dial.m_Other, 10, 1e-3);

    RunFrames(16);
    EXPECT_FALSE(player.IsPlaying());
    EXPECT_EQ(X(m_Arm), 1);
    m_Arm.SetLocalPosition(kRight * 7.0f);
    RunFrames(2);
    EXPECT_EQ(X(m_Arm), 7);
    EXPECT_THROW(player.Play("Shut"), std::invalid_argument);
}

TEST_F(AnimationTest, AClipMaySwitchItsObjectOffAndRestartsWithIt)
{
    auto& player =
        m_Root.Add<ClipPlayer>(std::vector<ClipPtr>{Slide("Pop", "Leg", 0, 1).Active("", {{0, true}, {1, false}})},
                               ClipPlayer::Start::OnEnable);
    // Needed because a time scale of 0 stops game time.
    player.m_UsesRealTime = true;
    Time::SetScale(0);
    RunFrames(62);
    EXPECT_FALSE(m_Root.IsActive());

    m_Root.SetActive(true);
    RunFrames(30);
    EXPECT_NEAR(X(m_Leg), 0.5f, 1e-3);
}

TEST_F(AnimationTest, EventsFireOncePerPass)
{
    std::string heard;
    Clip clip("Beat");
    for (const char name : {'a', 'b', 'c'})
        clip.Event(static_cast<float>(name - 'a') / 2, [&heard, name](Object&) { heard += name; });
    auto& player = m_Root.Add<ClipPlayer>(std::vector<ClipPtr>{clip});
    player.Play();
    RunSeconds(2);
    EXPECT_EQ(std::exchange(heard, ""), "abc");

    m_Leg.Add<Animator>(AnimatorGraph().State("Beat", clip.Loop()).Share());
    RunSeconds(2.2f);
    // Two full passes, then the a at 2.0 s; the next b would be due at 2.5 s.
    EXPECT_EQ(heard, "abcabca");
}

TEST_F(AnimationTest, TriggersWaitFadeAndReturn)
{
    AnimatorGraph graph;
    graph.State("Idle").State("Scan", Slide("Scan", "Leg", 4, 4));
    graph.Transition("Idle", "Scan", {Triggered("Scan"), IsSet("IsReady")}, 0.5f).AtEnd("Scan", "Idle", {}, 0);
    auto& animator = m_Root.Add<Animator>(graph.Share());
    animator.SetTrigger("Scan");
    RunSeconds(1);
    EXPECT_EQ(animator.CurrentState(), "Idle");

    animator.SetBool("IsReady", true);
    RunFrames(15);
    // A quarter of a second is half of the 0.5 s fade, so the leg is midway between its rest at 0
    // and the clip's 4.
    EXPECT_NEAR(X(m_Leg), 2, 1e-3);
    RunSeconds(1);
    // IsReady is still set, so staying in Idle shows that the transition used up the trigger.
    EXPECT_EQ(animator.CurrentState(), "Idle");
    EXPECT_EQ(X(m_Leg), 0);
}

TEST_F(AnimationTest, LayersOverrideOnlyTheirMaskAndSwitchingOffResets)
{
    const auto both = [](float x) { return Slide("Both", "Leg", x, x).Position("Arm", {{0, kRight * x}}).Loop(); };
    AnimatorGraph graph;
    graph.Blend("Move", "Speed", {{0, both(0)}, {1, both(2)}, {2, both(6)}});
    graph.Layer({"Body"}).State("Free").State("Carry", both(9)).Transition("Free", "Carry", {IsSet("HasBag")});
    auto& animator = m_Root.Add<Animator>(graph.Share());
    animator.SetFloat("Speed", 1.5f);
    animator.SetBool("HasBag", true);
    RunSeconds(0.5f);
    // Speed 1.5 lies midway between the entries at 1 and 2, whose clips give 2 and 6. The layer's
    // clip also moves the leg to 9, but its mask covers only Body.
    EXPECT_FLOAT_EQ(X(m_Leg), 4);
    EXPECT_FLOAT_EQ(X(m_Arm), 9);

    m_Root.SetActive(false);
    m_Root.SetActive(true);
    RunFrames();
    EXPECT_FALSE(animator.GetBool("HasBag"));
    EXPECT_EQ(X(m_Arm), 0);
}

TEST_F(AnimationTest, AStoppedAnimatorPosesAndSleepsUnlessKeptAwake)
{
    auto& animator = m_Root.Add<Animator>(AnimatorGraph().State("Tear", Slide("Tear", "Leg", 0, 8)).Share());
    animator.SetSpeed(0);
    animator.Play("Tear", 0.25f);
    RunFrames(5);
    // A quarter of the way from 0 to 8. With speed 0 the pose is written and then left alone, so
    // the change by hand below stays.
    EXPECT_EQ(X(m_Leg), 2);
    m_Leg.SetLocalPosition({});
    RunFrames();
    EXPECT_EQ(X(m_Leg), 0);

    animator.HoldAtRest({"Arm"});
    RunFrames();
    m_Arm.SetLocalPosition(kRight);
    RunFrames();
    // Holding the arm at rest keeps the animator writing, which brings back the leg's pose too.
    EXPECT_EQ(X(m_Leg), 2);
    EXPECT_EQ(m_Arm.LocalPosition(), Vec3(0, 2, 0));
}

} // namespace
} // namespace foil
