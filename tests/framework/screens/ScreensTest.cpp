/*
 * Screens built from the kit are driven with wheel, touch, click and pad events over simulated
 * frames, and judged by the texts shown, the scroll offset, the framed button and the presses
 * noted. A screen runs only after the event that game data has loaded has been handled, so most
 * tests queue that event and let frames pass before they open one. The pad's selection is read
 * from the scene itself: the selector frame hangs under the button it surrounds, so its parent's
 * name is the selection.
 */
#include "scenes/kit/Screens.h"
#include "framework/events/CEventManager.h"
#include "framework/screens/ControllerScreenUIExtManager.h"
#include "scenes/InputServices.h"
#include "shopfloor/input/InputManager.h"
#include "shopfloor/input/RaycasterManager.h"
#include "support/UiTest.h"

namespace foil
{
namespace
{

using testing::Contains;
using testing::ElementsAre;
using Navigation = ControllerScreenUIExtManager;

// The counters show which screen of a nest was run or told of a closed child. Init still calls the
// base class, as the screen needs its normal set-up; the other two overrides only count.
struct CountingScreen : UIScreenBase
{
    void Init() override
    {
        UIScreenBase::Init();
        ++inits;
    }
    void RunUpdate() override { ++updates; }
    void OnChildScreenClosed(UIScreenBase&) override { ++childrenClosed; }

    int inits = 0;
    int updates = 0;
    int childrenClosed = 0;
};

class ScreensTest : public UiTest
{
protected:
    ScreensTest()
    {
        BuildInputServices(Object::Create("Services"));
        Object& root = Object::Create("Screens");
        root.Add<RaycasterManager>();
        m_Canvas = kit::ScreenCanvas(root, "Canvas");
    }

    // The name is captured by value because the action outlives this call. Each press is appended,
    // so m_Pressed also shows order and repeats.
    kit::Action Noting(std::string name)
    {
        return {*m_Canvas, [this, name] { m_Pressed.push_back(name); }};
    }

    // A dialog with a button for each letter of each row.
    CountingScreen& AddDialog(const std::vector<std::string>& rows)
    {
        const Object::Wiring wiring;
        auto& screen = kit::AddScreen<CountingScreen>(*m_Canvas, "Dialog");
        const ui::Node body = kit::Dialog(screen, "Title", kit::Closing(screen));
        for (const std::string& letters : rows)
        {
            const ui::Node row = kit::Row(body);
            for (const char letter : letters)
                kit::Button(row, std::string{letter}, Noting({letter}));
        }
        // The pad's grid is made once all the buttons are in place, as in the other screens built
        // here.
        kit::PadGrid(screen);
        return screen;
    }

    GenericSliderScreen& AddList(int entries)
    {
        const Object::Wiring wiring;
        auto& screen = kit::AddScreen<GenericSliderScreen>(*m_Canvas, "List");
        const ui::Node list = kit::ScrollingList(kit::Window(screen, "Stock", kit::Closing(screen)), screen);
        for (int i = 0; i < entries; ++i)
            kit::Button(list, fmt::format("Entry {}", i), Noting("entry"));
        kit::PadGrid(screen);
        return screen;
    }

    // The event is only queued, so two frames are run for it to be handled before the screen
    // opens.
    void LoadAndOpen(UIScreenBase& screen)
    {
        CEventManager::QueueEvent(CEventPlayer_GameDataFinishLoaded{});
        RunFrames(2);
        screen.OpenScreen();
        RunSeconds(0.2f);
    }

    // Flicks the stick by a string of L, R, U and D, and returns what was selected after each.
    std::string Steer(std::string_view moves)
    {
        std::string visited;
        for (const char move : moves)
        {
            // Right and up are the positive directions of the stick.
            Flick(move == 'L' || move == 'R' ? PadAxis::LeftX : PadAxis::LeftY, move == 'R' || move == 'U' ? 1 : -1);
            visited += Framed();
        }
        return visited;
    }

    // Gives an empty string when there is no frame or it is hidden, as after a mouse click.
    static std::string Framed()
    {
        const Ref<ControllerSelectorUIGrp> frame = Scene::Find<ControllerSelectorUIGrp>();
        return frame && frame->IsActive() ? frame->GetObject().Parent()->Name() : "";
    }

    static float Scroll(const GenericSliderScreen& list) { return list.m_SliderGrp->LocalPosition().y; }

    Ref<Object> m_Canvas;
    std::vector<std::string> m_Pressed;
};

TEST_F(ScreensTest, OnlyTheInnermostInitialisedScreenRunsAndBackClosesIt)
{
    CountingScreen& outer = AddDialog({"a"});
    CountingScreen& middle = AddDialog({"b"});
    CountingScreen& inner = AddDialog({"c"});
    outer.OpenScreen();
    // The data has not been reported as loaded yet, so an open screen must not be updated.
    RunFrames(2);
    EXPECT_EQ(outer.updates, 0);

    outer.OpenChildScreen(middle);
    middle.OpenChildScreen(inner);
    CEventManager::QueueEvent(CEventPlayer_GameDataFinishLoaded{});
    CEventManager::QueueEvent(CEventPlayer_FinishHideLoadingScreen{});
    RunFrames(3);
    EXPECT_EQ(inner.inits, 1);
    EXPECT_GT(inner.updates, 0);
    EXPECT_EQ(outer.updates + middle.updates, 0);

    // Back is given to the outermost screen but closes the innermost, which uncovers "b" on the
    // middle one.
    outer.OnPressBack();
    Click("b");
    EXPECT_EQ(middle.childrenClosed, 1);
    EXPECT_GT(middle.updates, 0);
    Click("Close");
    EXPECT_THAT(Texts(), ElementsAre("Title", "a"));
    // The outer screen is still open here, and opening it a second time leaves nothing shown.
    outer.OpenScreen();
    EXPECT_THAT(Texts(), ElementsAre());
}

TEST_F(ScreensTest, TheWheelScrollsAListExactlyToItsEnd)
{
    GenericSliderScreen& list = AddList(30);
    LoadAndOpen(list);
    Send(WheelEvent{-2}, 120);
    // Each wheel step is worth 96 units times the list's multiplier, and a negative step moves the
    // list towards its end.
    EXPECT_NEAR(Scroll(list), 2 * 96 * list.m_ScrollSpeedMultiplier, 0.1f);

    // Far more than 30 entries need, so the list must stop where its height less the visible
    // height runs out.
    Send(WheelEvent{-500}, 180);
    const float end = ui::Node(*list.m_SliderGrp)->Size().y - list.m_AnimGrp->Size().y;
    EXPECT_NEAR(Scroll(list), end, 3);
    // The last entry can be pressed only if the end of the list really comes into view.
    Click("Entry 29");

    list.CloseScreen();
    list.OpenScreen();
    // A list opened again starts from the top.
    EXPECT_EQ(Scroll(list), 0);
}

TEST_F(ScreensTest, ADragScrollsWithoutClickingAndARestingFingerHoldsTheList)
{
    GenericSliderScreen& list = AddList(60);
    LoadAndOpen(list);
    Vec2 finger = ui::FindPressPoint("Entry 5");
    Send(TouchEvent{0, Finger::Down, finger});
    // Twenty moves of 6 make a drag of 120 units, of which more than 100 must reach the list.
    for (int i = 0; i < 20; ++i)
        Send(TouchEvent{0, Finger::Move, finger += Vec2(0, 6)});
    // Two seconds let the motion die down. The finger is still down, so in the second after that
    // the list may neither glide on nor spring back.
    RunSeconds(2);
    const float held = Scroll(list);
    EXPECT_GT(held, 100);
    RunSeconds(1);
    EXPECT_NEAR(Scroll(list), held, 1);
    // While the drag lasts, the other buttons of the screen can't be pressed.
    EXPECT_ANY_THROW(ui::FindPressPoint("Close"));

    // Lifted without moving, and while paused.
    Time::SetScale(0);
    Send(TouchEvent{0, Finger::Up, finger});
    // The finger went down on an entry, but having dragged it must not count as a press when
    // lifted.
    EXPECT_THAT(m_Pressed, ElementsAre());
    Click("Close");
    EXPECT_FALSE(list.IsScreenOpen());
}

TEST_F(ScreensTest, AShortListGivesToADragAndSpringsBack)
{
    GenericSliderScreen& list = AddList(2);
    LoadAndOpen(list);
    Send(TouchEvent{0, Finger::Down, {640, 100}});
    // The finger travels 390 units over a list that has nothing to scroll. The list gives way by
    // more than 20 but stays within its hard limit, and goes back to 0 once released.
    for (float y = 100; y < 500; y += 10)
        Send(TouchEvent{0, Finger::Move, {640, y}});
    EXPECT_GT(Scroll(list), 20);
    EXPECT_LE(Scroll(list), list.m_MaxHardLimit * list.m_ScrollSpeedMultiplier);
    Send(TouchEvent{0, Finger::Up, {640, 500}}, 120);
    EXPECT_NEAR(Scroll(list), 0, 0.1f);
}

TEST_F(ScreensTest, TheStickWalksTheGridRoundHiddenButtons)
{
    using Grid = ControllerScreenUIExtension;
    struct Case
    {
        std::function<void(Grid&)> setUp;
        std::string_view moves;
        std::string_view visited;
    };
    // Row 0 is the header's close button, above the dialog's own rows.
    using enum ECtrlBtnXChangeMethod;
    // The walk starts at "a", and "f" and "x" are hidden. In the first case right runs on from row
    // to row, c, d, e, g, h, and then to Close. In the second, down from "c" finds "f" hidden and
    // takes "e"; later Close puts the walk in the first column, so up wraps to "g" and not to "h".
    const Case cases[] = {
        {[](Grid&) {}, "RRRRRRRLL", "bcdeghClosehg"},
        {[](Grid&) {}, "RRDDDU", "bcehCloseg"},
        {[](Grid& grid) { grid.m_CanLoopY = false; }, "UDDDRR", "Closeadghh"},
        {[](Grid& grid) { grid.m_LoopWithinRowOnly = true; }, "LRDRR", "caded"},
        {[](Grid& grid) {
             // The list is indexed by row, so the second entry is for "abc". Coming up from "d"
             // lands on "c", the column last used there, instead of on "a".
             grid.m_CtrlBtnXChangeMethodList = {Normal, RememberIndexX};
         },
         "RRDLU", "bcedc"},
        {[](Grid& grid) {
             grid.m_CtrlBtnXChangeMethodList = {Normal, SettingScreenSkipSideButtonIndexY};
             grid.m_SettingScreenLoopSpecial = true;
             grid.m_SideButtonCount = 3;
             // Sideways moves that run off the end go to row 1, so right from "h" reaches "a"
             // where the first case reached Close.
             grid.m_IndexYWhenLoopXEnd = 1;
         },
         "LRR", "gha"},
    };
    Send(PadPlugEvent{true});
    for (const Case& each : cases)
    {
        CountingScreen& screen = AddDialog({"abc", "def", "x", "gh"});
        // Hidden before the screen is opened, so the grid meets them as gaps from the start.
        for (const char* hidden : {"f", "x"})
            screen.GetObject().FindDescendant(hidden)->SetActive(false);
        each.setUp(*screen.GetObject().Get<Grid>());
        LoadAndOpen(screen);
        EXPECT_EQ(Steer(each.moves), each.visited);
        screen.CloseScreen();
    }
}

TEST_F(ScreensTest, ThePadConfirmsNestsAndGoesBackWithoutLeakingPresses)
{
    CountingScreen& outer = AddDialog({"ab"});
    CountingScreen& inner = AddDialog({"c"});
    // Added to the noting action that "b" already has, so one press both is noted and opens the
    // inner screen.
    outer.GetObject().FindDescendant("b")->Get<ui::Button>()->m_OnClick.Add(outer,
                                                                            [&] { outer.OpenChildScreen(inner); });
    LoadAndOpen(outer);
    Send(PadPlugEvent{true});
    EXPECT_EQ(Framed(), "a");

    Steer("R");
    Tap(PadButton::South);
    // The press that opened the inner screen must not also press "c", though "c" is framed
    // straight after.
    EXPECT_THAT(m_Pressed, ElementsAre("b"));
    EXPECT_EQ(Framed(), "c");

    // Back acts when the button goes down, and the selection returns to "b", where it was left.
    Send(PadButtonEvent{PadButton::East, true}, 5);
    EXPECT_EQ(Framed(), "b");
    bool hasThrown = false;
    Input::Push(PadButtonEvent{PadButton::East, false});
    // The release is looked at from inside a running frame, where the game would see it. Letting
    // go of the button that closed the screen must not throw what the player holds.
    outer.CallAfter(0, [&] { hasThrown = InputManager::GetKeyUpAction(EGameAction::Throw); });
    RunFrames(2);
    EXPECT_FALSE(hasThrown);

    Click("a");
    EXPECT_EQ(Framed(), "");
}

TEST_F(ScreensTest, AHeldStickRepeatsWhilePausedAndTheListFollows)
{
    GenericSliderScreen& list = AddList(30);
    Send(PadPlugEvent{true});
    LoadAndOpen(list);
    Time::SetScale(0);
    Send(PadAxisEvent{PadAxis::LeftY, -1}, 33);
    EXPECT_EQ(Framed(), "Entry 1");
    RunFrames(5);
    EXPECT_EQ(Framed(), "Entry 2");
    // A held stick repeats every 5 frames, so 90 frames add 18 steps: from entry 2 to entry 20.
    RunFrames(90);
    Time::SetScale(1);
    // With the stick centred the selection stays put, and the list has time to bring the entry
    // into view.
    Send(PadAxisEvent{PadAxis::LeftY, 0}, 90);
    EXPECT_EQ(Framed(), "Entry 20");
    EXPECT_THAT(Texts(), Contains("Entry 20"));
}

TEST_F(ScreensTest, ThePadWorksSettingsWidgets)
{
    auto& screen = [&]() -> UIScreenBase& {
        const Object::Wiring wiring;
        return kit::AddScreen<UIScreenBase>(*m_Canvas, "Settings");
    }();
    const ui::Node body = kit::Dialog(screen, "Settings", kit::Closing(screen));
    const ui::Slider& slider = kit::SliderRow(body, "Music");
    const ui::Dropdown& dropdown = kit::DropdownRow(body, "Money", {"Dollar", "Euro", "Yen"});
    const ui::Toggle& toggle = kit::ToggleRow(body, "Dot");
    kit::PadGrid(screen);
    Send(PadPlugEvent{true});
    LoadAndOpen(screen);

    // Pressing South takes hold of the slider, so the stick changes its value instead of the
    // selection. East then lets go of it and leaves the screen open.
    Tap(PadButton::South);
    Send(PadAxisEvent{PadAxis::LeftX, 1}, 60);
    Send(PadAxisEvent{PadAxis::LeftX, 0});
    Tap(PadButton::East);
    EXPECT_NEAR(slider.Value(), 0.5f, 0.02f);

    Steer("D");
    Tap(PadButton::South);
    // With the dropdown open, down moves through its options while the frame stays on its row. Two
    // steps from Dollar reach Yen, value 2.
    EXPECT_EQ(Steer("DD"), "MoneyMoney");
    Tap(PadButton::South);
    EXPECT_EQ(dropdown.Value(), 2);

    Steer("D");
    Tap(PadButton::South);
    EXPECT_TRUE(toggle.IsOn());
    // No widget is held now, so the same button closes the screen.
    Tap(PadButton::East);
    EXPECT_FALSE(screen.IsScreenOpen());
}

TEST_F(ScreensTest, NavigationSurvivesASceneLeftWithAScreenOpen)
{
    Send(PadPlugEvent{true});
    LoadAndOpen(AddDialog({"a"}));
    // The next scene makes only a new canvas and repoints m_Canvas to it, so the dialog added
    // later doesn't land in the scene that was left.
    Scene::Register({"Next", [this] { m_Canvas = kit::ScreenCanvas(Object::Create("Screens"), "Canvas"); }});
    Scene::Load("Next");
    RunFrames(2);
    // The screen that was open has gone with its scene, and a press must not reach its buttons.
    Tap(PadButton::South);

    CountingScreen& screen = AddDialog({"bc"});
    LoadAndOpen(screen);
    EXPECT_EQ(Steer("R"), "c");
    screen.CloseScreen();
    // Closing the last screen must leave no grid for the pad to act on.
    EXPECT_FALSE(Navigation::CurrentCtrlScreenUIExt());
}

} // namespace
} // namespace foil
