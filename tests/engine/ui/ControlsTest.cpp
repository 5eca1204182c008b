/*
 * Drives the widgets of the kit with made-up mouse, touch, key and text events and checks what
 * their listeners hear. The fixture sets up a screen canvas with a column, and listeners write to
 * m_Log, whose order and length the tests compare. Clicks go by name through ui::FindPressPoint,
 * so a widget has to be visible and uncovered before it can be pressed.
 */
#include "engine/render/Camera.h"
#include "engine/text/Localization.h"
#include "engine/ui/Inspect.h"
#include "scenes/kit/Kit.h"
#include "support/UiTest.h"

namespace foil
{
namespace
{

using testing::Contains;
using testing::ElementsAre;
using testing::Field;
using testing::HasSubstr;
using testing::ThrowsMessage;

class ControlsTest : public UiTest
{
protected:
    // The key serves as the name to click and as the entry in the log, so one word ties a press to
    // its result.
    ui::Button& AddButton(ui::Node parent, std::string key)
    {
        return kit::Button(parent, key, {m_Root, [this, key] { m_Log.push_back(key); }});
    }

    // The order of these members matters: the canvas is made from the root and the column from the
    // canvas.
    Object& m_Root = Object::Create("Root");
    ui::Node m_Canvas = kit::ScreenCanvas(m_Root, "Canvas");
    ui::Node m_Column = kit::Column(m_Canvas);
    std::vector<std::string> m_Log;
};

TEST_F(ControlsTest, AClickNeedsPressAndReleaseOnAUsableButton)
{
    ui::Button& button = AddButton(m_Column, "Buy");
    const Vec2 point = ui::FindPressPoint("Buy");
    Send(MouseMoveEvent{point});
    EXPECT_EQ(button.State(), ui::ControlState::Hovered);
    Send(KeyEvent{Key::Mouse0, true});
    // The pointer leaves the button before the release, so this press must not count as a click.
    Send(MouseMoveEvent{{5, 5}});
    Send(KeyEvent{Key::Mouse0, false});

    // Each obstacle is removed before the next is set, so that none of them hides the failure of
    // another. The point was found beforehand, and ClickAt presses there whatever the state of the
    // button.
    button.SetInteractable(false);
    ClickAt(point);
    button.SetInteractable(true);
    auto& group = m_Column.Add<ui::Group>();
    group.SetInteractable(false);
    ClickAt(point);
    group.SetInteractable(true);
    Input::SetPointerCaptured(true);
    ClickAt(point);
    Input::SetPointerCaptured(false);
    EXPECT_THAT(m_Log, ElementsAre());

    ClickAt(point);
    Send(TouchEvent{0, Finger::Down, point});
    Send(TouchEvent{0, Finger::Up, point}, 2);
    EXPECT_THAT(m_Log, ElementsAre("Buy", "Buy"));
}

TEST_F(ControlsTest, WhatCannotBePressedSaysWhy)
{
    // "Under" lies below the dialog of a canvas with a higher order, "Off" is inactive and
    // "Nothing" was not created.
    AddButton(m_Column, "Under");
    AddButton(m_Column, "Off").GetObject().SetActive(false);
    AddButton(kit::Dialog(kit::ScreenCanvas(m_Root, "Top", kit::kDialogOrder), "Sell"), "Sell");
    for (const auto& [name, fault] : {std::pair("Under", "covered"), {"Off", "hidden"}, {"Nothing", "missing"}})
        EXPECT_THAT([&] { ui::FindPressPoint(name); }, ThrowsMessage<std::runtime_error>(HasSubstr(fault)));

    Click("Sell");
    EXPECT_THAT(m_Log, ElementsAre("Sell"));
}

TEST_F(ControlsTest, ATranslatedTextAnswersToItsKeyUntilARuleWritesOverIt)
{
    Localization::SetLanguage("de");
    ui::Button& button = AddButton(m_Column, "Close");
    button.GetObject().SetName("Door"); // so that only its caption can answer
    ui::Label& label = kit::CaptionOf(button);
    // While the key is attached, the key and its translation lead to the same button.
    EXPECT_EQ(ui::FindPressPoint("Close"), ui::FindPressPoint("Schließen"));
    EXPECT_THAT(ui::VisibleTexts(), Contains(Field(&ui::VisibleText::key, "Close")));

    // The words are the same as before, but setting them by hand cuts the tie to the key, which is
    // then reported as empty.
    label.SetText("Schließen");
    EXPECT_THAT([] { ui::FindPressPoint("Close"); }, ThrowsMessage<std::runtime_error>(HasSubstr("missing")));
    EXPECT_THAT(ui::VisibleTexts(), Contains(Field(&ui::VisibleText::key, "")));
}

TEST_F(ControlsTest, APressEndsEvenIfItsButtonIsHiddenMeanwhile)
{
    ui::Button& button = AddButton(m_Column, "Use");
    // A widget that keeps state while it is held relies on the release; without it the widget
    // would stay pressed after being hidden.
    button.m_OnUp.Add(m_Root, [this](const ui::PointerEvent&) { m_Log.push_back("up"); });
    const Vec2 point = ui::FindPressPoint("Use");
    Send(TouchEvent{0, Finger::Down, point});
    button.GetObject().SetActive(false);
    Send(TouchEvent{0, Finger::Up, point});
    EXPECT_THAT(m_Log, ElementsAre("up"));
}

TEST_F(ControlsTest, StickAndPadEachKeepTheirFingerAndAreNoMouse)
{
    const ui::TouchPad& pad = kit::TouchPad(m_Canvas);
    const ui::Joystick& stick = kit::Joystick(m_Canvas);
    // Finger 0 belongs to the stick and finger 1 to the pad, and their events are mixed to show
    // that neither takes the other's. The 400 units of upward pull are limited to a length of 1,
    // while the pad reports the plain difference, 930 - 900 and 390 - 400.
    Input::Push(TouchEvent{0, Finger::Down, stick.ScreenRect().Center()});
    Send(TouchEvent{1, Finger::Down, {900, 400}});
    Input::Push(TouchEvent{0, Finger::Move, stick.ScreenRect().Center() + Vec2(0, 400)});
    Send(TouchEvent{1, Finger::Move, {930, 390}});
    EXPECT_EQ(stick.Value(), Vec2(0, 1));
    EXPECT_EQ(pad.Delta(), Vec2(30, -10));
    EXPECT_FALSE(Input::IsHeld(Key::Mouse0));

    // Only finger 0 is lifted. The pad's finger still rests on it but has not moved since, so its
    // delta falls back to zero.
    Send(TouchEvent{0, Finger::Up, {}});
    EXPECT_EQ(stick.Value(), Vec2(0));
    EXPECT_EQ(pad.Delta(), Vec2(0));
}

TEST_F(ControlsTest, WorldButtonsArePressedThroughTheCamera)
{
    Object::Create("Camera").Add<Camera>();
    auto& canvas = m_Root.AddChild("Till", {0, 0, 1}).Add<ui::Canvas>(Vec2(400, 300), 0.5f);
    AddButton(canvas, "Pay");
    kit::TouchPad(m_Canvas);
    canvas.SetRaycastEnabled(true);
    Click("Pay");

    // With the pointer captured, the tap reaches the button only after its canvas has agreed to
    // take such presses, so the log stays at one entry until then.
    Input::SetPointerCaptured(true);
    Tap(Key::Mouse0);
    EXPECT_EQ(m_Log.size(), 1u);
    canvas.m_TakesCapturedPointer = true;
    Tap(Key::Mouse0);
    EXPECT_EQ(m_Log.size(), 2u);

    // The canvas stood in front of the camera at z = 1; at -1 it is behind, and its texts must not
    // be reported as visible.
    canvas.GetObject().SetPosition({0, 0, -1});
    EXPECT_THAT(Texts(), ElementsAre());
}

TEST_F(ControlsTest, ValueWidgetsTellOfThePlayersChangesButNotOfSilentOnes)
{
    const auto note = [this](auto value) { m_Log.push_back(fmt::format("{}", value)); };
    ui::Slider& slider = kit::Slider(m_Column, "Volume", {m_Root, note});
    kit::Toggle(m_Column, "Dot", {m_Root, note});
    ui::Dropdown& dropdown = kit::Dropdown(m_Column, "Money", {"Dollar", "Euro", "Yen"}, {m_Root, note});
    slider.SetRange(0, 10, true);
    slider.SetValueSilently(2);

    Click("Volume");
    Click("Dot");
    Click("Money");
    Click("Yen");
    // 5 is the middle of the slider's range from 0 to 10. The closing 2 is the index of "Yen",
    // counted from 0, and not the value that was set silently.
    EXPECT_THAT(m_Log, ElementsAre("5", "true", "2"));

    // Taken while the list is closed. With the list open, a click at this point must close it and
    // go no further, so the toggle adds nothing to the log.
    const Vec2 overToggle = ui::FindPressPoint("Dot");
    Click("Money");
    ClickAt(overToggle);
    EXPECT_FALSE(dropdown.IsOpen());
    EXPECT_EQ(m_Log.size(), 3u);
}

TEST_F(ControlsTest, AFieldEditsWholeCharactersAndEndsBeforeTheNextClick)
{
    ui::TextField& field =
        kit::Field(m_Column, "Name", {}, {m_Root, [this](const std::string& text) { m_Log.push_back(text); }});
    AddButton(m_Column, "Confirm");
    field.m_CharacterLimit = 4;
    field.SetText("Old");

    Click("Name");
    Send(TextEvent{"カード屋さん"});
    Tap(Key::LeftArrow);
    Tap(Key::Backspace);
    Click("Confirm");
    // Typing replaces "Old", and the limit of four characters keeps カード屋. The arrow puts the caret
    // before 屋, and Backspace takes ド as a whole, although it is three bytes in UTF-8. The edit is
    // reported before "Confirm", so a button that reads the field finds the finished text.
    EXPECT_THAT(m_Log, ElementsAre("カー屋", "Confirm"));
    EXPECT_FALSE(Input::IsEnteringText());
}

} // namespace
} // namespace foil
