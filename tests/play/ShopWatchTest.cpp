#include "play/bots/ShopWatch.h"
#include "customers/CheckoutFixture.h"
#include "economy/restock/RestockManager.h"
#include "engine/physics/RigidBody.h"
#include "shopfloor/boxes/InteractablePackagingBox_Item.h"
#include "shopfloor/items/ItemSpawnManager.h"
#include "shopfloor/objects/ShelfManager.h"
#include "shopfloor/shelves/WarehouseShelf.h"

namespace foil
{
namespace
{

using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;

class ShopWatchTest : public CheckoutTest
{
protected:
    ShopWatchTest() { Start("early"); }

    // Plays on for so long, looking every few seconds as the bots do.
    std::vector<std::string> Watch(float seconds)
    {
        constexpr float kLookEvery = 2;
        for (float played = 0; played < seconds; played += kLookEvery)
        {
            RunSeconds(kLookEvery);
            m_Watch.Look();
        }
        return m_Watch.TakeProblems();
    }

    ShopWatch m_Watch;
};

TEST_F(ShopWatchTest, AnOrdinaryShopGivesItNothingToFind)
{
    EXPECT_THAT(Watch(30), IsEmpty());
}

// A box sunk under the bottom deck of a rack, where every ray meets the rack first, is found once it has had time to
// settle; one that only other boxes hide is not.
TEST_F(ShopWatchTest, ItFindsABoxThatNoPlayerCanSee)
{
    const auto spawnAt = [](Vec3 place) -> InteractablePackagingBox_Item& {
        InteractablePackagingBox_Item& box = RestockManager::SpawnPackageBoxItem(EItemType::BasicCardPack, 8, false);
        box.m_Rigidbody->SetKinematic(true);
        box.GetObject().SetPosition(place);
        return box;
    };
    auto& rack =
        dynamic_cast<WarehouseShelf&>(ShelfManager::Instance()->SpawnInteractableObject(EObjectType::WarehouseShelf));
    rack.GetObject().SetPose({14, 0, -6}, kNoRotation);
    rack.Init();
    spawnAt(rack.GetWarehouseCompartment(0)->GetObject().Position() - kUp * 0.2f);
    const std::vector<std::string> found = Watch(30);
    ASSERT_EQ(found.size(), 1u) << testing::PrintToString(found);
    EXPECT_THAT(found[0], HasSubstr("a box of"));

    // Boxed in by boxes on every side and on top.
    const Vec3 middle{14, 0.15f, -10};
    spawnAt(middle);
    for (const Vec3 beside :
         {Vec3(0.6f, 0, 0), Vec3(-0.6f, 0, 0), Vec3(0, 0, 0.6f), Vec3(0, 0, -0.6f), Vec3(0, 0.4f, 0)})
        spawnAt(middle + beside);
    EXPECT_THAT(Watch(30), IsEmpty());
}

// An item dropped out of everything that holds goods, under a rack where no ray reaches, is lost.
TEST_F(ShopWatchTest, ItFindsGoodsThatBelongNowhereAndLieOutOfSight)
{
    auto& rack =
        dynamic_cast<WarehouseShelf&>(ShelfManager::Instance()->SpawnInteractableObject(EObjectType::WarehouseShelf));
    rack.GetObject().SetPose({14, 0, -6}, kNoRotation);
    rack.Init();
    Item& item = ItemSpawnManager::GetItem(Object::Create("Dropped"));
    item.SetMesh(EItemType::BasicCardPack);
    item.GetObject().SetPosition(rack.GetWarehouseCompartment(0)->GetObject().Position() - kUp * 0.08f);
    item.GetObject().SetActive(true);
    EXPECT_THAT(Watch(30), Contains(HasSubstr("an item of kind")));
}

// Cash that does not cover the total, by more than the change allowed, can never be closed.
TEST_F(ShopWatchTest, ItFindsACounterThatCanNeverBeFinished)
{
    Counter().OnMouseButtonUp();
    LayGoods({{EItemType::BasicCardPack, 20}});
    ScanAll();
    HoldOutPayment(false, 10);
    TakePayment();
    EXPECT_THAT(Watch(4), Contains(HasSubstr("can never be finished")));
}

} // namespace
} // namespace foil
