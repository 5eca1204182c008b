/*
 * Checks that a follower and an object that switches itself off keep to their rules when they, or
 * a parent, are switched off and on.
 */
#include "framework/utilities/DeactivateAfterTime.h"
#include "framework/utilities/FollowObject.h"
#include "support/EngineTest.h"

namespace foil
{
namespace
{

using UtilitiesTest = EngineTest;

TEST_F(UtilitiesTest, AFollowerKeepsItsOffsetAndFindsItsTargetAgain)
{
    Object& target = Object::Create("target");
    Object& follower = Object::Create("follower");
    follower.SetActive(false);
    follower.SetPosition(kUp * 2.0f);
    FollowObject& follow = follower.Add<FollowObject>();
    follow.m_Target = target;
    follow.m_MaintainCurrentPos = true;

    // The follower starts 2 above its target and has to keep that offset through the switching:
    // (3, 1, 0) plus (0, 2, 0) is (3, 3, 0).
    for (const bool isActive : {true, false, true})
        follower.SetActive(isActive);
    target.SetPosition({3, 1, 0});
    RunFrames();
    EXPECT_EQ(follower.Position(), Vec3(3, 3, 0));
}

TEST_F(UtilitiesTest, ATimedObjectCountsAfreshAndDoesNotReturnWithItsParent)
{
    Object& parent = Object::Create("parent");
    Object& toast = parent.AddChild("toast");
    toast.Add<DeactivateAfterTime>();
    RunSeconds(0.8f);
    parent.SetActive(false);
    parent.SetActive(true);
    EXPECT_FALSE(toast.IsActive());

    toast.SetActive(true);
    // Had the earlier 0.8 s still counted, the object would be off by now; it goes between 0.9 and
    // 1.1 s of the new count.
    RunSeconds(0.9f);
    EXPECT_TRUE(toast.IsActive());
    RunSeconds(0.2f);
    EXPECT_FALSE(toast.IsActive());
}

} // namespace
} // namespace foil
