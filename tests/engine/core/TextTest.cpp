/*
 * Checks that UTF-8 text is counted and shortened by whole characters: the sample's 9 bytes are 6
 * characters, and empty text stays empty.
 */
#include "engine/core/Text.h"

#include <gtest/gtest.h>

namespace foil
{
namespace
{

TEST(TextTest, CharactersAreCountedAndRemovedWhole)
{
    std::string text = "Caf\xc3\xa9 \xe6\x97\xa5";
    EXPECT_EQ(CountCharacters(text), 6);
    PopCharacter(text);
    EXPECT_EQ(text, "Caf\xc3\xa9 ");
    PopCharacter(text);
    PopCharacter(text);
    EXPECT_EQ(text, "Caf");
    std::string empty;
    PopCharacter(empty);
    EXPECT_TRUE(empty.empty());
}

} // namespace
} // namespace foil
