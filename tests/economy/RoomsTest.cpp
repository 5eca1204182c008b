/*
 * Buys rooms through the unlock manager in a started game and compares path finding, physics
 * bodies and move-state areas at the centers of floor cells. The fixture starts the game before a
 * test body runs, and its static helpers hold no state, so what changes lives in the scene and the
 * player data. The order within a test matters: buy, let frames run, then probe. Later tests use
 * the same helpers after a restart and on the fixed points of the plan, and cast rays at the
 * walls.
 */
#include "economy/expansion/UnlockRoomManager.h"
#include "engine/nav/PathFinder.h"
#include "engine/physics/Physics.h"
#include "framework/state/CPlayerData.h"
#include "scenes/shop/place/FloorPlan.h"
#include "shopfloor/Layers.h"
#include "shopfloor/signs/InteractableWarehouseAllowEnterSign.h"
#include "support/PlayTest.h"

namespace foil
{
namespace
{

using namespace plan;

constexpr Cell kWarehouseCell{1, kRows - 1};

struct RoomsTest : PlayTest
{
    RoomsTest() { Start("early"); }

    // Dereferences the existing manager, so it may be called only once the constructor's Start has
    // put one in the scene.
    static UnlockRoomManager& Rooms() { return *UnlockRoomManager::Existing(); }

    static bool HasPathTo(Vec3 point)
    {
        const Path path = FindPath(kExitPoints[0].position, point);
        // A path that ends 0.1 or more from the point counts as none, so a route that stops short
        // of a closed room is not taken for a way in.
        return !path.empty() && Distance(path.back(), point) < 0.1f;
    }

    static bool Touches(Vec3 point, LayerMask layers)
    {
        // Lifted by kUp, the box spans heights 0.7 to 1.3 over a floor point and so does not
        // report the floor itself.
        return !Physics::Overlap({.center = point + kUp, .halfSize = Vec3(0.3f)}, layers).empty();
    }

    // Paths, bodies and furniture must all agree.
    static void ExpectOpen(Cell cell, bool isOpen)
    {
        SCOPED_TRACE(fmt::format("column {}, row {}", cell.column, cell.row));
        EXPECT_EQ(HasPathTo(cell.Center()), isOpen);
        // EXPECT_NE turns the sense round: an open cell must touch nothing solid, a closed one
        // must touch something.
        EXPECT_NE(Touches(cell.Center(), layers::kSolid), isOpen);
        EXPECT_NE(Touches(cell.Center(), {layers::kMoveStateBlockedArea}), isOpen);
    }
};

TEST_F(RoomsTest, EachRoomOpensTheMomentItIsBought)
{
    for (int i = 0; i < kShopRooms; ++i)
    {
        // Probing before the purchase also shows that buying the previous room did not open this
        // one.
        ExpectOpen(ShopRoom(i), false);
        Rooms().StartUnlockNextRoom();
        RunFrames(2);
        ExpectOpen(ShopRoom(i), true);
        EXPECT_TRUE(Touches(ShopRoom(i).Center(), {layers::kMoveStateValidArea}));
    }

    ExpectOpen(kWarehouseCell, false);
    Rooms().SetUnlockWarehouseRoom(true);
    // No frame runs since the call, so paths and bodies must have changed within it.
    ExpectOpen(kWarehouseCell, true);
    for (int i = 0; i < kWarehouseRooms; ++i)
    {
        ExpectOpen(WarehouseRoom(i), false);
        Rooms().StartUnlockNextWarehouseRoom();
        RunFrames(2);
        ExpectOpen(WarehouseRoom(i), true);
        EXPECT_TRUE(Touches(WarehouseRoom(i).Center(), {layers::kMoveStateValidWarehouseArea}));
    }

    // Everything is bought by now, so one more purchase of each kind must leave both counts at
    // their limits.
    Rooms().StartUnlockNextRoom();
    Rooms().StartUnlockNextWarehouseRoom();
    RunSeconds(1.1f);
    EXPECT_EQ(CPlayerData::Data().m_UnlockRoomCount, kShopRooms);
    EXPECT_EQ(CPlayerData::Data().m_UnlockWarehouseRoomCount, kWarehouseRooms);
    EXPECT_TRUE(Scene::FindAll<LockedRoomBlocker>().empty());
}

TEST_F(RoomsTest, BoughtRoomsAndTheWarehouseSignComeBackAfterQuitting)
{
    for (int i = 0; i < 5; ++i)
        Rooms().StartUnlockNextRoom();
    Rooms().SetUnlockWarehouseRoom(true);
    Rooms().StartUnlockNextWarehouseRoom();
    Scene::Find<InteractableWarehouseAllowEnterSign>()->OnMouseButtonUp();
    QuitAndContinue();

    // Five purchases open rooms 0 to 4, which makes 4 the last open room and 5 the first closed
    // one.
    ExpectOpen(ShopRoom(4), true);
    ExpectOpen(ShopRoom(5), false);
    for (int i = 0; i < kGlassDoors; ++i)
        EXPECT_EQ(Rooms().m_GlassDoorGrpList[i]->IsActive(), i < 2);

    const auto sign = Scene::Find<InteractableWarehouseAllowEnterSign>();
    EXPECT_TRUE(sign->m_OpenShopMesh->IsActive());
    // ExpectOpen does not fit here: the sign closes the way for path finding while the doorway
    // holds no solid body.
    EXPECT_FALSE(HasPathTo(kWarehouseCell.Center()));
    EXPECT_FALSE(Touches(kWarehouseDoor, layers::kSolid)); // the player may still pass
    sign->OnMouseButtonUp();
    RunSeconds(1);
    ExpectOpen(WarehouseRoom(0), true);
    ExpectOpen(WarehouseRoom(1), false);
}

TEST_F(RoomsTest, EveryWayInPassesAnEntrancePoint)
{
    for (int i = 0; i < kShopRooms; ++i)
        Rooms().StartUnlockNextRoom();
    RunFrames(2);

    const auto isAtEntrance = [](Vec3 waypoint) {
        // Door -1 stands for the main entrance, and the numbers from 0 for the glass doors.
        for (int door = -1; door < kGlassDoors; ++door)
            for (const Vec3& offset : kEntranceRow)
                if (Distance(waypoint, (door < 0 ? kEntrance : GlassDoor(door)) + offset) < 0.2f)
                    return true;
        return false;
    };
    for (const Spot& exit : kExitPoints)
    {
        for (int i = 0; i < kShopRooms; ++i)
            EXPECT_TRUE(std::ranges::any_of(FindPath(exit.position, ShopRoom(i).Center()), isAtEntrance)) << i;
        EXPECT_TRUE(std::ranges::any_of(FindPath(exit.position, kFirstRoomPoints[0].position), isAtEntrance));
    }
}

TEST_F(RoomsTest, EveryPointOfThePlanCanBeWalkedTo)
{
    for (const auto& spots : std::initializer_list<std::span<const Spot>>{kExitPoints, kWindowPoints, kFirstRoomPoints,
                                                                          kWorkerRestPoints, kDeliveryPoints})
        for (const Spot& spot : spots)
            EXPECT_TRUE(HasPathTo(spot.position * Vec3(1, 0, 1))) << spot.position.x << ", " << spot.position.z;
}

// Boxes beyond these limits are taken for strays and delivered again.
TEST_F(RoomsTest, WallsKeepBoxesWithinTheStrayLimits)
{
    Rooms().SetUnlockWarehouseRoom(true);
    for (int i = 0; i < kShopRooms; ++i)
    {
        Rooms().StartUnlockNextRoom();
        Rooms().StartUnlockNextWarehouseRoom();
    }
    RunFrames(2);

    for (const Vec3& from : {kNamingZone, kExitPoints[0].position, kExitPoints[2].position, ShopRoom(10).Center(),
                             kFirstRoomPoints[0].position, WarehouseRoom(5).Center()})
        for (int yaw = 0; yaw < 360; yaw += 5)
        {
            const Ray ray{from + kUp * 2.0f, Euler(0, static_cast<float>(yaw), 0) * kForward};
            const auto hit = Physics::Raycast(ray, 100, {layers::kObstacles, layers::kGlass});
            // Must be an ASSERT, as the hit is dereferenced next.
            ASSERT_TRUE(hit);
            EXPECT_THAT(hit->point.x, testing::AllOf(testing::Gt(-4.35f), testing::Lt(17.5f)));
            // This region may be hit only by rays that start in the warehouse wing. A ray from a
            // shop room that ends at x 0, z -3 has passed through a wall and fails.
            const bool isInWarehouseOnlyRegion = hit->point.x < 3.5f && hit->point.z > -6.6f && hit->point.z < 1;
            EXPECT_TRUE(!isInWarehouseOnlyRegion || kWarehouseWing.Contains({from.x, from.z}));
        }
}

} // namespace
} // namespace foil
