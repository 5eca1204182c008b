// The clock. LightManagerLighting.cpp has what it does to the light.

#include "shopfloor/daylight/LightManager.h"

#include "engine/core/Text.h"
#include "engine/text/Localization.h"

#include "framework/events/CEventManager.h"
#include "framework/sound/SoundManager.h"
#include "framework/state/CPlayerData.h"

namespace foil
{

namespace
{

constexpr int kMinutesPerHour = 60;
constexpr int kOpeningHour = 8;
constexpr int kNoon = 12;
constexpr int kClosingHour = 21;
// The day from 8:00 to 21:00 has 780 minutes, so a sun timer that starts at 0 reaches 1 at about
// 20:00 and ends a little above it.
constexpr float kSunPathMinutes = 720;
constexpr float kNewDayWait = 0.01f;
constexpr float kEveningMusicBlendSpeed = 0.1f;
constexpr const char* kDayMusic = "BGM_ShopDay";
constexpr const char* kNightMusic = "BGM_ShopNight";

// The hour and minute at which each time of day begins.
constexpr std::pair<int, int> kTransitions[] = {{kOpeningHour, 0}, {kNoon, 0}, {16, 0}, {18, 30}, {kClosingHour, 0}};

} // namespace

LightTimeData LightManager::FreshState()
{
    return {.m_TimeHour = kOpeningHour, .m_GlobalBrightness = 1, .m_IsSunlightOn = true};
}

LightTimeData LightManager::State()
{
    const Ref<LightManager> manager = Existing();
    return manager ? manager->m_State : FreshState();
}

void LightManager::GoNextDay()
{
    // The day is counted even in a scene without a LightManager.
    ++CPlayerData::Data().m_CurrentDay;
    if (const Ref<LightManager> manager = Existing())
        manager->ResetSunlightIntensity();
}

void LightManager::ResetShopLightOnTime()
{
    if (const Ref<LightManager> manager = Existing())
        manager->m_State.m_ShopLightOnTimer = 0;
}

float LightManager::GetPercentTillDayEnd() const
{
    // Runs from 0 at opening to 1 at closing, in whole minutes: 14:30 is 390 of 780, or 0.5.
    const float minutes = (static_cast<float>(m_State.m_TimeHour) - kOpeningHour) * kMinutesPerHour +
                          static_cast<float>(m_State.m_TimeMin);
    return minutes / ((kClosingHour - kOpeningHour) * kMinutesPerHour);
}

float LightManager::GetHour() const
{
    // The hour with its fraction: 30 minutes past 9 gives 9.5.
    return static_cast<float>(m_State.m_TimeHour) + m_State.m_TimeMinFloat / kMinutesPerHour;
}

void LightManager::OnEnable()
{
    CEventManager::AddListener<CEventPlayer_GameDataFinishLoaded>(*this, &LightManager::OnGameDataFinishLoaded);
    CEventManager::AddListener<CEventPlayer_OnSettingUpdated>(*this, &LightManager::EvaluateQualitySetting);
}

void LightManager::OnDisable()
{
    CEventManager::RemoveListeners(*this);
}

void LightManager::OnGameDataFinishLoaded()
{
    Init();
    EvaluateQualitySetting();
}

void LightManager::Init()
{
    // A second load event must not restore again and turn the running clock back.
    if (std::exchange(m_FinishLoading, true))
        return;
    if (const std::optional<LightTimeData>& saved = CPlayerData::Data().m_LightTimeData)
        Restore(*saved);
    else
        ResetSunlightIntensity();
    Record();
}

void LightManager::Restore(const LightTimeData& saved)
{
    m_State = saved;
    // The count itself is allowed, though it is no index: AdvanceSkyboxPhase leaves it there when
    // the last phase is over.
    m_State.m_SkyboxIndex = Clamp(saved.m_SkyboxIndex, 0, Count(m_SkyboxBlendDuration));
    SwitchGroups();
    TurnSun();
    PaintSkyAlongPath();

    // EnterTimeOfDay queues this event when the flag changes. Here the flag comes already set from
    // the save, so the event has to be queued again for this session.
    if (m_State.m_HasDayEnded)
        CEventManager::QueueEvent(CEventPlayer_OnDayEnded{});
    const bool isLate = m_State.m_TImeOfDayIndex >= kEvening;
    SoundManager::BlendToMusic(isLate ? kNightMusic : kDayMusic, 1, true);

    if (isLate && !m_State.m_IsLerpingSunIntensity)
    {
        // The night share applies on top of the evening one: 0.5 and 0.4 would leave 0.2 of the
        // sunlight.
        const auto [evening, night] = m_TargetSunlightIntensityPercentList;
        ScaleSunlight(m_State.m_TImeOfDayIndex == kEvening ? evening : evening * night);
    }
    // An evening that is still dimming sets the shadow itself.
    if (isLate && m_BlendoutSunShadow)
        SetSunShadow(0);

    EvaluateTimeClock();
    EvaluateWorldUIBrightness();
}

void LightManager::OnFrame()
{
    // Before loading is over, Record would put this fresh state over the saved one that Init is
    // still to read.
    if (!m_FinishLoading)
        return;
    if (m_State.m_IsShopLightOn)
        m_State.m_ShopLightOnTimer += Time::Delta();
    // The clock waits for the shop to open for the first time and stops at the end of the day. The
    // shop light's timer above runs on regardless, in seconds rather than game minutes.
    if (CPlayerData::Data().m_IsShopOnceOpen && !m_State.m_HasDayEnded)
        AdvanceDay(Time::Delta() * m_TimerLerpSpeed);
    Record();
}

void LightManager::AdvanceDay(float minutes)
{
    m_State.m_TimeMinFloat += minutes;
    m_State.m_TimeMin = FloorToInt(m_State.m_TimeMinFloat);
    // The clock goes first, so a dimming that begins in this minute already takes its first step
    // in the same frame.
    EvaluateTimeClock();
    if (m_State.m_IsLerpingSunIntensity)
        EvaluateLerpSunIntensity(minutes);

    m_State.m_SunlightRotationLerpTimer += minutes / kSunPathMinutes;
    TurnSun();
    PaintSkyAlongPath();
    AdvanceSkyboxPhase(minutes);
}

void LightManager::EvaluateTimeClock()
{
    int& hour = m_State.m_TimeHour;
    int& minute = m_State.m_TimeMin;
    // The part beyond the hour is dropped: 9:59.8 plus half a minute becomes 10:00, not 10:00.3.
    // From closing time on, the clock is held at 21:00.
    if (minute >= kMinutesPerHour)
    {
        m_State.m_TimeMinFloat = 0;
        minute = 0;
        hour = std::min(hour, kClosingHour) + 1;
    }
    if (hour >= kClosingHour)
    {
        hour = kClosingHour;
        minute = 0;
    }
    // Noon keeps its 12 and counts as PM: 12:05 gives "12:05PM", 13:05 gives "01:05PM".
    m_TimeString = fmt::format("{:02}:{:02}{}", hour > kNoon ? hour - kNoon : hour, minute, hour < kNoon ? "AM" : "PM");

    // The index in the table is the TimeOfDay value, so the two orders must agree. Just the exact
    // minute matches: a frame that went from 18:29 straight to 18:31 would never enter the 18:30
    // one.
    for (int i = 0; i < Count(kTransitions); ++i)
        if (kTransitions[i] == std::pair(hour, minute))
            EnterTimeOfDay(static_cast<TimeOfDay>(i));
}

// Written anew only when the minute or the language has changed, though the screens ask every frame.
const std::string& LightManager::ShownTime() const
{
    constexpr size_t kSuffix = 2;
    if (m_ShownTime.from == m_TimeString && m_ShownTime.language == Localization::Language())
        return m_ShownTime.text;
    m_ShownTime.from = m_TimeString;
    m_ShownTime.language = Localization::Language();
    m_ShownTime.text = m_TimeString;
    // The translation holds XXX where the digits go, so a language can put its AM or PM on either
    // side: for "01:05PM", "01:05" goes into the text for "XXXPM".
    if (m_TimeString.size() > kSuffix)
        m_ShownTime.text = Replace(Localization::Translate(m_TimeString.ends_with("AM") ? "XXXAM" : "XXXPM"), "XXX",
                                   m_TimeString.substr(0, m_TimeString.size() - kSuffix));
    return m_ShownTime.text;
}

// Runs on every frame of that first minute.
void LightManager::EnterTimeOfDay(TimeOfDay timeOfDay)
{
    m_State.m_TImeOfDayIndex = timeOfDay;
    m_State.m_IsLerpingSunIntensity = timeOfDay == kEvening || timeOfDay == kNight;
    // As this repeats through the first minute, the starting brightness keeps following the
    // current one until that minute is over.
    if (m_State.m_IsLerpingSunIntensity)
        m_State.m_LerpStartBrightness = m_State.m_GlobalBrightness;

    // This lets OnFrame move the clock again after a day has ended.
    if (timeOfDay == kMorning)
        m_State.m_HasDayEnded = false;
    if (timeOfDay == kEvening)
        SoundManager::BlendToMusic(kNightMusic, kEveningMusicBlendSpeed, true);
    // The exchange keeps the repeated calls to a single event.
    if (timeOfDay == kDayEnd && !std::exchange(m_State.m_HasDayEnded, true))
        CEventManager::QueueEvent(CEventPlayer_OnDayEnded{});
}

// Nothing shows these phases, but saves carry them.
void LightManager::AdvanceSkyboxPhase(float minutes)
{
    const int phase = m_State.m_SkyboxIndex;
    if (m_State.m_IsStopBlendingSkybox || !IsIndexOf(m_SkyboxBlendDuration, phase))
        return;

    m_State.m_Timer += minutes;
    // Each phase first waits, then blends. With a wait of 10 minutes and a blend of 5, the index
    // goes up after about 15; once it reaches the count, blending stops for good. Both lists need
    // an entry for each phase.
    const bool isOver = m_State.m_IsBlendingSkybox ? m_State.m_Timer >= m_SkyboxBlendDuration[phase]
                                                   : m_State.m_Timer > m_TimeTillNextSkybox[phase];
    if (!isOver)
        return;
    m_State.m_Timer = 0;
    m_State.m_IsBlendingSkybox = !m_State.m_IsBlendingSkybox;
    if (!m_State.m_IsBlendingSkybox)
        m_State.m_IsStopBlendingSkybox = ++m_State.m_SkyboxIndex == Count(m_SkyboxBlendDuration);
}

Sequence LightManager::DelayStartDay()
{
    co_await Seconds(kNewDayWait);
    co_await Seconds(kNewDayWait);
    m_State.m_TimeHour = kOpeningHour;
    m_State.m_TimeMin = 0;
    // Reset along with the whole minutes, which AdvanceDay derives from it; otherwise the next
    // frame would bring the old minute back.
    m_State.m_TimeMinFloat = 0;
    PaintSky(originalExposure, originalTintColor);
    // At 8:00 this enters the morning, which clears m_HasDayEnded. Recording follows, so the event
    // goes out with the new day already in the player data.
    EvaluateTimeClock();
    Record();
    CEventManager::QueueEvent(CEventPlayer_OnDayStarted{});
    SoundManager::BlendToMusic(kDayMusic, 1, true);
}

void LightManager::Record() const
{
    // Once this is filled, the next Init restores it instead of starting a fresh day.
    CPlayerData::Data().m_LightTimeData = m_State;
}

} // namespace foil
