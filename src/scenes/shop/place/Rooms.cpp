/*
 * Sets up the rooms for sale and the ways into them. BuildRooms fills the UnlockRoomManager with a
 * blocker for each room, the glass doors and the objects that swap when the warehouse is bought;
 * the opening itself is left to the manager. Meshes are built once for each wing and shared by its
 * rooms. BuildLockedRoomScenery reuses the visible parts without blockers or clips.
 */
#include "scenes/shop/place/Rooms.h"

#include "economy/expansion/UnlockRoomManager.h"
#include "engine/nav/NavBox.h"
#include "scenes/shop/place/FloorPlan.h"
#include "scenes/shop/place/Interior.h"
#include "scenes/shop/place/ShopFront.h"
#include "scenes/shop/place/Structure.h"
#include "shopfloor/Layers.h"

namespace foil::place
{

namespace
{

using namespace plan;

constexpr float kOpeningTime = 0.95f;
constexpr Vec3 kWarehouseDoorSize{kWallThickness, kDoorHeight, kDoorWidth};

// How the locked rooms of one wing look.
struct Wing
{
    MeshPtr block;
    MeshPtr front;
    bool hasPosters;
};

Wing ShopWing()
{
    return {ShopRoomBlock(), Shutter(), true};
}

Wing WarehouseWing()
{
    MeshBuilder board;
    AddSignboard(board, {0, 1.7f, -0.16f}, 1.3f, Signboard::ToLet);
    return {WarehouseRoomBlock(), board.Build(), false};
}

// The room is open at once; then its walls sink into the floor and its shutter rolls up.
ClipPtr OpeningClip()
{
    // The paths must match the child names given in BuildBlocker, AddBlock and AddBuilding. The
    // block sinks 10 cm further than the ceiling's height, so its top ends below the floor, while
    // the shutter is done in half the time.
    return Clip("Open")
        .Active("Solid", {{0, false}})
        .Position("Block", {{0, Vec3(0)}, {kOpeningTime, kUp * -(kCeiling + 0.1f)}})
        .Stretch("Building", {{0, Vec3(1)}, {kOpeningTime / 2, {1, 0.02f, 1}}})
        .Event(0, [](Object& room) {
            const Ref<LockedRoomBlocker> blocker = room.Get<LockedRoomBlocker>();
            blocker->Run(blocker->DelayHide());
        });
}

Object& AddBlock(Object& room, const Scenery& scenery, const Wing& wing, Cell cell)
{
    Object& block = scenery.Show(room, "Block", wing.block);
    if (!wing.hasPosters)
        return block;
    // Rooms are bought from the street inwards and from the starting shop outwards, so only these two faces show.
    const int design = cell.column * kRows + cell.row + 5;
    scenery.AddPoster(block, {0, kPosterHeight, -kCellWidth / 2}, 0, design);
    // A block in the front row has its shutter on that side instead. Adding 2 gives the block's
    // two posters different pictures, as there are six designs.
    if (cell.row > 0)
        scenery.AddPoster(block, {kCellDepth / 2, kPosterHeight, 0}, kFrontYaw, design + 2);
    return block;
}

// It hangs from the top of the bay, so that it shrinks upwards.
Object& AddBuilding(Object& room, const Scenery& scenery, const Wing& wing)
{
    Object& building = room.AddChild("Building", {kCellDepth / 2, kBayHeight, 0}, Euler(0, kFrontYaw, 0));
    // The mesh hangs from an origin at the top of the bay, down to -kBayHeight. Stretched to 0.02,
    // its foot ends at 2% of that distance below the top.
    scenery.Show(building, "Shutter", wing.front).SetLocalPosition(kUp * -kBayHeight);
    return building;
}

LockedRoomBlocker& BuildBlocker(Object& parent, const Scenery& scenery, const Wing& wing, Cell cell)
{
    Object& room = parent.AddChild("LockedRoom", cell.Center());
    // Fills the cell up to the ceiling as an obstacle. Being a child of its own, it can be
    // switched off at the clip's first key while the walls are still sinking.
    AddWall(room.AddChild("Solid"), Standing({}, {kCellDepth, kCeiling, kCellWidth}), layers::kObstacles);

    LockedRoomBlocker& blocker = room.Add<LockedRoomBlocker>();
    blocker.m_IsFrontRow = cell.row == 0;
    blocker.m_Wall = AddBlock(room, scenery, wing, cell);
    blocker.m_Building = AddBuilding(room, scenery, wing);
    blocker.m_Anim = room.Add<ClipPlayer>(std::vector{OpeningClip()});
    return blocker;
}

void BuildGlassDoors(Object& parent, const Scenery& scenery, UnlockRoomManager& manager)
{
    constexpr Vec3 kOpen = kRight * kDoorSlide;
    // The leaves stay shut for 0.95 s, as long as a room's walls take to sink, and then slide
    // until 1.9 s.
    const ClipPtr slide = Clip("Open")
                              .Position("Right", {{0, Vec3(0)}, {kOpeningTime, Vec3(0)}, {2 * kOpeningTime, kOpen}})
                              .Position("Left", {{0, Vec3(0)}, {kOpeningTime, Vec3(0)}, {2 * kOpeningTime, -kOpen}});
    const MeshPtr surround = DoorSurround();
    const MeshPtr leaf = DoorLeaf();
    for (int i = 0; i < kGlassDoors; ++i)
    {
        Object& group = parent.AddChild("GlassDoor", GlassDoor(i));
        AddDoorway(group, {});
        Object& bay = scenery.Show(group, "Bay", surround);
        bay.SetLocalRotation(Euler(0, kFrontYaw, 0));
        scenery.Show(bay, "Right", leaf).SetLocalPosition(kOpen);
        Object& left = scenery.Show(bay, "Left", leaf);
        left.SetLocalPosition(-kOpen);
        // Half a turn alone would also swap the leaf's inside and outside. With z negated as well,
        // (x, z) becomes (-x, z), a true mirror image of the right leaf.
        left.SetLocalRotation(Euler(0, 180, 0));
        left.SetLocalScale({1, 1, -1});

        // The two lists are filled in step, so index i means the same door in both.
        manager.m_GlassDoorGrpList.push_back(group);
        manager.m_GlassDoorAnimList.push_back(group.Add<ClipPlayer>(std::vector{slide}));
        group.SetActive(false);
    }
}

Object& AddWarehouseDoor(Object& parent, const Scenery& scenery)
{
    MeshBuilder door;
    door.At(kWarehouseDoor, Euler(0, kFrontYaw, 0), [&] {
        door.Mirrored([&] {
            // A leaf 0.79 wide round 0.4 runs from 0.005 to 0.795, which leaves a slit of 1 cm
            // between the pair.
            door.Paint(kWalnut).Box({0.4f, kDoorHeight / 2, 0}, {0.79f, kDoorHeight, 0.08f}, 0.01f);
            door.Paint(kOak.Scaled(0.8f)).Box({0.4f, 1.65f, 0}, {0.5f, 1.05f, 0.12f}, 0.02f);
            door.Box({0.4f, 0.56f, 0}, {0.5f, 0.7f, 0.12f}, 0.02f);
            door.Paint(kBrass).Sides(8).Sphere({0.08f, 1.05f, -0.07f}, 0.035f);
        });
    });
    return scenery.Show(parent, "WarehouseDoor", door);
}

// A strip curtain: the player walks through it, but no path does.
Object& BuildNoEntry(Object& parent, const Scenery& scenery)
{
    MeshBuilder curtain;
    // Seven strips of 0.2 m, one every 0.22 m, span 1.52 m. For negative i the remainder is -1 or
    // 0, so the test against 0 still alternates the colours.
    for (int i = -3; i <= 3; ++i)
        curtain.Paint(i % 2 == 0 ? kCoral : kTrim)
            .Box({0, kDoorHeight - 0.45f, 0.22f * static_cast<float>(i)}, {0.01f, 0.9f, 0.2f});
    Object& group = scenery.Show(parent, "WarehouseNoEntry", curtain);
    group.SetLocalPosition(kWarehouseDoor);
    group.Add<NavBox>(NavBox::Kind::CutOut, kWarehouseDoorSize, kUp * (kDoorHeight / 2));
    group.SetActive(false);
    return group;
}

void BuildWarehouseEntrance(Object& parent, const Scenery& scenery, UnlockRoomManager& manager)
{
    Object& locked = AddWarehouseDoor(parent, scenery);
    // Both obstacles belong to the door's object, so hiding it clears the doorway and the
    // warehouse floor together.
    AddWall(locked, Standing(kWarehouseDoor, kWarehouseDoorSize), layers::kObstacles);
    AddWall(locked, Raised(kWarehouse, 0, kCeiling), layers::kObstacles);
    manager.m_WarehouseRoomUnlockHideList = {locked};

    Object& open = parent.AddChild("WarehouseDoorway");
    AddDoorway(open, kWarehouseDoor);
    open.SetActive(false);
    manager.m_WarehouseRoomUnlockShowList = {open};
    manager.m_WarehouseNoEntryGrp = BuildNoEntry(parent, scenery);
}

} // namespace

UnlockRoomManager& BuildRooms(Object& parent, const Scenery& scenery)
{
    Object& rooms = parent.AddChild("Rooms");
    UnlockRoomManager& manager = rooms.Add<UnlockRoomManager>();
    const Wing shop = ShopWing();
    // The lists keep the order of the rooms: entry i is ShopRoom(i), and likewise for the
    // warehouse below.
    for (int i = 0; i < kShopRooms; ++i)
        manager.m_LockedRoomBlockerList.push_back(BuildBlocker(rooms, scenery, shop, ShopRoom(i)));
    const Wing warehouse = WarehouseWing();
    for (int i = 0; i < kWarehouseRooms; ++i)
        manager.m_LockedWarehouseRoomBlockerList.push_back(BuildBlocker(rooms, scenery, warehouse, WarehouseRoom(i)));
    BuildGlassDoors(rooms, scenery, manager);
    BuildWarehouseEntrance(rooms, scenery, manager);
    return manager;
}

void BuildLockedRoomScenery(Object& parent, const Scenery& scenery)
{
    // Blocks go into the first kStartingRows rooms and shutters along the front row. The other
    // rooms are left empty.
    const Wing shop = ShopWing();
    for (int row = 0; row < kStartingRows; ++row)
        AddBlock(parent.AddChild("LockedRoom", ShopRoom(row).Center()), scenery, shop, ShopRoom(row));
    for (int column = kStartingColumns; column < kEndColumn; ++column)
        AddBuilding(parent.AddChild("LockedRoom", Cell{column, 0}.Center()), scenery, shop);
    AddWarehouseDoor(parent, scenery);
}

} // namespace foil::place
