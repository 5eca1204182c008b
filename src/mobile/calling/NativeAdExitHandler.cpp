/*
 * Shows a native advert panel while the player is in a zone and hides it on leaving; fifteen
 * seconds after an exit the panel is told that a new picture is due, and the next show takes it.
 */
#include "mobile/calling/NativeAdExitHandler.h"

#include "engine/services/Services.h"

namespace foil
{

void NativeAdPanel::OnCreate()
{
    m_Panel->SetActive(false);
}

void NativeAdPanel::ShowAd(bool hide)
{
    services::Journal("nativeAd", hide ? "hide" : "show");
    // Hiding does not use up the due fetch, because the exchange is reached only when showing.
    if (!hide && std::exchange(m_IsFetchDue, false) && !m_HousePictures.empty())
    {
        // Three pictures come as 0, 1, 2 and then 0 again.
        m_Picture->SetTexture(m_HousePictures[m_Shown % m_HousePictures.size()]);
        ++m_Shown;
    }
    m_Panel->SetActive(!hide);
}

void NativeAdPanel::ResetFetchCondition()
{
    services::Journal("nativeAd", "resetFetch");
    m_IsFetchDue = true;
}

void NativeAdExitHandler::OnStart()
{
    if (!nativeAdHolder)
        nativeAdHolder = GetObject().Get<NativeAdPanel>();
}

void NativeAdExitHandler::OnPlayerEnter()
{
    if (nativeAdHolder)
        nativeAdHolder->ShowAd(false);
}

void NativeAdExitHandler::OnPlayerExit()
{
    if (!nativeAdHolder)
        return;
    nativeAdHolder->ShowAd(true);
    Run(ResetLater());
}

Sequence NativeAdExitHandler::ResetLater()
{
    co_await Seconds(kRefetchDelay);
    Log::Info("ResetTriggerByColliderAdFetchCondition");
    if (nativeAdHolder)
        nativeAdHolder->ResetFetchCondition();
}

} // namespace foil
