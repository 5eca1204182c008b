/*
 * Checks that equal tags share one string, compared by address, and that retagging one object
 * leaves the other alone.
 */
#include "support/EngineTest.h"

namespace foil
{
namespace
{

struct TagTest : EngineTest
{
};

TEST_F(TagTest, ObjectsOfOneTagShareItsText)
{
    Object& a = Object::Create("A");
    Object& b = Object::Create("B");
    EXPECT_EQ(a.Tag(), "");
    a.SetTag("Player");
    // Joined at run time, so the text doesn't come from the same literal.
    b.SetTag(std::string("Play") + "er");
    EXPECT_EQ(a.Tag(), "Player");
    EXPECT_EQ(&a.Tag(), &b.Tag());
    b.SetTag("Body");
    EXPECT_EQ(b.Tag(), "Body");
    EXPECT_EQ(a.Tag(), "Player");
    b.SetTag("");
    EXPECT_EQ(b.Tag(), "");
}

} // namespace
} // namespace foil
