#pragma once

#include "engine/core/Math.h"

// Where everything stands. The floor is at height 0 wherever people walk, and the street runs along z.
//
//                  column  -2   -1    0    1    2    3    4    5    6    7
//        x = -4   row 3  | w4   w0 |  warehouse   |  3    7   11   15   19 |      Numbers are rooms in buying order.
//                 row 2  | w5   w1 |_________  ___|  2    6   10   14   18 |
//                 row 1  | w6   w2 |   starting      1    5    9   13   17 |
//        x =  8   row 0  |_w7___w3_|____  ________  _0_  _4_  _8_  12_  16_|
//                   lane                  pavement                            lane          --> +z
//        x = 12   ------------------------- road -------------------------------
namespace foil::plan
{

// A place to stand, and which way to face there.
struct Spot
{
    Vec3 position;
    float yaw = 0;

    Quat Rotation() const { return Euler(0, yaw, 0); }
};

// The building is a grid of cells. Permanent walls stand on its lines, half on either side.
inline constexpr float kCellDepth = 3;
inline constexpr float kCellWidth = 3.2f;
inline constexpr float kCeiling = 3.3f;
inline constexpr float kWallThickness = 0.2f;
inline constexpr float kDoorWidth = 1.6f;
inline constexpr float kDoorHeight = 2.4f;
inline constexpr int kRows = 4;
inline constexpr int kFirstColumn = -2;
inline constexpr int kStartingColumns = 3;
inline constexpr int kStartingRows = 2;
inline constexpr int kEndColumn = 8;
inline constexpr int kShopRooms = 20;
inline constexpr int kWarehouseRooms = 8;
inline constexpr int kGlassDoors = kShopRooms / kRows;

// The street side of a row, the low side of a column, and their middles.
constexpr float RowEdge(int row)
{
    return 8 - kCellDepth * static_cast<float>(row);
}
constexpr float ColumnEdge(int column)
{
    return 1.2f + kCellWidth * static_cast<float>(column);
}
constexpr float RowMiddle(int row)
{
    return RowEdge(row) - kCellDepth / 2;
}
constexpr float ColumnMiddle(int column)
{
    return ColumnEdge(column) + kCellWidth / 2;
}

struct Cell
{
    int column;
    int row;

    constexpr Vec3 Center() const { return {RowMiddle(row), 0, ColumnMiddle(column)}; }
};

constexpr Cell ShopRoom(int index)
{
    return {kStartingColumns + index / kRows, index % kRows};
}
constexpr Cell WarehouseRoom(int index)
{
    return {-1 - index / kRows, kRows - 1 - index % kRows};
}

// Areas, in x and z, out to the middle of their walls.
constexpr Rect Cells(int firstColumn, int endColumn, int firstRow, int endRow)
{
    return {{RowEdge(endRow), ColumnEdge(firstColumn)}, {RowEdge(firstRow), ColumnEdge(endColumn)}};
}
inline constexpr Rect kBuilding = Cells(kFirstColumn, kEndColumn, 0, kRows);
inline constexpr Rect kStartingShop = Cells(0, kStartingColumns, 0, kStartingRows);
inline constexpr Rect kShopWing = Cells(kStartingColumns, kEndColumn, 0, kRows);
inline constexpr Rect kWarehouse = Cells(0, kStartingColumns, kStartingRows, kRows);
inline constexpr Rect kWarehouseWing = Cells(kFirstColumn, 0, 0, kRows);

// The street. The player can go as far as the hedge and the planters at either end.
inline constexpr float kFront = RowEdge(0);
inline constexpr float kKerb = 12;
inline constexpr float kFarKerb = 16.6f;
inline constexpr float kHedge = 17.3f;
inline constexpr float kStreetStart = -13;
inline constexpr float kStreetEnd = 34;
// Passers-by come and go through a short lane on each side of the building.
inline constexpr float kLaneEnd = 4;
inline constexpr Rect kLanes[] = {{{kLaneEnd, kBuilding.min.y - 3.2f}, {kFront, kBuilding.min.y}},
                                  {{kLaneEnd, kBuilding.max.y}, {kFront, kBuilding.max.y + 3.2f}}};

// Doorways, at their middle. All are walked through along x.
inline constexpr Vec3 kEntrance{kFront, 0, ColumnMiddle(1)};
inline constexpr Vec3 kWarehouseDoor{RowEdge(kStartingRows), 0, ColumnMiddle(2)};
constexpr Vec3 GlassDoor(int index)
{
    return {kFront, 0, ColumnMiddle(kStartingColumns + index)};
}
// Added to a street doorway, these give its entrance points: whoever walks through passes within 0.2 of one.
inline constexpr Vec3 kEntranceRow[] = {{0, 0, 0},    {0, 0, -0.2f}, {0, 0, 0.2f}, {0, 0, -0.4f},
                                        {0, 0, 0.4f}, {0, 0, -0.6f}, {0, 0, 0.6f}};

// The player arrives on the street, looking at the shop front.
inline constexpr Spot kPlayerSpawn{{13.2f, 0, -0.2f}, -35};

// Boxes drop onto the pavement here. The first is the guided day's.
inline constexpr Spot kDeliveryPoints[] = {
    {{9.7f, 0.4f, 7.9f}, 0}, {{9.2f, 0.4f, 9.1f}, 0}, {{10.4f, 0.4f, 9.2f}, 0}, {{10.9f, 0.4f, 8}, 0}};

// The counter's long axis is its z; customers queue on its +x side and the cashier stands on its -x side.
inline constexpr Spot kStartingCounter{{5, 0, 3.2f}, -90};
// The middle of a shelf up to 0.6 deep, with its back (+z) to the wall.
inline constexpr Spot kStartingShelf{{2.45f, 0, 6}, -90};
inline constexpr Spot kTrashBin{{8.6f, 0, 10.5f}, -90};

// A board on the pavement that shows a native advert while the player stands before it.
inline constexpr Spot kNativeAdKiosk{{15.4f, 0, -3.4f}, 90};

// Customers.
inline constexpr Spot kExitPoints[] = {{{5, 0, -6.2f}, 90}, {{5, 0, -7.4f}, 90}, {{5, 0, 28}, 90}};
inline constexpr Spot kWindowPoints[] = {
    {{9, 0, 1.9f}, -90}, {{9.1f, 0, 2.9f}, -90}, {{9, 0, 3.9f}, -90}, {{9.9f, 0, 3.4f}, -80}, {{9.9f, 0, 2.3f}, -70}};
inline constexpr Spot kFirstRoomPoints[] = {
    {{5.6f, 0, 6.4f}, -90}, {{4.2f, 0, 7.6f}, -90}, {{6.4f, 0, 8.6f}, 0}, {{4.6f, 0, 9.4f}, -45}};

// Workers wait on the pavement, out of everybody's way: one spot for each profile, and the last for the one-day worker.
inline constexpr Spot kWorkerRestPoints[] = {{{8.7f, 0, 0.5f}, 90},  {{8.7f, 0, -0.3f}, 90}, {{8.7f, 0, -1.1f}, 90},
                                             {{8.7f, 0, -1.9f}, 90}, {{8.7f, 0, -2.7f}, 90}, {{8.7f, 0, -3.5f}, 90},
                                             {{8.7f, 0, -4.3f}, 90}, {{9.5f, 0, -0.7f}, 90}, {{9.5f, 0, -1.9f}, 90}};

// Naming the shop: the zone to walk into, where the player then stands, and the middle of the sign.
inline constexpr Vec3 kNamingZone{11, 0, 6};
inline constexpr Vec3 kNamingZoneSize{1.6f, 3, 1.6f};
inline constexpr Spot kNamingViewpoint{{13.4f, 0, 6}, -90};
inline constexpr Vec3 kShopSign{kFront + 0.36f, 3.85f, 6};

} // namespace foil::plan
