#include "customers/visit/Customer.h"
#include "customers/visit/CustomerManager.h"
#include "economy/restock/RestockManager.h"
#include "engine/physics/Collider.h"
#include "shopfloor/boxes/InteractablePackagingBox_Item.h"
#include "support/PlayTest.h"

namespace foil
{
namespace
{

constexpr float kStill = 0.2f;  // metres a lying box may settle by
constexpr float kWatched = 120; // seconds of the street and the shop going on around it

// Nobody pushes a box that lies on the floor, nor walks through it: people step around it, in the street of a new
// game with the player standing still, and in the crowd of the late shop.
class LyingBoxPlayTest : public PlayTest, public testing::WithParamInterface<int>
{
protected:
    LyingBoxPlayTest() { Restart(static_cast<std::uint64_t>(GetParam())); }

    // A delivery at each of the points, as the phone's order brings them; they fall and come to rest first.
    static std::vector<std::pair<Ref<InteractablePackagingBox_Item>, Vec3>> DeliverAtEveryPoint()
    {
        std::vector<std::pair<Ref<InteractablePackagingBox_Item>, Vec3>> boxes;
        for (const Ref<Object>& point : RestockManager::Instance()->m_PackageBoxSpawnLocationList)
        {
            InteractablePackagingBox_Item& box =
                RestockManager::SpawnPackageBoxItem(EItemType::BasicCardPack, 32, false);
            box.GetObject().SetPose(point->Position(), point->Rotation());
            boxes.emplace_back(box, Vec3{});
        }
        return boxes;
    }

    void ExpectStill(std::vector<std::pair<Ref<InteractablePackagingBox_Item>, Vec3>>& boxes)
    {
        constexpr float kLookEvery = 0.25f;
        constexpr float kBrush = 0.05f; // a sleeve may brush a box's edge
        RunSeconds(2);
        for (auto& [box, rest] : boxes)
            rest = box->GetObject().Position();
        int walkedThrough = 0;
        for (float watched = 0; watched < kWatched; watched += kLookEvery)
        {
            RunSeconds(kLookEvery);
            for (const Ref<Customer>& customer : CustomerManager::Instance()->GetCustomerList())
            {
                if (!customer->IsActive())
                    continue;
                const OrientedBox body = customer->GetObject().Get<Collider>()->WorldBox();
                for (const auto& [box, rest] : boxes)
                {
                    OrientedBox lying = box->m_BoxCollider->WorldBox();
                    lying.halfSize -= kBrush;
                    walkedThrough += body.Overlaps(lying) ? 1 : 0;
                }
            }
        }
        EXPECT_EQ(walkedThrough, 0) << "looks at which somebody stood inside a box";
        for (const auto& [box, rest] : boxes)
            EXPECT_LT(Distance(box->GetObject().Position(), rest), kStill)
                << "the box that came to rest at " << rest.x << ", " << rest.z;
    }
};

TEST_P(LyingBoxPlayTest, ANewGamesBoxesStayPutInTheStreet)
{
    Start("new");
    auto boxes = DeliverAtEveryPoint();
    ExpectStill(boxes);
}

TEST_P(LyingBoxPlayTest, BoxesStayPutInTheLateShopsCrowd)
{
    Start("late");
    auto boxes = DeliverAtEveryPoint();
    ExpectStill(boxes);
}

std::string SeedName(const testing::TestParamInfo<int>& info)
{
    return fmt::format("Seed{}", info.param);
}

INSTANTIATE_TEST_SUITE_P(Seeds, LyingBoxPlayTest, testing::Range(1, 7), SeedName);

} // namespace
} // namespace foil
