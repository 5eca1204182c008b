/*
 * Builds the inside of the shop and the warehouse from wall faces, slabs, lathed shapes and
 * pictures. A wall run is a chain of floor-plan corners that AddFaces hands on to AddFace, which
 * turns one of two finishes, panelling or brickwork, towards the viewer. The same finishes turned
 * outwards make the blocks that stand in cells still for sale. Models gather in a MeshBuilder and
 * become objects through Scenery::Show. The result is for the eye: no obstacles or paths are set
 * up here.
 */
#include "scenes/shop/place/Interior.h"

#include "framework/utilities/scrolltex.h"
#include "scenes/shop/place/FloorPlan.h"
#include "scenes/shop/place/Structure.h"

namespace foil::place
{

namespace
{

using namespace plan;

constexpr float kHalfWall = kWallThickness / 2;
constexpr float kWainscot = 1;
constexpr Color kWainscotPaint = Rgb(0x4E938C);
constexpr Color kWhitewash = Rgb(0xE6DCCB);
constexpr Color kConcrete = Rgb(0xA9A59F);
constexpr Color kDado = Rgb(0x7C93A3);

// The face of a wall, seen looking along +z, round the middle of its foot.
using Finish = void (*)(MeshBuilder&, float length);

// Mouldings are longer than the wall by their own depth, so they reach half that depth past either
// end and close the notch at an outside corner.
void AddPanelling(MeshBuilder& model, float length)
{
    model.Gradient(kCream, kCream.Scaled(0.95f))
        .Quad({0, (kCeiling + kWainscot) / 2, 0}, {length, kCeiling - kWainscot});
    model.Paint(kWainscotPaint.Scaled(0.9f)).Quad({0, kWainscot / 2, 0}, {length, kWainscot}).Paint(kWainscotPaint);
    // Fits whole panels about 0.8 m wide: a wall of 3.4 m gives 4.25, so 4 panels at a pitch of
    // 0.85 m. The minimum of one keeps a wall shorter than 0.4 m from dividing by zero.
    const int panels = std::max(RoundToInt(length / 0.8f), 1);
    const float pitch = length / static_cast<float>(panels);
    for (int i = 0; i < panels; ++i)
        model.Box({pitch * (static_cast<float>(i) + 0.5f) - length / 2, 0.56f, 0}, {pitch - 0.14f, 0.62f, 0.03f});
    model.Paint(kTrim).Box({0, 0.07f, 0}, {length + 0.05f, 0.14f, 0.05f});
    model.Box({0, kWainscot, 0}, {length + 0.06f, 0.06f, 0.06f}, 0.012f);
    model.Box({0, kCeiling - 0.06f, 0}, {length + 0.1f, 0.12f, 0.1f});
    model.Paint(kOak).Box({0, 2.78f, 0}, {length + 0.03f, 0.035f, 0.03f});
}

void AddBrickwork(MeshBuilder& model, float length)
{
    model.Part(kBricks).Tiled(kCellWidth / 2).Paint(kDado).Quad({0, 0.56f, 0}, {length, 1.12f});
    model.Paint(kWhitewash).Quad({0, (kCeiling + 1.12f) / 2, 0}, {length, kCeiling - 1.12f});
    // Back to the untextured part, or the rails would be bricks too. Block relies on this as well,
    // since it paints its lid right after the finish has run.
    model.Part(kPainted).Plain().Paint(kBrass).Box({0, 1.12f, 0}, {length + 0.02f, 0.06f, 0.02f});
    model.Paint(kIron).Box({0, 0.05f, 0}, {length + 0.04f, 0.1f, 0.04f});
}

// From its left end to its right end, in x and z, as seen from the room.
void AddFace(MeshBuilder& model, Finish finish, Vec2 left, Vec2 right)
{
    const Vec2 middle = (left + right) / 2.0f;
    // A quarter turn of this gives the look direction into the wall: (1, 0) becomes (0, 0, 1).
    // Swapping the ends turns the face to the other side, and equal ends leave no direction at
    // all.
    const Vec2 along = right - left;
    model.At({middle.x, 0, middle.y}, LookRotation({-along.y, 0, along.x}), [&] { finish(model, glm::length(along)); });
}

// Through the corners from left to right.
void AddFaces(MeshBuilder& model, Finish finish, const std::vector<Vec2>& corners)
{
    // Makes one face fewer than there are corners, so a closed ring has to repeat its first
    // corner.
    for (int i = 1; i < Count(corners); ++i)
        AddFace(model, finish, corners[i - 1], corners[i]);
}

MeshPtr Block(Finish finish)
{
    constexpr float kX = kCellDepth / 2;
    constexpr float kZ = kCellWidth / 2;
    MeshBuilder block;
    // Going round this way turns the faces outwards: the first runs along +x at -kZ and is seen
    // looking along +z, from outside the cell. BuildWalls goes the other way round, to be seen
    // from within.
    AddFaces(block, finish, {{-kX, -kZ}, {kX, -kZ}, {kX, kZ}, {-kX, kZ}, {-kX, -kZ}});
    // The lid lies a centimetre under the ceiling slab's lower face, so the two don't share a
    // plane and flicker.
    return block.Paint(kCream).Floor({0, kCeiling - 0.01f, 0}, {kCellDepth, kCellWidth}).Build();
}

void BuildWalls(Object& parent, const Scenery& scenery)
{
    // The plan's edges run down the middle of the walls, so the faces stand half a thickness
    // inside them.
    const float front = kFront - kHalfWall;
    const float back = kBuilding.min.x + kHalfWall;
    const float doorLow = kWarehouseDoor.z - kDoorWidth / 2;
    const float doorHigh = kWarehouseDoor.z + kDoorWidth / 2;

    MeshBuilder shop;
    const Vec2 corner = kStartingShop.min + kHalfWall;
    const float wing = kShopWing.min.y + kHalfWall;
    const float end = kBuilding.max.y - kHalfWall;
    // Two chains rather than one: the first stops at doorLow and the second starts at doorHigh,
    // which leaves the doorway to the warehouse open.
    AddFaces(shop, AddPanelling, {{front, corner.y}, corner, {corner.x, doorLow}});
    AddFaces(shop, AddPanelling, {{corner.x, doorHigh}, {corner.x, wing}, {back, wing}, {back, end}, {front, end}});
    shop.At(kWarehouseDoor, Euler(0, -90, 0), [&] {
        shop.Paint(kCream).BoxBetween({-kDoorWidth / 2, kDoorHeight, -kHalfWall},
                                      {kDoorWidth / 2, kCeiling, kHalfWall});
        shop.Paint(kTrim).Box({0, kCeiling - 0.06f, 0}, {kDoorWidth, 0.12f, kWallThickness + 0.1f});
        shop.Box({0, kDoorHeight + 0.04f, 0}, {kDoorWidth + 0.3f, 0.16f, 0.32f}, 0.02f);
        // Each jamb reaches 3 cm into the opening and 11 cm over the wall beside it, and so covers
        // the ends of the faces.
        shop.Mirrored([&] {
            shop.Box({kDoorWidth / 2 + 0.04f, kDoorHeight / 2, 0}, {0.14f, kDoorHeight, 0.29f}, 0.02f);
        });
    });
    scenery.Show(parent, "ShopWalls", shop);

    MeshBuilder store;
    const Vec2 inner = kWarehouse.max - kHalfWall;
    const float side = kWarehouse.min.y - kHalfWall;
    const float start = kBuilding.min.y + kHalfWall;
    // A single chain is enough here, because the doorway is the gap between its last corner and
    // its first.
    AddFaces(store, AddBrickwork,
             {{inner.x, doorLow},
              {inner.x, side},
              {front, side},
              {front, start},
              {back, start},
              {back, inner.y},
              inner,
              {inner.x, doorHigh}});
    scenery.Show(parent, "WarehouseWalls", store);
}

void BuildFloors(Object& parent, const Scenery& scenery)
{
    MeshBuilder floors;
    for (const Rect& area : {kStartingShop, kShopWing})
        AddTiledBox(floors, kPlanks, kWhite, Raised(area, -0.1f, 0).min, Raised(area, -0.1f, 0).max);
    for (const Rect& area : {kWarehouse, kWarehouseWing})
        AddTiledBox(floors, kPaving, kConcrete, Raised(area, -0.1f, 0).min, Raised(area, -0.1f, 0).max);
    scenery.Show(parent, "Floors", floors);

    MeshBuilder rug;
    rug.At({4.9f, 0, kEntrance.z + 0.6f}, [&] {
        const std::pair<float, Color> rings[] = {{1.5f, Rgb(0x9E4A48)}, {1.36f, kCream},    {1.3f, Rgb(0x9E4A48)},
                                                 {1.05f, kBrass},       {1, Rgb(0x54406E)}, {0, {}}};
        // Each ring runs from its own radius in to the next one's: the first covers 1.5 to 1.36 m.
        // The last entry is just the inner end of the fifth ring, so its colour is not used. Rug
        // and star lie 4 and 5 mm up to keep clear of the floor.
        for (int i = 0; i + 1 < Count(rings); ++i)
            rug.Sides(36).Paint(rings[i].second).Lathe({0, 0.004f, 0}, {{rings[i].first, 0}, {rings[i + 1].first, 0}});
        rug.Paint(kBrass).At({0, 0.005f, 0}, Euler(90, 0, 0),
                             [&] { rug.Extrude({}, StarOutline(4, 0.75f, 0.22f), 0.004f); });
    });
    scenery.Show(parent, "Rug", rug, false);
}

MeshPtr Pendant()
{
    // The origin is the hanging point, so the lamp can be placed at ceiling height. The cord ends
    // at -0.36, inside the shade, whose top is at -0.3, and the bulb widens to the rim's radius of
    // 0.26 to close the shade from below.
    MeshBuilder lamp;
    lamp.Sides(4).Paint(kIron).Cylinder({0, -0.36f, 0}, {}, 0.008f).Sides(12);
    lamp.Paint(kPlum).Lathe({0, -0.58f, 0}, {{0.26f, 0}, {0.21f, 0.12f}, {0.07f, 0.2f}, {0, 0.28f}});
    lamp.Part(kBulbs)
        .Glow(1)
        .Paint(kLampLight)
        .Lathe({0, -0.58f, 0}, {{0, -0.07f}, {0.08f, -0.04f}, {0.1f, 0.03f}, {0.26f, 0}});
    return lamp.Build();
}

MeshPtr StripLight()
{
    MeshBuilder lamp;
    lamp.Paint(kIron).Box({0, -0.04f, 0}, {0.24f, 0.08f, 1.4f});
    return lamp.Part(kBulbs).Glow(1).Paint(kTrim).Box({0, -0.1f, 0}, {0.16f, 0.05f, 1.3f}).Build();
}

void BuildCeiling(Object& parent, const Scenery& scenery)
{
    MeshBuilder ceiling;
    const Bounds slab = Raised(kBuilding, kCeiling, kCeiling + kWallThickness);
    ceiling.Paint(kTrim).BoxBetween(slab.min, slab.max).Paint(kOak);
    // Beams run along the inner column edges and skip the two end walls. Centred on the ceiling's
    // height, they show 15 cm of their 30.
    for (int column = kFirstColumn + 1; column < kEndColumn; ++column)
        ceiling.Box({kBuilding.Center().x, kCeiling, ColumnEdge(column)}, {kBuilding.Size().x - 0.2f, 0.3f, 0.17f},
                    0.02f);
    scenery.Show(parent, "Ceiling", ceiling);

    const MeshPtr pendant = Pendant();
    const MeshPtr strip = StripLight();
    for (int column = kFirstColumn; column < kEndColumn; ++column)
        for (int row = 0; row < kRows; ++row)
        {
            const Vec3 middle = Cell{column, row}.Center();
            const bool isShop = kStartingShop.Contains({middle.x, middle.z}) || column >= kStartingColumns;
            Object& lamp = scenery.Show(parent, "CeilingLamp", isShop ? pendant : strip);
            lamp.SetLocalPosition(middle + kUp * kCeiling);
            lamp.Get<MeshRenderer>()->m_CastsShadow = false;
        }
}

void AddBunting(MeshBuilder& model, Vec3 from, Vec3 to)
{
    constexpr float kSag = 0.28f;
    // A string of 3 m gets 10 flags. Below 0.15 m it gets none, and the loop then doesn't call
    // along, which divides by this count.
    const int flags = RoundToInt(Distance(from, to) / 0.3f);
    const auto along = [&](float flag) {
        const float t = flag / static_cast<float>(flags);
        // A parabola that is zero at both ends and lowest halfway: t = 0.5 gives 4 * 0.28 * 0.25 =
        // 0.28 m.
        return Lerp(from, to, t) - kUp * (4 * kSag * t * (1 - t));
    };
    for (int i = 0; i < flags; ++i)
    {
        const Vec3 left = along(static_cast<float>(i));
        const Vec3 right = along(static_cast<float>(i) + 0.92f);
        const Vec3 tip = (left + right) / 2.0f - kUp * 0.26f;
        const Vec3 nib = (right - left) * 0.02f;
        model.Paint(kFestive[i % Count(kFestive)]);
        // The second quad is the first in reverse order, so a flag shows from both sides.
        model.Quad(tip - nib, left, right, tip + nib).Quad(tip + nib, right, left, tip - nib);
    }
}

void AddHangingPlant(MeshBuilder& model, Vec3 hook)
{
    // Works up from the pot's foot, so the cords, which end at a height of 0.95, meet at the hook.
    model.At(hook - kUp * 0.95f, [&] {
        model.Sides(8).Paint(kCoral).Lathe({}, {{0, 0}, {0.11f, 0}, {0.17f, 0.18f}});
        AddFoliage(model, {0, 0.24f, 0}, {0.25f, 0.15f, 0.25f});
        model.Sides(3).Around(3, [&] {
            model.Paint(kWalnut).Cylinder({0.16f, 0.18f, 0}, {0, 0.95f, 0}, 0.005f);
            AddFoliage(model, {-0.19f, 0.05f, 0}, {0.06f, 0.2f, 0.06f});
        });
    });
}

// Card backs drift slowly across the sign behind the logo, inside its rounded rim.
void AddDriftingPattern(Object& parent, const Scenery& scenery, Vec3 middle)
{
    // The sheet has square corners, but the plum panel behind it, 2.32 by 0.96, has rounded ones
    // of radius 0.17. The margin of 0.06 puts a corner 0.156 from the arc's centre, just inside.
    constexpr Vec2 kSize{2.2f, 0.84f}; // inside the rim
    constexpr float kTile = 0.55f;     // metres a repeat
    const MaterialPtr pattern = Material::Lit(kWhite, Texture::Load("place/SignPattern", Tiling::Repeat));
    pattern->m_TextureTiling = kSize / kTile;
    Object& sheet = scenery.AddSheet(parent, middle, -90, kSize, pattern);
    sheet.SetName("SignPattern");
    auto& drift = sheet.Add<scrolltex>();
    drift.Scrollx = 0.05f; // a repeat in twenty seconds
    drift.Scrolly = 0.02f;
}

// Nothing here stands on the floor or juts out, so furniture may go anywhere.
void Decorate(Object& parent, const Scenery& scenery)
{
    const Vec2 corner = kStartingShop.min + kHalfWall;
    const Vec3 logo{corner.x, 2.62f, kStartingShelf.position.z};
    MeshBuilder decor;
    decor.At(logo, Euler(0, -90, 0), [&] {
        decor.Paint(kBrass).Extrude({}, RoundedOutline({2.4f, 1.04f}, 0.2f), 0.06f);
        decor.Paint(kPlum).Extrude({}, RoundedOutline({2.32f, 0.96f}, 0.17f), 0.08f);
    });
    AddDriftingPattern(parent, scenery, logo + kRight * 0.043f);
    scenery.AddLogo(parent, logo + kRight * 0.05f, -90, 2);
    for (const int column : {1, 2})
        AddBunting(decor, {corner.x, 3.1f, ColumnEdge(column)}, {kFront - 0.2f, 3.1f, ColumnEdge(column)});
    for (const float z : {corner.y + 0.5f, kStartingShop.max.y - 0.6f})
        AddHangingPlant(decor, {kFront - 0.6f, kCeiling, z});
    scenery.Show(parent, "Decor", decor, false);

    // The count runs on from wall to wall so that neighbouring posters differ, and AddPoster wraps
    // it round. A picture faces -z at yaw 0, so walls at high z take 0, those at low z 180 and
    // those at low x -90.
    int design = 0;
    for (const float x : {3.6f, 5.0f, 6.4f})
        scenery.AddPoster(parent, {x, kPosterHeight, corner.y}, 180, design++);
    for (const float z : {2.3f, 3.6f})
        scenery.AddPoster(parent, {corner.x, kPosterHeight, z}, -90, design++);
    for (int column = kStartingColumns; column < kEndColumn; ++column)
        scenery.AddPoster(parent, {kBuilding.min.x + kHalfWall, kPosterHeight, ColumnMiddle(column)}, -90, design++);
    for (int row = 0; row < kRows; ++row)
        scenery.AddPoster(parent, {RowMiddle(row), kPosterHeight, kBuilding.max.y - kHalfWall}, 0, design++);
    // The rows before kStartingRows belong to the starting shop, which opens into the wing with no
    // wall between them.
    for (int row = kStartingRows; row < kRows; ++row)
        scenery.AddPoster(parent, {RowMiddle(row), kPosterHeight, kShopWing.min.y + kHalfWall}, 180, design++);
}

} // namespace

void BuildInterior(Object& parent, const Scenery& scenery)
{
    Object& interior = parent.AddChild("Interior");
    BuildWalls(interior, scenery);
    BuildFloors(interior, scenery);
    BuildCeiling(interior, scenery);
    Decorate(interior, scenery);
}

MeshPtr ShopRoomBlock()
{
    return Block(AddPanelling);
}

MeshPtr WarehouseRoomBlock()
{
    return Block(AddBrickwork);
}

} // namespace foil::place
