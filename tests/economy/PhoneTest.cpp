/*
 * Checks raising and lowering the phone, moving between its home screen and its apps, and the
 * labels on the home screen. The fixture reads one shared phone manager, while input comes from
 * simulated devices or from direct calls to the manager. Backing out goes one layer at a time: an
 * open app closes first, and the next request lowers the phone. The waits between steps let the
 * movement finish, since the resting position is part of what is checked.
 */
#include "cards/pickers/CardExpansionSelectScreen.h"
#include "economy/phone/PhoneManager.h"
#include "economy/phone/UI_PhoneScreen.h"
#include "economy/prices/CheckPriceScreen.h"
#include "economy/restock/RestockItemScreen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Label.h"
#include "framework/state/CPlayerData.h"
#include "shopfloor/daylight/LightManager.h"
#include "shopfloor/player/InteractionPlayerController.h"
#include "support/PlayTest.h"

namespace foil
{
namespace
{

struct PhoneTest : PlayTest
{
    PhoneTest() { Start("early"); }

    static PhoneManager& Phone() { return *PhoneManager::Existing(); }
    static UI_PhoneScreen& Home() { return *Phone().m_UI_PhoneScreen; }
    static RestockItemScreen& Restock() { return *Phone().m_RestockItemScreen; }
    static EGameState State() { return InteractionPlayerController::Existing()->m_CurrentGameState; }

    // The phone is moved by floating-point steps, so its place is compared within a small
    // distance, not for equality.
    static bool IsRestingAt(const Object& point)
    {
        return Distance(Phone().m_PhoneGrp->Position(), point.Position()) < 1e-4f;
    }

    // Mode flag, home screen, player state and position must agree; a phone that is halfway up
    // fails on the last one.
    void ExpectUp()
    {
        EXPECT_TRUE(PhoneManager::IsPhoneMode());
        EXPECT_TRUE(Home().IsScreenOpen());
        EXPECT_EQ(State(), EGameState::PhoneState);
        EXPECT_TRUE(IsRestingAt(*Phone().m_EndPos));
    }

    void ExpectDown()
    {
        EXPECT_FALSE(PhoneManager::IsPhoneMode());
        EXPECT_FALSE(Home().IsScreenOpen());
        EXPECT_EQ(State(), EGameState::DefaultState);
        EXPECT_TRUE(IsRestingAt(*Phone().m_StartPos));
    }

    // Speeds the clock up until its text equals the given time, then stops it there. The time must
    // still lie ahead, so several calls in one test go from early to late.
    void RunClockUntil(std::string_view time)
    {
        LightManager& clock = *LightManager::Existing();
        CPlayerData::Data().m_IsShopOnceOpen = true;
        clock.m_TimerLerpSpeed = 30;
        Play().WaitUntil([&] { return clock.m_TimeString == time; }, 60, time);
        clock.m_TimerLerpSpeed = 0;
        // With the clock standing still, this gives the home screen time to refresh its labels
        // before they are read.
        RunSeconds(0.2f);
    }
};

TEST_F(PhoneTest, EveryDeviceRaisesItAndPutsItAway)
{
    // One way to raise the phone and one to lower it, both played on the same device.
    struct Way
    {
        Device device;
        std::function<void(Driver&)> raise, lower;
    };
    const Way ways[] = {
        {Device::KeyboardAndMouse, [](Driver& play) { play.Tap(Key::Tab); },
         [](Driver& play) { play.Tap(Key::Escape); }},
        {Device::KeyboardAndMouse, [](Driver& play) { play.Tap(Key::Tab); },
         [](Driver& play) { play.Press("Put Away"); }},
        {Device::Touch, [](Driver& play) { play.Press("OpenPhone"); }, [](Driver& play) { play.Press("Put Away"); }},
        {Device::Gamepad, [](Driver& play) { play.Tap(PadButton::DpadUp); },
         [](Driver& play) { play.Tap(PadButton::East); }},
    };
    // The ways share one game, so each must leave the phone fully down for the next to start from.
    for (const Way& way : ways)
    {
        // Names the device's number in a failure, because the checks below are the same for all
        // the ways.
        SCOPED_TRACE(static_cast<int>(way.device));
        Play().PickUp(way.device);
        way.raise(Play());
        RunSeconds(0.5f);
        ExpectUp();
        EXPECT_TRUE(Play().IsShown("Put Away"));
        way.lower(Play());
        RunSeconds(0.5f);
        ExpectDown();
    }
}

TEST_F(PhoneTest, AnOpenAppKeepsItUpUntilItIsBackedOutOf)
{
    Play().Tap(Key::Tab);
    RunSeconds(0.5f);
    Play().Press("Restock");
    RunSeconds(0.3f);
    EXPECT_TRUE(Restock().IsScreenOpen());
    EXPECT_FALSE(PhoneManager::CanClosePhone());
    // The home screen's buttons are dead under an app, so a press cannot open a second one.
    EXPECT_FALSE(Home().m_PhoneButtonList.front()->IsInteractable());

    // The first Escape closes the app and the phone stays up; the second, further down, lowers it.
    Play().Tap(Key::Escape);
    RunSeconds(0.5f);
    EXPECT_FALSE(Restock().IsScreenOpen());
    ExpectUp();
    EXPECT_TRUE(PhoneManager::CanClosePhone());
    EXPECT_TRUE(Play().IsShown("Put Away")) << "the home screen is not left hidden";

    Play().Tap(Key::Escape);
    RunSeconds(0.5f);
    ExpectDown();
}

// Backing out of the price list takes the expansion picker it opened with it, rather than leaving it over the phone.
TEST_F(PhoneTest, ThePriceListsExpansionPickerGoesWithIt)
{
    Play().Tap(Key::Tab);
    RunSeconds(0.5f);
    Play().Press("Prices");
    RunSeconds(0.3f);
    Play().Press("Cards");
    RunSeconds(0.3f);
    Play().Press("Expansion");
    RunSeconds(0.3f);
    const CardExpansionSelectScreen& picker = *CardExpansionSelectScreen::Existing();
    ASSERT_TRUE(picker.IsScreenOpen());

    // Tab, the key that raised the phone, also backs out here: one tap closes the price list and
    // its picker, and the phone stays up.
    Play().Tap(Key::Tab);
    RunSeconds(0.5f);
    EXPECT_FALSE(Phone().m_CheckPriceScreen->IsScreenOpen());
    EXPECT_FALSE(picker.IsScreenOpen());
    ExpectUp();
}

TEST_F(PhoneTest, RaisedForTheEventAppItOpensTheAppAndBacksOutOfItBeforeLowering)
{
    // Runs the opening routine directly, without the event that would normally lead to it, and
    // stops two frames in, before the app is open.
    Phone().Run(Phone().DelayOpenManageEventScreen());
    RunFrames(2);
    PhoneManager::ExitPhoneMode();
    RunFrames(1);
    EXPECT_TRUE(PhoneManager::IsPhoneMode()) << "it cannot be lowered while it opens the app";
    EXPECT_TRUE(Home().IsScreenOpen());
    RunSeconds(0.3f);
    ASSERT_TRUE(Phone().m_SetGameEventUIScreen->IsScreenOpen());
    EXPECT_FALSE(PhoneManager::CanClosePhone());
    // The same call that was ignored during opening now closes the app, and the call after it
    // lowers the phone.
    PhoneManager::ExitPhoneMode();
    RunSeconds(0.5f);
    EXPECT_FALSE(Phone().m_SetGameEventUIScreen->IsScreenOpen());
    ExpectUp();
    PhoneManager::ExitPhoneMode();
    RunSeconds(0.5f);
    ExpectDown();
}

TEST_F(PhoneTest, TheHomeScreenShowsTheClockAndABatteryThatRunsOutWithTheDay)
{
    Play().Tap(Key::Tab);
    RunSeconds(0.5f);
    const ui::Label& time = *Home().m_TimeText;
    EXPECT_EQ(Home().m_DayText->Text(), "Day 1");
    // The battery follows the day from 8:00 to 21:00, which is 13 hours. At 14:30, 6.5 hours have
    // passed, so half is left.
    for (const auto& [clock, battery] : {std::pair{"08:00AM", 1.0f}, {"02:30PM", 0.5f}, {"09:00PM", 0.0f}})
    {
        RunClockUntil(clock);
        EXPECT_EQ(time.Text(), clock);
        EXPECT_NEAR(Home().m_BatteryFill->FillAmount(), battery, 0.01f) << clock;
    }

    Play().Tap(Key::Escape);
    RunSeconds(0.5f);
    EXPECT_FALSE(PhoneManager::IsPhoneMode());
}

TEST_F(PhoneTest, ItsLabelsRestWhileAnAppIsOpen)
{
    Play().Tap(Key::Tab);
    RunSeconds(0.5f);
    Play().Press("Restock");
    RunClockUntil("10:00AM");
    // The clock has reached ten, but the label keeps the time it showed when the app covered it.
    EXPECT_EQ(Home().m_TimeText->Text(), "08:00AM");
}

} // namespace
} // namespace foil
