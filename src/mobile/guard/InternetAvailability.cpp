/*
 * Holds the guard, the listener, the rate dialog and the review flow that surround the adverts.
 * The guard polls the network, stops time and raises an alert when there is none, and checks again
 * once the alert is answered. The listener logs the controller's events and spawns the rate
 * dialog, which on a high rating calls requireRate through the controller. Guard and dialog both
 * change the one global time scale, so each remembers its own part in stopping it.
 */
#include "mobile/guard/InternetAvailability.h"

#include "engine/core/PerRun.h"
#include "engine/core/Time.h"
#include "engine/platform/Application.h"
#include "engine/services/Device.h"
#include "framework/screens/ControllerScreenUIExtManager.h"
#include "mobile/adverts/AdController.h"
#include "shopfloor/player/PointerRule.h"

#include <charconv>
#include <cmath>
#include <memory>

namespace foil
{

namespace
{

constexpr std::string_view kProductName = "Foilhouse";
constexpr int kHighRating = 3;
constexpr float kReviewDelay = 0.1f;

struct Registered
{
    Ref<InternetAvailabilityTestScript> guard;
    Ref<PluginCallbacksTest> listener;
};

} // namespace

// The connectivity guard

Ref<InternetAvailabilityTestScript> InternetAvailabilityTestScript::instance()
{
    return PerRun<Registered>().guard;
}

void InternetAvailabilityTestScript::OnCreate()
{
    PerRun<Registered>().guard = *this;
}

void InternetAvailabilityTestScript::OnStart()
{
    m_IsCheckDue = true;
}

void InternetAvailabilityTestScript::OnFrame()
{
    // The flag is cleared before the check, and CheckConnection sets it again only when the
    // network is there. Polling therefore rests while offline and resumes through the alert's
    // answer or the retry button.
    if (std::exchange(m_IsCheckDue, false))
        CheckConnection();
}

void InternetAvailabilityTestScript::CheckConnection()
{
    if (!services::Device::Get().IsReachable())
    {
        Log::Info("No internet connection");
        ShowNativeAlert();
        // A scale other than 1 is left alone and not marked as the guard's own, so a menu's stop
        // at 0 is not undone when the network returns.
        if (timeScaleActive && Time::Scale() == 1)
        {
            Time::SetScale(0);
            m_DidStopTime = true;
        }
        return;
    }
    // Only a stop of its own is undone: the pause menu and the rate dialog keep theirs.
    if (!isPause && timeScaleActive && m_DidStopTime && Time::Scale() == 0)
    {
        Time::SetScale(1);
        m_DidStopTime = false;
        if (const Ref<AdController> controller = AdController::Existing())
            controller->StartAdController();
    }
    m_IsCheckDue = true;
}

void InternetAvailabilityTestScript::ShowNativeAlert()
{
    // The retry button can bring a further check while an alert is still open; this keeps it to
    // one alert.
    if (std::exchange(m_IsWaitingForAlert, true))
        return;
    // The answer may come after the guard is gone, so the callback holds a reference that it can
    // test instead of a bare pointer.
    services::Device::Get().ShowAlert("No Internet Connection", "Check Your Internet Connection And Try Again.",
                                      [self = Ref<InternetAvailabilityTestScript>(*this)] {
                                          if (self)
                                              self->OnAlertCompleteHandler();
                                      });
}

void InternetAvailabilityTestScript::OnAlertCompleteHandler()
{
    // Cleared before the check, because with the network still missing the check leads straight
    // back to ShowNativeAlert, which would otherwise return without a new alert.
    m_IsWaitingForAlert = false;
    CheckConnection();
}

// The plug-in callback listener

Ref<PluginCallbacksTest> PluginCallbacksTest::instance()
{
    return PerRun<Registered>().listener;
}

void PluginCallbacksTest::OnCreate()
{
    Ref<PluginCallbacksTest>& registered = PerRun<Registered>().listener;
    // The first listener stays and a later one destroys itself, whereas the guard above lets the
    // latest one take the place.
    if (registered && registered.Get() != this)
        return GetObject().Destroy();
    registered = *this;
    if (!GetObject().Parent())
        GetObject().KeepAcrossScenes();
}

void PluginCallbacksTest::OnEnable()
{
    AdEvents& events = AdController::Events();
    events.gaveRewardMethod.Add(*this, [] { Log::Info("========== Earned Reward ================="); });
    events.cancelRewardedAdMethod.Add(*this, [] { Log::Info("========== Cancel Reward ================="); });
    events.noRewardedVideoMethod.Add(*this, [] {
        Log::Info("=========================================================== No "
                  "Rewards===========================================================");
    });
    events.reviewDialogMethod.Add(*this, &PluginCallbacksTest::promptReviewDialog);
    events.onRemoteConfigSuccess.Add(*this, [this](const RemoteValues& values) {
        for (const auto& [key, value] : values)
        {
            Log::Info("Remote value {} = {}", key, value.text);
            if (dummyRemoteKey.find(key) == std::string::npos)
                continue;
            // The bound keeps the cast below within the range of an int, outside which converting
            // a floating-point number is undefined.
            if (!std::isfinite(value.number) || std::abs(value.number) > 2e9)
                Log::Warning("Error Occur: {} is no whole number", key);
            else
                dummyDefaultRemoteValue = static_cast<int>(value.number);
        }
    });
}

void PluginCallbacksTest::OnDisable()
{
    AdEvents& events = AdController::Events();
    events.gaveRewardMethod.Remove(*this);
    events.cancelRewardedAdMethod.Remove(*this);
    events.noRewardedVideoMethod.Remove(*this);
    events.reviewDialogMethod.Remove(*this);
    events.onRemoteConfigSuccess.Remove(*this);
}

void PluginCallbacksTest::promptReviewDialog()
{
    if (!AdConstants::shouldDisplayRateMenu())
        return;
    Log::Info("Rate event called");
    const Int2 screen = Application::ScreenSize();
    const bool isPortrait = screen.y > screen.x || services::Device::Get().Facts().isPortrait;
    const Template<NativeAndroidRateDialogListener>& dialog =
        isPortrait ? PotraitNativeAndroidRateDialogMenu : NativeAndroidRateDialogMenu;
    if (dialog)
        dialog.Spawn({}, kNoRotation);
    if (const Ref<AdController> controller = AdController::Existing())
        controller->HideBannerAd(BannerAdTypes::NATIVE);
}

// The rate dialog

void NativeAndroidRateDialogListener::OnStart()
{
    // Read before the stop. If time already stood at 0, then 0 is remembered and Close leaves it
    // stopped.
    m_TimeScaleBefore = Time::Scale();
    Time::SetScale(0);
    rateButton->SetInteractable(false);
    title->SetPlainText("Enjoying " + std::string(kProductName));
    finalPanel->SetActive(false);
    PointerRule::HoldOpen(*this);
    ControllerScreenUIExtManager::OnOpenScreen(m_ControllerScreenUIExtension);
}

void NativeAndroidRateDialogListener::starsClicked(const Object& star)
{
    int rating = 0;
    const std::string& name = star.Name();
    // The rating is the name of the star's object: "4" gives 4, which lights stars 0 to 3 and
    // leaves the fifth passive. A name that does not begin with a number leaves the rating at 0.
    std::from_chars(name.data(), name.data() + name.size(), rating);
    index = rating;
    for (int k = 0; k < Count(stars); ++k)
        if (stars[k])
            stars[k]->SetTexture(k + 1 <= rating ? activeStar : passiveStar);
    rateButton->SetInteractable(true);
    finalPanel->SetActive(rating >= kHighRating);
}

void NativeAndroidRateDialogListener::rateInStoreClicked()
{
    // A rating of 1 or 2 only closes the dialog, without a review request and without
    // userHasRatedApp.
    if (index >= kHighRating)
    {
        AdConstants::Get().IsAdWasShowing = true;
        if (const Ref<AdController> controller = AdController::Existing(); controller && controller->iapInstance)
            controller->iapInstance->requireRate();
        AdConstants::userHasRatedApp();
    }
    Close();
}

void NativeAndroidRateDialogListener::laterBtnClicked()
{
    Close();
}

// The dialog gives back only its own stop of time: under an open pause menu, time stays stopped.
void NativeAndroidRateDialogListener::Close()
{
    // A second press before the object is gone would otherwise report the closing to the screen
    // manager twice.
    if (std::exchange(m_IsClosed, true))
        return;
    // If something else has set time going meanwhile, its scale is kept.
    if (Time::Scale() == 0)
        Time::SetScale(m_TimeScaleBefore);
    PointerRule::Release(*this);
    ControllerScreenUIExtManager::OnCloseScreen(m_ControllerScreenUIExtension);
    GetObject().Destroy();
}

void NativeAndroidRateDialogListener::OnDestroy()
{
    // Covers an end that did not go through Close, which would leave the pointer held open.
    PointerRule::Release(*this);
}

// The store's review flow

void InappReviewManager::requireRate()
{
    Run(RunReview());
}

Sequence InappReviewManager::RunReview()
{
    // Counted in real time, since requireRate is called while the dialog still has time stopped.
    co_await RealSeconds(kReviewDelay);
    // The answers may come after this sequence has been stopped, so they land in state of their own.
    const auto answer = std::make_shared<std::optional<bool>>();
    services::Device::Get().RequestReview([answer](bool hasFailed) { *answer = hasFailed; });
    co_await Until([answer] { return answer->has_value(); });
    // The answer is a failure flag, so true ends the flow before the review is launched.
    if (**answer)
        co_return;
    const auto isFinished = std::make_shared<bool>(false);
    services::Device::Get().LaunchReview([isFinished] { *isFinished = true; });
    co_await Until([isFinished] { return *isFinished; });
}

} // namespace foil
