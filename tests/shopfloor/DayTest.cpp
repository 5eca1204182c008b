/*
 * Plays shop days against the clock that LightManager keeps. The sign starts the clock and the
 * switch works the lamps; the tests race the clock to a wanted time and compare hour, sunlight,
 * sky and lamps, some of them across a save and reload. RunUntil leaves the clock stopped, so a
 * test that wants it running afterwards must set its speed. DayCounter records how often a day was
 * announced as started or ended.
 */
#include "framework/events/CEventManager.h"
#include "framework/state/CPlayerData.h"
#include "shopfloor/daylight/LightManager.h"
#include "shopfloor/signs/InteractableLightSwitch.h"
#include "shopfloor/signs/InteractableOpenCloseSign.h"
#include "support/PlayTest.h"

namespace foil
{
namespace
{

struct DayCounter : Component
{
    void OnEnable() override
    {
        CEventManager::AddListener<CEventPlayer_OnDayStarted>(*this, &DayCounter::OnStarted);
        CEventManager::AddListener<CEventPlayer_OnDayEnded>(*this, &DayCounter::OnEnded);
    }
    void OnStarted() { ++started; }
    void OnEnded() { ++ended; }

    int started = 0;
    int ended = 0;
};

struct DayTest : PlayTest
{
    static constexpr float kQuickRate = 30; // half a minute a frame

    DayTest() { Start("early"); }

    static CGameData& Game() { return CPlayerData::Data(); }
    static LightManager& Clock() { return *LightManager::Existing(); }
    static Light& Sun() { return *Clock().m_SunlightList.front(); }
    static InteractableOpenCloseSign& Sign() { return *Scene::Find<InteractableOpenCloseSign>(); }
    static void FlickSwitch() { Scene::Find<InteractableLightSwitch>()->OnMouseButtonUp(); }

    // The holder outlives scene changes, so days announced during a load are counted too.
    static DayCounter& CountDays()
    {
        Object& holder = Object::Create("DayCounter");
        holder.KeepAcrossScenes();
        return holder.Add<DayCounter>();
    }

    // Races to the minute shown as the given text, then stops the clock. At half a minute a frame
    // each minute shows for about two frames, so an exact match is not stepped over. Callers pass
    // times in rising order, as the clock runs forward.
    void RunUntil(std::string_view time)
    {
        Game().m_IsShopOnceOpen = true;
        Clock().m_TimerLerpSpeed = kQuickRate;
        Play().WaitUntil([&] { return Clock().m_TimeString == time; }, 60, time);
        Clock().m_TimerLerpSpeed = 0;
        RunSeconds(0.2f);
    }

    void ContinueHoldingTheClock()
    {
        QuitAndContinue();
        Clock().m_TimerLerpSpeed = 0;
        RunSeconds(0.2f);
    }
};

TEST_F(DayTest, TheSignStartsAClockThatEndsTheDayOnce)
{
    const DayCounter& days = CountDays();
    RunSeconds(3);
    EXPECT_EQ(Clock().m_TimeString, "08:00AM");

    Sign().OnMouseButtonUp();
    RunSeconds(2.5f);
    Sign().OnMouseButtonUp(); // closing does not stop it
    RunSeconds(3);
    EXPECT_FALSE(Game().m_IsShopOpen);
    // The clock had 2.5 and then 3 seconds, 5.5 in all, and shows five minutes: one game minute a
    // second, whether the shop is open or closed.
    EXPECT_EQ(Clock().m_TimeString, "08:05AM");

    const std::tuple<const char*, bool (*)(), float> kStages[] = {
        {"11:59AM", LightManager::IsMorning, 0.95f}, {"12:00PM", LightManager::IsAfternoon, 0.95f},
        {"05:00PM", LightManager::IsEvening, 0.75f}, {"06:29PM", LightManager::IsEvening, 0.55f},
        {"08:59PM", LightManager::IsNight, 0.05f},   {"09:00PM", LightManager::GetHasDayEnded, 0.05f}};
    for (const auto& [time, isThatTime, brightness] : kStages)
    {
        EXPECT_EQ(days.ended, 0);
        RunUntil(time);
        EXPECT_TRUE(isThatTime()) << time;
        EXPECT_NEAR(Clock().GetBrightness(), brightness, 0.01f) << time;
    }
    // The clock is set running again at closing time to show that the end is not announced a
    // second time.
    Clock().m_TimerLerpSpeed = kQuickRate;
    RunSeconds(1);
    EXPECT_EQ(days.ended, 1);
    EXPECT_EQ(Clock().GetPercentTillDayEnd(), 1);
    EXPECT_TRUE(Clock().m_NightlightGrp->IsActive());
    EXPECT_FALSE(Clock().m_SunlightGrp->IsActive());
}

TEST_F(DayTest, TheNextDayBringsBackTheMorningAndWaitsForTheSign)
{
    const DayCounter& days = CountDays();
    const int day = Game().m_CurrentDay;
    const float sunlight = Sun().m_Intensity;
    const float exposure = Clock().skyboxMaterial->m_Exposure;
    Clock().m_BlendoutSunShadow = true;
    Sign().OnMouseButtonUp();
    FlickSwitch();
    RunUntil("09:00PM");
    EXPECT_EQ(Sun().m_Shadows, Shadows::None);

    // RunUntil left the speed at 0, and a stopped clock would stay at 08:00AM by itself. Giving it
    // speed shows that it is the sign it waits for.
    Clock().m_TimerLerpSpeed = 1;
    LightManager::GoNextDay();
    RunSeconds(3);
    EXPECT_EQ(std::pair(days.started, days.ended), std::pair(1, 1));
    EXPECT_EQ(Game().m_CurrentDay, day + 1);
    EXPECT_EQ(Clock().m_TimeString, "08:00AM");
    EXPECT_FALSE(Game().m_IsShopOpen || LightManager::GetHasDayEnded() || Clock().IsShopLightOn());
    EXPECT_TRUE(Sign().m_CloseShopMesh->IsActive());
    EXPECT_EQ(Sun().m_Intensity, sunlight);
    EXPECT_EQ(std::pair(Sun().m_Shadows, Sun().m_ShadowStrength), std::pair(Shadows::Soft, 1.0f));
    EXPECT_NEAR(Clock().skyboxMaterial->m_Exposure, exposure, 0.001f);
}

TEST_F(DayTest, AnyHourComesBackAfterQuitting)
{
    Sign().OnMouseButtonUp();
    for (const char* time : {"10:15AM", "05:00PM", "06:10PM", "08:00PM", "09:00PM"})
    {
        SCOPED_TRACE(time);
        RunUntil(time);
        // One flip a pass saves the lamps in turn lit and unlit: lit at 10:15AM, unlit at 05:00PM.
        FlickSwitch();
        RunFrames();
        const float hour = Clock().GetHour();
        const float sunlight = Sun().m_Intensity;
        const float exposure = Clock().skyboxMaterial->m_Exposure;
        const bool isLit = Clock().m_ShoplightGrp->IsActive();
        const bool isDark = Clock().m_NightlightGrp->IsActive();

        ContinueHoldingTheClock(); // it runs on for a few minutes behind the loading screen
        // 0.06 of an hour is 3.6 minutes, which covers that drift.
        EXPECT_NEAR(Clock().GetHour(), hour, 0.06f);
        EXPECT_NEAR(Sun().m_Intensity, sunlight, 0.03f);
        EXPECT_NEAR(Clock().skyboxMaterial->m_Exposure, exposure, 0.01f);
        EXPECT_EQ(Clock().m_ShoplightGrp->IsActive(), isLit);
        EXPECT_EQ(Clock().m_NightlightGrp->IsActive(), isDark);
        EXPECT_TRUE(Sign().m_OpenShopMesh->IsActive());
    }

    m_Engine->Quit();
    Restart();
    Start("title");
    // The loop ended with a save made at 09:00PM. The counter is made at the title, before that
    // save loads, and must hear the ended day announced once but no new day started.
    const DayCounter& days = CountDays();
    Play().Press("Continue");
    RunSeconds(10);
    EXPECT_EQ(std::pair(days.started, days.ended), std::pair(0, 1));
}

TEST_F(DayTest, ASavedSkyPhaseOutOfRangeIsClamped)
{
    // Phases are held to 0 through 2, so -3 becomes 0 and 9 becomes 2.
    for (const auto& [saved, clamped] : {std::pair(-3, 0), std::pair(9, 2)})
    {
        // The clock is disabled first, so that it does not replace the planted index before the
        // save is written.
        Clock().SetEnabled(false);
        Game().m_IsShopOnceOpen = true;
        Game().m_LightTimeData->m_SkyboxIndex = saved;
        QuitAndContinue();
        EXPECT_EQ(Game().m_LightTimeData->m_SkyboxIndex, clamped);
    }
}

TEST_F(DayTest, LeavingAtNightGivesMaterialsTheirColoursBack)
{
    const MaterialPtr sky = Clock().skyboxMaterial;
    const MaterialPtr dimmed = Clock().m_ItemMatList.front();
    // A copy, not the pointer: sky is the very material that the night changes.
    const Material morningSky = *sky;
    FlickSwitch();
    const Color fullColor = dimmed->m_Color;
    FlickSwitch();
    RunUntil("08:00PM");
    // Without proof that the colour did change, the comparison at the end could pass for nothing.
    ASSERT_NE(dimmed->m_Color, fullColor);

    Clock().GetObject().Destroy();
    RunFrames();
    EXPECT_EQ(dimmed->m_Color, fullColor);
    EXPECT_EQ(std::pair(sky->m_Exposure, sky->m_Tint), std::pair(morningSky.m_Exposure, morningSky.m_Tint));
}

TEST_F(DayTest, LampsAreBilledWheneverTheyBurn)
{
    // The first turn lights the lamps for 2 seconds, the second puts them out for 5, so the total
    // stays at 2.
    for (const float seconds : {2.0f, 5.0f})
    {
        FlickSwitch();
        RunSeconds(seconds);
        EXPECT_NEAR(LightManager::GetShopLightOnTime(), 2, 0.05f);
    }
    LightManager::ResetShopLightOnTime();
    EXPECT_EQ(LightManager::GetShopLightOnTime(), 0);
}

TEST_F(DayTest, TheSignRefusesABeginnerAndIgnoresUsesDuringAFlip)
{
    Game().m_ShopLevel = 0;
    Game().m_TutorialIndex = 4;
    Sign().OnMouseButtonUp();
    EXPECT_FALSE(Game().m_IsShopOpen);

    Game().m_TutorialIndex = 5;
    Sign().OnMouseButtonUp();
    RunSeconds(0.5f);
    EXPECT_FALSE(Sign().m_OpenShopMesh->IsActive());
    RunSeconds(0.7f);
    // At 1.2 seconds into the flip the open side already shows, but this use is still ignored;
    // were it taken, the shop would be closed again.
    Sign().OnMouseButtonUp();
    EXPECT_TRUE(Game().m_IsShopOpen);
    EXPECT_TRUE(Sign().m_OpenShopMesh->IsActive());
}

} // namespace
} // namespace foil
