/*
 * Holds the materials, pictures and small models that the builders of the place share. A Scenery
 * has a material slot for each Surface, and Show gives that table to the renderer of a model. Flat
 * pictures go another way: AddSheet scales a single quad to size, and posters, creatures and logos
 * are built on it. The free functions add details to a model that the caller shows later, except
 * AddLettering, which makes objects with a canvas.
 */
#include "scenes/shop/place/Scenery.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Node.h"

namespace foil::place
{

namespace
{

constexpr Vec2 kPosterSize{0.8f, 1.1f};
constexpr float kBrickRepeat = 1.3f;
constexpr float kFloorRepeat = 2.4f;
// A patch of the sun's map that is drawn again draws every caster over it whole. The building's big meshes lie under
// every patch, so they cast through stand-ins, a cell of the ground each, and without their small shapes (sills,
// frames, handles), whose shadows the map's texels barely show.
constexpr float kBigMesh = 8;         // in metres, across its widest way
constexpr float kCastingCell = 4;     // metres
constexpr float kSmallestCast = 0.1f; // metres

constexpr std::pair<const char*, Color> kPosters[] = {
    {"cutouts/DragonFire", Rgb(0xFFC25E)},  {"cutouts/FoxB", Rgb(0x8FD8F0)},      {"cutouts/PiggyA", Rgb(0xB4E58C)},
    {"cutouts/DragonWater", Rgb(0xFFB0C4)}, {"cutouts/FireWolfC", Rgb(0xC3A8FF)}, {"cutouts/GolemB", Rgb(0xFFE27A)},
};

MaterialPtr TiledMaterial(std::string_view name)
{
    const TexturePtr texture = Texture::Load(name, Tiling::Repeat);
    texture->SetMipBias(-0.7f); // floors are mostly seen at a slant
    return Material::Lit(kWhite, texture);
}

MaterialPtr CutoutMaterial(std::string_view name)
{
    MaterialPtr material = Material::Lit(kWhite, Texture::Load(name));
    material->m_Blend = Blend::Cutout;
    return material;
}

} // namespace

Scenery::Scenery() : m_Materials(kSurfaceCount)
{
    // Three plain materials rather than a shared one, so that the night glass or the bulbs can be
    // changed without touching the paint.
    for (const Surface surface : {kPainted, kNightGlass, kBulbs})
        m_Materials[surface] = Material::Lit();
    m_Materials[kPlanks] = TiledMaterial("place/Planks");
    m_Materials[kBricks] = TiledMaterial("place/Bricks");
    m_Materials[kPaving] = TiledMaterial("place/Paving");
    m_Materials[kSignboards] = Material::Lit(kWhite, Texture::Load("place/Signboards"));
    m_Materials[kGlass] = Material::Transparent(Rgb(0xD8EEF8));
    m_Materials[kGlass]->m_IsTwoSided = true;

    for (const auto& [creature, color] : kPosters)
    {
        // The two lists grow in step, so one design number picks a creature together with its own
        // background.
        m_Creatures.push_back(CutoutMaterial(creature));
        m_Backdrops.push_back(Material::Lit(color, Texture::Load("place/Poster")));
    }
    // One metre square, so the scale set in AddSheet is the picture's size in metres.
    m_Sheet = MeshBuilder().Printed().Quad({}, Vec2(1)).Build();
    m_PosterFrame = MeshBuilder().Paint(kWalnut).Box({}, Vec3(kPosterSize + 0.1f, 0.05f), 0.012f).Build();
}

Object& Scenery::Show(Object& parent, std::string name, const MeshBuilder& model, bool castsShadow) const
{
    const MeshPtr whole = model.Build();
    Object& shown = Show(parent, std::move(name), whole);
    auto& renderer = *shown.Get<MeshRenderer>();
    renderer.m_CastsShadow = castsShadow;
    const Vec3 size = whole->bounds.Size();
    // A model under 8 m casts its own shadow. A bigger one stops casting and gets children, one
    // for each cell, that do nothing but cast; as children they move and hide with it.
    if (!castsShadow || std::max({size.x, size.y, size.z}) < kBigMesh)
        return shown;
    renderer.m_CastsShadow = false;
    for (MeshPtr& cell : model.BuildInCells(kCastingCell, kSmallestCast))
        shown.AddChild("Casts").Add<MeshRenderer>(std::move(cell), m_Materials).m_OnlyCasts = true;
    return shown;
}

Object& Scenery::Show(Object& parent, std::string name, MeshPtr mesh) const
{
    Object& object = parent.AddChild(std::move(name));
    object.Add<MeshRenderer>(std::move(mesh), m_Materials);
    return object;
}

// Posters share their meshes, so that any number of them take a handful of draws.
void Scenery::AddPoster(Object& parent, Vec3 middle, float yaw, int design) const
{
    Object& poster = parent.AddChild("Poster", middle, Euler(0, yaw, 0));
    poster.Add<MeshRenderer>(m_PosterFrame, m_Materials[kPainted]).m_CastsShadow = false;
    // The frame is 0.05 deep, so its front is at -0.025; the background at -0.028 and the creature
    // at -0.034 lie clear of it and of each other. The design wraps round, 7 giving 1, and must
    // not be negative, as its remainder could be too.
    AddSheet(poster, {0, 0, -0.028f}, 0, kPosterSize, m_Backdrops[design % Count(m_Backdrops)]);
    AddCreature(poster, {0, 0.1f, -0.034f}, 0, kPosterSize.x, design);
}

void Scenery::AddCreature(Object& parent, Vec3 middle, float yaw, float size, int design) const
{
    AddSheet(parent, middle, yaw, Vec2(size), m_Creatures[design % Count(m_Creatures)]);
}

void Scenery::AddLogo(Object& parent, Vec3 middle, float yaw, float width) const
{
    const MaterialPtr logo = CutoutMaterial("brand/Logo");
    const Vec2 pixels = logo->m_Texture->Size();
    // The height follows from the picture's proportions: 1000 by 500 pixels at a width of 2 give 2
    // by 1 m.
    AddSheet(parent, middle, yaw, pixels * (width / pixels.x), logo);
}

Object& Scenery::AddSheet(Object& parent, Vec3 middle, float yaw, Vec2 size, MaterialPtr material) const
{
    Object& sheet = parent.AddChild("Picture", middle, Euler(0, yaw, 0));
    sheet.SetLocalScale({size, 1});
    sheet.Add<MeshRenderer>(m_Sheet, std::move(material)).m_CastsShadow = false;
    return sheet;
}

ui::Label& AddLettering(Object& parent, Vec3 middle, float yaw, Vec2 size, Color color)
{
    constexpr float kLineHeight = 80;
    constexpr float kFontSize = 64;
    Object& board = parent.AddChild("Lettering", middle, Euler(0, yaw, 0)).AddChild("Canvas");
    // The canvas is 80 units high whatever the board's size: 4 by 0.5 m gives 640 by 80 units
    // across 4 m. The font of 64 thus takes the same share of the height on each board. A height
    // of zero would divide by zero.
    board.Add<ui::Canvas>(size * (kLineHeight / size.y), size.x);
    ui::Node line = ui::Node(board).AddChild("Text");
    line->Fill();
    return line.Add<ui::Label>(kFontSize, color, Weight::Heavy).SetAlignment(ui::kCenter).SetWraps(false);
}

void AddTiledBox(MeshBuilder& model, Surface surface, Color color, Vec3 corner, Vec3 oppositeCorner)
{
    model.At({}, [&] {
        model.Part(surface).Paint(color).Tiled(surface == kBricks ? kBrickRepeat : kFloorRepeat);
        model.BoxBetween(corner, oppositeCorner);
    });
}

void AddSignboard(MeshBuilder& model, Vec3 middle, float width, Signboard sign)
{
    const Vec2 size{width, width / 4};
    // The texture is one column of signs with a row for each value before None. None must
    // therefore stay last, and it has no row of its own to show.
    const Rect row = TextureCell(static_cast<int>(sign), {1, static_cast<int>(Signboard::None)});
    model.At(middle, [&] {
        model.Paint(kWalnut).Box({}, Vec3(size + 0.06f, 0.06f));
        model.Part(kSignboards).Paint(kWhite).Printed(row).Quad({0, 0, -0.035f}, size);
    });
}

void AddAwning(MeshBuilder& model, Vec3 top, float width, Color color)
{
    constexpr float kReach = 1.05f;
    constexpr float kDrop = 0.45f;
    constexpr float kValance = 0.2f;
    // The count is odd, so both outer stripes have the awning's own colour. A width of 3.2 m gives
    // 5 * 2 + 1 = 11 stripes of about 0.29 m.
    const int stripes = RoundToInt(width / 0.64f) * 2 + 1;
    const float half = width / static_cast<float>(stripes) / 2;
    // Adds the quad again in reverse order, so the cloth shows from below as well.
    const auto addCloth = [&](Vec3 a, Vec3 b, Vec3 c, Vec3 d) { model.Quad(a, b, c, d).Quad(d, c, b, a); };
    const auto edge = [&](float x, float below) { return Vec3(x, -kDrop - below, -kReach); };

    for (int i = 0; i < stripes; ++i)
        model.At(top + kRight * (half * static_cast<float>(2 * i + 1) - width / 2), [&] {
            model.Paint(i % 2 == 0 ? color : kTrim);
            addCloth(edge(-half, 0), {-half, 0, 0}, {half, 0, 0}, edge(half, 0));
            // The valance hangs straight for 0.12 m and then narrows to half a stripe's width at
            // 0.2 m, which gives a toothed edge.
            addCloth(edge(-half, kValance * 0.6f), edge(-half, 0), edge(half, 0), edge(half, kValance * 0.6f));
            addCloth(edge(-half / 2, kValance), edge(-half, kValance * 0.6f), edge(half, kValance * 0.6f),
                     edge(half / 2, kValance));
        });
    model.At(top, [&] {
        model.Paint(kIron).Mirrored([&] {
            model.Box({width / 2 - 0.03f, -kDrop, -kReach / 2}, {0.025f, 0.025f, kReach});
        });
    });
}

void AddFoliage(MeshBuilder& model, Vec3 middle, Vec3 radii)
{
    // The turn comes from the position, so clumps in different places differ without any random
    // numbers: x = 1 and z = 0.5 give 170 + 55 = 225 degrees.
    model.At(middle, Euler(12, middle.x * 170 + middle.z * 110, 0),
             [&] { model.Gradient(kLeaf, kYoungLeaf).Faceted().Sides(7).Ellipsoid({}, radii); });
}

void AddFlowerBox(MeshBuilder& model, Vec3 foot, float width, Color blossom)
{
    constexpr float kSpacing = 0.22f;
    model.At(foot, [&] {
        model.Paint(kWalnut).Box({0, 0.09f, 0}, {width, 0.18f, 0.22f});
        model.Gradient(kLeaf, kYoungLeaf).Box({0, 0.23f, 0}, {width - 0.04f, 0.16f, 0.24f}, 0.06f).Faceted().Sides(4);
        // A box 1 m wide gets 4 flowers, from -0.346 to 0.314, and one narrower than 0.22 m gets
        // none.
        for (int i = 0; i < FloorToInt(width / kSpacing); ++i)
        {
            const Vec3 place{kSpacing * (static_cast<float>(i) + 0.7f) - width / 2, 0.31f, i % 2 == 0 ? -0.08f : 0.02f};
            model.Paint(i % 3 == 1 ? kTrim : blossom).Sphere(place, 0.06f);
        }
    });
}

} // namespace foil::place
