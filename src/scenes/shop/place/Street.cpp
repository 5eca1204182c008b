/*
 * Draws the street in the parent's coordinates, with x running from the shop front across the road
 * and z along it. The ground and the limits are each merged into one mesh, while trees, lamps,
 * benches and cars become separate objects that also get a contact shadow and, through AddWall, a
 * solid box. The ground and limits have no colliders of their own here; Structure.cpp builds those
 * from the same floor plan, so the two must change together.
 */
#include "scenes/shop/place/Street.h"

#include "engine/render/Light.h"
#include "scenes/shop/place/FloorPlan.h"
#include "scenes/shop/place/Houses.h"
#include "scenes/shop/place/Structure.h"
#include "shopfloor/Layers.h"

namespace foil::place
{

namespace
{

using namespace plan;

constexpr Color kFlagstone = Rgb(0xBFB09E);
constexpr Color kAsphalt = Rgb(0x666874);
constexpr Color kRoadPaint = Rgb(0xD9D4C6);
constexpr Color kLawn = Rgb(0x76A552);
// Cars stand 0.95 from the far kerb and their wheels reach 0.815 to either side, so they take up
// 1.765 and stay inside this line.
constexpr float kParkingLine = kFarKerb - 1.85f;

void BuildGround(Object& parent, const Scenery& scenery)
{
    MeshBuilder ground;
    // Both helpers take plan points, whose y is the world's z. Paving is a slab 0.1 thick with its
    // top at 0, level with the asphalt and the lawn.
    const auto pave = [&](Vec2 from, Vec2 to) {
        AddTiledBox(ground, kPaving, kFlagstone, {from.x, -0.1f, from.y}, {to.x, 0, to.y});
    };
    const auto lay = [&](Color color, Vec2 from, Vec2 to, float height) {
        ground.Paint(color).Floor({(from.x + to.x) / 2, height, (from.y + to.y) / 2}, to - from);
    };

    // These four pieces frame the roadway without overlapping it: both pavements run the whole
    // length, and the cross pieces close the road's two ends. The far pavement meets the lawn at
    // kHedge + 0.5, underneath the hedge.
    pave({kFront, kFirstCrossStreet}, {kKerb, kSecondCrossStreet});
    pave({kFarKerb, kFirstCrossStreet}, {kHedge + 0.5f, kSecondCrossStreet});
    pave({kKerb, kFirstCrossStreet}, {kFarKerb, kStreetStart});
    pave({kKerb, kStreetEnd}, {kFarKerb, kSecondCrossStreet});
    for (const Rect& lane : kLanes)
        pave(lane.min, lane.max);
    lay(kAsphalt, {kKerb, kStreetStart}, {kFarKerb, kStreetEnd}, 0);
    lay(kLawn, {kHedge + 0.5f, kFirstCrossStreet}, {kTerraceFront, kSecondCrossStreet}, 0);

    constexpr float kKerbstone = 1.175f;
    // Stopping half a stone early keeps rounding from adding a stone past the end. With a street
    // 4.7 long, stones start at 0, 1.175, 2.35 and 3.525; the next would start near 4.7, beyond
    // the bound of 4.11.
    for (float z = kStreetStart; z < kStreetEnd - kKerbstone / 2; z += kKerbstone)
    {
        for (const float x : {kKerb, kFarKerb})
            ground.Paint(kStone).Box({x, 0, z + kKerbstone / 2}, {0.2f, 0.07f, kKerbstone - 0.025f});
        // A dash is 0.6 long, so z + 0.3 is its middle. Leaving out those within 2 of the entrance
        // keeps paint at least 0.5 away from the crossing, which reaches 1.2 to each side.
        if (std::abs(z + 0.3f - kEntrance.z) > 2)
            lay(kRoadPaint, {kParkingLine - 0.08f, z}, {kParkingLine, z + 0.6f}, 0.005f);
    }
    // Stripes are 0.45 wide, so the bound makes the last one end more than 0.05 short of the far
    // kerb's line.
    for (float x = kKerb + 0.4f; x < kFarKerb - 0.5f; x += 0.84f)
        lay(kRoadPaint, {x, kEntrance.z - 1.2f}, {x + 0.45f, kEntrance.z + 1.2f}, 0.005f);
    ground.Paint(kAsphalt.Scaled(0.78f)).Sides(14).Cylinder({13.3f, 0, 11}, {13.3f, 0.008f, 11}, 0.38f);
    scenery.Show(parent, "Ground", ground, false);
}

MeshPtr Tree()
{
    MeshBuilder tree;
    tree.Paint(kStone).Box({}, {0.75f, 0.12f, 0.75f}).Paint(kWalnut.Scaled(0.7f)).Floor({0, 0.065f, 0}, Vec2(0.6f));
    // Trunk and branches end at a height of 3, inside the crowns added below, so their cut ends
    // stay hidden. Moving a crown means checking the tip it covers.
    tree.Paint(kWalnut).Faceted().Sides(6).Cone({}, {0.05f, 3, 0}, 0.14f, 0.08f);
    tree.Cone({0, 1.9f, 0}, {0.55f, 3, 0.35f}, 0.07f, 0.04f).Cone({0, 2.1f, 0}, {-0.5f, 3, -0.4f}, 0.06f, 0.04f);
    AddFoliage(tree, {0, 4, 0}, {1.15f, 1.1f, 1.15f});
    AddFoliage(tree, {0.7f, 3.3f, 0.5f}, {0.85f, 0.7f, 0.85f});
    AddFoliage(tree, {-0.65f, 3.25f, -0.5f}, {0.85f, 0.65f, 0.85f});
    AddFoliage(tree, {-0.4f, 3.45f, 0.75f}, Vec3(0.62f));
    return tree.Build();
}

MeshPtr StreetLamp()
{
    MeshBuilder lamp;
    lamp.Paint(kIron).Sides(8).Lathe({}, {{0.13f, 0}, {0.12f, 0.5f}, {0.055f, 0.7f}, {0.04f, kLanternHeight}});
    // With four sides the lathed rings become squares, and the turn of 45 degrees applies to the
    // whole lantern. Its foot is at kLanternHeight, the top of the post.
    lamp.At(kUp * kLanternHeight, Euler(0, 45, 0), [&] {
        lamp.Sides(4).Faceted().Lathe({}, {{0.03f, -0.14f}, {0.16f, 0}, {0, 0}});
        lamp.Lathe({0, 0.42f, 0}, {{0, 0}, {0.32f, 0}, {0.07f, 0.18f}, {0, 0.36f}});
        lamp.Part(kNightGlass).Paint(kWhite).Glow(1).Lathe({}, {{0.13f, 0}, {0.24f, 0.42f}});
    });
    return lamp.Build();
}

// Its length lies along x, its nose towards +x.
MeshPtr Car(Color paint)
{
    constexpr Color kWindows = Rgb(0x3E5470);
    MeshBuilder car;
    // The gloss is set once and stays on for the rest of the car.
    car.Paint(paint).Gloss(0.6f);
    car.Extrude({}, {{-1.8f, 0.25f}, {-1.82f, 0.75f}, {-1.65f, 0.92f}, {1.05f, 0.92f}, {1.72f, 0.78f}, {1.82f, 0.25f}},
                1.55f, 0.07f);
    car.Paint(kTrim).Box({-0.38f, 1.44f, 0}, {1.85f, 0.1f, 1.38f}, 0.045f);
    car.Paint(kWindows).Extrude({}, {{-1.58f, 0.9f}, {-1.25f, 1.42f}, {0.48f, 1.42f}, {1, 0.9f}}, 1.32f);
    for (const float side : {-1.0f, 1.0f})
    {
        car.Paint(paint).Sides(4);
        // Each pair is the x of a pillar's foot and head. They follow the slopes of the window
        // block above, such as -1.57 to -1.24 beside its edge from -1.58 to -1.25, so the two need
        // changing together.
        for (const auto& [foot, head] : {std::pair(-1.57f, -1.24f), std::pair(-0.35f, -0.35f), std::pair(0.99f, 0.47f)})
            car.Cylinder({foot, 0.88f, side * 0.65f}, {head, 1.42f, side * 0.64f}, 0.05f);
        for (const float axle : {-1.1f, 1.12f})
        {
            // The axle's height equals the tyre's radius, which rests the wheel on y = 0. The hub
            // reaches 0.015 farther out than the tyre so that it shows.
            car.Paint(Rgb(0x2A2A32)).Sides(12).Cylinder({axle, 0.31f, side * 0.55f}, {axle, 0.31f, side * 0.8f}, 0.31f);
            car.Paint(kTrim).Sides(8).Cylinder({axle, 0.31f, side * 0.7f}, {axle, 0.31f, side * 0.815f}, 0.16f);
        }
        car.Paint(kLampLight).Cylinder({1.6f, 0.62f, side * 0.5f}, {1.79f, 0.62f, side * 0.5f}, 0.11f);
        car.Paint(kCoral).Box({-1.81f, 0.66f, side * 0.55f}, {0.06f, 0.12f, 0.22f});
        // Here `side` picks the front or the rear, not left or right: it multiplies x, so the
        // loop's two passes make the two bumpers.
        car.Paint(kStone).Box({side * 1.82f, 0.34f, 0}, {0.14f, 0.13f, 1.5f}, 0.03f);
    }
    return car.Build();
}

MeshPtr Bench()
{
    MeshBuilder bench;
    bench.Paint(kOak);
    // One pass adds a slat to the seat and one to the back. The back is on the +z side, so the
    // bench faces -z.
    for (const float step : {0.0f, 0.15f, 0.3f})
        bench.Box({0, 0.45f, step - 0.17f}, {1.6f, 0.04f, 0.12f}).Box({0, 0.58f + step, 0.23f}, {1.6f, 0.11f, 0.035f});
    bench.Paint(kIron).Mirrored([&] {
        bench.Box({0.65f, 0.47f, 0.27f}, {0.05f, 0.94f, 0.05f}).Box({0.65f, 0.21f, -0.18f}, {0.05f, 0.42f, 0.05f});
        bench.Box({0.65f, 0.41f, 0.04f}, {0.05f, 0.05f, 0.48f});
    });
    return bench.Build();
}

void BuildFurniture(Object& parent, const Scenery& scenery)
{
    // `solid` is the size of the box that blocks the way, measured in the object's own frame so
    // that it turns with it. It may be smaller than the model: a tree blocks just 0.3 around its
    // trunk, not the width of its crown.
    const auto place = [&](const char* name, const MeshPtr& mesh, Spot spot, Vec3 solid) {
        Object& object = scenery.Show(parent, name, mesh);
        object.SetPose(spot.position, spot.Rotation());
        object.Add<ContactShadow>(Vec2(solid.x, solid.z));
        AddWall(object, Standing({}, solid), layers::kObstacles);
    };

    const MeshPtr tree = Tree();
    for (const Vec3& foot :
         {Vec3(11.4f, 0, -5.8f), Vec3(11.4f, 0, 15.6f), Vec3(11.4f, 0, 26), Vec3(14.3f, 0, -16), Vec3(14.3f, 0, 37),
          Vec3(19.2f, 0, -7), Vec3(19.2f, 0, 0.5f), Vec3(19.2f, 0, 11), Vec3(19.2f, 0, 23)})
        place("Tree", tree, {foot, foot.z * 47}, {0.3f, 3, 0.3f});
    const MeshPtr lamp = StreetLamp();
    for (const Vec3& foot : kStreetLamps)
        place("StreetLamp", lamp, {foot}, {0.2f, kLanternHeight, 0.2f});
    const MeshPtr bench = Bench();
    for (const float z : {13.6f, 23.4f})
        place("Bench", bench, {{11.45f, 0, z}, 90}, {1.6f, 0.9f, 0.55f});
    // The paint is part of the mesh, so each car needs a mesh of its own. The yaw of 90 turns the
    // noses towards -z.
    for (const auto& [z, paint] : {std::pair(-6.5f, Rgb(0x5C9BC9)), std::pair(11.5f, kCoral), std::pair(21.0f, kBrass)})
        place("Car", Car(paint), {{kFarKerb - 0.95f, 0, z}, 90}, {3.7f, 1.45f, 1.55f});
}

// What shows where the street ends: a hedge along the far side, planters across it and a gate in each lane.
void BuildLimits(Object& parent, const Scenery& scenery)
{
    MeshBuilder limits;
    constexpr float kHedgeLength = 4.7f;
    // A section starts wherever more than 1 is left, and it keeps its full length, so the last one
    // can run past the street's end.
    for (float z = kStreetStart; z < kStreetEnd - 1; z += kHedgeLength)
    {
        limits.Gradient(kLeaf.Scaled(0.8f), Lerp(kLeaf, kYoungLeaf, 0.5f));
        limits.BoxBetween({kHedge + 0.05f, 0, z}, {kHedge + 0.8f, 1.1f, z + kHedgeLength}, 0.16f);
        limits.Paint(kStone).Box({kHedge + 0.3f, 0.62f, z}, {0.6f, 1.24f, 0.5f}, 0.05f);
    }
    // The planters are 0.7 deep, so an offset of 0.35 puts their inner faces exactly on the
    // street's ends, where the colliders of BuildStreetLimits begin.
    for (const float z : {kStreetStart - 0.35f, kStreetEnd + 0.35f})
        for (float x = kFront + 1.15f; x < kHedge; x += 2.33f)
        {
            limits.Paint(kStone).Box({x, 0.3f, z}, {2.1f, 0.6f, 0.7f}, 0.05f);
            for (const float offset : {-0.55f, 0.5f})
                AddFoliage(limits, {x + offset, 0.8f, z}, {0.55f, 0.42f, 0.5f});
        }
    for (const Rect& lane : kLanes)
        limits.At({kLaneEnd, 0, lane.Center().y}, Euler(0, -90, 0), [&] {
            AddTiledBox(limits, kBricks, Rgb(0xB8705A), {-1.6f, 0, 0}, {1.6f, 4.4f, 0.3f});
            limits.Paint(kStone).Box({0, 4.4f, 0.15f}, {3.2f, 0.14f, 0.44f}).Box({0, 1.25f, 0}, {1.9f, 2.5f, 0.06f});
            limits.Paint(kTeal).Mirrored([&] { limits.Box({0.41f, 1.16f, 0}, {0.79f, 2.3f, 0.12f}); });
        });
    scenery.Show(parent, "Limits", limits);
}

} // namespace

void BuildStreet(Object& parent, const Scenery& scenery)
{
    Object& street = parent.AddChild("Street");
    BuildGround(street, scenery);
    BuildFurniture(street, scenery);
    BuildLimits(street, scenery);
    BuildHouses(street, scenery);
}

} // namespace foil::place
