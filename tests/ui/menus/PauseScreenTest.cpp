/*
 * Opens and leaves the pause menu by key, pad, touch and menu button, and checks what the menu
 * holds while it is up: game time, the pointer and the sound. Each way out has to give these back,
 * or the player is left in a frozen or silent game. Input is sent through the play driver and
 * given two frames to take effect before anything is read.
 */
#include "ui/menus/PauseScreen.h"

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "framework/flow/CGameManager.h"
#include "framework/screens/ControllerScreenUIExtManager.h"
#include "framework/screens/ControllerScreenUIExtension.h"
#include "framework/sound/SoundManager.h"
#include "shopfloor/player/PointerRule.h"
#include "support/PlayTest.h"

namespace foil
{
namespace
{

struct PauseScreenTest : PlayTest
{
    PauseScreenTest() { Start("early"); }
};

TEST_F(PauseScreenTest, TheSameKeyStopsAndStartsTheGameOnEveryDevice)
{
    for (const Device device : {Device::KeyboardAndMouse, Device::Gamepad})
    {
        Play().PickUp(device);
        // Key and PadButton are different types, so the conditional picks between two whole calls
        // instead of two arguments.
        device == Device::Gamepad ? Play().Tap(PadButton::Start) : Play().Tap(Key::Escape);
        RunFrames(2);
        EXPECT_TRUE(PauseScreen::IsOpen());
        EXPECT_EQ(Time::Scale(), 0);
        EXPECT_TRUE(PointerRule::IsHeldOpen());
        EXPECT_FALSE(Input::IsPointerCaptured());

        device == Device::Gamepad ? Play().Tap(PadButton::Start) : Play().Tap(Key::Escape);
        RunFrames(2);
        EXPECT_FALSE(PauseScreen::IsOpen());
        EXPECT_EQ(Time::Scale(), 1);
    }
    // A finger presses the menu's own button.
    Play().PickUp(Device::Touch);
    // Touch has no key to tap here, so the menu is opened by a direct call and only the way out is
    // played.
    PauseScreen::OpenScreen();
    RunFrames(2);
    Play().Press("Resume");
    RunFrames(2);
    EXPECT_FALSE(PauseScreen::IsOpen());
}

// Escape takes back the quit question first and then the menu, after which the player walks again.
TEST_F(PauseScreenTest, EscapeClosesTheQuitQuestionAndThenTheMenu)
{
    Play().Tap(Key::Escape);
    RunFrames(2);
    Play().Press("Quit");
    RunFrames(2);
    ASSERT_TRUE(Driver::IsShown("Quit the game?"));
    Play().Tap(Key::Escape);
    RunFrames(2);
    EXPECT_FALSE(Driver::IsShown("Quit the game?"));
    EXPECT_TRUE(PauseScreen::IsOpen());

    Play().Tap(Key::Escape);
    RunFrames(2);
    EXPECT_FALSE(PauseScreen::IsOpen());
    // No controller screen may remain current once both layers are closed.
    EXPECT_FALSE(ControllerScreenUIExtManager::CurrentCtrlScreenUIExt());
    const Vec3 start = Camera::Main()->GetObject().Position();
    // The key goes down here and comes up half a second later. The camera's movement in between
    // shows that input reaches the player again.
    Play().Send(KeyEvent{Key::W, true});
    RunSeconds(0.5f);
    Play().Send(KeyEvent{Key::W, false});
    EXPECT_GT(Distance(Camera::Main()->GetObject().Position(), start), 0.3f);
}

TEST_F(PauseScreenTest, TheTitleScreenGetsItsSoundBack)
{
    // This way out replaces the level instead of resuming it, so time, sound and pointer are
    // checked after the loading screen, not after a closed menu.
    PauseScreen::OpenScreen();
    RunFrames(2);
    Play().Press("Title Screen");
    WaitForLoadingScreen(Play());
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_FALSE(SoundManager::IsMuted());
    EXPECT_FALSE(PointerRule::IsHeldOpen());
}

} // namespace
} // namespace foil
