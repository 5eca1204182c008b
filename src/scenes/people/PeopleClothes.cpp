/*
 * Models the garments of both bodies and lists them in the tables from which a look is dressed.
 * ApparelTables picks the recipes for a body, and Table turns each into an item by running its
 * modelling function on the body's Frame and wrapping the mesh with SkinnedPart. Garments are
 * sized from the same Frame as the skin plus a margin, go through BuildLooks for their far looks,
 * and begin with Start, which puts them on the body's skeleton. Tops and legwear end with
 * AddFigureShapes, so they widen with the body under them. The margins of top, legwear and skin
 * depend on one another and must be changed together.
 */
#include "scenes/people/People.h"
#include "scenes/people/PeopleParts.h"

// What people wear: tops, legwear, shoes and glasses. Each item is a shell a little outside the body, takes the
// body's shapes, and is painted in tint slots that its colour variants fill: main, then trim, then details.
namespace foil::people
{

namespace
{

// Legwear uses 0.6 of this at waist and hips, about 8 mm, so that it fits under a top.
constexpr float kCloth = 0.014f; // how far cloth stands off the skin

// Colour variants: the main colour, the trim and the details of each.
using Palette = std::vector<std::array<std::uint32_t, 3>>;

const Palette kTops{{0xE9E4DA, 0x2F3B52, 0x2F3B52}, {0xC8463D, 0xF0E6D8, 0x2B2B2B}, {0x3D6E9E, 0xF3C74F, 0xFFFFFF},
                    {0x5E8C5A, 0xE8D7B0, 0x3A2E24}, {0xF2B134, 0x3A3A3A, 0xFFFFFF}, {0x7A4E8C, 0xE0C9EA, 0x222222},
                    {0x2B2D33, 0xD94F4F, 0xEEEEEE}, {0xE78FA6, 0xFFFFFF, 0x5A3E4A}};
const Palette kLegwear{{0x3E5A8A, 0x6B4A2E, 0xD9A441}, {0x2A2C31, 0x1A1A1A, 0x888888}, {0xC2B089, 0x5A4632, 0x3A3A3A},
                       {0x6A7B5A, 0x3A3020, 0x2A2A2A}, {0x8C4A3C, 0x2A2A2A, 0xCCCCCC}, {0x9BB7D4, 0xF2F2F2, 0x555555},
                       {0x574A7A, 0x222222, 0xBBBBBB}, {0xE6E0D4, 0x8A6A4A, 0x444444}};
const Palette kShoes{{0xF2F2F2, 0xE04A3A, 0xFFFFFF}, {0x2B2B2B, 0xF2F2F2, 0xFFFFFF}, {0x7A4A2A, 0x3A2416, 0xD9C7A0},
                     {0x3E6FB0, 0xF2F2F2, 0xFFFFFF}, {0xB33A3A, 0x2B2B2B, 0xF2F2F2}, {0xD9C7A0, 0x6B4A2E, 0xFFFFFF}};
// Shop polos: the shop's green first.
const Palette kUniforms{{0x2F8F6B, 0xF3C74F, 0xFFFFFF}, {0x2E5E8C, 0xF3C74F, 0xFFFFFF}, {0x8C2F3C, 0xF3C74F, 0xFFFFFF}};
// Glasses are painted in the main slot alone, so the three colours of a row are the same.
const Palette kFrames{{0x2B2B2B, 0x2B2B2B, 0x2B2B2B}, {0x8A5A2E, 0x8A5A2E, 0x8A5A2E}, {0xC9A94A, 0xC9A94A, 0xC9A94A}};

std::vector<CC::CC_Apparel_Material_Collection> Variants(const Palette& palette)
{
    // A variant is named after its main colour, padded to six digits: the second top is "#C8463D".
    // Two rows of one palette with the same main colour would get the same name. No garment here
    // paints in slot B, which stays white.
    std::vector<CC::CC_Apparel_Material_Collection> variants;
    for (const auto& [main, trim, detail] : palette)
        variants.push_back({fmt::format("#{:06X}", main),
                            {{.MainTint = Rgb(main), .TintR = Rgb(trim), .TintG = Rgb(detail), .TintB = kWhite}}});
    return variants;
}

void Start(MeshBuilder& cloth, const Frame& f)
{
    // White paint leaves the colour to the tint. The rig has to be set before the Bone and Bones
    // calls that name its joints.
    cloth.Rig(SkeletonOf(f.isFemale)).Paint(kWhite).Tint(TintSlot::Main);
}

// The torso from `hem` up to an open neck.
void AddBodice(MeshBuilder& c, const Frame& f, float hem, float neckOpen = 0.075f)
{
    // `hem` must lie below hip - 0.02, the next ring of the profile, or the cloth folds back on
    // itself. Callers pass 0.08 to 0.14 below the hip.
    const float hip = f.hipHeight;
    const float top = f.shoulderHeight;
    c.Bones({"Hips", "Spine", "Chest"}, 0.25f).Sides(10);
    // The oval is a little deeper than the body's. At the woman's waist the front lies at 0.152 *
    // 0.74 = 0.112, against 0.13 * 0.68 = 0.088 for the skin. At her hips the radius is 0.211,
    // against about 0.183 for trousers.
    c.At({}, kNoRotation, {1, 1, f.depth + 0.06f}, [&] {
        // Tops hang over the waistband, so they stand further off at the hips than legwear does.
        c.Lathe({}, {{f.hipRadius + kCloth + 0.032f, hem},
                     {f.hipRadius + kCloth + 0.022f, hip - 0.02f},
                     {f.waistRadius + kCloth + 0.008f, Lerp(hip, top, 0.4f)},
                     {f.chestRadius + kCloth, Lerp(hip, top, 0.78f)},
                     {f.chestRadius * 1.02f + kCloth, top - 0.02f},
                     {f.chestRadius * 0.62f + kCloth, top + 0.05f},
                     {neckOpen, f.neckHeight - 0.02f}});
    });
    if (f.isFemale)
        c.Bone("Chest").Sides(6).Mirrored([&] {
            // This is the body's own shape moved 6 mm forward and made 6 mm deeper, so the cloth
            // stands 12 mm in front of the skin.
            c.Ellipsoid({0.065f, Lerp(hip, top, 0.7f), f.chestRadius * f.depth * 0.6f + 0.006f},
                        {0.08f, 0.074f, 0.066f});
        });
}

// Sleeves down to a share of the arm: 0.4 is short, 1 reaches the wrist.
void AddSleeves(MeshBuilder& c, const Frame& f, float reach)
{
    for (const auto& [name, x] : kSides)
    {
        const std::string side = name;
        c.Bones({side + "Arm", side + "Forearm", side + "Hand"}, 0.06f).Sides(6);
        // The sleeve starts further in and higher than the arm of the body, so its open end is
        // hidden inside the bodice.
        const Vec3 shoulder = f.Shoulder(x) + Vec3(-0.02f * x, 0.015f, 0);
        const float top = f.upperArmRadius * 1.3f + kCloth;
        const float elbow = f.upperArmRadius * 0.9f + kCloth;
        // Up to 0.5 the sleeve ends on the upper arm, and `reach` is doubled to get the share of
        // that half. The tee's 0.4 stops at 0.8 of the way to the elbow, with 6 mm added so that
        // the cuff hangs loose.
        if (reach <= 0.5f)
        {
            const Vec3 end = Lerp(shoulder, f.Elbow(x), reach * 2);
            c.Tube({shoulder, Lerp(shoulder, end, 0.5f), end}, top, Lerp(top, elbow, reach * 2) + 0.006f);
            continue;
        }
        // Beyond 0.5 the rest is the share of the forearm: the shirt's 0.75 ends halfway between
        // elbow and wrist, and 1 ends at the wrist. The radius is blended by the same share, so
        // the cuff fits where it stops.
        const Vec3 end = Lerp(f.Elbow(x), f.Wrist(x), (reach - 0.5f) * 2);
        Limb(c, {shoulder, f.Elbow(x), end}, {top, elbow, Lerp(elbow, f.foreArmRadius + kCloth, (reach - 0.5f) * 2)});
    }
}

MeshPtr Tee(const Frame& f)
{
    return BuildLooks([&](MeshBuilder& c) {
        Start(c, f);
        AddBodice(c, f, f.hipHeight - 0.1f);
        AddSleeves(c, f, 0.4f);
        // The collar band.
        std::vector<Vec3> collar;
        // Nine points at steps of 45 degrees; the last repeats the first, which closes the ring.
        for (int step = 0; step <= 8; ++step)
        {
            const float angle = glm::radians(45.0f * static_cast<float>(step));
            collar.push_back({std::sin(angle) * 0.078f, f.neckHeight - 0.022f, std::cos(angle) * 0.07f});
        }
        c.Tint(TintSlot::R).Bone("Chest").Sides(3).Tube(collar, 0.01f);
        AddFigureShapes(c, f);
    });
}

MeshPtr Sweater(const Frame& f)
{
    return BuildLooks([&](MeshBuilder& c) {
        Start(c, f);
        AddBodice(c, f, f.hipHeight - 0.12f, 0.07f);
        AddSleeves(c, f, 1);
        c.Tint(TintSlot::R).Bones({"Hips"}).Sides(12);
        // The ribbed band needs the same oval scale as the bodice. It is 4 mm wider than the hem
        // and runs from 1 cm below it to 4 cm above, so it covers the edge.
        c.At({}, kNoRotation, {1, 1, f.depth + 0.06f}, [&] {
            c.Cylinder({0, f.hipHeight - 0.13f, 0}, {0, f.hipHeight - 0.08f, 0}, f.hipRadius + kCloth + 0.036f);
        });
        c.Tint(TintSlot::G)
            .Bone("Chest")
            .Box({0, Lerp(f.hipHeight, f.shoulderHeight, 0.7f), f.chestRadius * 0.72f + 0.02f}, {0.16f, 0.03f, 0.01f});
        AddFigureShapes(c, f);
    });
}

MeshPtr Hoodie(const Frame& f)
{
    return BuildLooks([&](MeshBuilder& c) {
        Start(c, f);
        AddBodice(c, f, f.hipHeight - 0.13f, 0.08f);
        AddSleeves(c, f, 1);
        // The hood lies folded behind the neck; the pocket and strings are the trim.
        c.Bones({"Chest"}).Sides(6).Ellipsoid({0, f.neckHeight - 0.01f, -0.075f}, {0.13f, 0.07f, 0.06f});
        // Boxes are placed outside the scaled block of AddBodice, so the depth has to be
        // multiplied in by hand to find the front of the cloth.
        c.Tint(TintSlot::R)
            .Bone("Hips")
            .Box({0, f.hipHeight - 0.03f, (f.waistRadius + kCloth) * f.depth + 0.03f}, {0.2f, 0.09f, 0.02f}, 0.008f);
        c.Tint(TintSlot::G).Bone("Chest").Sides(4).Mirrored([&] {
            c.Cylinder({0.035f, f.neckHeight - 0.04f, 0.085f}, {0.04f, f.neckHeight - 0.15f, 0.1f}, 0.005f);
        });
        AddFigureShapes(c, f);
    });
}

MeshPtr Shirt(const Frame& f)
{
    return BuildLooks([&](MeshBuilder& c) {
        Start(c, f);
        AddBodice(c, f, f.hipHeight - 0.11f);
        AddSleeves(c, f, 0.75f);
        const float front = (f.chestRadius + kCloth) * (f.depth + 0.06f);
        c.Tint(TintSlot::R).Bone("Chest").Mirrored([&] {
            c.Box({0.045f, f.neckHeight - 0.035f, 0.065f}, {0.06f, 0.035f, 0.05f}, 0.008f); // the collar
        });
        c.Tint(TintSlot::G).Sides(4);
        // The buttons climb from 0.25 to 0.79 of the way from hip to neck. They also move forward,
        // from 0.86 to 0.95 of `front`, because the chest stands out further than the waist.
        for (int button = 0; button < 4; ++button)
            c.Bones({"Spine", "Chest"})
                .Sphere({0, Lerp(f.hipHeight, f.neckHeight, 0.25f + 0.18f * button), front * (0.86f + 0.03f * button)},
                        0.008f);
        AddFigureShapes(c, f);
    });
}

MeshPtr Jacket(const Frame& f)
{
    return BuildLooks([&](MeshBuilder& c) {
        Start(c, f);
        AddBodice(c, f, f.hipHeight - 0.14f, 0.085f);
        AddSleeves(c, f, 1);
        // The shirt underneath shows down the open front.
        const float front = (f.waistRadius + kCloth) * (f.depth + 0.06f);
        // The bodice itself is closed: the open front is a panel 7 cm wide laid over it in the
        // trim colour.
        c.Tint(TintSlot::R)
            .Bones({"Spine", "Chest"})
            .Box({0, Lerp(f.hipHeight, f.neckHeight, 0.55f), front + 0.008f}, {0.07f, 0.42f, 0.012f});
        c.Tint(TintSlot::G).Sides(4).Sphere({0.05f, Lerp(f.hipHeight, f.neckHeight, 0.4f), front + 0.012f}, 0.009f);
        AddFigureShapes(c, f);
    });
}

MeshPtr Tank(const Frame& f)
{
    return BuildLooks([&](MeshBuilder& c) {
        Start(c, f);
        AddBodice(c, f, f.hipHeight - 0.08f, 0.1f);
        // With no sleeves and the widest neck of the tops, the vest gets straps that run from
        // front to back over each shoulder.
        c.Tint(TintSlot::R).Bone("Chest").Sides(4).Mirrored([&] {
            c.Capsule({0.07f, f.shoulderHeight + 0.03f, 0.06f}, {0.08f, f.shoulderHeight + 0.04f, -0.05f}, 0.012f);
        });
        AddFigureShapes(c, f);
    });
}

MeshPtr Polo(const Frame& f)
{
    return BuildLooks([&](MeshBuilder& c) {
        Start(c, f);
        AddBodice(c, f, f.hipHeight - 0.1f);
        AddSleeves(c, f, 0.42f);
        // Collar and badge use slots R and G, which hold the same two colours in every row of
        // kUniforms, so uniforms differ by their main colour alone.
        c.Tint(TintSlot::R).Bone("Chest").Mirrored([&] {
            c.Box({0.045f, f.neckHeight - 0.03f, 0.06f}, {0.065f, 0.03f, 0.05f}, 0.008f);
        });
        // A name badge on the chest.
        c.Tint(TintSlot::G)
            .Box({-0.08f, Lerp(f.hipHeight, f.shoulderHeight, 0.78f), f.chestRadius * (f.depth + 0.06f) + 0.012f},
                 {0.07f, 0.03f, 0.008f});
        AddFigureShapes(c, f);
    });
}

// Legwear from the waist; `reach` 1 to the ankle, 0.35 above the knee.
MeshPtr Legwear(const Frame& f, float reach, bool isSkirt)
{
    return BuildLooks([&](MeshBuilder& c) {
        Start(c, f);
        const float hip = f.hipHeight;
        c.Bones({"Hips", "Spine"}, 0.15f).Sides(10);
        c.At({}, kNoRotation, {1, 1, f.depth + 0.02f}, [&] {
            // A skirt ignores `reach`: its hem is fixed at 0.32 below the hip, flared by 0.11, and
            // no legs are added. Trousers close at radius 0 under the seat, where the legs join.
            if (isSkirt)
                c.Lathe({}, {{f.hipRadius + 0.11f, hip - 0.32f},
                             {f.hipRadius + kCloth + 0.01f, hip - 0.05f},
                             {f.waistRadius + kCloth, hip + 0.1f}});
            else
                c.Lathe({}, {{0, hip - 0.13f},
                             {f.hipRadius * 0.8f + kCloth, hip - 0.12f},
                             {f.hipRadius + kCloth * 0.6f, hip - 0.03f},
                             {f.waistRadius + kCloth * 0.6f, hip + 0.1f}});
            c.Tint(TintSlot::R)
                .Cylinder({0, hip + 0.07f, 0}, {0, hip + 0.11f, 0}, f.waistRadius + kCloth * 0.6f + 0.004f);
        });
        c.Tint(TintSlot::G)
            .Bone("Hips")
            .Sides(4)
            .Box({0, hip + 0.09f, (f.waistRadius + 0.02f) * (f.depth + 0.02f) + 0.004f},
                 {0.05f, 0.03f, 0.01f}); // the buckle
        if (!isSkirt)
            for (const auto& [name, x] : kSides)
            {
                const std::string side = name;
                // The main slot has to be chosen again, since waistband and buckle left the trim
                // and detail slots set, and so does the shoe part of an outfit after its sole.
                c.Tint(TintSlot::Main).Bones({side + "Leg", side + "Shin", side + "Foot"}, 0.1f).Sides(7);
                // The legs start under the seat, so that they stay inside a top that hangs over them.
                const Vec3 hipJoint = f.Hip(x) - Vec3(0, 0.01f, 0);
                // For the woman this is 0.103 against 0.094 for the top of the bare thigh, so the
                // cloth clears the skin by about 1 cm.
                const float top = f.thighRadius * 1.05f + kCloth;
                const float knee = f.calfRadius * 0.95f + kCloth + 0.004f;
                if (reach <= 0.5f)
                {
                    // Shorts at 0.38 end at 0.76 of the way to the knee, with 1 cm added to the
                    // radius so that they hang open.
                    const Vec3 end = Lerp(hipJoint, f.Knee(x), reach * 2);
                    c.Tube({hipJoint, Lerp(hipJoint, end, 0.5f), end}, top, Lerp(top, knee, reach * 2) + 0.01f);
                    continue;
                }
                // Full length stops 3 cm above the ankle joint, clear of the foot. Chinos at 0.97
                // cover 0.94 of the stretch from the knee to that point.
                const Vec3 end = Lerp(f.Knee(x), f.Ankle(x) + Vec3(0, 0.03f, 0), (reach - 0.5f) * 2);
                Limb(c, {hipJoint, f.Knee(x), end}, {top, knee, f.calfRadius * 0.75f + kCloth + 0.01f});
            }
        AddFigureShapes(c, f);
    });
}

// A shoe round the foot; a heel lifts it by `heel` metres, which the body's foot offsets make up.
MeshPtr Shoes(const Frame& f, float shaft, float heel, bool isSlim)
{
    // Shoes take no figure shapes and need none: on the woman those fade out by about 0.48 m above
    // the ground, well over the tallest shaft of 0.2 m.
    return BuildLooks([&](MeshBuilder& c) {
        Start(c, f);
        for (const auto& [name, x] : kSides)
        {
            const std::string side = name;
            const float cx = (f.legX + 0.01f) * x;
            const float width = isSlim ? 0.05f : 0.058f;
            c.Bones({side + "Foot", side + "Toes"}, 0.05f).Sides(7);
            // Half-sizes of 5 cm in height and 13 cm in length enclose the bare foot's 4 and 11 cm
            // about nearly the same centre.
            c.Tint(TintSlot::Main).Ellipsoid({cx, 0.05f, 0.045f}, {width, 0.05f, 0.13f});
            c.Tint(TintSlot::R).Box({cx, 0.012f, 0.045f}, {width * 2 + 0.006f, 0.024f, 0.26f}); // the sole
            // The heel goes below the ground plane on purpose: for 0.04 it spans from -0.038 to
            // 0.022, overlapping the sole. The foot offset of the item lifts the body to match, so
            // change this height and kHeels together.
            if (heel > 0)
                c.Bone(side + "Foot").Box({cx, 0.012f - heel / 2, -0.05f}, {0.035f, heel + 0.02f, 0.04f}, 0.004f);
            // Only trainers get this detail: flats and heels are slim, and boots have a shaft.
            if (!isSlim && shaft <= 0)
                c.Tint(TintSlot::G).Bone(side + "Foot").Box({cx, 0.085f, 0.07f}, {0.045f, 0.012f, 0.07f});
            if (shaft > 0)
            {
                // Bound to shin and foot, the shaft bends at the ankle with the leg. The cuff on
                // top is 4 mm wider and overlaps its edge.
                c.Tint(TintSlot::Main).Bones({side + "Shin", side + "Foot"}, 0.05f).Sides(7);
                c.Cylinder({cx, 0.05f, -0.01f}, {cx, shaft, -0.01f}, f.calfRadius * 0.8f + 0.026f);
                c.Tint(TintSlot::G)
                    .Cylinder({cx, shaft - 0.015f, -0.01f}, {cx, shaft + 0.005f, -0.01f}, f.calfRadius * 0.8f + 0.03f);
            }
        }
    });
}

MeshPtr Glasses(const Frame& f, bool isRound)
{
    return BuildLooks([&](MeshBuilder& c) {
        Start(c, f);
        const float r = f.headRadius;
        const int corners = isRound ? 6 : 4;
        const float size = r * (isRound ? 0.27f : 0.3f);
        // On the same joint as the face, so the glasses follow the head as the eyes do. They sit
        // at the height of the eyes, 0.12 r above the skull's centre.
        c.Bone("HeadTop").Sides(3);
        c.At({0, f.headCenter + r * 0.12f, r * 1.0f}, [&] {
            c.Mirrored([&] {
                std::vector<Vec3> rim;
                for (int corner = 0; corner <= corners; ++corner)
                {
                    // Starting at 45 degrees gives the four-cornered rim level edges instead of a
                    // diamond. The loop includes the last corner, which falls on the first and
                    // closes the rim.
                    const float angle =
                        glm::radians(45.0f + 360.0f * static_cast<float>(corner) / static_cast<float>(corners));
                    const Vec2 at = Vec2(std::cos(angle), std::sin(angle)) * Vec2(size, size * (isRound ? 1 : 0.72f));
                    rim.push_back({r * 0.38f + at.x, at.y, 0});
                }
                c.Tube(rim, r * 0.04f);
                // The temple arm runs back to x = 0.92 r and ends 0.1 r in front of the skull's
                // centre, which is at the ear.
                c.Tube({{r * 0.38f + size, 0, -0.005f}, {r * 0.92f, 0, -r * 0.9f}}, r * 0.03f);
            });
            // The bridge crosses the middle, so it is drawn once, outside the mirrored steps.
            c.Tube({{-r * 0.38f + size, 0.004f, 0}, {r * 0.38f - size, 0.004f, 0}}, r * 0.03f);
        });
    });
}

using Make = MeshPtr (*)(const Frame&);

struct ItemRecipe
{
    const char* name;
    const char* displayName;
    // Empty for the "None" items, which then get neither a mesh nor materials.
    std::function<MeshPtr(const Frame&)> make;
    // Must be set whenever `make` is, because Table dereferences it without a check. It points at
    // one of the palettes above, which outlive the recipes.
    const Palette* palette;
    std::string_view mask; // the skin it covers; none for an item that leaves some of each stretch bare
    CC::FootOffset feet{};
};

CC::scrObj_Apparel Table(const Frame& f, const char* label, const char* mask, const std::vector<ItemRecipe>& recipes)
{
    CC::scrObj_Apparel table{.MaskProperty = mask, .Label = label};
    // Both bodies use the same item names, so the prefix keeps their templates apart: "F_Tee" and
    // "M_Tee". Name and icon go without it and are shared.
    const std::string prefix = f.isFemale ? "F_" : "M_";
    for (const ItemRecipe& recipe : recipes)
    {
        CC::Apparel item{.Name = recipe.name,
                         .DisplayName = recipe.displayName,
                         .Mask = recipe.mask.empty() ? TexturePtr() : PeopleTexture(recipe.mask),
                         .FootOffset = recipe.feet,
                         .Icon = std::string("people/") + recipe.name};
        if (recipe.make)
        {
            // The mesh is modelled here, with all its far looks, and not when the item is first
            // worn. Each call of ApparelTables therefore pays for the whole wardrobe of one body.
            item.Mesh = SkinnedPart(prefix + recipe.name, recipe.make(f), f.isFemale);
            item.Materials = Variants(*recipe.palette);
        }
        table.Items.push_back(std::move(item));
    }
    return table;
}

// Flat shoes put the feet back as they are; heels lift the body by their height and tip the foot.
constexpr CC::FootOffset kFlat{0, 0, 0};
constexpr CC::FootOffset kHeels{4, 14, -14};

} // namespace

std::vector<CC::scrObj_Apparel> ApparelTables(bool isFemale)
{
    const Frame& f = FrameOf(isFemale);
    // Masks go with sleeve lengths: the three tops with full sleeves share one and the shirt at
    // 0.75 has its own. A new sleeve length needs a mask that hides no skin left bare.
    std::vector<ItemRecipe> tops{{"Tee", "T-shirt", Tee, &kTops, kMaskTop},
                                 {"Sweater", "Sweater", Sweater, &kTops, kMaskSweater},
                                 {"Hoodie", "Hoodie", Hoodie, &kTops, kMaskSweater},
                                 {"Shirt", "Shirt", Shirt, &kTops, kMaskShirt},
                                 {"Jacket", "Jacket", Jacket, &kTops, kMaskSweater},
                                 {"Polo", "Shop polo", Polo, &kUniforms, kMaskTop},
                                 {"NoTop", "None", nullptr, nullptr, {}}};
    // The vest goes in before the polo, which moves from index 5 to 6. Positions therefore differ
    // between the two bodies, while names mean the same on both.
    if (isFemale)
        tops.insert(tops.begin() + 5, {"Tank", "Vest top", Tank, &kTops, kMaskTop});
    std::vector<ItemRecipe> legwear{
        {"Jeans", "Jeans", [](const Frame& f) { return Legwear(f, 1, false); }, &kLegwear, kMaskTrousers},
        {"Chinos", "Trousers", [](const Frame& f) { return Legwear(f, 0.97f, false); }, &kLegwear, kMaskTrousers},
        {"Shorts", "Shorts", [](const Frame& f) { return Legwear(f, 0.38f, false); }, &kLegwear, {}},
        {"NoLegwear", "None", nullptr, nullptr, {}},
    };
    // Placed by index, just before "NoLegwear". Adding or removing an entry above shifts the spot,
    // so the number has to follow.
    if (isFemale)
        legwear.insert(legwear.begin() + 3,
                       {"Skirt", "Skirt", [](const Frame& f) { return Legwear(f, 0, true); }, &kLegwear, {}});
    // Every entry states its foot offset, also "Barefoot", so that taking off heels brings the
    // feet down again.
    std::vector<ItemRecipe> shoes{
        {"Sneakers", "Trainers", [](const Frame& f) { return Shoes(f, 0, 0, false); }, &kShoes, kMaskShoes, kFlat},
        {"Boots", "Boots", [](const Frame& f) { return Shoes(f, 0.2f, 0, false); }, &kShoes, kMaskShoes, kFlat},
        {"Flats", "Flat shoes", [](const Frame& f) { return Shoes(f, 0, 0, true); }, &kShoes, kMaskShoes, kFlat},
        {"Barefoot", "None", nullptr, nullptr, {}, kFlat},
    };
    if (isFemale)
        shoes.insert(shoes.begin() + 3, {"Heels", "Heels", [](const Frame& f) { return Shoes(f, 0, 0.04f, true); },
                                         &kShoes, kMaskShoes, kHeels});
    // Here "None" comes first, whereas the other three tables end with it.
    const std::vector<ItemRecipe> glasses{
        {"NoGlasses", "None", nullptr, nullptr, {}},
        {"Glasses", "Glasses", [](const Frame& f) { return Glasses(f, false); }, &kFrames, {}},
        {"RoundGlasses", "Round glasses", [](const Frame& f) { return Glasses(f, true); }, &kFrames, {}},
    };
    // Glasses hide no skin: their mask property is one that no material has.
    return {Table(f, "Top", "_Mask", tops), Table(f, "Legwear", "_Mask_2", legwear),
            Table(f, "Shoes", "_Mask_3", shoes), Table(f, "Glasses", "_Mask_Face", glasses)};
}

} // namespace foil::people
