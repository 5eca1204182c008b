/*
 * Feeds made-up key, pad and touch events to the input services and checks what game code would
 * then read from InputManager and TouchManager. The fixture builds the services for each test, and
 * the rebinding tests add a settings screen with one row to click or tap. Pressed buttons,
 * bindings and panel positions carry over from one step to the next, so the order of the lines
 * within a test matters.
 */
#include "shopfloor/input/InputManager.h"

#include "framework/screens/ControllerScreenUIExtManager.h"
#include "scenes/InputServices.h"
#include "scenes/kit/Screens.h"
#include "shopfloor/hints/InputTooltipUI.h"
#include "shopfloor/input/TouchManager.h"
#include "shopfloor/input/TouchScroll.h"
#include "support/UiTest.h"

#include <set>

namespace foil
{
namespace
{

using enum EGameAction;
using testing::ElementsAre;

class InputManagerTest : public UiTest
{
protected:
    InputManagerTest() { StartServices(); }

    // Kept apart from the constructor because a test calls it again, both within a run and after
    // Restart, whose new engine has an empty scene without services.
    void StartServices()
    {
        BuildInputServices(Object::Create("Services"));
        RunFrames();
    }

    // The grid must be reported as the open screen, or pad presses would have no screen to act on.
    void OpenRow(bool isGamepad)
    {
        const ui::Node canvas = kit::ScreenCanvas(Object::Create("Settings"), "Canvas");
        kit::KeybindRow(canvas, "Use", isGamepad, EGameBaseKey::F, EGameBaseKey::R);
        ControllerScreenUIExtManager::OnOpenScreen(kit::PadGrid(canvas));
        RunFrames(3);
    }
};

TEST_F(InputManagerTest, KeysAndPadCanDoEverythingWithoutClashingInAMode)
{
    const std::vector<std::vector<EGameAction>> modes = {
        {StartMoveObject, OpenCardAlbum, GoNextDay, InitiateOpenPack, InteractLeft, InteractRight},
        {SellBoxedUpShelf, Throw, PlaceBox, OpenBox, InteractLeft, InteractRight},
        {PlaceMoveObject, BoxUpShelf, Rotate, RotateB},
        {CloseCardAlbum, TakeAlbumCard, FlipNextPage, FlipPreviousPage, FlipNextPage10, FlipPreviousPage10, SortAlbum},
        {OpenPack, CancelOpenPack},
    };
    // Taken by value, because the actions common to all modes are added to the copy.
    for (std::vector<EGameAction> actions : modes)
    {
        actions.insert(actions.end(), {PauseGame, OpenPhone, Jump, Sprint});
        std::set<Key> keys;
        std::set<EGamepadControlBtn> controls;
        for (const EGameAction action : actions)
        {
            // Only the first binding counts here. at(0) throws on an empty list, so an action
            // without a binding fails the test too.
            keys.insert(InputManager::GetActionBindedKeyList(action).at(0));
            controls.insert(InputManager::GetActionBindedGamepadBtnList(action).at(0));
        }
        // A set drops duplicates: the first mode has 6 + 4 = 10 actions, and two of them on one
        // key would leave 9 keys.
        EXPECT_EQ(keys.size(), actions.size());
        EXPECT_EQ(controls.size(), actions.size());
    }
}

TEST_F(InputManagerTest, TheDeviceLastUsedDecidesWhetherThePadIsActive)
{
    Send(PadPlugEvent{true});
    Send(KeyEvent{Key::F, true});
    EXPECT_TRUE(InputManager::GetKeyDownAction(Throw));
    EXPECT_FALSE(InputManager::IsControllerActive());

    Send(PadButtonEvent{PadButton::RightShoulder, true});
    EXPECT_TRUE(InputManager::GetKeyDownAction(OpenBox));
    EXPECT_TRUE(InputManager::IsControllerActive());

    // The shoulder button is not released first, so the setting alone must end the hold, and
    // plugging the pad in again must not bring it back.
    InputManager::SetIsControllerDisabledSetting(true);
    Send(PadPlugEvent{true});
    EXPECT_FALSE(InputManager::GetKeyHoldAction(OpenBox));
    EXPECT_FALSE(InputManager::IsControllerActive());
}

// Jump and sprint are held, so a finger on their button holds them until it lifts.
TEST_F(InputManagerTest, AnOnScreenButtonHoldsUntilTheFingerLifts)
{
    // No frame is run between the press and the checks, so the state must change at once. Space
    // serves both DoneCounter and Jump.
    InputManager::Instance()->PressOnScreen(Key::Space);
    EXPECT_TRUE(InputManager::GetKeyDownAction(DoneCounter));
    EXPECT_TRUE(InputManager::GetKeyHoldAction(Jump));
    EXPECT_FALSE(InputManager::GetKeyUpAction(DoneCounter));

    InputManager::Instance()->ReleaseOnScreen(Key::Space);
    EXPECT_TRUE(InputManager::GetKeyUpAction(DoneCounter));
    EXPECT_FALSE(InputManager::GetKeyHoldAction(Jump));
}

TEST_F(InputManagerTest, ARebindingOutlastsALaterManagerAndTheRun)
{
    OpenRow(false);
    Click("F");
    // Two keys go in with no RunFrames between them, and the row must end on the later one, K.
    Input::Push(KeyEvent{Key::G, true});
    Send(KeyEvent{Key::K, true});
    EXPECT_THAT(Texts(), ElementsAre("Use", "K"));
    EXPECT_TRUE(InputManager::HasKeybindChanges());

    // The later manager is in place when the bindings are saved. Had it begun from the defaults, K
    // would be lost before it reached the data folder, which is all that Restart keeps.
    StartServices();
    InputManager::SaveKeybinds();
    Restart();
    StartServices();
    EXPECT_THAT(InputManager::GetActionBindedKeyList(Throw), ElementsAre(Key::K));
    EXPECT_THAT(InputManager::GetActionBindedKeyList(SortAlbum), ElementsAre(Key::G));
}

TEST_F(InputManagerTest, APadRebindingIsStoredAndUnpluggingCancelsOne)
{
    Send(PadPlugEvent{true});
    OpenRow(true);
    // South starts the change and Select is the button it takes. Select is then pressed again and
    // must now count as Throw.
    Tap(PadButton::South);
    Tap(PadButton::Select);
    Send(PadButtonEvent{PadButton::Select, true}, 10);
    EXPECT_TRUE(InputManager::GetKeyHoldAction(Throw));

    // Starts a second change and unplugs the pad before a button is chosen. The stick's lock has
    // to go with it, or it would outlast the change.
    Tap(PadButton::South);
    EXPECT_TRUE(InputManager::IsChangingKeybind());
    Send(PadPlugEvent{false});
    EXPECT_FALSE(InputManager::IsChangingKeybind());
    EXPECT_FALSE(ControllerScreenUIExtManager::IsLJoystickLocked());
    // The row shows the picture of the button that it kept.
    EXPECT_EQ(InputManager::GetBaseGamepadBtnBind(EGameBaseKey::F), EGamepadControlBtn::Select);
    const ui::Image& picture = *Scene::Find<InputTooltipUI>()->m_KeyImage;
    EXPECT_EQ(picture.GetTexture(), Texture::Load("pads/letters/Select"));
}

TEST_F(InputManagerTest, ADragStartsPastTwentyPixelsKeepsItsAxisAndEndsWithASecondFinger)
{
    // Reaches each point in two sends, half a pixel short and then exactly, as 118.5 and then 119,
    // so the last move is a tiny one.
    const auto creep = [this](Vec2 to) {
        Send(TouchEvent{0, Finger::Move, to - 0.5f}, 3);
        Send(TouchEvent{0, Finger::Move, to}, 3);
    };
    Send(TouchEvent{0, Finger::Down, {100, 100}});
    // Reading the flag uses it up, so the second read must be false.
    EXPECT_TRUE(TouchManager::IsSnappingToFinger());
    EXPECT_FALSE(TouchManager::IsSnappingToFinger());
    // 19 pixels on both axes is about 27 along the diagonal, yet no drag starts, so the limit of
    // 20 is not on the straight distance.
    creep({119, 119});
    EXPECT_FALSE(TouchManager::IsDragging());
    creep({125, 125});
    // The finger is now 200 pixels away in x and 25 in y, but the axis was settled at the start of
    // the drag.
    creep({300, 125});
    EXPECT_TRUE(TouchManager::IsDragging());
    EXPECT_FALSE(TouchManager::IsDraggingHorizontally());
    Send(TouchEvent{1, Finger::Down, {500, 500}});
    EXPECT_FALSE(TouchManager::IsDragging());
}

TEST_F(InputManagerTest, AScrollPanelFollowsOrOpposesTheFingerWithinItsLimits)
{
    auto& panel = Object::Create("Panel").Add<TouchScrollHorizontal>();
    // Returns where the panel ends up, not how far it moved, read after the long wait that goes
    // with the release.
    const auto dragBy = [&](float pixels) {
        Send(TouchEvent{0, Finger::Down, {600, 100}});
        Send(TouchEvent{0, Finger::Up, {600 + pixels, 100}}, 180);
        return panel.GetObject().LocalPosition().x;
    };
    EXPECT_NEAR(dragBy(-100), -40, 0.1f);
    panel.SetScrollingNormal();
    // The second drag starts from the -40 left by the first: the finger goes right and the panel
    // further left, to -120.
    EXPECT_NEAR(dragBy(100), -120, 0.1f);
    EXPECT_NEAR(dragBy(-500), 60, 0.1f);
}

} // namespace
} // namespace foil
