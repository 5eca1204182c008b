/*
 * Models the building's ground floor from helpers that all add to one MeshBuilder. They work in
 * the front's own frame, where x runs along the street and z into the building, so a lower z is
 * nearer the street. A paint stays selected until the next one, and some steps rely on the paint
 * that the helper before them left. BuildShopFront merges everything into one mesh, with
 * DoorSurround and DoorLeaf appended for the entrance; those two and Shutter can also be had as
 * meshes of their own.
 */
#include "scenes/shop/place/ShopFront.h"

#include "scenes/shop/place/FloorPlan.h"

namespace foil::place
{

namespace
{

using namespace plan;

constexpr float kHalfBay = kCellWidth / 2;
constexpr float kSill = 0.55f;
constexpr Color kWarehouseBrick = Rgb(0xB06A52);

// Two slanting glints say "glass" as well as a whole pane would, at a fraction of the pixels.
void AddGlints(MeshBuilder& model, float left, float right, float bottom, float top)
{
    const float width = right - left;
    // Taking the smaller limit keeps both glints inside the pane: the farther one reaches 1.1
    // times the rise along the top, at most 0.66 of the width, and 1.43 times the rise down the
    // left edge, at most 0.572 of the height. A pane 2 wide and 2 high gives min(1.2, 0.8) = 0.8.
    const float rise = std::min(width * 0.6f, (top - bottom) * 0.4f);
    // The empty offset moves nothing; the block confines the glass part and the faint white to the
    // glints, so the caller's brush survives.
    model.At({}, [&] {
        model.Part(kGlass).Paint(kWhite.WithAlpha(0.1f));
        for (const auto& [from, to] : {std::pair(0.5f, 0.85f), std::pair(1.0f, 1.1f)})
        {
            const float reach = rise * 1.3f;
            model.Quad({left, top - reach * to, 0}, {left, top - reach * from, 0}, {left + rise * from, top, 0},
                       {left + rise * to, top, 0});
        }
    });
}

// The raised panel is 0.2 deep against the wall's 0.16, so it stands 0.02 proud on both faces. It
// stops 0.12 short of each end, so the span must be wider than 0.24.
void AddStallRiser(MeshBuilder& model, float left, float right)
{
    const float middle = (left + right) / 2;
    model.Paint(kTeal.Scaled(0.88f)).BoxBetween({left, 0, -0.08f}, {right, kSill, 0.08f});
    model.Paint(kTeal).Box({middle, 0.29f, 0}, {right - left - 0.24f, 0.28f, 0.2f});
    model.Paint(kTrim).Box({middle, kSill, 0}, {right - left, 0.06f, 0.26f}, 0.015f);
}

void AddTransom(MeshBuilder& model)
{
    model.Paint(kTrim).Box({0, kDoorHeight + 0.04f, 0}, {kCellWidth, 0.09f, 0.14f});
    for (const float x : {-0.8f, 0.0f, 0.8f})
        model.BoxBetween({x - 0.02f, kDoorHeight, -0.03f}, {x + 0.02f, kBayHeight, 0.03f});
}

void AddWindowBay(MeshBuilder& model)
{
    AddStallRiser(model, -kHalfBay, kHalfBay);
    AddTransom(model);
    // The side posts take the trim paint that AddTransom left selected, so they must follow it
    // directly. The glints below start 0.22 in, where the left post ends.
    model.Mirrored([&] { model.BoxBetween({kHalfBay - 0.22f, kSill, -0.04f}, {kHalfBay, kBayHeight, 0.04f}); });
    AddGlints(model, -kHalfBay + 0.22f, kHalfBay, kSill, kDoorHeight);
    AddFlowerBox(model, {0, 0.3f, -0.2f}, 2.3f, kFestive[4]);
}

void AddPilaster(MeshBuilder& model, float x)
{
    model.Paint(kTeal).Box({x, kBayHeight / 2, 0}, {0.3f, kBayHeight, 0.32f}, 0.025f);
    model.Paint(kTeal.Scaled(0.8f)).Box({x, 0.16f, 0}, {0.36f, 0.32f, 0.38f}, 0.02f);
    model.Paint(kBrass).Box({x, kBayHeight - 0.05f, 0}, {0.36f, 0.07f, 0.38f});
}

void AddNameBoard(MeshBuilder& model)
{
    // kShopSign is in the parent's frame: its z becomes x here, and its distance behind kFront
    // becomes z. The extra 0.11 sets the board behind the lettering; the plum face reaches 0.1
    // forward of its middle, which leaves 0.01 between them.
    model.At({kShopSign.z, kShopSign.y, kFront - kShopSign.x + 0.11f}, [&] {
        model.Paint(kBrass).Extrude({}, RoundedOutline({6, 1.16f}, 0.3f, 4), 0.16f, 0.03f);
        model.Paint(kPlum).Extrude({}, RoundedOutline({5.84f, 1}, 0.24f, 4), 0.2f);
        model.Part(kBulbs).Glow(1).Paint(kLampLight).Sides(5);
        // The rows end at x = -2.66 and 2.66 on a board 6 wide. At 0.54 from the middle the bulbs
        // sit on the brass rim, which shows between 0.5 and 0.58.
        for (int i = -7; i <= 7; ++i)
            for (const float y : {-0.54f, 0.54f})
                model.Sphere({0.38f * static_cast<float>(i), y, -0.1f}, 0.04f);
    });
}

void AddWarehouseFront(MeshBuilder& model)
{
    // The extra 0.1 covers the end of the flank wall, which AddFlanks sets just outside the
    // building and starts at z = 0.08, where these bricks stop.
    const float left = kBuilding.min.y - 0.1f;
    AddTiledBox(model, kBricks, kWarehouseBrick, {left, 0, -0.1f}, {kStartingShop.min.y, kShopFrontHeight, 0.08f});
    for (int column = kFirstColumn; column < 0; ++column)
        model.At({ColumnMiddle(column), 0, -0.1f}, [&] {
            model.Paint(kStone).Box({0, 2.9f, 0}, {2.7f, 0.26f, 0.14f}, 0.02f);
            // The dark sheet lies 0.005 in front of the bricks, so the two surfaces don't flicker.
            // It shows through the 0.015 gaps between planks that are 0.315 wide and 0.33 apart.
            model.Paint(kIron).Quad({0, 1.4f, -0.005f}, {2.4f, 2.8f}).Paint(Rgb(0x6F8798));
            for (int plank = -3; plank <= 3; ++plank)
                model.Box({0.33f * static_cast<float>(plank), 1.39f, 0}, {0.315f, 2.72f, 0.05f});
            model.Paint(kIron).Box({0, 0.5f, 0}, {2.3f, 0.07f, 0.07f}).Box({0, 2.3f, 0}, {2.3f, 0.07f, 0.07f});
        });
}

// The gable walls, which face the lanes.
void AddFlanks(MeshBuilder& model)
{
    const float depth = kBuilding.Size().x;
    const auto [low, high] = std::pair(kBuilding.min.y, kBuilding.max.y);
    AddTiledBox(model, kBricks, kWarehouseBrick, {low - 0.1f, 0, 0.08f}, {low, kShopFrontHeight, depth});
    AddTiledBox(model, kBricks, kStone, {high, 0, 0}, {high + 0.1f, kShopFrontHeight, depth});
}

} // namespace

ui::Label& BuildShopFront(Object& parent, const Scenery& scenery)
{
    // In here x is the world's z, and z runs from the front into the building.
    Object& front = parent.AddChild("ShopFront", {kFront, 0, 0}, Euler(0, kFrontYaw, 0));
    const float left = kStartingShop.min.y - 0.15f;
    const float right = kBuilding.max.y + 0.15f;

    MeshBuilder model;
    // A row of columns has one edge more than it has columns, hence the inclusive end.
    for (int column = 0; column <= kEndColumn; ++column)
        AddPilaster(model, ColumnEdge(column));
    model.Paint(kTeal).BoxBetween({left, kBayHeight, -0.17f}, {right, kShopFrontHeight, 0.1f});
    model.Paint(kTrim).BoxBetween({left, kBayHeight - 0.01f, 0.05f}, {right, kCeiling, 0.14f});
    model.BoxBetween({left - 0.05f, kShopFrontHeight - 0.08f, -0.27f}, {right, kShopFrontHeight + 0.08f, 0}, 0.03f);
    for (const int column : {0, 2})
        model.At({ColumnMiddle(column), 0, 0}, [&] { AddWindowBay(model); });
    for (int column = kStartingColumns; column < kEndColumn; ++column)
        model.Paint(kBrass).Extrude({ColumnMiddle(column), kShopSign.y, -0.18f}, StarOutline(4, 0.3f, 0.1f), 0.05f);
    model.At({kEntrance.z, 0, 0}, [&] {
        model.Paint(kWhite).Append(*DoorSurround());
        // DoorLeaf is modelled shut, so each leaf is shifted by kDoorSlide and the entrance stands
        // open in this mesh. The shift is inside the mirroring, which sends the other leaf the
        // opposite way.
        model.Mirrored([&] { model.At(kRight * kDoorSlide, [&] { model.Append(*DoorLeaf()); }); });
    });
    for (const int column : {0, 2})
        AddAwning(model, {ColumnMiddle(column), 3.25f, -0.17f}, kCellWidth - 0.1f, kCoral);
    AddNameBoard(model);
    AddWarehouseFront(model);
    AddFlanks(model);
    scenery.Show(front, "Front", model);

    scenery.AddCreature(front, {kShopSign.z - 3.8f, 4.05f, -0.4f}, 0, 1.7f, 0);
    scenery.AddCreature(front, {kShopSign.z + 3.8f, 4.05f, -0.4f}, 0, 1.7f, 3);

    // The lettering hangs from the parent because kShopSign and kFrontYaw are given in its frame;
    // under `front` they would be turned and shifted twice.
    ui::Label& name = AddLettering(parent, kShopSign, kFrontYaw, {5.4f, 0.9f}, Rgb(0xFFE9B0));
    name.GetObject().SetName("ShopName");
    name.SetPlainText("Foilhouse");
    return name;
}

MeshPtr Shutter()
{
    constexpr int kSlats = 14;
    constexpr float kSlat = kBayHeight / kSlats;
    constexpr Color kPaint = Rgb(0xB4BDB8);
    MeshBuilder model;
    // The shutter is flat: the shading that starts afresh on each slat makes the ridges. Slats are
    // 3 / 14 = 0.214 high and placed by their middles, so the first is centred at 0.107 and the
    // last ends at 3.
    for (int i = 0; i < kSlats; ++i)
        model.Gradient(kPaint.Scaled(0.84f), kPaint)
            .Quad({0, kSlat * (static_cast<float>(i) + 0.5f), -0.09f}, {kCellWidth, kSlat});
    model.Paint(kIron).Box({0, 0.05f, -0.09f}, {kCellWidth, 0.1f, 0.05f});
    AddSignboard(model, {0, 1.9f, -0.11f}, 1.3f, Signboard::ToLet);
    return model.Build();
}

MeshPtr DoorSurround()
{
    constexpr float kJamb = kDoorWidth / 2;
    MeshBuilder model;
    AddTransom(model);
    model.Mirrored([&] {
        AddStallRiser(model, kJamb, kHalfBay);
        model.Paint(kTrim).Box({kJamb + 0.02f, kDoorHeight / 2, -0.02f}, {0.08f, kDoorHeight, 0.14f}, 0.012f);
    });
    model.Paint(kBrass).Box({}, {kDoorWidth, 0.012f, 0.24f});
    // The mat's two layers differ by 0.003 in height so that the smaller one shows on top without
    // flickering.
    model.Paint(kPlum).Floor({0, 0.004f, -0.6f}, {1.5f, 0.8f}).Paint(kCoral).Floor({0, 0.007f, -0.6f}, {1.34f, 0.64f});
    AddAwning(model, {0, 3.25f, -0.17f}, kCellWidth - 0.1f, kTeal);
    return model.Build();
}

MeshPtr DoorLeaf()
{
    constexpr float kWidth = kDoorWidth / 2;
    MeshBuilder model;
    // At this depth the frame spans z = 0.13 to 0.17, so the leaf slides just behind the sill of
    // AddStallRiser, whose back edge is at 0.13. The leaf begins at x = 0, the middle of the
    // doorway, so that its mirror image meets it there.
    model.At({0, 0, 0.15f}, [&] {
        model.Paint(kOak);
        for (const float x : {0.035f, kWidth - 0.035f})
            model.Box({x, kDoorHeight / 2, 0}, {0.07f, kDoorHeight, 0.04f});
        model.Box({kWidth / 2, 0.14f, 0}, {kWidth, 0.26f, 0.035f});
        model.Box({kWidth / 2, kDoorHeight - 0.04f, 0}, {kWidth, 0.08f, 0.035f});
        model.Paint(kBrass).Box({0.035f, 1.1f, 0}, {0.025f, 0.4f, 0.1f});
        AddGlints(model, 0.07f, kWidth, 0.26f, kDoorHeight - 0.08f);
    });
    return model.Build();
}

} // namespace foil::place
