/*
 * Follows the chosen language through lookups, the change event and a restart. A text without a
 * translation comes back as its own key, and the choice of language is kept in storage.
 */
#include "engine/text/Localization.h"

#include "support/EngineTest.h"

namespace foil
{
namespace
{

using LocalizationTest = EngineTest;

TEST_F(LocalizationTest, TranslatesFallsBackToTheKeyAndRemembersTheLanguage)
{
    std::vector<std::string> heard;
    Localization::Changed().Add(Object::Create("Label"),
                                [&heard] { heard.push_back(Localization::Translate("Close")); });
    EXPECT_EQ(Localization::Translate("Close"), "Close");
    EXPECT_EQ(Localization::Translate("SuperLegend"), "Super Legend"); // English spells out its identifier keys

    Localization::SetLanguage("de");
    Localization::SetLanguage("xx");
    // One entry for two calls: the unknown "xx" neither raises the event nor replaces German.
    EXPECT_THAT(heard, testing::ElementsAre("Schließen"));
    EXPECT_EQ(Localization::Translate("Not in any catalogue"), "Not in any catalogue");
    EXPECT_EQ(Localization::Translate(""), "");

    // Nothing sets the language after this, so the German text proves that the choice was stored.
    Restart();
    EXPECT_EQ(Localization::Translate("Close"), "Schließen");
    EXPECT_FALSE(Localization::IsRightToLeft());
    Localization::SetLanguage("ar");
    EXPECT_TRUE(Localization::IsRightToLeft());
    Localization::SetLanguage("en");
    EXPECT_EQ(Localization::Translate("SuperLegend"), "Super Legend");
}

} // namespace
} // namespace foil
