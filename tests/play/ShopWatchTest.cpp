#include "play/bots/ShopWatch.h"
#include "customers/CheckoutFixture.h"
#include "economy/restock/RestockManager.h"
#include "engine/physics/RigidBody.h"
#include "shopfloor/boxes/InteractablePackagingBox_Item.h"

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

// A box sunk into the floor, where every ray meets the floor first, is found once it has had time to settle.
TEST_F(ShopWatchTest, ItFindsABoxThatNoPlayerCanSee)
{
    InteractablePackagingBox_Item& box = RestockManager::SpawnPackageBoxItem(EItemType::BasicCardPack, 8, false);
    box.m_Rigidbody->SetKinematic(true);
    box.GetObject().SetPosition({6, -0.6f, 4});
    EXPECT_THAT(Watch(30), Contains(HasSubstr("a box of")));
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
