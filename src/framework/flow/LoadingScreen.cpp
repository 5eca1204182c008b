#include "framework/flow/LoadingScreen.h"

#include "framework/events/CEventManager.h"
#include "framework/state/GameInstance.h"
#include "mobile/calling/AdCallingGamePlayMenu.h"

#include "engine/render/Renderer.h"

namespace foil
{

namespace
{
constexpr float kHideDelay = 0.1f;
constexpr float kFadeOutTime = 1;
} // namespace

void LoadingScreen::OpenScreen()
{
    LoadingScreen& screen = *Existing();
    screen.m_DelayHide.Stop(); // one left over from the last load would lift the screen in the middle of this one
    screen.GetObject().SetActive(true); // a failed load switches it off
    SetPercentDone(0);
    screen.m_ScreenGrp->SetActive(true);
    screen.m_ScreenAnim->Restart("Loading_FadeIn");
    GameInstance::Flags().m_HasFinishHideLoadingScreen = false;
}

void LoadingScreen::SetPercentDone(int percent)
{
    Existing()->m_PercentText->SetText(fmt::format("{}%", percent));
}

void LoadingScreen::CloseScreen()
{
    Existing()->m_ScreenGrp->SetActive(true);
    SetPercentDone(100);
    if (const Ref<AdCallingMainMenu> title = AdCallingMainMenu::instance())
        title->HideMrecLoadingScreen();
    else if (const Ref<AdCallingGamePlayMenu> shop = AdCallingGamePlayMenu::instance())
        shop->HideMrecLoadingScreen();
}

void LoadingScreen::FinishLoading()
{
    // The level stands whole and the screen still hides it: the time to have everything in it made ready to draw.
    Renderer::Prepare();
    GetObject().SetActive(true);
    m_DelayHide.Stop();
    m_DelayHide = Run(DelayHide());
}

bool LoadingScreen::IsShown()
{
    return Existing() && Existing()->m_ScreenGrp->IsActive();
}

Sequence LoadingScreen::DelayHide()
{
    co_await Seconds(kHideDelay);
    m_ScreenAnim->Restart("Loading_FadeOut");
    co_await Seconds(kFadeOutTime);
    CEventManager::QueueEvent(CEventPlayer_FinishHideLoadingScreen{});
    m_ScreenGrp->SetActive(false);
    GameInstance::Flags().m_HasFinishHideLoadingScreen = true;
}

} // namespace foil
