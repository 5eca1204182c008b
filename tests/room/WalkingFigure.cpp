/*
 * Makes a skinned figure and its animation from code alone. MakeSkeleton lays out the joints,
 * MakeBody shapes a mesh that follows them, MakeGraph turns short clips into the states of an
 * Animator, and BuildWalkingFigure joins the three on one object. Joint names tie them together as
 * plain strings, so a renamed joint has to change in the skeleton, the mesh and the clips alike.
 */
#include "room/RoomSet.h"

#include "engine/anim/Animator.h"
#include "engine/render/Light.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/Skeleton.h"
#include "engine/render/SkinnedMeshRenderer.h"

namespace foil
{

namespace
{

constexpr float kStrideTime = 1;
constexpr float kWalkingSpeed = 1.2f;
// The number is the side's sign along x: it mirrors positions, and Walk tests it to shift the
// right side by half a stride.
constexpr std::pair<const char*, float> kSides[] = {{"Left", -1}, {"Right", 1}};

Skeleton MakeSkeleton()
{
    // Positions are measured from the figure's origin, not from the parent joint, so MakeBody can
    // use them directly as mesh coordinates. Parents are listed before their children.
    Skeleton skeleton{
        {{"Hips", "", {0, 0.88f, 0}}, {"Chest", "Hips", {0, 1.08f, 0}}, {"Head", "Chest", {0, 1.42f, 0}}}};
    for (const auto& [name, x] : kSides)
    {
        const std::string side = name;
        skeleton.joints.insert(skeleton.joints.end(), {{side + "Arm", "Chest", {0.2f * x, 1.32f, 0}},
                                                       {side + "Forearm", side + "Arm", {0.235f * x, 1.08f, 0}},
                                                       {side + "Leg", "Hips", {0.085f * x, 0.86f, 0}},
                                                       {side + "Shin", side + "Leg", {0.085f * x, 0.48f, 0}}});
    }
    return skeleton;
}

void AddHead(MeshBuilder& body)
{
    // Coordinates here are relative to the middle of the head, which MakeBody puts at a height of
    // 1.57.
    body.Bone("Head")
        .Tint(TintSlot::Main)
        .Cylinder({0, -0.2f, 0}, {}, 0.05f)
        .Sides(14)
        .Ellipsoid({}, {0.135f, 0.15f, 0.135f});
    // The hair is a slightly larger ellipsoid set back by 0.03. It ends at 0.115 in front, behind
    // the face at 0.135, but covers the skull at the top and back.
    body.Tint(TintSlot::B).Ellipsoid({0, 0.045f, -0.03f}, {0.148f, 0.14f, 0.145f});
    body.Ellipsoid({0.02f, 0.11f, 0.07f}, {0.11f, 0.055f, 0.08f});
    body.Sides(6).Tint(TintSlot::Main).Sphere({0, -0.025f, 0.133f}, 0.02f).Mirrored([&] {
        body.Ellipsoid({0.135f, -0.015f, 0}, {0.018f, 0.032f, 0.024f});
        body.Tint(TintSlot::None).Paint(Rgb(0x2B2024)).Ellipsoid({0.052f, 0.01f, 0.118f}, {0.015f, 0.021f, 0.012f});
    });
    body.Tint(TintSlot::None).Paint(Rgb(0xA8483F));
    body.Tube(
        {{-0.035f, -0.062f, 0.116f}, {-0.014f, -0.074f, 0.116f}, {0.014f, -0.074f, 0.116f}, {0.035f, -0.062f, 0.116f}},
        0.005f);
}

MeshPtr MakeBody(const Skeleton& skeleton)
{
    MeshBuilder body;
    body.Rig(skeleton).Sides(10);
    body.At({0, 1.57f, 0.01f}, [&] { AddHead(body); });
    // The trunk is turned as a round shape and flattened in depth: a radius of 0.185 across
    // becomes about 0.126 from front to back.
    body.At({}, kNoRotation, {1, 1, 0.68f}, [&] {
        body.Bones({"Hips", "Chest"}, 0.3f).Tint(TintSlot::R);
        body.Lathe({}, {{0, 0.86f}, {0.185f, 0.86f}, {0.17f, 1.05f}, {0.19f, 1.28f}, {0.16f, 1.37f}, {0.05f, 1.42f}});
    });
    for (const auto& [name, x] : kSides)
    {
        const std::string side = name;
        const Vec3 wrist{0.26f * x, 0.9f, 0};
        body.Bones({side + "Arm", side + "Forearm"}).Tint(TintSlot::R);
        // One capsule runs from shoulder to wrist over both bones, so the arm bends at the elbow
        // without a gap.
        body.Capsule(skeleton.PositionOf(side + "Arm"), wrist, 0.062f, 0.043f);
        body.Tint(TintSlot::Main).Ellipsoid(wrist - kUp * 0.07f, {0.035f, 0.06f, 0.045f});
        body.Bones({side + "Leg", side + "Shin"}).Tint(TintSlot::G);
        body.Capsule(skeleton.PositionOf(side + "Leg"), {0.085f * x, 0.12f, 0}, 0.088f, 0.058f);
        body.Tint(TintSlot::None).Box({0.085f * x, 0.045f, 0.04f}, {0.11f, 0.09f, 0.25f}, 0.035f);
    }
    return body.Build();
}

// Four even poses of a stride, as pitches; the other side of the body is two poses on.
Clip::VectorKeys Stride(std::array<float, 4> pitches, bool isOtherSide)
{
    Clip::VectorKeys keys;
    // Five keys from four poses: the last wraps round to the first, so the loop closes. For the
    // other side, -25, -2, 18, -14 becomes 18, -14, -25, -2, 18.
    for (int i = 0; i <= 4; ++i)
        keys.push_back({kStrideTime * i / 4, {pitches[(i + isOtherSide * 2) % 4], 0, 0}});
    return keys;
}

Clip Walk()
{
    Clip walk("Walk", Ease::Spline);
    for (const auto& [name, x] : kSides)
    {
        const std::string side = name;
        walk.Rotation(side + "Leg", Stride({-25, -2, 18, -14}, x > 0))
            .Rotation(side + "Shin", Stride({4, 6, 18, 55}, x > 0));
        // The arm is at 22 when the leg of the same side is at -25, so arms and legs swing against
        // each other.
        walk.Rotation(side + "Arm", Stride({22, 0, -22, 0}, x > 0))
            .Rotation(side + "Forearm", Stride({-10, -16, -32, -18}, x > 0));
    }
    const Vec3 dip{0, -0.035f, 0};
    // The hips are lowest at 0 and at half a stride, when the legs are farthest apart, and rise in
    // between as they pass.
    walk.Offset(
        "Hips",
        {{0, dip}, {kStrideTime / 4, {}}, {kStrideTime / 2, dip}, {kStrideTime * 3 / 4, {}}, {kStrideTime, dip}});
    return walk.Rotation("Chest", {{0, {3, -6, 0}}, {kStrideTime / 2, {3, 6, 0}}, {kStrideTime, {3, -6, 0}}}).Loop();
}

AnimatorGraphPtr MakeGraph()
{
    const ClipPtr idle = Clip("Idle").Rotation("Chest", {{0, {}}, {1.6f, {2, 0, 0}}, {3.2f, {}}}).Loop();
    const ClipPtr wave = Clip("Wave")
                             .Rotation("RightArm", {{0, {0, 0, 100}}})
                             .Rotation("RightForearm", {{0, {0, 0, 45}}, {0.3f, {0, 0, 85}}, {0.6f, {0, 0, 45}}})
                             .Loop();
    AnimatorGraph graph;
    // The speed mixes the two clips: 0 stands, 1.2 is the full walk, and 0.6 lies halfway.
    graph.Blend("Move", "MoveSpeed", {{0, idle}, {kWalkingSpeed, Walk()}});
    // A layer for the right arm alone, so the figure can wave while it walks.
    graph.Layer({"RightArm"}).State("Free").State("Wave", wave);
    return graph.Transition("Free", "Wave", {IsSet("IsWaving")})
        .Transition("Wave", "Free", {IsClear("IsWaving")})
        .Share();
}

} // namespace

void BuildWalkingFigure(Object& figure)
{
    const MaterialPtr look = Material::Lit();
    // The four tints belong to the slots chosen in MakeBody: Main for skin, R for the top, G for
    // the trousers and B for the hair.
    look->SetColor("_Tint", Rgb(0xF0BC98));
    look->SetColor("_Tint_R", Rgb(0xF2B134));
    look->SetColor("_Tint_G", Rgb(0x3E5A8A));
    look->SetColor("_Tint_B", Rgb(0x5A3524));

    const Skeleton skeleton = MakeSkeleton();
    // The mesh and the spawned joints must come from the same skeleton, or the vertices would
    // follow the wrong bones.
    figure.Add<SkinnedMeshRenderer>(MakeBody(skeleton), look).BindTo(skeleton.Spawn(figure));
    figure.Add<ContactShadow>(Vec2(0.36f), 0.25f);
    figure.Add<Animator>(MakeGraph());
}

} // namespace foil
