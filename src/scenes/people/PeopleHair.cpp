/*
 * Builds the hairstyles and beards offered for each body and packs them into tables that the rest
 * of the program reads. A recipe adds shapes to a mesh builder round the centre of the head; a
 * hair recipe also hands back the Cap it used, and that Cap drives both the shell and the shade
 * texture, so the two follow one hairline. Style and Beard turn a recipe into a finished entry,
 * HairTable and BeardTable gather the entries, and HairTables picks the recipes by sex. Lengths
 * are mostly shares of the head's radius, with y up and z towards the face.
 */
#include "engine/core/PerRun.h"
#include "scenes/people/People.h"
#include "scenes/people/PeopleParts.h"

// Hairstyles and beards. Each is a shell round the skull, following the head bone, in the colour of the look's hair.
namespace foil::people
{

namespace
{

constexpr float kPi = 3.14159265f;
// Both tones are pale rather than a hair colour: the tables below name a tint property for the
// material.
const Color kStrand = Rgb(0xF2EEE8);
const Color kDeep = Rgb(0xC9C2BA);

// How a hairstyle's shell lies round the skull.
struct Cap
{
    float front = 0.42f; // the height of the hairline over the brow, as an angle up from the eyes
    float side = 0.05f;  // over the ears
    float back = -0.75f; // at the nape
    float volume = 1.08f;
    float top = 1.0f;  // how high it rises, as a share of its width
    float lift = 0.0f; // of the centre, in head radii
    int rings = 5;
};

// The height of the hairline in a given direction, blended by the cosine of the azimuth: front at
// 0, side at a quarter turn, back at a half turn. With the defaults, 60 degrees gives a cosine of
// 0.5 and so 0.235, halfway between 0.05 and 0.42; 120 degrees gives -0.35. AddCap and ShadeOf
// both call this, which keeps the shade against the edge of the shell.
float HairlineAt(const Cap& cap, float azimuth)
{
    const float facing = std::cos(azimuth); // 1 at the front, -1 behind
    return facing >= 0 ? Lerp(cap.side, cap.front, facing) : Lerp(cap.side, cap.back, -facing);
}

// Lays a sheet over the skull, its columns running round the head and its rows from the crown down
// to the hairline. It returns the cap unchanged so that a recipe can pass it on to Style.
Cap AddCap(MeshBuilder& hair, const Frame& f, const Cap& cap)
{
    const float r = f.headRadius;
    // The height is 1.12 * top * volume head radii: Afro gives 1.12 * 0.95 * 1.45, about 1.54, and
    // its lift raises the crown to about 1.74.
    const Vec3 radii = Vec3(0.93f, 1.12f * cap.top, 1.0f) * r * cap.volume;
    hair.Gradient(kDeep, kStrand).Sheet({14, cap.rings}, [&](Vec2 at) {
        // The azimuth falls as x grows, as it does on the outer face of AddFall and in the full
        // beard. Reversing it would turn the sheet's face inwards.
        const float azimuth = -at.x * 2 * kPi;
        const float lowest = HairlineAt(cap, azimuth);
        // At y = 0 the elevation is a right angle, so the whole first row meets in one point at
        // the crown.
        const float elevation = Lerp(kPi / 2, lowest, at.y);
        const Vec3 direction{std::sin(azimuth) * std::cos(elevation), std::sin(elevation),
                             std::cos(azimuth) * std::cos(elevation)};
        return direction * radii + Vec3(0, cap.lift * r, -0.03f * r);
    });
    // Ends the gradient, so that the shapes a recipe adds next are in the plain strand colour.
    hair.Paint(kStrand);
    return cap;
}

// A sheet of long hair hanging behind the head, from ear to ear.
void AddFall(MeshBuilder& hair, const Frame& f, float length, float spread)
{
    const float r = f.headRadius;
    // Both faces show: the outside from behind, the inside past the cheeks.
    for (const bool isInside : {false, true})
        hair.Gradient(kDeep, kStrand).Sheet({8, 3}, [&](Vec2 at) {
            // Runs from about 76 to 284 degrees, so both edges come slightly forward of the ears.
            // The two passes go opposite ways, which is what makes one face outwards and the other
            // inwards.
            const float azimuth = Lerp(kPi * 0.42f, kPi * 1.58f, isInside ? at.x : 1 - at.x);
            // The inner sheet is a hundredth of a radius closer in, so that the two do not lie in
            // the same place and flicker.
            const float flare = 1.02f + spread * at.y - (isInside ? 0.01f : 0);
            return Vec3(std::sin(azimuth) * r * flare, -length * at.y + r * 0.1f,
                        std::cos(azimuth) * r * flare - 0.02f);
        });
    hair.Paint(kStrand);
}

// Sets what the shapes after it inherit, so it has to run before the recipe. Recipes that want
// rounder or coarser shapes change the number of sides themselves.
void Start(MeshBuilder& hair, const Frame& f)
{
    hair.Rig(SkeletonOf(f.isFemale)).Bone("HeadTop").Paint(kStrand).Sides(7);
}

// A hairstyle gives back the shell it lies in, which its shade on the skin follows.
using Recipe = Cap (*)(MeshBuilder&, const Frame&);
using BeardRecipe = void (*)(MeshBuilder&, const Frame&);

// Each recipe lays its shell first and then adds locks that overlap it. The order here is the
// order of the entries in the finished table, so inserting a style shifts those after it.
const std::pair<const char*, Recipe> kMaleStyles[] = {
    {"Buzz",
     [](MeshBuilder& h, const Frame& f) -> Cap { return AddCap(h, f, {.front = 0.5f, .volume = 1.03f, .rings = 3}); }},
    {"Crop",
     [](MeshBuilder& h, const Frame& f) -> Cap {
         const Cap cap = AddCap(h, f, {.front = 0.36f, .volume = 1.09f});
         const float r = f.headRadius;
         h.Ellipsoid({0, r * 0.72f, r * 0.62f}, {r * 0.7f, r * 0.2f, r * 0.32f});
         return cap;
     }},
    {"Quiff",
     [](MeshBuilder& h, const Frame& f) -> Cap {
         const Cap cap = AddCap(h, f, {.front = 0.45f, .side = 0.15f, .volume = 1.06f});
         const float r = f.headRadius;
         h.Sides(8).Ellipsoid({0, r * 0.95f, r * 0.5f}, {r * 0.62f, r * 0.38f, r * 0.5f});
         return cap;
     }},
    {"Curly",
     [](MeshBuilder& h, const Frame& f) -> Cap {
         const Cap cap = AddCap(h, f, {.front = 0.4f, .volume = 1.1f, .rings = 4});
         const float r = f.headRadius;
         // Four sides keep the curls angular, and the turn repeats the pair of spheres six times
         // round the head.
         h.Sides(4).Around(6, [&] {
             h.Sphere({0, r * 0.95f, r * 0.55f}, r * 0.3f);
             h.Sphere({0, r * 0.4f, r * 0.98f}, r * 0.28f);
         });
         return cap;
     }},
    {"Shaggy",
     [](MeshBuilder& h, const Frame& f) -> Cap {
         const Cap cap = AddCap(h, f, {.front = 0.25f, .side = -0.35f, .back = -0.95f, .volume = 1.14f});
         const float r = f.headRadius;
         h.Ellipsoid({0, r * 0.55f, r * 0.78f}, {r * 0.8f, r * 0.22f, r * 0.3f});
         return cap;
     }},
    {"TopKnot",
     [](MeshBuilder& h, const Frame& f) -> Cap {
         const Cap cap = AddCap(h, f, {.front = 0.42f, .volume = 1.05f});
         const float r = f.headRadius;
         // The knot reaches down to 0.88 radii, below the shell's crown at about 1.18, so it sits
         // in the hair without a gap.
         h.Sides(8).Sphere({0, r * 1.2f, -r * 0.35f}, r * 0.32f);
         return cap;
     }},
    {"SidePart",
     [](MeshBuilder& h, const Frame& f) -> Cap {
         const Cap cap = AddCap(h, f, {.front = 0.38f, .volume = 1.1f, .lift = 0.04f});
         const float r = f.headRadius;
         h.Sides(8).Ellipsoid({-r * 0.3f, r * 0.8f, r * 0.55f}, {r * 0.7f, r * 0.3f, r * 0.45f});
         return cap;
     }},
};

const std::pair<const char*, Recipe> kFemaleStyles[] = {
    {"Bob",
     [](MeshBuilder& h, const Frame& f) -> Cap {
         const Cap cap = AddCap(h, f, {.front = 0.32f, .side = -0.7f, .back = -0.9f, .volume = 1.15f, .rings = 5});
         return cap;
     }},
    {"Long",
     [](MeshBuilder& h, const Frame& f) -> Cap {
         const Cap cap = AddCap(h, f, {.front = 0.35f, .side = -0.25f, .back = -0.6f, .volume = 1.1f});
         AddFall(h, f, 0.3f, 0.25f);
         return cap;
     }},
    {"Ponytail",
     [](MeshBuilder& h, const Frame& f) -> Cap {
         const Cap cap = AddCap(h, f, {.front = 0.45f, .side = 0.0f, .volume = 1.05f});
         const float r = f.headRadius;
         // The tail is part of the same mesh on the head's bone, so it turns stiffly with the
         // head.
         h.Sides(7).Capsule({0, r * 0.45f, -r * 1.02f}, {0, -r * 1.5f, -r * 1.35f}, r * 0.3f, r * 0.12f);
         return cap;
     }},
    {"Bun",
     [](MeshBuilder& h, const Frame& f) -> Cap {
         const Cap cap = AddCap(h, f, {.front = 0.45f, .side = 0.05f, .volume = 1.05f});
         const float r = f.headRadius;
         h.Sides(9).Sphere({0, r * 0.75f, -r * 0.95f}, r * 0.42f);
         return cap;
     }},
    {"Pixie",
     [](MeshBuilder& h, const Frame& f) -> Cap {
         const Cap cap = AddCap(h, f, {.front = 0.3f, .side = -0.15f, .back = -0.7f, .volume = 1.1f});
         const float r = f.headRadius;
         h.Ellipsoid({r * 0.25f, r * 0.55f, r * 0.78f}, {r * 0.6f, r * 0.24f, r * 0.3f});
         return cap;
     }},
    {"Afro",
     [](MeshBuilder& h, const Frame& f) -> Cap {
         const Cap cap =
             AddCap(h, f, {.front = 0.35f, .side = -0.3f, .back = -0.7f, .volume = 1.45f, .top = 0.95f, .lift = 0.2f});
         return cap;
     }},
    {"Pigtails",
     [](MeshBuilder& h, const Frame& f) -> Cap {
         const Cap cap = AddCap(h, f, {.front = 0.38f, .side = -0.1f, .volume = 1.06f});
         const float r = f.headRadius;
         h.Sides(7).Mirrored([&] {
             h.Capsule({r * 0.95f, 0, -r * 0.3f}, {r * 1.35f, -r * 1.6f, -r * 0.45f}, r * 0.26f, r * 0.12f);
         });
         return cap;
     }},
};

// Beards give back no Cap, since no shade is made from them.
const std::pair<const char*, BeardRecipe> kBeards[] = {
    {"Beard",
     [](MeshBuilder& h, const Frame& f) {
         const float r = f.headRadius;
         // Half a bowl under the face, from ear to ear. Lowered by 0.35 radii and pushed forward
         // by 0.16, its front runs from about 0.39 radii below the head's centre down to about
         // 1.08.
         h.Sheet({8, 3}, [&](Vec2 at) {
             const float azimuth = Lerp(kPi * 0.5f, -kPi * 0.5f, at.x);
             const float elevation = Lerp(-0.05f, -1.2f, at.y);
             return Vec3(std::sin(azimuth) * std::cos(elevation) * r * 0.9f,
                         std::sin(elevation) * r * 0.78f - r * 0.35f,
                         std::cos(azimuth) * std::cos(elevation) * r * 0.88f + r * 0.16f);
         });
         h.Tube({{-r * 0.32f, -r * 0.4f, r * 0.93f}, {0, -r * 0.36f, r * 1.0f}, {r * 0.32f, -r * 0.4f, r * 0.93f}},
                r * 0.07f);
     }},
    {"Goatee",
     [](MeshBuilder& h, const Frame& f) {
         const float r = f.headRadius;
         h.Ellipsoid({0, -r * 0.85f, r * 0.72f}, {r * 0.25f, r * 0.22f, r * 0.2f});
         h.Tube({{-r * 0.3f, -r * 0.42f, r * 0.92f}, {0, -r * 0.38f, r * 0.99f}, {r * 0.3f, -r * 0.42f, r * 0.92f}},
                r * 0.06f);
     }},
    {"Moustache",
     [](MeshBuilder& h, const Frame& f) {
         const float r = f.headRadius;
         h.Sides(6).Tube(
             {{-r * 0.36f, -r * 0.5f, r * 0.86f}, {0, -r * 0.37f, r * 1.0f}, {r * 0.36f, -r * 0.5f, r * 0.86f}},
             r * 0.08f, r * 0.05f);
     }},
};

constexpr Int2 kShadeSize{32, 16};
constexpr float kShadeBand = 0.3f; // how far below the hairline the shade reaches, as an angle
constexpr float kShadeUnderHair = 0.78f;

// The shade that a hairstyle casts on the skin just below its hairline, laid out as the skull's texture
// coordinates lie in the body's skin picture.
TexturePtr ShadeOf(const Cap& cap)
{
    Bitmap shade(kShadeSize.x, kShadeSize.y, Pixel{255, 255, 255, 255});
    const Rect head = HeadRegion();
    for (int y = 0; y < kShadeSize.y; ++y)
        for (int x = 0; x < kShadeSize.x; ++x)
        {
            const Vec2 uv = (Vec2(x, y) + 0.5f) / Vec2(kShadeSize);
            if (!head.Contains(uv))
                continue;
            // Round the skull from the front, and from its crown down.
            const Vec2 at = (uv - head.min) / head.Size();
            // The same mapping as in AddCap, x round the head and y down from the crown. If one
            // changes, the other must too, or the shade turns away from the hair.
            const float azimuth = -at.x * 2 * kPi;
            const float elevation = kPi / 2 - at.y * kPi;
            // Positive below the hairline, negative under the hair, where the clamp holds the
            // shade at its darkest. With a hairline at 0.42, skin at 0.27 is 0.15 below, half the
            // band: the light is 0.89 and the level 226.
            const float below = HairlineAt(cap, azimuth) - elevation;
            const float light = Lerp(kShadeUnderHair, 1, Clamp(below / kShadeBand, 0.0f, 1.0f));
            const auto level = static_cast<std::uint8_t>(255 * light);
            shade.At(x, y) = {level, level, level, 255};
        }
    return Texture::FromBitmap(std::move(shade));
}

// Makes one table entry. The prefix goes on the part's name alone; the entry's name and icon go
// without it.
CC::Hairstyle Style(const Frame& f, const char* name, Recipe recipe)
{
    Cap cap;
    const MeshPtr mesh = BuildLooks([&](MeshBuilder& hair) {
        Start(hair, f);
        // The recipe fills the cap while the mesh is built, so ShadeOf must be called after
        // BuildLooks; before it, the shade would follow the default hairline.
        hair.At({0, f.headCenter, 0}, [&] { cap = recipe(hair, f); });
    });
    const std::string prefix = f.isFemale ? "F_" : "M_";
    return {.Mesh = SkinnedPart(prefix + name, mesh, f.isFemale, std::string(kHairTag)),
            .Name = name,
            .ShadowMap = ShadeOf(cap),
            .Icon = std::string("people/") + name};
}

CC::Hairstyle Beard(const Frame& f, const char* name, BeardRecipe recipe)
{
    const MeshPtr mesh = BuildLooks([&](MeshBuilder& hair) {
        Start(hair, f);
        hair.At({0, f.headCenter, 0}, [&] { recipe(hair, f); });
    });
    // The prefix is fixed because only the male table is given beards. The shadow map is left
    // unset.
    return {.Mesh = SkinnedPart(std::string("M_") + name, mesh, f.isFemale, std::string(kHairTag)),
            .Name = name,
            .Icon = std::string("people/") + name};
}

CC::scrObj_Hair HairTable(const Frame& f, std::span<const std::pair<const char*, Recipe>> styles)
{
    CC::scrObj_Hair table{.ShadowMapProperty = "_ShadowMap", .TintProperty = "_Tint_B"};
    for (const auto& [name, recipe] : styles)
        table.Hairstyles.push_back(Style(f, name, recipe));
    // Bare heads come last, after the styles, with no mesh and no shadow map.
    table.Hairstyles.push_back({.Name = "Bald", .Icon = "people/Bald"});
    return table;
}

// Beards cast no shade: their shadow-map property is one that no material has, so they leave the hair's alone.
CC::scrObj_Hair BeardTable(const Frame& f, std::span<const std::pair<const char*, BeardRecipe>> beards)
{
    CC::scrObj_Hair table{.ShadowMapProperty = "_ShadowMap_Beard", .TintProperty = "_Tint_B"};
    for (const auto& [name, recipe] : beards)
        table.Hairstyles.push_back(Beard(f, name, recipe));
    table.Hairstyles.push_back({.Name = "Shaven", .Icon = "people/Shaven"});
    return table;
}

} // namespace

// The hair table comes first and the beard table second for both sexes. Women get a beard table
// holding only the shaven entry, so the positions of the two stay the same.
std::vector<CC::scrObj_Hair> HairTables(bool isFemale)
{
    const Frame& f = FrameOf(isFemale);
    if (isFemale)
        return {HairTable(f, kFemaleStyles), BeardTable(f, {})};
    return {HairTable(f, kMaleStyles), BeardTable(f, kBeards)};
}

} // namespace foil::people
