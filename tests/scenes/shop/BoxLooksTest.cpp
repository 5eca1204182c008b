#include "engine/render/Mesh.h"
#include "scenes/shop/stock/BoxTemplates.h"
#include "support/EngineTest.h"

namespace foil
{
namespace
{

// A storeroom's racks show shut boxes by the hundred, most of them near enough to wear their near look: a few hundred
// of those must leave room in the late shop's 150,000 triangles for everything else in view.
constexpr int kNearTrianglesAtMost = 80;
constexpr int kFarTrianglesAtMost = 14;

struct BoxLooksTest : EngineTest, testing::WithParamInterface<bool>
{
};

TEST_P(BoxLooksTest, AShutBoxIsFewTrianglesNearAndFewerFar)
{
    Object& aside = Object::Create("Aside"); // switched off: a box on its own has no shop to start in
    aside.SetActive(false);
    const InteractablePackagingBox_Item& box = DeliveryBoxTemplate(GetParam()).Spawn(aside);
    ASSERT_TRUE(box.m_ClosedBox && box.m_ClosedBox->far);
    EXPECT_LE(box.m_ClosedBox->TriangleCount(), kNearTrianglesAtMost);
    EXPECT_LE(box.m_ClosedBox->far->TriangleCount(), kFarTrianglesAtMost);
}

INSTANTIATE_TEST_SUITE_P(Boxes, BoxLooksTest, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) { return info.param ? "Big" : "Small"; });

} // namespace
} // namespace foil
