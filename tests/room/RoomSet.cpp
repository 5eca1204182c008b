/*
 * Builds the room's visible objects and returns the boxes that are solid in it. BuildRoomSet
 * paints one sunset, shares it between the shelf and the picture, collects a box from each of the
 * table, shelf and plant, and has BuildShell append the floor, ceiling and walls. The builders
 * describe shapes on a MeshBuilder, where a chosen paint or gloss carries over to the shapes that
 * follow, and most of them hand the result to Place, which makes it an object. Objects and solid
 * boxes are written separately, so moving a piece means changing both.
 */
#include "room/RoomSet.h"

#include "engine/core/Random.h"
#include "engine/render/Light.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"

namespace foil
{

namespace
{

constexpr float kHalf = 4;
constexpr float kHeight = 3;
constexpr float kWall = 0.2f;
constexpr float kSill = 0.85f;
constexpr float kLintel = 2.55f;
// BuildShell fills the wall between these spans with three piers, from -4 to -2.6, -0.4 to 0.4 and
// 2.6 to 4. It names both entries by index and expects them in rising order, so another window
// needs another pier there.
constexpr Vec2 kWindows[] = {{-2.6f, -0.4f}, {0.4f, 2.6f}}; // from and to, along z
// Reaches to the middle of the walls: 4 + 0.2 / 2 = 4.1 on every side.
constexpr Rect kIndoors{Vec2(-kHalf - kWall / 2), Vec2(kHalf + kWall / 2)};

constexpr Color kCream = Rgb(0xF0E2C8);
constexpr Color kTrim = Rgb(0xF7F2E8);
constexpr Color kTeal = Rgb(0x4F8F8B);
constexpr Color kOak = Rgb(0xC08A52);
constexpr Color kWalnut = Rgb(0x7A4E32);
constexpr Color kLeaf = Rgb(0x5FA352);
constexpr Color kLampLight = Rgb(0xFFE4BC);
constexpr Color kAccents[] = {Rgb(0xE2574C), Rgb(0xF2B134), Rgb(0x3F88C5), Rgb(0x6CB86A), Rgb(0x9466B8)};

TexturePtr PaintTexture(int side, Tiling tiling, const std::function<Color(Vec2)>& colorAt)
{
    Bitmap picture(side, side);
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x)
            picture.At(x, y) = ToPixel(colorAt((Vec2(x, y) + 0.5f) / static_cast<float>(side)));
    return Texture::FromBitmap(std::move(picture), tiling);
}

TexturePtr Planks()
{
    return PaintTexture(512, Tiling::Repeat, [](Vec2 uv) {
        constexpr int kRows = 12;
        const int row = FloorToInt(uv.x * kRows);
        // The row number is the seed, so all pixels of a row get the same random shift without
        // anything being stored. From one edge of the texture to the other this value grows by
        // exactly 2, a whole number of planks, which is why the pattern repeats without a jump.
        const float along = (uv.y + RandomSource(row).Float(0, 1)) * 2;
        // Two planks per row, told apart by the remainder: row 0 uses seeds 0 and 1, row 1 uses 31
        // and 32, so no two planks share a seed.
        const float shade = RandomSource(row * 31 + FloorToInt(along) % 2).Float(0, 1);
        const float grain = std::sin(uv.x * 620 + std::sin(along * 2 * kPi + shade * 9) * 2.5f) * 0.02f;
        const bool isSeam = glm::fract(uv.x * kRows) < 0.035f || glm::fract(along) < 0.006f;
        return Lerp(Rgb(0xA5754C), Rgb(0xBE9164), shade).Scaled(isSeam ? 0.68f : 1 + grain);
    });
}

TexturePtr Sunset()
{
    return PaintTexture(256, Tiling::Clamp, [](Vec2 uv) {
        // The last argument is how far a point lies inside the shape. Times 200, the blend is
        // complete 0.005 inside the edge, a little over one pixel of 256, which gives a smooth
        // outline. Points farther in or out must count as wholly covered or wholly bare.
        const auto cover = [](Color under, Color over, float inside) { return Lerp(under, over, inside * 200); };
        Color color = Lerp(Rgb(0x5A4B9C), Rgb(0xFFAA66), uv.y * 1.5f);
        // Later layers cover earlier ones, so the sun comes first, then the jagged far ridge, then
        // the wavy near one.
        color = cover(color, Rgb(0xFFF0B8), 0.16f - glm::distance(uv, Vec2(0.6f, 0.5f)));
        color = cover(color, Rgb(0xB5566E), uv.y - 0.5f - std::abs(glm::fract(uv.x * 1.7f + 0.1f) - 0.5f) * 0.5f);
        return cover(color, Rgb(0x3D3566), uv.y - 0.8f - std::sin(uv.x * 7) * 0.05f);
    });
}

Object& Place(std::string name, Vec3 position, const MeshBuilder& model,
              std::vector<MaterialPtr> materials = {Material::Lit()})
{
    Object& object = Object::Create(std::move(name));
    object.SetPosition(position);
    object.Add<MeshRenderer>(model.Build(), std::move(materials));
    return object;
}

void AddWindow(MeshBuilder& shell, Vec2 span)
{
    const float x = -kHalf - kWall / 2;
    const float middle = (span.x + span.y) / 2;
    const float width = span.y - span.x;
    shell.Paint(kTrim).Box({x + 0.05f, kSill, middle}, {0.36f, 0.06f, width + 0.16f}, 0.015f);
    shell.Box({x, kLintel, middle}, {0.25f, 0.08f, width + 0.08f}, 0.01f);
    shell.Box({x, 2.05f, middle}, {0.05f, 0.05f, width});
    // The exact comparison below is sound because the list holds the very value of middle. That
    // bar is 0.06 deep, the two at the ends 0.24.
    for (const float z : {span.x, middle, span.y})
        shell.Box({x, (kSill + kLintel) / 2, z}, {z == middle ? 0.06f : 0.24f, kLintel - kSill, 0.07f}, 0.01f);

    // The pane is an object of its own because it needs the glass material; the frame is part of
    // the shell's mesh.
    MeshBuilder pane;
    pane.Box({}, {0.01f, kLintel - kSill, width});
    Place("Pane", {x, (kSill + kLintel) / 2, middle}, pane, {Material::Glass(Rgb(0xCFE8F5, 0.1f))});
}

void BuildShell(std::vector<Bounds>& solids)
{
    constexpr float kOuter = kHalf + kWall;
    MeshBuilder shell;
    // Part 1 takes the second material given to Place below, the planks. Going back to part 0 at
    // the end keeps them off the walls.
    shell.Part(1).Tiled(2.2f).Gloss(0.25f).Floor({}, Vec2(kHalf * 2)).Part(0).Plain().Gloss(0);
    shell.Paint(kTrim).BoxBetween({-kOuter, kHeight, -kOuter}, {kOuter, kHeight + kWall, kOuter});

    shell.Paint(kCream);
    // One wall, modelled at +z, is turned to make three. The fourth, at -x, is left out here
    // because it has the windows; a strip below the sill, one above the lintel and the piers make
    // it up.
    for (const float yaw : {0.0f, 90.0f, 180.0f})
        shell.At({}, Euler(0, yaw, 0), [&] { shell.BoxBetween({-kOuter, 0, kHalf}, {kOuter, kHeight, kOuter}); });
    shell.BoxBetween({-kOuter, 0, -kHalf}, {-kHalf, kSill, kHalf});
    shell.BoxBetween({-kOuter, kLintel, -kHalf}, {-kHalf, kHeight, kHalf});
    for (const Vec2& pier :
         {Vec2(-kHalf, kWindows[0].x), Vec2(kWindows[0].y, kWindows[1].x), Vec2(kWindows[1].y, kHalf)})
        shell.BoxBetween({-kOuter, kSill, pier.x}, {-kHalf, kLintel, pier.y});
    // This runs round all four walls, the window wall too: its highest low strip ends at 0.79 +
    // 0.025 = 0.815, just under the sill at 0.85.
    shell.Around(4, [&] {
        shell.Paint(kTeal).Box({0, 0.39f, kHalf}, {kHalf * 2, 0.78f, 0.03f});
        shell.Paint(kTrim).Box({0, 0.06f, kHalf}, {kHalf * 2, 0.14f, 0.07f}, 0.012f);
        shell.Box({0, 0.79f, kHalf}, {kHalf * 2, 0.05f, 0.07f}, 0.012f);
        shell.Box({0, kHeight, kHalf}, {kHalf * 2, 0.18f, 0.16f}, 0.05f);
    });
    for (const Vec2& span : kWindows)
        AddWindow(shell, span);
    Place("Shell", {}, shell, {Material::Lit(), Material::Lit(kWhite, Planks())});

    solids.push_back({{-kOuter, -1, -kOuter}, {kOuter, 0, kOuter}});
    solids.push_back({{-kOuter, kHeight, -kOuter}, {kOuter, kHeight + kWall, kOuter}});
    // The box runs from side to side + kWall, hence -4.2 to -4 and 4 to 4.2. The window wall is
    // solid over its whole height, so the panes stop a body as the wall does.
    for (const float side : {-kOuter, kHalf})
    {
        solids.push_back({{side, 0, -kOuter}, {side + kWall, kHeight, kOuter}});
        solids.push_back({{-kOuter, 0, side}, {kOuter, kHeight, side + kWall}});
    }
}

Bounds BuildTable()
{
    MeshBuilder table;
    // The outline is drawn upright and extruded in depth, so a quarter turn about x lays it flat.
    // Its middle is at 0.75 and it is 0.06 thick, which puts the surface at 0.78, where the vase
    // stands.
    table.Paint(kOak).Gloss(0.5f).At({0, 0.75f, 0}, Euler(90, 0, 0), [&] {
        table.Extrude({}, RoundedOutline({1.6f, 0.95f}, 0.12f), 0.06f, 0.015f);
    });
    table.Paint(kWalnut).Gloss(0).Box({0, 0.68f, 0}, {1.35f, 0.1f, 0.72f}, 0.01f).Mirrored([&] {
        for (const float z : {-0.33f, 0.33f})
            table.Cone({0.7f, 0, z * 1.15f}, {0.63f, 0.7f, z}, 0.025f, 0.045f);
    });
    table.At({0.4f, 0.78f, 0.1f}, [&] {
        table.Paint(kAccents[2]).Gloss(1).Sides(16);
        // Pairs of radius and height. The last point drops from the rim at 0.28 back to the axis
        // at 0.24, which hollows the neck, and the stems start at that height.
        table.Lathe({}, {{0, 0},
                         {0.05f, 0},
                         {0.09f, 0.06f},
                         {0.09f, 0.12f},
                         {0.04f, 0.2f},
                         {0.035f, 0.25f},
                         {0.05f, 0.28f},
                         {0, 0.24f}});
        table.Gloss(0).Sides(6).Around(3, [&] {
            table.Paint(kLeaf).Tube({{0, 0.24f, 0}, {0, 0.36f, -0.03f}, {0, 0.45f, -0.09f}}, 0.005f);
            table.At({0, 0.45f, -0.09f}, Euler(35, 0, 0), [&] {
                table.Paint(kAccents[1]).Extrude({}, StarOutline(7, 0.06f, 0.035f), 0.01f);
                table.Paint(kWalnut).Sphere({}, 0.02f);
            });
        });
    });
    for (int i = 0; i < 3; ++i)
        table.At({-0.35f, 0.8f + 0.04f * i, -0.05f}, Euler(0, 14.0f * i, 0), [&] {
            // The lowest block has its middle at 0.8 and is 0.04 high, so it rests on the table at
            // 0.78; the next ones lie 0.04 higher and 14 degrees further round. The accents used
            // are 3, 4 and 0.
            table.Paint(kAccents[(i + 3) % 5]).Box({}, {0.3f, 0.04f, 0.22f}, 0.006f);
        });
    Place("Table", {}, table).Add<ContactShadow>(Vec2(1.45f, 0.85f), 0.35f, 0.35f);

    MeshBuilder rug;
    rug.Sides(40).Paint(Rgb(0xA04A44)).Cylinder({}, {0, 0.006f, 0}, 1.55f);
    // The ring lies 2 mm above the rug's surface at 0.006, so that the two don't fight for the
    // same depth.
    rug.Paint(kCream).Lathe({0, 0.008f, 0}, {{1.42f, 0}, {1.36f, 0}});
    Place("Rug", {}, rug);
    // One block from the floor to the table top: the space between the legs counts as solid.
    return {{-0.8f, 0, -0.475f}, {0.8f, 0.78f, 0.475f}};
}

Bounds BuildShelf(const TexturePtr& print)
{
    // With a depth of 0.4 the shelf spans z from 3.55 to 3.95, which leaves 5 cm to the wall.
    constexpr Vec3 kPosition{1.7f, 0, 3.75f};
    constexpr Vec3 kSize{2, 2, 0.4f};
    MeshBuilder shelf;
    shelf.Gradient(kWalnut.Scaled(0.8f), kWalnut).Box({0, 1, 0.18f}, {kSize.x, kSize.y, 0.02f}).Paint(kOak);
    shelf.Mirrored([&] { shelf.Box({1, 1, 0}, {0.05f, kSize.y + 0.04f, kSize.z + 0.02f}, 0.01f); });
    for (int level = 0; level < 5; ++level)
        shelf.Box({0, 0.1f + level * 0.47f, 0}, {kSize.x, 0.04f, kSize.z}, 0.01f);
    Object& object = Place("Shelf", kPosition, shelf);
    object.Add<ContactShadow>(Vec2(kSize.x, kSize.z));

    // A single material serves all the boxes, so a change to its foil shows on the whole shelf.
    const MaterialPtr foil = Material::Lit(kWhite, print);
    foil->m_Foil = 0.5f;
    for (int level = 0; level < 4; ++level)
    {
        MeshBuilder box;
        box.Paint(kAccents[level])
            .Gloss(0.7f)
            .Box({0, 0.14f, 0}, {0.22f, 0.28f, 0.1f}, 0.012f, {.front = kWholeTexture});
        // The boxes of one level share this mesh. The levels hold 7, 6, 5 and 7 of them, and they
        // stand at 0.12 + 0.47 * level, the upper face of the board beneath.
        const MeshPtr mesh = box.Build();
        for (int i = 0; i < 7 - level % 3; ++i)
            object.AddChild("Box", {-0.8f + 0.265f * i, 0.12f + level * 0.47f, -0.08f}).Add<MeshRenderer>(mesh, foil);
    }
    return {kPosition - kSize * Vec3(0.5f, 0, 0.5f), kPosition + kSize * Vec3(0.5f, 1, 0.5f)};
}

Bounds BuildPlant()
{
    constexpr Vec3 kPosition{-3.3f, 0, 3.3f};
    MeshBuilder plant;
    plant.Paint(Rgb(0xC9694A))
        .Lathe({}, {{0.17f, 0}, {0.24f, 0.36f}, {0.27f, 0.37f}, {0.27f, 0.44f}, {0.22f, 0.44f}, {0, 0.4f}});
    plant.Gradient(kLeaf.Scaled(0.7f), kLeaf).Sides(8);
    for (const float lean : {12.0f, 38.0f})
        plant.At({0, 0.4f, 0}, Euler(0, lean * 3, 0), [&] {
            // Pushes a point outwards by the square of its height, so a leaf stays upright at its
            // root and bends more towards the tip. At height 0.5 a lean of 38 moves it by 0.25 *
            // 38 / 50 = 0.19, a lean of 12 by only 0.06.
            const auto droop = [lean](Vec3 p) { return p + Vec3(0, 0, p.y * p.y * lean / 50); };
            plant.Around(6, [&] {
                plant.Bent(droop, [&] {
                    plant.Ellipsoid({0, 0.55f - lean / 200, 0.04f}, {0.08f, 0.6f - lean / 200, 0.02f});
                });
            });
        });
    Place("Plant", kPosition, plant).Add<ContactShadow>(Vec2(0.4f));
    // The box is as wide as the pot's rim and 1 high; leaves that hang out beyond it don't block
    // the way.
    return {kPosition - Vec3(0.27f, 0, 0.27f), kPosition + Vec3(0.27f, 1, 0.27f)};
}

void BuildPicture(const TexturePtr& print)
{
    MeshBuilder picture;
    picture.Paint(kWalnut).Box({}, {1.1f, 1.1f, 0.08f}, 0.02f);
    // The frame's front is at -0.04, so the print lies 2 mm before it, on the side that faces the
    // room.
    picture.Paint(kWhite).Printed().Quad({0, 0, -0.042f}, Vec2(0.98f));
    Place("Picture", {-1.3f, 1.75f, kHalf}, picture, {Material::Lit(kWhite, print)});
}

void BuildGarden()
{
    MeshBuilder garden;
    // The lawn also runs beneath the house, 5 cm lower than the indoor floor so that it doesn't
    // show through. The trees all stand on the -x side, where the windows look out.
    garden.Paint(Rgb(0x86B35E)).Floor({0, -0.05f, 0}, Vec2(400)).Faceted().Sides(7);
    for (const Vec3& tree : {Vec3(-11, 0, 5), Vec3(-15, 0, 12), Vec3(-17, 0, 1), Vec3(-9, 0, 11), Vec3(-16, 0, -9)})
        garden.At(tree, [&] {
            garden.Paint(kWalnut).Cone({}, {0, 2, 0}, 0.22f, 0.14f);
            garden.Gradient(kLeaf.Scaled(0.8f), Rgb(0x9CCB5E))
                .Sphere({0, 2.9f, 0}, 1.4f)
                .Sphere({0.5f, 2.2f, 0.9f}, 0.9f);
        });
    Place("Garden", {}, garden);
}

void BuildLights()
{
    Object& sky = Object::Create("Sky");
    // The area takes in the whole room and the trunks of the garden's trees; a tree planted beyond
    // it needs larger bounds.
    sky.Add<Environment>().m_ShadowArea = {{-18, 0, -12}, {5, 5, 14}};
    sky.Add<PostProcess>();
    sky.Add<Light>(Light::Kind::Ambient, Rgb(0xE4ECFF), 0.5f).m_GroundColor = Rgb(0xF0D8C0);
    sky.SetRotation(Euler(30, 72, 0));
    sky.Add<Light>(Light::Kind::Sun, Rgb(0xFFF0D6), 1.9f).m_Shadows = Shadows::Soft;

    MeshBuilder pendant;
    pendant.Sides(16).Paint(kWalnut).Cylinder({0, 0.2f, 0}, {0, 0.6f, 0}, 0.008f);
    pendant.Paint(kTeal).Gloss(0.8f).Lathe({}, {{0.28f, 0}, {0.25f, 0.1f}, {0.15f, 0.19f}, {0.04f, 0.23f}, {0, 0.28f}});
    pendant.Paint(kLampLight).Glow(1).Lathe({}, {{0, 0.18f}, {0.28f, 0}}).Sphere({0, 0.03f, 0}, 0.08f);
    Object& lamp = Place("Lamp", {0, 2.4f, 0}, pendant);
    Light& pool = lamp.Add<Light>(Light::Kind::Lamp, kLampLight, 0.22f);
    pool.m_Room = kIndoors;

    Light& bounce = lamp.Add<Light>(Light::Kind::Area, Rgb(0xFFF4E4), 0.62f);
    bounce.m_Size = Vec2(kHalf * 2 + 3);
    bounce.m_Range = 3;
    bounce.m_Room = kIndoors;
}

} // namespace

std::vector<Bounds> BuildRoomSet()
{
    const TexturePtr print = Sunset();
    std::vector<Bounds> solids{BuildTable(), BuildShelf(print), BuildPlant()};
    BuildShell(solids);
    BuildPicture(print);
    BuildGarden();
    BuildLights();
    return solids;
}

} // namespace foil
