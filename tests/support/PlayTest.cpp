/*
 * Starts, ends and resumes whole games for tests; Start creates the driver that the other steps
 * play through, so it comes first.
 */
#include "support/PlayTest.h"

#include "framework/state/CPlayerData.h"
#include "mobile/adverts/AdConstants.h"
#include "shopfloor/daylight/LightManager.h"

namespace foil
{

void PlayTest::Start(std::string_view startPoint)
{
    // Settled before the game starts, so a test about adverts must set m_WithAdverts before
    // calling Start.
    if (!m_WithAdverts)
    {
        AdConstants::disableAds();
        AdConstants::userHasRatedApp();
    }
    StartGame(m_Driver.emplace(*m_Engine), startPoint);
}

void PlayTest::RunToClosingTime()
{
    CPlayerData::Data().m_IsShopOnceOpen = true;
    LightManager::Existing()->m_TimerLerpSpeed = 60;
    Play().WaitUntil(LightManager::GetHasDayEnded, 90, "the end of the day");
}

void PlayTest::CloseTheDay()
{
    Play().Tap(Key::Return);
    if (Driver::IsShown("End Day")) // customers still wait at the counter
        Play().Press("End Day");
}

void PlayTest::QuitAndContinue(std::uint64_t seed)
{
    // Remembered before quitting, so that the continued game is played with the same device.
    const Device device = Input::LastDevice();
    m_Engine->Quit();
    Restart(seed);
    Start("continue");
    Play().PickUp(device);
}

} // namespace foil
