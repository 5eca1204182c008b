#include "drive/GameStart.h"
#include "engine/core/Time.h"
#include "framework/flow/CGameManager.h"
#include "framework/flow/LoadingScreen.h"
#include "support/PlayTest.h"
#include "ui/menus/PauseScreen.h"

namespace foil
{
namespace
{

class LoadingPlayTest : public PlayTest
{
};

// Behind the loading screen the shop is rebuilt on game time: a pause opened there stopped it for good, and its own
// watchdog with it, so the loading screen stayed up. The pause key does nothing until the shop stands.
TEST_F(LoadingPlayTest, ThePauseKeyWaitsUntilTheLoadedShopStands)
{
    Start("early");
    CGameManager::Instance()->LoadMainLevelAsync(CGameManager::kShopScene, CGameManager::kSavedGame);
    int pressed = 0;
    for (int frame = 0; frame < 600 && LoadingScreen::IsShown(); frame += 10, ++pressed)
    {
        Play().Tap(Key::Escape);
        Play().Step(8);
        EXPECT_FALSE(PauseScreen::IsOpen()) << "at frame " << frame;
    }
    EXPECT_GT(pressed, 5) << "the key was pressed while the loading screen was up";
    WaitForLoadingScreen(Play());
    EXPECT_EQ(Time::Scale(), 1);
    Play().Tap(Key::Escape);
    Play().Step(3);
    EXPECT_TRUE(PauseScreen::IsOpen()) << "once the shop stands, the key pauses";
}

} // namespace
} // namespace foil
