/*
 * Pushes raw key, touch and pad events, runs frames and reads the state that Input derives from
 * them. Events take effect when a frame begins, so the order of pushes and frames decides what is
 * seen.
 */
#include "engine/input/Input.h"
#include "support/EngineTest.h"

namespace foil
{
namespace
{

using InputTest = EngineTest;
using enum TouchEvent::Kind;

TEST_F(InputTest, ATapWithinOneFrameIsDeliveredOverTwo)
{
    Input::Push(KeyEvent{Key::E, true});
    Input::Push(KeyEvent{Key::E, false});
    RunFrames();
    // Both events were pushed before this frame, yet the release waits for the next one, so code
    // that polls once per frame sees the key held.
    EXPECT_TRUE(Input::WentDown(Key::E) && Input::IsHeld(Key::E) && !Input::WentUp(Key::E));
    RunFrames();
    EXPECT_TRUE(Input::WentUp(Key::E) && !Input::IsHeld(Key::E));
    RunFrames();
    EXPECT_FALSE(Input::WentUp(Key::E));
    EXPECT_FALSE(Input::IsHeld(static_cast<Key>(99999)));
}

TEST_F(InputTest, OnlyAFingerThatNoControlClaimedActsAsTheMouse)
{
    Input::Push(TouchEvent{1, Down, {10, 10}});
    // The steps of a frame are called by hand because the claim must fall between reading the
    // touches and turning one into the mouse.
    Input::BeginFrame();
    Input::ClaimTouch(1);
    Input::EmulateMouse();
    EXPECT_FALSE(Input::IsHeld(Key::Mouse0));

    Input::Push(TouchEvent{2, Down, {300, 200}});
    Input::Push(TouchEvent{2, Up, {300, 200}});
    RunFrames();
    EXPECT_TRUE(Input::WentDown(Key::Mouse0));
    EXPECT_EQ(Input::PointerPosition(), Vec2(300, 200));
    RunFrames();
    EXPECT_TRUE(Input::WentUp(Key::Mouse0));
    // Lifting the finger must not count as a movement.
    EXPECT_EQ(Input::MouseDelta(), Vec2(0));
    EXPECT_EQ(Input::LastDevice(), Device::Touch);
}

TEST_F(InputTest, UnpluggingAPadOrLeavingTheGameLetsGoOfEverything)
{
    Input::Push(PadPlugEvent{true});
    Input::Push(PadAxisEvent{PadAxis::LeftY, 1});
    Input::Push(PadAxisEvent{PadAxis::RightTrigger, 1});
    Input::Push(KeyEvent{Key::W, true});
    RunFrames();
    EXPECT_EQ(Input::LeftStick(), Vec2(0, 1));
    EXPECT_TRUE(Input::WentDown(PadButton::RightTrigger));

    // Neither the trigger nor W gets a release event; unplugging must let go of the first and
    // leaving the game of the second.
    Input::Push(PadPlugEvent{false});
    m_Engine->SetInBackground(true);
    RunFrames();
    EXPECT_EQ(Input::LeftStick(), Vec2(0));
    EXPECT_TRUE(Input::WentUp(PadButton::RightTrigger));
    EXPECT_TRUE(Input::WentUp(Key::W));
}

} // namespace
} // namespace foil
