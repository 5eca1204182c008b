/*
 * Checks that guide arrows built with different arguments share a single mesh object.
 */
#include "scenes/shop/player/GuideArrow.h"
#include "engine/render/MeshRenderer.h"
#include "support/EngineTest.h"

namespace foil
{
namespace
{

struct GuideArrowTest : EngineTest
{
};

TEST_F(GuideArrowTest, EveryArrowDrawsTheOneMesh)
{
    Object& room = Object::Create("Room");
    const auto meshOf = [](Object& arrow) { return arrow.Child(0).Get<MeshRenderer>()->GetMesh(); };
    const MeshPtr first = meshOf(BuildGuideArrow(room, "First", {}, 1));
    // Two null meshes would compare equal below, so the first must exist.
    ASSERT_TRUE(first);
    EXPECT_EQ(meshOf(BuildGuideArrow(room, "Second", {2, 0, 0}, 0.5f, 2)), first);
}

} // namespace
} // namespace foil
