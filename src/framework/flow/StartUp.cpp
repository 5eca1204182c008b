/*
 * Runs timed steps when a scene's components start: it leaves the splash, caps the frame rate,
 * switches objects on in turn and loads a named scene.
 */
#include "framework/flow/StartUp.h"

#include "engine/platform/Application.h"
#include "engine/scene/Scene.h"

namespace foil
{

namespace
{

constexpr float kSplashTime = 10;
constexpr int kSceneAfterSplash = 1;
constexpr int kFrameRate = 60;
constexpr float kFrameRateDelay = 1;
constexpr float kFadeOutTime = 1;

} // namespace

void SplashManager::OnStart()
{
    CallAfter(kSplashTime, [] { Scene::Load(kSceneAfterSplash); });
}

void TargetFrameRate::OnStart()
{
    Application::SetFrameCap(kFrameRate);
}

void Start_Enable_Delay::OnStart()
{
    Log::SetEnabled(Logs_android);
    CallAfter(kFrameRateDelay, [] {
        Application::SetVerticalSync(false);
        Application::SetFrameCap(kFrameRate);
    });
    Run(EnableInTurn());
}

Sequence Start_Enable_Delay::EnableInTurn()
{
    // The wait follows each entry, even an empty or the last one: three entries at a delay of 1
    // start the fade after 3 seconds and hide the cover after 4.
    for (const Ref<Object>& object : gameObjects)
    {
        if (object)
            object->SetActive(true);
        co_await Seconds(delayBetweenEnable);
    }
    anim->Play("FadeOut");
    co_await Seconds(kFadeOutTime);
    anim->GetObject().SetActive(false);
}

void LoadSceneManager::OnStart()
{
    CallAfter(delay, [this] { Scene::Load(sceneName); });
}

} // namespace foil
