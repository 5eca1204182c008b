/*
 * Builds the male and female bodies in code: a Frame of proportions gives the joint positions and
 * also places the skin, so mesh and skeleton fit each other. BodyMesh hands its modelling steps to
 * BuildLooks, which runs them once per level of detail and chains the results from near to far.
 * Clothes use the same SkeletonOf, Limb, AddFigureShapes and BuildLooks, which keeps cloth on the
 * body's bones and lets it swell with the figure. SkinnedPart wraps a finished mesh in a template
 * that binds to the skeleton of the body it is spawned on.
 */
#include "engine/core/PerRun.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "scenes/people/People.h"
#include "scenes/people/PeopleParts.h"
#include "shopfloor/Layers.h"

// The two bodies: their proportions, skeletons and skinned meshes with faces.
namespace foil::people
{

namespace
{

// The man is Frame with its default values, so changing a default there changes him, and also the
// woman wherever kFemale does not set that field.
constexpr Frame kMale{};
constexpr Frame kFemale{.isFemale = true,
                        .hipHeight = 0.9f,
                        .legX = 0.095f,
                        .kneeHeight = 0.47f,
                        .ankleHeight = 0.075f,
                        .waistRadius = 0.13f,
                        .hipRadius = 0.175f,
                        .chestRadius = 0.16f,
                        .shoulderX = 0.17f,
                        .shoulderHeight = 1.35f,
                        .elbowHeight = 1.08f,
                        .wristHeight = 0.84f,
                        .neckHeight = 1.4f,
                        .headCenter = 1.6f,
                        .headRadius = 0.105f,
                        .thighRadius = 0.085f,
                        .calfRadius = 0.055f,
                        .upperArmRadius = 0.042f,
                        .foreArmRadius = 0.034f,
                        .depth = 0.68f};

// The coarser looks, coarsest first, and from how far off each is worn in the shipped field of view.
struct FarLook
{
    float shareOfSides;
    int fewestSides;
    float smallestShape; // in metres
    float fromMetres;
};
// The order matters: BuildLooks links each finished mesh as the far look of the next one, so the
// distances must fall from entry to entry.
constexpr FarLook kFarLooks[] = {{0.25f, 3, 0.08f, 11}, {1.0f / 3, 3, 0.045f, 8}, {0.5f, 4, 0.012f, 4}};
constexpr float kShippedFieldOfView = 50;

// The share of the screen's height that a skinned mesh is given `metres` off: by its bounds with its poses' reach.
float ShareAt(const Mesh& mesh, float metres)
{
    // Half the diagonal of the bounds, widened by the pose reach on both sides, so an outstretched
    // arm does not make the mesh count as smaller than it can appear.
    const float radius = glm::length(mesh.bounds.Size() + 2 * SkinnedMeshRenderer::kPoseReach) / 2;
    // At distance d half the screen's height covers d * tan(25°), about 0.466 d. A radius of 1 m
    // therefore gives about 0.54 at 4 m and 0.19 at 11 m.
    return radius / std::tan(glm::radians(kShippedFieldOfView / 2)) / metres;
}

const Color kLips = Rgb(0xC47A72);
const Color kEyeWhite = Rgb(0xF4F1EC);
const Color kIris = Rgb(0x3A2A22);

// A smooth hill: 1 at the centre, 0.5 halfway out and 0 from `halfWidth` on, with no crease at
// either end. `halfWidth` must not be zero.
float Bump(float value, float center, float halfWidth)
{
    const float t = 1 - std::abs(value - center) / halfWidth;
    return t <= 0 ? 0 : t * t * (3 - 2 * t);
}

Skeleton MakeSkeleton(const Frame& f)
{
    // Positions are measured from the body's origin, not from the parent joint. For the woman the
    // spine lies at 0.9 + 0.45 * 0.35 = 1.0575 and the chest at 1.2375. Head and HeadTop share one
    // point; the face hangs on HeadTop.
    Skeleton skeleton{{
        {"Hips", "", {0, f.hipHeight, 0}},
        {"Spine", "Hips", {0, Lerp(f.hipHeight, f.shoulderHeight, 0.35f), 0}},
        {"Chest", "Spine", {0, Lerp(f.hipHeight, f.shoulderHeight, 0.75f), 0}},
        {"Neck", "Chest", {0, f.neckHeight, 0}},
        {"Head", "Neck", {0, f.neckHeight + 0.08f, 0}},
        {"HeadTop", "Head", {0, f.neckHeight + 0.08f, 0}},
    }};
    // Skin and clothes look these joints up by the same side + part names, and the Hand joints are
    // the wrists that People.h names, so a renamed joint has to change in all of these places.
    for (const auto& [name, x] : kSides)
    {
        const std::string side = name;
        skeleton.joints.insert(skeleton.joints.end(),
                               {
                                   {side + "Arm", "Chest", f.Shoulder(x)},
                                   {side + "Forearm", side + "Arm", f.Elbow(x)},
                                   {side + "Hand", side + "Forearm", f.Wrist(x)},
                                   {side + "Leg", "Hips", f.Hip(x)},
                                   {side + "Shin", side + "Leg", f.Knee(x)},
                                   {side + "Foot", side + "Shin", f.Ankle(x)},
                                   {side + "Toes", side + "Foot", {(f.legX + 0.01f) * x, 0.025f, 0.1f}},
                               });
    }
    return skeleton;
}

struct Skeletons
{
    Skeleton male = MakeSkeleton(kMale);
    Skeleton female = MakeSkeleton(kFemale);
};

struct Meshes
{
    MeshPtr male = BodyMesh(false);
    MeshPtr female = BodyMesh(true);
};

// The face looks along +z, from the centre of the skull.
void AddFace(MeshBuilder& body, const Frame& f)
{
    // Sizes and places in the face are shares of the head's radius, so another radius scales the
    // whole face. The blend shapes in BodyMesh repeat some of these shares and must follow them.
    const float r = f.headRadius;
    // Only the skull carries the head's region of the print; Plain ends it before the jaw, nose
    // and ears are added.
    body.Tint(TintSlot::Main).Sides(10).Printed(HeadRegion()).Ellipsoid({}, {r * 0.93f, r * 1.12f, r});
    body.Plain();
    // Jaw and chin: square on a man, narrow on a woman.
    const float jaw = f.isFemale ? 0.72f : 0.84f;
    body.Sides(8).Ellipsoid({0, -r * 0.5f, r * 0.18f}, {r * jaw, r * 0.62f, r * 0.8f});
    body.Sides(5).Ellipsoid({0, -r * 0.12f, r * 0.95f}, {r * 0.16f, r * 0.24f, r * 0.2f}); // nose
    body.Mirrored([&] {
        body.Sides(4).Ellipsoid({r * 0.9f, -r * 0.05f, 0}, {r * 0.12f, r * 0.26f, r * 0.18f}); // ears
        body.Tint(TintSlot::None)
            .Paint(kEyeWhite)
            .Ellipsoid({r * 0.36f, r * 0.12f, r * 0.8f}, {r * 0.2f, r * 0.16f, r * 0.12f});
        // The iris shares the eyeball's x and y but reaches 0.9 + 0.09 = 0.99 r forward, against
        // 0.8 + 0.12 = 0.92 r for the white, so it shows in front.
        body.Paint(kIris).Sides(4).Sphere({r * 0.36f, r * 0.12f, r * 0.9f}, r * 0.09f);
        // Brows take the hair's colour.
        body.Tint(TintSlot::B).Paint(Rgb(0xB0A090));
        const float brow = f.isFemale ? 0.055f : 0.08f;
        body.Box({r * 0.37f, r * 0.36f, r * 0.88f}, {r * 0.36f, r * brow, r * 0.1f});
        body.Tint(TintSlot::Main).Paint(kWhite);
    });
    body.Tint(TintSlot::Main).Paint(kLips).Sides(4);
    // The corners lie at x = ±0.3 r, exactly where the Smile shape lifts most. Move one and the
    // other has to move too.
    body.Tube({{-r * 0.3f, -r * 0.5f, r * 0.86f},
               {-r * 0.12f, -r * 0.56f, r * 0.93f},
               {r * 0.12f, -r * 0.56f, r * 0.93f},
               {r * 0.3f, -r * 0.5f, r * 0.86f}},
              r * (f.isFemale ? 0.06f : 0.045f));
    body.Paint(kWhite);
}

void AddTorso(MeshBuilder& body, const Frame& f)
{
    const float hip = f.hipHeight;
    const float top = f.shoulderHeight;
    body.Bones({"Hips", "Spine", "Chest"}, 0.25f).Sides(10).Printed(SkinRegion(Skin::Torso));
    // The lathe turns a round profile; scaling z by the depth makes it oval. The profile starts at
    // radius 0, which closes the seat, and ends above the lower rim of the neck cylinder, so the
    // two overlap.
    body.At({}, kNoRotation, {1, 1, f.depth}, [&] {
        std::vector<Vec2> profile{{0, hip - 0.12f},
                                  {f.hipRadius * 0.75f, hip - 0.1f},
                                  {f.hipRadius, hip - 0.02f},
                                  {f.waistRadius, Lerp(hip, top, 0.4f)},
                                  {f.chestRadius, Lerp(hip, top, 0.78f)},
                                  {f.chestRadius * 1.02f, top - 0.02f},
                                  {0.06f, f.neckHeight}};
        body.Lathe({}, profile);
    });
    // AddBodice repeats this placing with larger radii. A change here needs the same change there,
    // or skin shows through the top.
    if (f.isFemale)
        body.Bone("Chest").Sides(6).Mirrored([&] {
            body.Ellipsoid({0.065f, Lerp(hip, top, 0.7f), f.chestRadius * f.depth * 0.6f}, {0.072f, 0.066f, 0.06f});
        });
    body.Plain().Bone("Neck").Sides(7);
    body.Cylinder({0, f.neckHeight - 0.04f, 0}, {0, f.neckHeight + 0.1f, 0.01f}, f.isFemale ? 0.045f : 0.055f);
}

void AddLimbs(MeshBuilder& body, const Frame& f)
{
    for (const auto& [name, x] : kSides)
    {
        const std::string side = name;
        body.Bones({side + "Arm", side + "Forearm", side + "Hand"}, 0.06f).Sides(6);
        // The arm starts 1.2 cm nearer the middle and 1 cm above the joint, which buries its open
        // end in the torso.
        Limb(body, {f.Shoulder(x) + Vec3(-0.012f * x, 0.01f, 0), f.Elbow(x), f.Wrist(x)},
             {f.upperArmRadius * 1.15f, f.upperArmRadius * 0.9f, f.foreArmRadius},
             std::array{SkinRegion(Skin::UpperArms), SkinRegion(Skin::Forearms)});
        // A hand: a palm in mitten shape with a thumb towards the front.
        // It reaches up into the sleeve of skin, so that the wrist shows no gap.
        body.Plain().Bone(side + "Hand").Sides(6);
        const Vec3 palm = f.Wrist(x) + Vec3(0.003f * x, -0.045f, 0.004f);
        // Centred 4.5 cm below the wrist with a half-height of 6.5 cm, the palm ends 2 cm above
        // the joint.
        body.Ellipsoid(palm, {f.foreArmRadius * 0.75f, 0.065f, f.foreArmRadius * 1.1f});
        body.Sides(4).Ellipsoid(palm + Vec3(-0.008f * x, 0.005f, 0.035f), {0.013f, 0.032f, 0.014f});

        body.Bones({side + "Leg", side + "Shin", side + "Foot"}, 0.1f).Sides(7);
        Limb(body, {f.Hip(x) + Vec3(0, 0.03f, 0), f.Knee(x), f.Ankle(x) + Vec3(0, 0.02f, 0)},
             {f.thighRadius * 1.1f, f.calfRadius * 0.95f, f.calfRadius * 0.7f},
             std::array{SkinRegion(Skin::Thighs), SkinRegion(Skin::Shins)});
        // Bare feet, which shoes cover.
        body.Bones({side + "Foot", side + "Toes"}, 0.05f).Sides(6).Printed(SkinRegion(Skin::Feet));
        // Centre height and half-height are both 4 cm, so the foot just touches the ground at y =
        // 0. Shoes are centred on the same x.
        body.Ellipsoid({(f.legX + 0.01f) * x, 0.04f, 0.04f}, {0.045f, 0.04f, 0.11f});
        body.Plain();
    }
}

} // namespace

void Limb(MeshBuilder& mesh, std::array<Vec3, 3> points, std::array<float, 3> radii,
          std::optional<std::array<Rect, 2>> regions)
{
    // Both halves use the middle point and the middle radius, so they meet at the elbow or knee
    // without a step. Regions are optional: clothes pass none, and their print state is then left
    // alone.
    for (int half = 0; half < 2; ++half)
    {
        if (regions)
            mesh.Printed((*regions)[half]);
        const Vec3 from = points[half];
        const Vec3 to = points[half + 1];
        mesh.Tube({from, Lerp(from, to, 0.5f), to}, radii[half], radii[half + 1]);
    }
    if (regions)
        mesh.Plain();
}

MeshPtr BuildLooks(const std::function<void(MeshBuilder&)>& steps)
{
    // `steps` runs four times, each on a fresh builder, so it must give the same shape each time
    // and keep no state between runs. The result is a chain: near, then the looks for 4, 8 and 11
    // m.
    MeshPtr coarser;
    float coarserBelow = 0;
    for (const FarLook& look : kFarLooks)
    {
        MeshBuilder builder;
        builder.Coarser(look.shareOfSides, look.fewestSides).LeaveOutBelow(look.smallestShape);
        steps(builder);
        if (coarser)
            builder.Far(coarser, coarserBelow);
        coarser = builder.Build();
        // Kept for the next round, where it tells the finer mesh below which share of the screen
        // to give way to this one.
        coarserBelow = ShareAt(*coarser, look.fromMetres);
    }
    MeshBuilder near;
    steps(near);
    near.Far(coarser, coarserBelow);
    return near.Build();
}

const Frame& FrameOf(bool isFemale)
{
    return isFemale ? kFemale : kMale;
}

const Skeleton& SkeletonOf(bool isFemale)
{
    const Skeletons& skeletons = PerRun<Skeletons>();
    return isFemale ? skeletons.female : skeletons.male;
}

// Widths grow about the body's middle, so that what is worn over a part grows with it and stays outside.
void AddFigureShapes(MeshBuilder& mesh, const Frame& f)
{
    const float hip = f.hipHeight;
    const float top = f.shoulderHeight;
    const float belly = Lerp(hip, top, 0.3f);
    // The offset grows with the distance from the middle and leaves the height alone, so arms
    // slide outwards along with the waist beneath them.
    const auto widen = [](Vec3 point, float share) { return Vec3(point.x * share, 0, point.z * share); };
    mesh.BlendShape("Heavy", [=](Vec3 p) {
        Vec3 offset = widen(p, 0.28f * Bump(p.y, Lerp(hip, top, 0.35f), 0.55f));
        // The belly moves only points in front of the middle and within 0.2 m of it sideways. At
        // belly height a point at x = 0, z = 0.09 goes a further 0.054 forward.
        offset.z += std::max(p.z, 0.0f) * 0.6f * Bump(p.y, belly, 0.22f) * Bump(p.x, 0, 0.2f);
        return offset;
    });
    mesh.BlendShape("Slim", [=](Vec3 p) { return widen(p, -0.12f * Bump(p.y, Lerp(hip, top, 0.4f), 0.6f)); });
    mesh.BlendShape("Broad", [=](Vec3 p) { return widen(p, 0.16f * Bump(p.y, top - 0.05f, 0.35f)); });
    mesh.BlendShape("Hips", [=](Vec3 p) { return widen(p, 0.16f * Bump(p.y, hip - 0.04f, 0.25f)); });
}

MeshPtr BodyMesh(bool isFemale)
{
    const Frame& f = FrameOf(isFemale);
    return BuildLooks([&](MeshBuilder& body) {
        body.Rig(SkeletonOf(isFemale));
        AddTorso(body, f);
        AddLimbs(body, f);
        body.Bone("HeadTop").At({0, f.headCenter, 0}, [&] { AddFace(body, f); });
        AddFigureShapes(body, f);

        // The face's shapes, about the centre of the skull.
        const Vec3 head{0, f.headCenter, 0};
        const float r = f.headRadius;
        // Shapes are asked about points of the whole body, so those of the face return zero away
        // from it; for the woman this ball has a radius of about 0.16 m.
        const auto nearHead = [=](Vec3 p) { return glm::length(p - head) < r * 1.5f; };
        body.BlendShape("JawWide", [=](Vec3 p) {
            return nearHead(p) ? Vec3((p.x - head.x) * 0.25f * Bump(p.y, head.y - r * 0.6f, r * 0.6f), 0, 0) : Vec3(0);
        });
        body.BlendShape("HeadLong", [=](Vec3 p) {
            // The stretch starts from zero at 0.2 r below the centre, so no seam opens there, and
            // reaches 0.264 r at the crown.
            return nearHead(p) && p.y > head.y - r * 0.2f ? Vec3(0, (p.y - head.y + r * 0.2f) * 0.2f, 0) : Vec3(0);
        });
        body.BlendShape("NoseBig", [=](Vec3 p) {
            const Vec3 nose = head + Vec3(0, -r * 0.12f, r * 0.95f);
            // The centre repeats the nose in AddFace. Points within 0.3 r spread to 1.7 times
            // their distance from it and move slightly forward.
            return glm::length(p - nose) < r * 0.3f ? (p - nose) * 0.7f + Vec3(0, 0, r * 0.06f) : Vec3(0);
        });
        body.BlendShape("EarsOut", [=](Vec3 p) {
            return nearHead(p) && std::abs(p.x) > r * 0.8f ? Vec3(std::copysign(r * 0.12f, p.x), 0, 0) : Vec3(0);
        });
        body.BlendShape("Smile", [=](Vec3 p) {
            const Vec3 mouth = head + Vec3(0, -r * 0.54f, r * 0.9f);
            // The lift peaks at the corners and is zero within 0.1 r of the middle, so the inner
            // points at 0.12 r hardly move and the mouth curves.
            const float corner = Bump(std::abs(p.x), r * 0.3f, r * 0.2f);
            return glm::length(p - mouth) < r * 0.45f ? Vec3(0, corner * r * 0.12f, 0) : Vec3(0);
        });
    });
}

MaterialPtr CharacterMaterial()
{
    MaterialPtr material = Material::Lit();
    material->m_Gloss = 0.05f;
    return material;
}

Template<Object> SkinnedPart(std::string name, MeshPtr mesh, bool isFemale, std::string tag)
{
    return {std::move(name), [mesh, isFemale, tag](Object& root) -> Object& {
                root.SetTag(tag);
                root.SetLayer(layers::kCustomer);
                // The mesh is shared by all parts spawned from this template, while the material
                // is asked for anew at each spawn.
                auto& skin = root.Add<SkinnedMeshRenderer>(mesh, CharacterMaterial());
                // Parts are made on a body, and take its bones; one made alone gets a skeleton of its own.
                const Ref<Object> body = root.Parent() ? root.Parent()->FindDescendant("Hips") : Ref<Object>();
                // The bones are looked up by name under the parent, so the skeleton has to exist
                // before a part is spawned, or the part will not follow the body's poses.
                skin.BindTo(body ? *body : SkeletonOf(isFemale).Spawn(root));
                return root;
            }};
}

} // namespace foil::people
