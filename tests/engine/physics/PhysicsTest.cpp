/*
 * Checks overlap and ray queries, rigid bodies, the walker and trigger zones by building small
 * scenes and comparing where things end up. The fixture lays a floor with its top at y = 0, so a
 * box of side 0.4 at rest has its centre at 0.2. Queries are asked straight after a change, while
 * movement needs frames to run first. The walker takes its orders from m_Intent, which a test may
 * change between frames.
 */
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/TriggerZone.h"
#include "engine/physics/Walker.h"
#include "support/EngineTest.h"

#include <malloc.h>

namespace foil
{
namespace
{

using testing::ElementsAre;
using testing::IsEmpty;

constexpr Layer kGhosts = Layer::FirstFree;

struct PhysicsTest : EngineTest
{
    // The size is the full length of each side, unlike the box given to Overlap, which takes half
    // lengths: {2, 1, 1} here is {1, 0.5f, 0.5f} there.
    static Collider& AddSolid(Vec3 center, Vec3 size, Quat rotation = kNoRotation)
    {
        Object& object = Object::Create("solid");
        object.SetPose(center, rotation);
        return object.Add<Collider>(size);
    }

    static RigidBody& AddBox(Vec3 center, float side = 0.4f)
    {
        Collider& shape = AddSolid(center, Vec3(side));
        return shape.GetObject().Add<RigidBody>(shape, 1.0f);
    }

    Walker& AddWalker()
    {
        const Object::Wiring wiring;
        Walker& walker = Object::Create("walker").Add<Walker>(0.3f, 1.7f);
        walker.m_Facing = walker.GetObject();
        // Reads the fixture's field at each call, so a later change to m_Intent reaches a walker
        // that already exists.
        walker.m_ReadIntent = [this] { return m_Intent; };
        return walker;
    }

    Collider& m_Floor = AddSolid({0, -0.5f, 0}, {60, 1, 60});
    Walker::Intent m_Intent;
};

TEST_F(PhysicsTest, OverlapHasNoMarginAndSeesThisFramesChanges)
{
    const Quat turn = Euler(0, 33, 0);
    Collider& first = AddSolid({0, 2, 0}, {2, 1, 1}, turn);
    Collider& second = AddSolid({9, 2, 0}, {2, 1, 1}, turn);
    const auto beside = [&](float gap) {
        // Both boxes are 2 long and share a turn, so centres 2 + gap apart along their long axis
        // leave exactly gap between the faces; a negative gap makes them overlap.
        return Physics::Overlap({Vec3(0, 2, 0) + turn * kRight * (2 + gap), {1, 0.5f, 0.5f}, turn}, Layer::Default);
    };
    EXPECT_THAT(beside(0.001f), IsEmpty());
    EXPECT_THAT(beside(-0.001f), ElementsAre(&first));

    // No frame runs between this move and the next query, so the query itself has to take up the
    // new pose.
    second.GetObject().SetPosition({1, 2, -1});
    EXPECT_THAT(beside(-0.001f), ElementsAre(&first, &second));
    first.SetEnabled(false);
    second.GetObject().SetLayer(kGhosts);
    EXPECT_THAT(beside(-0.001f), IsEmpty());
}

TEST_F(PhysicsTest, ARayTakesTheNearestOnItsLayersAndSkipsWhatItStartsIn)
{
    AddSolid({0, 1, 0}, Vec3(1));
    AddSolid({0, 1, 2}, Vec3(1)).GetObject().SetLayer(kGhosts);
    AddSolid({0, 1, 6}, Vec3(1));
    Collider& trigger = AddSolid({0, 1, 4}, Vec3(1));
    trigger.SetTrigger(true);
    // Doubled to a side of 2, the trigger reaches from z = 3 to 5. The ray starts inside the first
    // cube, passes the ghost at z = 2 and meets the trigger at 3, which a length of 2.9 does not
    // reach.
    trigger.GetObject().SetLocalScale(Vec3(2));

    const auto hit = Physics::Raycast({{0, 1, 0}, kForward}, 10, Layer::Default);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider, &trigger);
    EXPECT_EQ(hit->point, Vec3(0, 1, 3));
    EXPECT_EQ(hit->normal, -kForward);
    EXPECT_FALSE(Physics::Raycast({{0, 1, 0}, kForward}, 2.9f, Layer::Default));
}

TEST_F(PhysicsTest, AThrownBoxLandsSleepsAndFallsAgainWhenItsSupportGoes)
{
    RigidBody& thrown = AddBox({0, 1.5f, 0});
    thrown.AddForce(kForward * 450.0f);
    // The force shows in the velocity before any frame has run: 450 * 0.02 = 9.
    EXPECT_FLOAT_EQ(thrown.Velocity().z, 9);
    Collider& table = AddSolid({5, 0.5f, 0}, Vec3(1));
    Object& resting = AddBox({5, 1.3f, 0}).GetObject();
    RunSeconds(8);
    EXPECT_GT(thrown.GetObject().Position().z, 4);
    EXPECT_NEAR(thrown.GetObject().Position().y, 0.2f, 0.01f);
    EXPECT_NEAR(resting.Position().y, 1.2f, 0.01f);

    table.GetObject().Destroy();
    // The box has to land right below its new place, so no speed from the throw may carry it
    // sideways.
    thrown.GetObject().SetPosition({-5, 3, 0});
    RunSeconds(2);
    EXPECT_NEAR(resting.Position().y, 0.2f, 0.01f);
    EXPECT_LT(Distance(thrown.GetObject().Position(), {-5, 0.2f, 0}), 0.05f);

    thrown.SetKinematic(true);
    thrown.GetObject().SetPosition({0, 3, 0});
    RunSeconds(3);
    EXPECT_EQ(thrown.GetObject().Position(), Vec3(0, 3, 0));

    // Asleep by now, with nothing else awake: a push alone must set it going.
    resting.Get<RigidBody>()->SetVelocity(kForward * 2.0f);
    RunSeconds(1);
    EXPECT_GT(resting.Position().z, 0.2f);
}

TEST_F(PhysicsTest, WhatLandsOnASleepingBoxFindsItAndTheTableUnderIt)
{
    AddSolid({0, 0.5f, 0}, Vec3(1));
    const Object& sleeper = AddBox({0, 1.2f, 0}).GetObject();
    RunSeconds(3);
    const Object& dropped = AddBox({0.05f, 2.5f, 0}).GetObject();
    RunSeconds(3);
    EXPECT_NEAR(sleeper.Position().y, 1.2f, 0.01f);
    // The table's top is at 1 and the sleeper's at 1.4, so the dropped box rests with its centre
    // at 1.4 + 0.2.
    EXPECT_NEAR(dropped.Position().y, 1.6f, 0.01f);
}

TEST_F(PhysicsTest, GoodsLaidDownOverlappingEaseApart)
{
    RefList<RigidBody> goods;
    // Neighbours are 0.025 apart but 0.1 wide, so each box also overlaps ones beyond its
    // neighbour. Pushed apart too hard, they would fly past the 0.6 allowed below.
    for (int i = 0; i < 8; ++i)
        goods.emplace_back(AddBox({0.025f * i, 0.06f, 0}, 0.1f));
    RunSeconds(3);
    for (const auto& item : goods)
        EXPECT_LT(Distance(item->GetObject().Position(), {0.1f, 0, 0}), 0.6f);
}

// The world sets aside room for a few hundred touching pairs; more than that are made as they touch.
TEST_F(PhysicsTest, AFloorFullOfBoxesComesToRestOnLittleSetAsideRoom)
{
    constexpr std::int64_t kMostSetAside = 1 << 20;
    const auto allocated = [] {
        const struct mallinfo2 heap = mallinfo2();
        // Large blocks that malloc maps directly are counted in hblkhd and not in uordblks, so
        // leaving it out could hide a big reservation.
        return static_cast<std::int64_t>(heap.uordblks + heap.hblkhd);
    };
    const std::int64_t before = allocated();
    {
        const PhysicsWorld world;
        EXPECT_LT(allocated() - before, kMostSetAside);
    }

    constexpr int kSide = 24;
    RefList<RigidBody> boxes;
    // Side 0.4 at a spacing of 0.5 keeps the boxes from touching each other, so the 24 * 24 = 576
    // pairs are each a box with the floor.
    for (int x = 0; x < kSide; ++x)
        for (int z = 0; z < kSide; ++z)
            boxes.emplace_back(AddBox({0.5f * x, 0.3f, 0.5f * z}));
    RunSeconds(3);
    for (const auto& box : boxes)
        EXPECT_NEAR(box->GetObject().Position().y, 0.2f, 0.01f);
}

TEST_F(PhysicsTest, TheWalkerClimbsKerbsSlidesAlongWallsAndNeverTunnels)
{
    Walker& walker = AddWalker();
    AddSolid({0, 0.075f, 3}, {50, 0.15f, 4});
    AddSolid({0, 1, 4}, {50, 2, 0.02f});

    m_Intent = {.move = {0.5f, 1}, .isSprinting = true};
    for (int i = 0; i < 9; ++i)
        m_Engine->RunFrame(1);
    const Vec3 feet = walker.GetObject().Position();
    // The wall's near face is at 4 - 0.01 = 3.99, and the walker's radius of 0.3 stops its centre
    // at 3.69, on top of the kerb.
    EXPECT_NEAR(feet.z, 3.69f, 0.01f);
    EXPECT_NEAR(feet.y, 0.15f, 1e-3f);
    EXPECT_GT(feet.x, 5);

    // The intent still asks for a sprint, so only this flag holds the walker in place.
    walker.m_IsStopped = true;
    RunSeconds(1);
    EXPECT_LT(Distance(walker.GetObject().Position(), feet), 1e-3f);
}

// Someone walking a path of their own is walked through, not shoved against: only its solids stop the walker.
TEST_F(PhysicsTest, TheWalkerPassesThroughWhatIsNotAmongItsSolids)
{
    Walker& walker = AddWalker();
    walker.m_Solids = Layer::Default;
    AddSolid({0, 0.9f, 2}, {1, 1.7f, 0.4f}).GetObject().SetLayer(kGhosts);
    AddSolid({0, 1, 5}, {4, 2, 0.2f});

    m_Intent = {.move = {0, 1}};
    RunSeconds(2.5f);
    EXPECT_NEAR(walker.GetObject().Position().z, 5 - 0.1f - 0.3f, 0.01f);
}

TEST_F(PhysicsTest, TheWalkerJumpsStaysPutAsATriggerAndSetsOffZones)
{
    Walker& walker = AddWalker();
    Object& body = walker.GetObject();
    body.SetLayer(kGhosts);
    // Lets the walker settle on the floor before it is told to jump.
    RunFrames(5);
    m_Intent.isJumping = true;
    RunSeconds(0.4f);
    EXPECT_NEAR(body.Position().y, 0.82f, 0.05f);
    m_Intent = {};
    RunSeconds(1);
    EXPECT_TRUE(walker.IsOnGround());

    std::string heard;
    Collider& counter = AddSolid({5, 0.5f, 0}, Vec3(1));
    TriggerZone& zone = counter.GetObject().Add<TriggerZone>(Vec3(0.5f), kGhosts);
    zone.m_OnEnter.Add(zone, [&](Collider&) { heard += "in "; });
    zone.m_OnExit.Add(zone, [&](Collider&) { heard += "out"; });
    walker.GetCollider().SetTrigger(true);
    body.SetPosition({5.1f, 0, 0});
    RunFrames(5);
    EXPECT_EQ(body.Position(), Vec3(5.1f, 0, 0));

    walker.GetCollider().SetTrigger(false);
    RunFrames(5);
    // Solid again at x = 5.1, the walker is pushed out through the counter's nearer face at 5.5
    // and stops its radius of 0.3 beyond it.
    EXPECT_NEAR(body.Position().x, 5.8f, 0.01f);
    EXPECT_EQ(heard, "in out");
}

} // namespace
} // namespace foil
