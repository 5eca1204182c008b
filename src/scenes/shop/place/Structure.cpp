/*
 * Lays out the place as physics, navigation and visibility see it, and draws no walls itself. Plan
 * rectangles become boxes through Raised and Standing, and the boxes become colliders, trigger
 * areas, navigation boxes, occluders and zones. BuildStructure does this for the building and the
 * street's limits, while AddWall and AddDoorway serve other code as well, such as the street's
 * furniture. Boxes are always in the coordinates of the parent they are given with.
 */
#include "scenes/shop/place/Structure.h"

#include "engine/nav/NavBox.h"
#include "engine/physics/Collider.h"
#include "engine/render/Occluder.h"
#include "engine/render/Zone.h"
#include "scenes/shop/place/FloorPlan.h"
#include "scenes/shop/place/GuideLines.h"
#include "shopfloor/Layers.h"

namespace foil::place
{

namespace
{

using namespace plan;

constexpr float kHalfWall = kWallThickness / 2;
constexpr float kSlab = 1;
// Nothing is thrown over the street's limits, or onto a roof.
constexpr float kSkyHigh = 12;
constexpr float kDoorwayClearance = 0.8f;

Collider& AddCollider(Object& parent, std::string name, const Bounds& box, Layer layer)
{
    // The object sits at the middle of the box, so the collider needs just the size.
    Object& object = parent.AddChild(std::move(name), box.Center());
    object.SetLayer(layer);
    return object.Add<Collider>(box.Size());
}

void AddArea(Object& parent, std::string name, const Bounds& box, Layer layer)
{
    // A trigger reports overlaps without stopping anything, so areas can cover ground that people
    // walk on.
    AddCollider(parent, std::move(name), box, layer).SetTrigger(true);
}

void KeepClear(Object& parent, const Bounds& box)
{
    // An object has one layer, so the same box is added once for each kind of blocking.
    AddArea(parent, "BlockedArea", box, layers::kMoveStateBlockedArea);
    AddArea(parent, "QueueBlocker", box, layers::kQueueBlocker);
}

// Along a line of the grid. A solid wall hides what stands behind it; its occluder is its core, well within the faces
// that the walls draw, so that nothing on a wall's face counts as behind it. The glass of the shop front hides nothing.
void AddWallAlong(Object& parent, Vec2 from, Vec2 to, Layer layer = layers::kObstacles)
{
    constexpr float kCoreShare = 0.5f;
    // The box grows by half a wall at both ends as well as sideways, so walls that meet at a grid
    // point fill their corner. `from` must not exceed `to` on either axis, or the box turns inside
    // out.
    const Bounds box = Raised({from - kHalfWall, to + kHalfWall}, 0, kCeiling);
    AddWall(parent, box, layer);
    if (layer == layers::kGlass)
        return;
    const Vec3 size = box.Size();
    // An axis no longer than the wall's thickness is taken as the thin one and halved; the length
    // and the height stay whole.
    const Vec3 core{size.x <= kWallThickness ? size.x * kCoreShare : size.x, size.y,
                    size.z <= kWallThickness ? size.z * kCoreShare : size.z};
    parent.AddChild("WallCore", box.Center()).Add<Occluder>(std::vector{Bounds{-core / 2.0f, core / 2.0f}});
}

// From `from` to `to` along z, leaving out the doorways, which are in rising order.
void AddWallWithDoors(Object& parent, float from, float to, const std::vector<Vec3>& doors, Layer layer)
{
    // The wall's line is taken from the first door, so the list can't be empty and all the doors
    // must share its x.
    const float x = doors.front().x;
    for (const Vec3& door : doors)
    {
        // AddWallAlong adds half a wall at each end, so that much is taken off first. With a door
        // 2 wide at z = 5 and walls 0.2 thick, the stretch is asked to end at 3.9 and really ends
        // at 4, the door's edge; the next starts from 6.1 and so begins at 6.
        AddWallAlong(parent, {x, from}, {x, door.z - kDoorWidth / 2 - kHalfWall}, layer);
        const Vec3 lintel{kWallThickness, kCeiling - kDoorHeight, kDoorWidth};
        // The lintel is a bare collider, because AddWall would also cut the floor beneath it out
        // of the navigation and close the doorway. It is an obstacle even where the wall is glass.
        AddCollider(parent, "Lintel", Standing(door + kUp * kDoorHeight, lintel), layers::kObstacles);
        // `from` moves along as the start of the next stretch, which is why the doors must be in
        // rising order.
        from = door.z + kDoorWidth / 2 + kHalfWall;
    }
    AddWallAlong(parent, {x, from}, {x, to}, layer);
}

void BuildFloors(Object& parent)
{
    const Rect everywhere{{kBuilding.min.x - kSlab, kStreetStart - kSlab}, {kHedge + kSlab, kStreetEnd + kSlab}};
    AddCollider(parent, "Ground", Raised(everywhere, -kSlab, 0), layers::kGround);
    AddCollider(parent, "UpperFloors", Raised(kBuilding, kCeiling, kSkyHigh), layers::kObstacles);

    const Rect pavement{{kFront, kLanes[0].min.y}, {kKerb, kLanes[1].max.y}};
    // Walkable floor covers the building, the near pavement and the two lanes; the road and the
    // far pavement get none here. Each slab's top is at 0.
    for (const Rect& area : {kBuilding, pavement, kLanes[0], kLanes[1]})
    {
        const Bounds slab = Raised(area, -kWallThickness, 0);
        parent.AddChild("WalkableFloor", slab.Center()).Add<NavBox>(NavBox::Kind::Floor, slab.Size());
    }
    for (const Rect& area : {kStartingShop, kShopWing})
        AddArea(parent, "ShopFloor", Raised(area, -kSlab, kCeiling), layers::kMoveStateValidArea);
    for (const Rect& area : {kWarehouse, kWarehouseWing})
        AddArea(parent, "WarehouseFloor", Raised(area, -kSlab, kCeiling), layers::kMoveStateValidWarehouseArea);
}

void BuildWalls(Object& parent)
{
    const auto [back, low] = std::pair(kBuilding.min.x, kBuilding.min.y);
    const float high = kBuilding.max.y;
    AddWallAlong(parent, {back, low}, {back, high});
    AddWallAlong(parent, {back, low}, {kFront, low});
    AddWallAlong(parent, {back, high}, {kFront, high});
    AddWallAlong(parent, {kFront, low}, {kFront, kStartingShop.min.y});

    AddWallAlong(parent, kStartingShop.min, {kFront, kStartingShop.min.y});
    AddWallAlong(parent, {back, kWarehouse.max.y}, kWarehouse.max);
    AddWallWithDoors(parent, kWarehouse.min.y, kWarehouse.max.y, {kWarehouseDoor}, layers::kObstacles);

    std::vector<Vec3> streetDoors{kEntrance};
    // The entrance comes first, so GlassDoor must give positions beyond it that rise with i. Gaps
    // are left for all of these doors, but the entrance alone gets a doorway in this function.
    for (int i = 0; i < kGlassDoors; ++i)
        streetDoors.push_back(GlassDoor(i));
    AddWallWithDoors(parent, kStartingShop.min.y, high, streetDoors, layers::kGlass);
    AddDoorway(parent, kEntrance);
}

void BuildStreetLimits(Object& parent)
{
    // The boxes lie outside the space they enclose, with their inner faces on its edge. The first
    // three close the far side and both ends, the next two fill the ground beyond the lanes' outer
    // sides, and the last two cap the lanes.
    const Rect limits[] = {
        {{kHedge, kStreetStart}, {kHedge + kSlab, kStreetEnd}},
        {{kFront, kStreetStart - kSlab}, {kHedge, kStreetStart}},
        {{kFront, kStreetEnd}, {kHedge, kStreetEnd + kSlab}},
        {{kLaneEnd, kStreetStart}, {kFront, kLanes[0].min.y}},
        {{kLaneEnd, kLanes[1].max.y}, {kFront, kStreetEnd}},
        {{kLaneEnd - kSlab, kLanes[0].min.y}, {kLaneEnd, kLanes[0].max.y}},
        {{kLaneEnd - kSlab, kLanes[1].min.y}, {kLaneEnd, kLanes[1].max.y}},
    };
    for (const Rect& limit : limits)
        AddCollider(parent, "StreetLimit", Raised(limit, 0, kSkyHigh), layers::kObstacles);
}

// What the walls hide is left undrawn: the shop sees the street through its windows and doors, and the storerooms
// only through the warehouse door.
void BuildZones(Object& parent)
{
    const auto zone = [&](std::string name, std::initializer_list<Rect> areas) -> Zone& {
        std::vector<Bounds> boxes;
        for (const Rect& area : areas)
            boxes.push_back(Raised(area, -kSlab, kCeiling));
        return parent.AddChild(std::move(name)).Add<Zone>(std::move(boxes));
    };
    Zone& shop = zone("ShopZone", {kStartingShop, kShopWing});
    Zone& storerooms = zone("StoreroomZone", {kWarehouse, kWarehouseWing});

    const Rect front{{kFront - kHalfWall, kStartingShop.min.y}, {kFront + kHalfWall, kBuilding.max.y}};
    // The null stands for the outdoors, which has no zone of its own. The box takes in the full
    // thickness of the front wall.
    parent.AddChild("ShopWindows").Add<Opening>(shop, nullptr, Raised(front, 0, kCeiling));
    parent.AddChild("WarehouseDoorway")
        .Add<Opening>(shop, storerooms, Standing(kWarehouseDoor, {kWallThickness, kDoorHeight, kDoorWidth}));
}

} // namespace

void BuildStructure(Object& parent)
{
    Object& structure = parent.AddChild("Structure");
    BuildFloors(structure);
    BuildWalls(structure);
    BuildStreetLimits(structure);
    BuildZones(structure);
}

void AddWall(Object& parent, const Bounds& box, Layer layer)
{
    // The cut-out goes on the collider's own object, which is already centred on the box, so both
    // cover the same space.
    AddCollider(parent, "Wall", box, layer).GetObject().Add<NavBox>(NavBox::Kind::CutOut, box.Size());
    KeepClear(parent, box);
    AddArea(parent, "StandBlocker", box, layers::kPlayTableStandLocBlockedArea);
}

void AddDoorway(Object& parent, Vec3 middle)
{
    // The doorway is taken to lie in a wall along z: the clearance reaches 0.8 to each side of it
    // in x and is as wide as the door in z. The guide line gets the same footprint.
    const Vec3 clearance{2 * kDoorwayClearance, kDoorHeight, kDoorWidth};
    KeepClear(parent, Standing(middle, clearance));
    AddGuideLine(parent, middle, {clearance.x, clearance.z});
    // The threshold's width is given along its own x, so the quarter turn lays it along the wall.
    parent.AddChild("Threshold", middle, Euler(0, 90, 0))
        .Add<NavBox>(NavBox::Kind::Threshold, Vec3(kDoorWidth, kDoorHeight, kWallThickness));
}

Bounds Raised(const Rect& area, float bottom, float top)
{
    // A plan rectangle's y is the world's z; height comes from the other two arguments.
    return {{area.min.x, bottom, area.min.y}, {area.max.x, top, area.max.y}};
}

Bounds Standing(Vec3 foot, Vec3 size)
{
    // The foot is the middle of the underside: foot (2, 0, 3) and size (1, 2, 1) give a box from
    // (1.5, 0, 2.5) to (2.5, 2, 3.5).
    return {foot - size * Vec3(0.5f, 0, 0.5f), foot + size * Vec3(0.5f, 1, 0.5f)};
}

} // namespace foil::place
