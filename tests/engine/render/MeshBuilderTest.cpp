/*
 * Builds meshes and checks them by measured volume, triangle counts, bounds and single vertices.
 * Volume adds up signed pieces over a mesh's triangles, so one number covers both gaps and faces
 * turned the wrong way. The other tests cover nested groups, the dropping of small shapes, the
 * split into cells, and the chain of far looks through encoding and decoding.
 */
#include "engine/render/MeshBuilder.h"
#include "engine/render/Models.h"

#include <gtest/gtest.h>

namespace foil
{
namespace
{

// Measured from an odd point, so that a hole or a face turned inside out changes the result.
float Volume(const Mesh& mesh)
{
    float volume = 0;
    for (const MeshPart& part : mesh.parts)
        for (size_t i = 0; i < part.indices.size(); i += 3)
        {
            const auto corner = [&](int k) { return part.vertices[part.indices[i + k]].position - Vec3(7, 5, 3); };
            // The triple product is six times the signed volume of the tetrahedron between the
            // triangle and the odd point. Triangles facing away from the point add and those
            // facing it subtract, which leaves just the inside of a closed mesh.
            volume += glm::dot(corner(0), glm::cross(corner(1), corner(2))) / 6;
        }
    return volume;
}

TEST(MeshBuilder, SolidsAreClosedAndFaceOutward)
{
    using B = MeshBuilder;
    // An area of 2 * 2 - 1 * 1 = 3, extruded by 2, gives the 6 expected below. Its clockwise order
    // must not turn the faces inward.
    const Outline clockwiseL{{0, 0}, {0, 2}, {1, 2}, {1, 1}, {2, 1}, {2, 0}};
    // Each edge loses a prism of section 0.1 * 0.1 / 2 = 0.005 along its length less 0.1 at both
    // ends, and each corner loses 5/6 of a cube of side 0.1. That leaves about 5.885, far enough
    // from 6 that a missing bevel fails the 0.4% tolerance.
    const float bevelled = 6 - 4 * (0.8f + 1.8f + 2.8f) * 0.005f - 8 * 0.001f * 5 / 6;
    const std::tuple<const char*, std::function<void(B&)>, float> cases[] = {
        {"box",
         [](B& b) {
             b.Box({}, {1, 2, 3});
         },
         6},
        {"bevelled box",
         [](B& b) {
             b.Box({}, {1, 2, 3}, 0.1f);
         },
         bevelled},
        {"printed box",
         [](B& b) {
             b.Tiled(1).Box({}, {1, 2, 3}, 0.1f, {.top = kWholeTexture});
         },
         bevelled},
        {"cylinder, downward",
         [](B& b) {
             b.Cylinder({0, 2, 0}, {}, 1);
         },
         2 * kPi},
        {"cone",
         [](B& b) {
             b.Cone({}, {3, 0, 0}, 1, 0);
         },
         kPi},
        {"ellipsoid",
         [](B& b) {
             b.Faceted().Ellipsoid({}, {1, 3, 1});
         },
         4 * kPi},
        {"capsule",
         [](B& b) {
             // A cylinder of 2 * kPi and two half balls of 4 / 3 * kPi together.
             b.Capsule({}, {0, 0, 2}, 1);
         },
         kPi * 10 / 3},
        {"tube",
         [](B& b) {
             b.Tube({{}, {0, 1, 0}, {0, 2, 0}}, 1);
         },
         2 * kPi},
        {"concave extrusion", [&](B& b) { b.Extrude({}, clockwiseL, 2); }, 6},
        {"pill",
         [](B& b) {
             // The middle is 2 by 2 and the round ends make a full circle of radius 1. The loss to
             // the 0.02 bevel fits in the tolerance.
             b.Extrude({}, RoundedOutline({4, 2}, 1, 16), 1, 0.02f);
         },
         4 + kPi},
        {"mirrored", [](B& b) { b.Mirrored([&] {
                                    b.Box({2, 0, 0}, Vec3(1));
                                }); }, 2},
        {"bent", [](B& b) { b.Bent([](Vec3 p) { return p * Vec3(-2, 1, 1); }, [&] { b.Box({}, Vec3(1)); }); }, 2},
    };
    for (const auto& [name, build, volume] : cases)
    {
        MeshBuilder builder;
        // A polygon of 96 sides has about 0.07% less area than its circle, well within the
        // tolerance.
        build(builder.Sides(96));
        EXPECT_NEAR(Volume(*builder.Build()), volume, volume * 0.004f) << name;
    }
}

TEST(MeshBuilder, GroupsNestAndPutTheBrushBack)
{
    MeshBuilder builder;
    builder.At({10, 0, 0}, Euler(0, 90, 0), [&] {
        // The outer turn of 90 degrees carries the inner step of 2 along z over to x, so the quad
        // stands at x = 10 + 2 and its normal points to -x.
        builder.Part(1).Paint(kBlack).At({0, 0, 2}, [&] { builder.Quad({}, Vec2(1)); });
    });
    const MeshPtr mesh = builder.Quad({}, Vec2(1)).Build();

    ASSERT_EQ(Count(mesh->parts), 2);
    EXPECT_EQ(mesh->parts[0].vertices[0].color, ToPixel(kWhite));
    EXPECT_EQ(mesh->parts[0].vertices[0].position, Vec3(-0.5f, -0.5f, 0));
    EXPECT_NEAR(mesh->parts[1].vertices[0].position.x, 12, 1e-5);
    EXPECT_NEAR(mesh->parts[1].vertices[0].normal.x, -1, 1e-5);
}

// A shape's size is judged once placed, so a small part scaled up in its group stays, and a large one scaled down goes.
TEST(MeshBuilder, LeavesOutShapesSmallerThanAsked)
{
    MeshBuilder builder;
    // The longest side decides: the cube of 0.04 goes, while the thin box stays for its 0.2.
    builder.LeaveOutBelow(0.05f).Box({}, Vec3(0.04f)).Box({}, {0.2f, 0.01f, 0.01f});
    builder.At({}, kNoRotation, Vec3(10), [&] { builder.Box({}, Vec3(0.01f)); });
    builder.At({}, kNoRotation, Vec3(0.1f), [&] { builder.Box({}, Vec3(0.4f)); });
    const MeshPtr mesh = builder.Build();

    EXPECT_EQ(mesh->TriangleCount(), 2 * 12);
    EXPECT_NEAR(mesh->bounds.Size().x, 0.2f, 1e-5);
}

// Cut after the fact, by where each shape's middle stands: a shape that crosses a cell's edge stays whole in one cell,
// parts keep their numbers, and what is too small goes.
TEST(MeshBuilder, CutsWhatIsBuiltIntoCellsWithoutItsSmallShapes)
{
    MeshBuilder builder;
    builder.Box({1, 0, 1}, Vec3(1)).Box({1.2f, 0, 1}, Vec3(0.1f));
    builder.Part(1).Box({3.9f, 0, 1}, {0.6f, 1, 1}); // its middle is in the first cell, its end in the next
    builder.Part(0).Box({9, 0, -3}, Vec3(2));
    const std::vector<MeshPtr> cells = builder.BuildInCells(4, 0.5f);

    ASSERT_EQ(cells.size(), 2u);
    int triangles = 0;
    for (const MeshPtr& cell : cells)
    {
        // The far cell has nothing in part 1 but must still list it, or part numbers would differ
        // between cells.
        ASSERT_EQ(cell->parts.size(), 2u);
        triangles += cell->TriangleCount();
    }
    EXPECT_EQ(triangles, 3 * 12);
    const auto& first = *std::ranges::find_if(cells, [](const MeshPtr& cell) { return cell->bounds.min.x < 1; });
    EXPECT_EQ(first->parts[1].indices.size(), 36u);
    // The box's own end at 3.9 + 0.3, past the cell's edge at 4, shows that it was not cut.
    EXPECT_NEAR(first->bounds.max.x, 4.2f, 1e-5);
}

TEST(MeshBuilder, EveryFarLookSurvivesTheMeshFile)
{
    const auto cube = [](float size) { return MeshBuilder().Box({}, Vec3(size)).Build(); };
    const MeshPtr farthest = cube(1);
    // Two boxes here and one in the farthest give 24 and 12 triangles, so a level that is lost or
    // swapped in the file shows in the counts below.
    const MeshPtr far = MeshBuilder().Box({}, Vec3(2)).Box({3, 0, 0}, Vec3(1)).Far(farthest, 0.02f).Build();
    const MeshPtr near = MeshBuilder().Box({}, Vec3(2), 0.2f).Far(far, 0.1f).Build();

    const MeshPtr read = DecodeMesh(EncodeMesh(*near));
    ASSERT_TRUE(read->far);
    ASSERT_TRUE(read->far->far);
    EXPECT_FALSE(read->far->far->far);
    EXPECT_EQ(read->far->far->TriangleCount(), 12);
    EXPECT_EQ(read->far->TriangleCount(), 24);
    EXPECT_EQ(read->TriangleCount(), near->TriangleCount());
    EXPECT_FLOAT_EQ(read->farBelow, 0.1f);
    EXPECT_FLOAT_EQ(read->far->farBelow, 0.02f);

    // A mesh without far looks reads back without them.
    EXPECT_FALSE(DecodeMesh(EncodeMesh(*farthest))->far);
}

} // namespace
} // namespace foil
