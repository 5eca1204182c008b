#include "bench/Sweep.h"
#include "engine/physics/Walker.h"
#include "engine/scene/Scene.h"
#include "support/PlayTest.h"

namespace foil
{
namespace
{

using bench::SweepSlice;
using bench::SweepView;

float HorizontalDistance(Vec3 a, Vec3 b)
{
    return std::hypot(a.x - b.x, a.z - b.z);
}

std::string Where(Vec3 point)
{
    return fmt::format("x {:.1f}, z {:.1f}", point.x, point.z);
}

struct SweepTest : PlayTest
{
};

// The drawing sweep stands only where a player can: put there, the body neither falls nor is pushed out of anything.
TEST_F(SweepTest, ItsPointsAreFloorThatThePlayerCanStandOn)
{
    constexpr float kSpacing = 1;
    constexpr float kStill = 0.05f;
    Start("early");
    Walker& walker = *Scene::Find<Walker>();
    const std::vector<Rect> areas = bench::SweptAreas("early");
    const std::vector<Vec3> points = bench::StandablePoints(areas, kSpacing, walker.GetCollider());

    // The counter, the shelves, the walls and the street's benches and trees take some of the grid.
    size_t grid = 0;
    for (const Rect& area : areas)
        grid += static_cast<size_t>(area.Size().x / kSpacing) * static_cast<size_t>(area.Size().y / kSpacing);
    EXPECT_GT(points.size(), grid / 2);
    EXPECT_LT(points.size(), grid);

    constexpr size_t kSampled = 9; // a spread of them, which is enough to catch a grid that is off the floor
    for (size_t i = 0; i < points.size(); i += points.size() / kSampled)
    {
        walker.GetObject().SetPosition(points[i]);
        Play().Step(10);
        const Vec3 standing = walker.GetObject().Position();
        EXPECT_LT(HorizontalDistance(standing, points[i]), kStill) << "pushed from " << Where(points[i]);
        EXPECT_NEAR(standing.y, points[i].y, kStill) << "fell or rose at " << Where(points[i]);
        EXPECT_TRUE(walker.IsOnGround());
    }
}

// Each point is seen eight ways at two pitches, and the slices of several processes share the views out exactly.
TEST_F(SweepTest, ItsSlicesCoverEveryViewOnce)
{
    const std::vector<Vec3> points{{1, 0, 1}, {2, 0, 1}, {3, 0, 1}};
    const std::vector<SweepView> views = bench::ViewsAt(points);
    ASSERT_EQ(views.size(), points.size() * 16);

    for (const int count : {1, 4, 7, 48, 60})
    {
        size_t covered = 0;
        for (int index = 0; index < count; ++index)
        {
            const std::span<const SweepView> slice = bench::SliceOf(views, SweepSlice{index, count});
            if (!slice.empty())
            {
                EXPECT_EQ(slice.data(), views.data() + covered) << index << " of " << count;
            }
            covered += slice.size();
        }
        EXPECT_EQ(covered, views.size()) << count << " slices";
    }
}

// A slice's line for a view reads back as the same costs, which is how the processes of a sweep report.
TEST_F(SweepTest, AViewsCostsReadBackFromItsLine)
{
    const bench::ViewCost cost{.view = {{-2.5f, 0, 19.3f}, 315, 30},
                               .milliseconds = 41.25,
                               .firstFrameMilliseconds = 60.5,
                               .drawCalls = 152,
                               .triangles = 143008};
    const std::optional<bench::ViewCost> read = bench::ParseCost(bench::FormatCost(cost));
    ASSERT_TRUE(read);
    EXPECT_EQ(read->view.feet, cost.view.feet);
    EXPECT_EQ(read->view.yaw, cost.view.yaw);
    EXPECT_EQ(read->view.pitch, cost.view.pitch);
    EXPECT_EQ(read->milliseconds, cost.milliseconds);
    EXPECT_EQ(read->firstFrameMilliseconds, cost.firstFrameMilliseconds);
    EXPECT_EQ(read->triangles, cost.triangles);
    EXPECT_EQ(read->drawCalls, cost.drawCalls);
    EXPECT_FALSE(bench::ParseCost("memory 250 MB"));
}

} // namespace
} // namespace foil
