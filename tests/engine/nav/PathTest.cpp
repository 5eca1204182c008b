/*
 * Checks walking paths on a floor whose top lies at y = 0, and when a requested path is answered.
 * The fixture lays the floor, and tests add boxes that bend, mark or end a path. Two tests inspect
 * what FindPath returns; the last runs a PathFinder through frames and compares a trace string.
 */
#include "engine/nav/NavBox.h"
#include "engine/nav/PathFinder.h"
#include "support/EngineTest.h"

namespace foil
{
namespace
{

struct PathTest : EngineTest
{
    static NavBox& Add(NavBox::Kind kind, Vec3 center, Vec3 size)
    {
        Object& object = Object::Create("box");
        object.SetPosition(center);
        return object.Add<NavBox>(kind, size);
    }

    NavBox& m_Floor = Add(NavBox::Kind::Floor, {0, -0.5f, 0}, {20, 1, 20});
};

TEST_F(PathTest, PathsGoRoundCutOutsAsTheyMoveAndSwitch)
{
    const Vec3 start{-7, 0, -6}, target{6, 0, 5};
    EXPECT_EQ(FindPath(start, target).size(), 2u);

    // The straight line from start to target crosses z = 0 at x = 0.09, near the middle of this
    // shelf, which spans x from -3 to 3, so the path must bend.
    NavBox& shelf = Add(NavBox::Kind::CutOut, {0, 1, 0}, {6, 2, 0.02f});
    const Path path = FindPath(start, target);
    EXPECT_LT(Distance(path.back(), target), 1e-3f);
    for (size_t i = 1; i < path.size(); ++i)
    {
        for (float t = 0; t <= 1; t += 0.01f)
        {
            const Vec3 point = Lerp(path[i - 1], path[i], t);
            ASSERT_GT(Distance(shelf.WorldBox().ClosestPoint(point), point), 0.12f);
        }
    }

    shelf.SetEnabled(false);
    EXPECT_EQ(FindPath(start, target).size(), 2u);
    shelf.SetEnabled(true);
    EXPECT_GT(FindPath(start, target).size(), 2u);
    shelf.GetObject().SetPosition({-5, 1, 7});
    EXPECT_EQ(FindPath(start, target).size(), 2u);
}

TEST_F(PathTest, APathLeavesACutOutMarksThresholdsAndEndsAsNearAsItCan)
{
    Add(NavBox::Kind::CutOut, {0, 1, -6}, {1, 2, 1});
    Add(NavBox::Kind::Threshold, {0, 1, -2}, {8, 2, 0.1f});
    // At 30 wide against the floor's 20, nothing leads round it to z = 8, so the path has to end
    // short of its near face at z = 2.9.
    Add(NavBox::Kind::CutOut, {0, 1, 3}, {30, 2, 0.2f});

    const Path path = FindPath({0, 0, -5.7f}, {0.5f, 0, 8});
    EXPECT_LT(Distance(path.front(), {0, 0, -5.7f}), 1e-4f);
    EXPECT_EQ(std::ranges::count_if(path, [](Vec3 point) { return std::abs(point.z + 2) < 1e-3f; }), 1);
    EXPECT_LT(Distance(path.back(), {0.5f, 0, 2.65f}), 0.2f);
}

struct Stepper : Component
{
    // Must be set before the first frame, as calling an empty std::function throws.
    std::function<void()> m_Step;
    void OnFrame() override { m_Step(); }
};

TEST_F(PathTest, TheNewestRequestIsAnsweredBeforeTheAskersNextStepButNotAtOnce)
{
    Stepper& manager = Object::Create("manager").Add<Stepper>();
    Stepper& shopper = Object::Create("shopper").Add<Stepper>();
    PathFinder& finder = shopper.GetObject().Add<PathFinder>();
    std::string trace;
    manager.m_Step = [&] {
        finder.Request({1, 0, 1}, [&](const Path&) { trace += "stale "; });
        finder.Request({2, 0, 2}, [&](const Path&) { trace += "found "; });
        trace += finder.IsBusy() ? "asked " : "";
    };
    shopper.m_Step = [&] { trace += "step"; };
    RunFrames();
    EXPECT_EQ(trace, "asked found step");

    // Left on, the manager would ask again in its next step and replace the request that must go
    // unanswered.
    manager.SetEnabled(false);
    finder.Request({2, 0, 2}, [](const Path&) { FAIL() << "the asker was switched off"; });
    shopper.GetObject().SetActive(false);
    RunFrames();
}

} // namespace
} // namespace foil
