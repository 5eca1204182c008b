/*
 * Plays the naming step of the tutorial from a saved game to the finished name. The fixture saves
 * at the naming position and loads again, so every check starts from a resumed step. The player
 * walks into a zone, is moved to a viewpoint, types a name, and confirms or changes it. The name
 * is read both from the player's data and from the sign, which have to agree.
 */
#include "engine/render/Camera.h"
#include "framework/state/CPlayerData.h"
#include "scenes/shop/place/FloorPlan.h"
#include "support/PlayTest.h"
#include "ui/tutorial/ShopRenamer.h"
#include "ui/tutorial/TutorialManager.h"

namespace foil
{
namespace
{

// A shop saved while it waited for its name, loaded again.
struct ShopNamingTest : PlayTest
{
    ShopNamingTest()
    {
        Start("early");
        CGameData& game = CPlayerData::Data();
        game.m_TutorialIndex = TutorialManager::kNamingPosition;
        // A name the resumed step must throw away: after the load the default name is expected
        // instead.
        game.m_PlayerName = "Old Name";
        QuitAndContinue();
    }

    static ShopRenamer& Renamer() { return *TutorialManager::Existing()->m_ShopRenamer; }
    static const std::string& Sign() { return Renamer().m_ShopName->Text(); }

    // The zone takes the player to the viewpoint before the walk can end where it aimed.
    void WalkIntoTheZone()
    {
        // WalkTo throws when it does not arrive, which is expected here. The camera's place is the
        // real check, with its height dropped because the viewpoint is compared at floor level.
        try
        {
            Play().WalkTo(plan::kNamingZone, 0.3f);
        }
        catch (const std::runtime_error&)
        {
        }
        const Vec3 eye = Camera::Main()->GetObject().Position();
        EXPECT_NEAR(Distance(Vec3(eye.x, 0, eye.z), plan::kNamingViewpoint.position), 0, 0.3f);
    }

    void TypeName(std::string_view name)
    {
        Play().Press("ShopNameInput");
        // The field may still hold an earlier name. Twelve strokes clear the ten letters of
        // "Dragon Den", but a longer name typed first would need more.
        for (int i = 0; i < 12; ++i)
            Play().Tap(Key::Backspace);
        Play().Send(TextEvent{std::string(name)});
        Play().Step(2);
        // Return ends the edit, so "Set Name" finds the finished text.
        Play().Tap(Key::Return);
    }
};

TEST_F(ShopNamingTest, APlayerNamesTheShopAndTheTasksGoOn)
{
    EXPECT_TRUE(Renamer().m_IsTutorial) << "the step starts over";
    EXPECT_EQ(CPlayerData::Data().m_PlayerName, ShopRenamer::kDefaultShopName);
    EXPECT_TRUE(TutorialManager::Existing()->m_TutorialTargetIndicator->IsActive()) << "the marker leads the way";

    WalkIntoTheZone();
    Play().WaitForText("Your Own Shop", 3);
    EXPECT_FALSE(TutorialManager::Existing()->m_TutorialTargetIndicator->IsActive());
    Play().Press("Next");
    EXPECT_EQ(Sign(), ShopRenamer::kDefaultShopName);

    // Blanks only: the naming page has to stay open.
    TypeName("   ");
    Play().Press("Set Name");
    EXPECT_TRUE(Driver::IsShown("Name Your Shop")) << "a blank name does not pass";

    TypeName("Dragon Den");
    Play().Press("Set Name");
    // "Rename" turns down the question and goes back to typing, so "Dragon Den" must not be the
    // name that is kept.
    Play().Press("Rename");
    TypeName("Foil & Friends");
    Play().Press("Set Name");
    ASSERT_TRUE(Driver::IsShown("Is This the Name?"));
    Play().Press("Confirm");
    Play().Step(2);

    EXPECT_EQ(CPlayerData::Data().m_PlayerName, "Foil & Friends");
    EXPECT_EQ(Sign(), "Foil & Friends");
    // The renamer's object is switched off when the step is done, though its sign can still be
    // read.
    EXPECT_FALSE(Renamer().GetObject().IsActive());
    EXPECT_NE(CPlayerData::Data().m_TutorialIndex, TutorialManager::kNamingPosition) << "on to the tasks";

    // The name is kept, and the sign shows it after the next load.
    QuitAndContinue();
    EXPECT_EQ(Sign(), "Foil & Friends");
}

} // namespace
} // namespace foil
