#include "bench/Sweep.h"
#include "engine/physics/Walker.h"
#include "engine/render/MemoryUse.h"
#include "engine/render/Renderer.h"
#include "shopfloor/player/LookCameraController.h"
#include "support/PlayTest.h"

namespace foil
{
namespace
{

// What the game may hand the graphics driver in pictures and meshes, however much of the shop has been seen.
constexpr std::int64_t kMostPicturesAndMeshes = 128LL * 1024 * 1024;
constexpr float kSpacing = 5;
// As the bench's sweep does: a player does not see a new place every frame.
constexpr int kFramesAView = 3;
constexpr float kYaws[] = {0, 90, 180, 270};
constexpr float kPitch = 15;

double Megabytes(std::int64_t bytes)
{
    return static_cast<double>(bytes) / (1024.0 * 1024.0);
}

// The late shop, looked at from all over its floor: every room, every showcase of cards and every shelf of goods
// comes into view, as it does for a player who walks round it.
class LateShopMemoryPlayTest : public PlayTest
{
protected:
    LateShopMemoryPlayTest() { Start("late"); }

    // The most the pictures and meshes on the card came to over the views, in bytes.
    std::int64_t LookAllOver()
    {
        Walker& walker = *Scene::Find<Walker>();
        LookCameraController& look = *Scene::Find<LookCameraController>();
        const std::vector<Vec3> points =
            bench::StandablePoints(bench::SweptAreas("late"), kSpacing, walker.GetCollider());
        EXPECT_GT(points.size(), 12u);
        std::int64_t most = 0;
        for (const Vec3& feet : points)
            for (const float yaw : kYaws)
            {
                walker.GetObject().SetPosition(feet);
                look.SetRotationAngles(kPitch, yaw);
                for (int frame = 0; frame < kFramesAView; ++frame)
                {
                    DrawFramesAsTheWindow();
                    const MemoryUse held = RendererMemoryUse();
                    most = std::max(most, held.picturesOnCard + held.meshesOnCard);
                }
            }
        return most;
    }
};

// Pictures seen once do not stay on the card for good: card art and the goods' icons give up their copies when they
// are no longer drawn, and the rest fits, the second time round as the first.
TEST_F(LateShopMemoryPlayTest, PicturesAndMeshesOnTheCardStayWithinTheirBudgetWhereverThePlayerLooks)
{
    const std::int64_t once = LookAllOver();
    EXPECT_LE(once, kMostPicturesAndMeshes) << Megabytes(once) << " MB";
    const std::int64_t twice = LookAllOver();
    EXPECT_LE(twice, kMostPicturesAndMeshes) << Megabytes(twice) << " MB";
}

} // namespace
} // namespace foil
