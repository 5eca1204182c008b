/*
 * Drives the mediation SDK for banners, MRECs, interstitials, rewarded videos and app-open
 * adverts. StartAdController applies the device settings, subscribes to the SDK's callbacks and
 * initialises it; OnSdkInitialized then sets up the kinds. From there a show request passes a
 * readiness test, and the callbacks clear loading flags, restart time gates, bring back banner and
 * sound, and ask for the next advert. The switches come from AdConstants, whose IsAdWasShowing
 * also keeps an app-open advert from directly following another advert. Game code hears of
 * outcomes through the signals in AdEvents.
 */
#include "mobile/adverts/AdController.h"

#include "engine/core/PerRun.h"
#include "engine/core/Time.h"
#include "engine/platform/Application.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "engine/services/Device.h"
#include "engine/storage/StoredSettings.h"
#include "mobile/adverts/DeviceSettings.h"
#include "mobile/analytics/QelvAnalysisManager.h"
#include "mobile/guard/InternetAvailability.h"

#include <cmath>

namespace foil
{

namespace
{

using services::AdFormat;
using services::AdMediation;

constexpr float kBannerWidth = 320;
constexpr float kRewardedLoadTimeout = 60;
// Caps the retry delay at 2^6 = 64 seconds, however long the run of failures.
constexpr int kMostBackOffPower = 6;

// One record for the run. The events sit beside the controller, so clearing the controller in
// OnDestroy leaves the subscribers in place.
struct Registered
{
    Ref<AdController> controller;
    AdEvents events;
};

AdMediation& Sdk()
{
    return AdMediation::Get();
}

// Time base of the gates. Start values and comparisons must both come from here, since a plain
// wall-clock value would differ by the local offset.
double Clock()
{
    return Time::WallClock() + Time::LocalOffset();
}

bool IsAdsKeyOn()
{
    return AdConstants::shouldDisplayAds();
}

void ReportShow(AdType type)
{
    if (const Ref<QelvAnalysisManager> analytics = QelvAnalysisManager::Existing())
        analytics->AdAnalysis(type);
}

void ReportLoad(BannerAdTypes type)
{
    if (const Ref<QelvAnalysisManager> analytics = QelvAnalysisManager::Existing())
        analytics->AdAnalysis(type);
}

} // namespace

Ref<AdController> AdController::instance()
{
    const Ref<AdController> controller = PerRun<Registered>().controller;
    if (!controller)
        Log::Error("AdController instance is null. Make sure the instance is initialized before accessing it.");
    return controller;
}

Ref<AdController> AdController::Existing()
{
    return PerRun<Registered>().controller;
}

AdEvents& AdController::Events()
{
    return PerRun<Registered>().events;
}

// The first controller created registers itself and a later one destroys its own object, so a
// scene that carries another copy does not replace the running one. Keeping across scenes is
// requested just for an object without a parent.
void AdController::OnCreate()
{
    Ref<AdController>& registered = PerRun<Registered>().controller;
    if (registered && registered.Get() != this)
        GetObject().Destroy();
    else
    {
        registered = *this;
        if (keepAcrossScenes && !GetObject().Parent())
            GetObject().KeepAcrossScenes();
    }
    Sdk().SetHasUserConsent(true);
    Sdk().SetDoNotSell(false);
    AdConstants::CountGameSession();
}

void AdController::OnDestroy()
{
    for (const AdFormat format : {AdFormat::Banner, AdFormat::Interstitial, AdFormat::Rewarded})
    {
        services::AdCallbacks& callbacks = Sdk().Callbacks(format);
        callbacks.loaded.Remove(*this);
        callbacks.loadFailed.Remove(*this);
        callbacks.displayFailed.Remove(*this);
        callbacks.displayed.Remove(*this);
        callbacks.hidden.Remove(*this);
        callbacks.clicked.Remove(*this);
        callbacks.rewardReceived.Remove(*this);
        callbacks.revenuePaid.Remove(*this);
    }
    // A duplicate turned away by OnCreate also ends here; the test keeps it from clearing the
    // registration of the controller that stays.
    if (PerRun<Registered>().controller.Get() == this)
        PerRun<Registered>().controller = {};
}

void AdController::StartAdController()
{
    // Read before it is written: the first launch finds 0 and leaves the flag false, then stores
    // 1, so the next launch gets true and may show an app-open advert in the first scene.
    showOpenAdOnSplashSecondTime = StoredSettings::GetInt("AppOpenSplash", 0) != 0;
    StoredSettings::SetInt("AppOpenSplash", 1);
    appOpenRetryAttempt = 0;
    services::Device::Get().KeepAwake(true);
    iapInstance = GetObject().Get<InappReviewManager>();
    if (!iapInstance)
        iapInstance = GetObject().Add<InappReviewManager>();
    // The settings go in before the SDK starts, because OnSdkInitialized reads the switches they
    // write when it decides what to create and load.
    if (const Ref<DeviceSettingsManager> device = GetObject().Get<DeviceSettingsManager>())
        device->ApplyDeviceSettings();

    // A start after an outage must not subscribe or initialise a second time.
    if (std::exchange(m_IsSubscribed, true))
        return;
    Subscribe();
    // The callback tests its reference, because initialisation may finish after the controller has
    // gone.
    Sdk().Initialize(AdsIds::SDKKey(), [self = Ref<AdController>(*this)] {
        if (self)
            self->OnSdkInitialized();
    });
}

// Ties the SDK's callbacks to this controller. The handlers lower the loading flags that the load
// methods raise; for interstitials, rewarded videos and app-open adverts, a flag left up would
// make the readiness test refuse further loads.
void AdController::Subscribe()
{
    // Banner.
    services::AdCallbacks& banner = Sdk().Callbacks(AdFormat::Banner);
    banner.loaded.Add(*this, [this](const services::AdInfo&) {
        Log::Info("-------- Banner ad loaded --------");
        ReportLoad(BannerAdTypes::BANNER);
        isBannerAdisbeingLoaded = false;
        isBannerAdShowing = true;
        bannerRetryAttempt = 0;
        // The wish to show at start is dropped after the first result, loaded or failed, so later
        // loads do not trigger a show from here.
        if (showBannerOnIntialization)
            ShowBannerAd(BannerAdTypes::BANNER);
        showBannerOnIntialization = false;
    });
    banner.loadFailed.Add(*this, [this](const std::string& code) {
        Log::Info("-------- Banner ad failed to load with error code: {} --------", code);
        isBannerAdisbeingLoaded = false;
        isBannerAdShowing = false;
        ++bannerRetryAttempt;
        // The retry goes through ShowBanner, so a key or switch turned off during the wait stops
        // it. The count is raised beforehand: the first failure waits 2 seconds, the second 4.
        CallAfter(BackOff(bannerRetryAttempt), [this] { ShowBanner(); });
        showBannerOnIntialization = false;
    });
    banner.clicked.Add(*this, [](const services::AdInfo&) { Log::Info("-------- Banner ad clicked --------"); });
    banner.revenuePaid.Add(*this, [this](const services::AdInfo& info) {
        Log::Info("-------- Banner ad revenue paid --------");
        ReportRevenue(info);
    });

    // MREC.
    services::AdCallbacks& mrec = Sdk().Callbacks(AdFormat::Mrec);
    mrec.loaded.Add(*this, [this](const services::AdInfo&) {
        Log::Info("-------- MRec ad loaded --------");
        ReportLoad(BannerAdTypes::NATIVE);
        isMRECBannerAdisbeingLoaded = false;
        isMRECBannerAdShowing = true;
        mRecRetryAttempt = 0;
    });
    mrec.loadFailed.Add(*this, [this](const std::string& code) {
        Log::Info("-------- MRec ad failed to load with error code: {} --------", code);
        isMRECBannerAdisbeingLoaded = false;
        isMRECBannerAdShowing = false;
        ++mRecRetryAttempt;
    });
    mrec.clicked.Add(*this, [](const services::AdInfo&) { Log::Info("-------- MRec ad clicked --------"); });
    mrec.revenuePaid.Add(*this, [this](const services::AdInfo& info) {
        Log::Info("-------- MRec ad revenue paid --------");
        ReportRevenue(info);
    });

    // Interstitial.
    services::AdCallbacks& interstitial = Sdk().Callbacks(AdFormat::Interstitial);
    interstitial.loaded.Add(*this, [this](const services::AdInfo&) {
        Log::Info("-------- Interstitial loaded --------");
        isInterstitialAdisbeingLoaded = false;
        interstitialRetryAttempt = 0;
    });
    interstitial.loadFailed.Add(*this, [this](const std::string& code) {
        ++interstitialRetryAttempt;
        Log::Info("-------- Interstitial failed to load with error code: {} --------", code);
        isInterstitialAdisbeingLoaded = false;
        CallAfter(BackOff(interstitialRetryAttempt), [this] { LoadInterstitial(); });
    });
    // Undoes what ShowInterstitial did and requests a fresh advert. The time gate is left alone,
    // so a failed display adds no waiting time.
    interstitial.displayFailed.Add(*this, [this](const services::AdInfo&, const std::string& code) {
        AdConstants::Get().resumeFromAds = false;
        Log::Info("-------- Interstitial failed to display with error code: {} --------", code);
        if (isBannerAdShowing)
            ShowBanner();
        Events().updateGameSoundMethod(true);
        LoadInterstitial();
    });
    // The gate counts from the moment the advert closes, so its time on screen does not use up the
    // delay. IsAdWasShowing goes up so that the next ShowMediatedAppOpen passes without an advert.
    interstitial.hidden.Add(*this, [this](const services::AdInfo&) {
        Log::Info("-------- Interstitial dismissed --------");
        AdConstants::Get().resumeFromAds = false;
        AdConstants::Get().IsAdWasShowing = true;
        currentTime_Interstitial = Clock();
        if (isBannerAdShowing)
            ShowBanner();
        Events().updateGameSoundMethod(true);
        LoadInterstitial();
    });
    interstitial.revenuePaid.Add(*this, [this](const services::AdInfo& info) {
        Log::Info("-------- Interstitial revenue paid --------");
        AdConstants::Get().IsAdWasShowing = true;
        ReportRevenue(info);
    });

    // Rewarded video.
    services::AdCallbacks& rewarded = Sdk().Callbacks(AdFormat::Rewarded);
    rewarded.loaded.Add(*this, [this](const services::AdInfo&) {
        Log::Info("-------- Rewarded ad loaded --------");
        isRewardedAdisbeingLoaded = false;
        // Without the stop, an old timer could clear the flag of a newer request that is still
        // loading.
        m_RewardedLoadReset.Stop();
        rewardedRetryAttempt = 0;
    });
    rewarded.loadFailed.Add(*this, [this](const std::string& code) {
        ++rewardedRetryAttempt;
        Log::Info("-------- Rewarded ad failed to load with error code: {} --------", code);
        isRewardedAdisbeingLoaded = false;
        m_RewardedLoadReset.Stop();
        CallAfter(BackOff(rewardedRetryAttempt), [this] { LoadRewardedAd(); });
    });
    rewarded.displayFailed.Add(*this, [this](const services::AdInfo&, const std::string& code) {
        AdConstants::Get().resumeFromAds = false;
        Log::Info("-------- Rewarded ad failed to display with error code: {} --------", code);
        if (isBannerAdShowing)
            ShowBanner();
        Events().updateGameSoundMethod(true);
        NoRewardedVideo();
        LoadRewardedAd();
    });
    rewarded.displayed.Add(*this, [](const services::AdInfo&) {
        Log::Info("-------- Rewarded ad displayed --------");
        AdConstants::Get().IsAdWasShowing = true;
    });
    rewarded.clicked.Add(*this, [](const services::AdInfo&) { Log::Info("-------- Rewarded ad clicked --------"); });
    rewarded.rewardReceived.Add(*this, [](const services::AdInfo&) {
        Log::Info("-------- Rewarded ad received reward --------");
        // Just a note for DecideReward, which the hidden handler calls: the reward is given once
        // the video has closed. This callback therefore has to come before the hidden one.
        AdConstants::Get().sawRewarded = true;
    });
    rewarded.revenuePaid.Add(*this, [this](const services::AdInfo& info) {
        Log::Info("-------- Rewarded ad revenue paid --------");
        AdConstants::Get().IsAdWasShowing = true;
        ReportRevenue(info);
    });
    rewarded.hidden.Add(*this, [this](const services::AdInfo&) {
        Log::Info("-------- Rewarded ad dismissed --------");
        AdConstants::Get().resumeFromAds = false;
        currentTime_Rewarded = Clock();
        if (isBannerAdShowing)
            ShowBanner();
        Events().updateGameSoundMethod(true);
        AdConstants::Get().IsAdWasShowing = true;
        // Banner and sound are restored before the outcome is signalled, so listeners that grant
        // the reward run with the game back in its normal state.
        DecideReward();
        LoadRewardedAd();
    });

    // App-open advert.
    services::AdCallbacks& appOpen = Sdk().Callbacks(AdFormat::AppOpen);
    appOpen.hidden.Add(*this, [this](const services::AdInfo&) {
        Log::Info("=============> Closed App Open Ads <===============");
        if (!IsAppOpenReadyToLoad())
            return;
        currentTime_AppOpenAd = Clock();
        isAppOpenAdisbeingLoaded = true;
        Sdk().Load(AdFormat::AppOpen, AdsIds::AppOpenAdUnitId());
    });
    appOpen.loaded.Add(*this, [this](const services::AdInfo&) {
        Log::Info("=============> Loaded App Open Ads <===============");
        isAppOpenAdisbeingLoaded = false;
        // Shows the advert straight from loading once, and only while the first scene is still up.
        // If loading outlasts that scene, the advert is kept for a later ShowMediatedAppOpen.
        if (Scene::CurrentIndex() == 0 && showOpenAdOnSplashSecondTime)
        {
            ShowMediatedAppOpen();
            showOpenAdOnSplashSecondTime = false;
        }
    });
    appOpen.loadFailed.Add(*this, [this](const std::string& code) {
        Log::Info("=============> Failed App Open Ads: {} <===============", code);
        isAppOpenAdisbeingLoaded = false;
        ++appOpenRetryAttempt;
        CallAfter(BackOff(appOpenRetryAttempt), [this] { LoadAppOpen(); });
    });
    appOpen.displayFailed.Add(*this, [](const services::AdInfo&, const std::string&) {
        Log::Info("=============> Failed To Show App Open Ads <===============");
        // ShowMediatedAppOpen raised the flag before asking for the display; lowering it lets the
        // next return to the front try again.
        AdConstants::Get().IsAdWasShowing = false;
    });
    appOpen.revenuePaid.Add(*this, [this](const services::AdInfo& info) { ReportRevenue(info); });
}

// isSdkInitialized goes up first, since the readiness tests refuse while it is down. The app-open
// advert is requested ahead of the interstitial and the rewarded video when it is meant for the
// splash, and after them otherwise. Listeners are told last, when the requests have been made.
void AdController::OnSdkInitialized()
{
    isSdkInitialized = true;
    Log::Info("-------- Advert SDK initialised --------");
    InitializeBanner();
    InitializeMRec();
    if (showOpenAdOnSplashSecondTime)
        InitializeAppOpen();
    InitializeInterstitial();
    InitializeRewarded();
    if (!showOpenAdOnSplashSecondTime)
        InitializeAppOpen();
    Events().sdkInitializationAddition();
}

// Doubles the wait with each failure up to the cap: 1 failure gives 2 seconds, 3 give 8, 6 or more
// give 64.
float AdController::BackOff(int attempts)
{
    return std::pow(2.0f, static_cast<float>(std::min(kMostBackOffPower, attempts)));
}

// Readiness

bool AdController::IsBannerReadyToLoad() const
{
    // The loading flag is not tested here, unlike for the interstitial, so ShowBanner can be
    // called again while a banner is loading.
    return !AdsIds::BannerAdUnitId().empty() && IsAdsKeyOn() && AdConstants::Get().showBannerAd && isSdkInitialized;
}

bool AdController::IsInterstitialReadyToLoad() const
{
    return !AdsIds::InterstitialAdUnitId().empty() && IsAdsKeyOn() && AdConstants::Get().showInterstitialAd &&
           !isInterstitialAdisbeingLoaded && isSdkInitialized;
}

bool AdController::IsRewardedReadyToLoad() const
{
    return !AdsIds::RewardedAdUnitId().empty() && AdConstants::Get().showRewardedAd && !isRewardedAdisbeingLoaded &&
           isSdkInitialized;
}

bool AdController::IsAppOpenReadyToLoad() const
{
    return !AdsIds::AppOpenAdUnitId().empty() && IsAdsKeyOn() && AdConstants::Get().showMediatedAppOpen &&
           !isAppOpenAdisbeingLoaded && isSdkInitialized;
}

// True when an advert is loaded, allowed and past its gate. With adDelay at 1 and the last advert
// closed at second 100, the gate opens at 101.
bool AdController::IsInterstitialAdAvailable() const
{
    const std::string unit = AdsIds::InterstitialAdUnitId();
    return !unit.empty() && Sdk().IsReady(AdFormat::Interstitial, unit) && IsAdsKeyOn() &&
           AdConstants::Get().showInterstitialAd && isSdkInitialized &&
           Clock() >= currentTime_Interstitial + AdConstants::Get().adDelay;
}

bool AdController::IsRewardedAdAvailable() const
{
    const std::string unit = AdsIds::RewardedAdUnitId();
    return !unit.empty() && Sdk().IsReady(AdFormat::Rewarded, unit) && AdConstants::Get().showRewardedAd &&
           Clock() >= currentTime_Rewarded + AdConstants::Get().AdDelayReward && isSdkInitialized;
}

// What the calling points ask for

void AdController::ShowAd(AdType type, const std::string& adPlacement)
{
    // Both rewarded types share one unit, and STATIC shares the interstitial. Other types, such as
    // OPEN_AD or NO_AD, have no effect here.
    if (type == AdType::REWARDED || type == AdType::REWARDED_INTERSTITIAL)
        ShowRewardedAd(adPlacement);
    else if ((type == AdType::STATIC || type == AdType::INTERSTITIAL) && IsAdsKeyOn())
        ShowInterstitial(adPlacement);
}

void AdController::LoadAd(AdType type)
{
    if (type == AdType::REWARDED || type == AdType::REWARDED_INTERSTITIAL)
        LoadRewardedAd();
    else if (type == AdType::STATIC || type == AdType::INTERSTITIAL)
        LoadInterstitial();
}

void AdController::ShowBannerAd(BannerAdTypes type, bool /*IsFirstCall*/)
{
    // This test is what holds back the MREC while adverts are off, as ShowMRec itself checks
    // nothing but its unit. IDLE_NATIVE matches neither branch and is ignored.
    if (!IsAdsKeyOn())
        return;
    if (type == BannerAdTypes::BANNER || type == BannerAdTypes::ADAPTIVE)
        ShowBanner();
    else if (type == BannerAdTypes::NATIVE)
        ShowMRec();
}

void AdController::HideBannerAd(BannerAdTypes type)
{
    if (type == BannerAdTypes::BANNER || type == BannerAdTypes::ADAPTIVE)
        HideBanner();
    else if (type == BannerAdTypes::NATIVE)
        HideMRec();
}

// Banner

void AdController::InitializeBanner()
{
    if (!IsBannerReadyToLoad())
        return;
    isBannerAdShowing = false;
    const float width = isSmartBanner ? static_cast<float>(Application::ScreenSize().x) : kBannerWidth;
    Sdk().CreateBanner(AdsIds::BannerAdUnitId(), width, bannerPosition, isAdaptiveBanner,
                       shouldHaveBannerBg ? std::optional(kBlack) : std::nullopt);
    if (showBannerOnIntialization)
        Sdk().Load(AdFormat::Banner, AdsIds::BannerAdUnitId());
}

void AdController::ShowBanner()
{
    if (!IsBannerReadyToLoad()) // no banner unit means no banner
        return;
    isBannerAdisbeingLoaded = true;
    Sdk().Show(AdFormat::Banner, AdsIds::BannerAdUnitId());
}

void AdController::HideBanner()
{
    // Lowering the flag marks the banner as unwanted, so the end of a full-screen advert does not
    // bring it back.
    isBannerAdShowing = false;
    Sdk().Hide(AdFormat::Banner, AdsIds::BannerAdUnitId());
}

// MREC

void AdController::InitializeMRec()
{
    if (AdsIds::MRECBannerAdUnitId().empty())
        return;
    isMRECBannerAdShowing = false;
    Sdk().CreateMrec(AdsIds::MRECBannerAdUnitId(), NativeBannerPos);
}

void AdController::ShowMRec()
{
    if (AdsIds::MRECBannerAdUnitId().empty())
        return;
    isMRECBannerAdShowing = false;
    isMRECBannerAdisbeingLoaded = true;
    Log::Warning("$$Tag: Showing MRec ");
    Sdk().Show(AdFormat::Mrec, AdsIds::MRECBannerAdUnitId());
}

void AdController::HideMRec()
{
    isMRECBannerAdShowing = false;
    Sdk().Hide(AdFormat::Mrec, AdsIds::MRECBannerAdUnitId());
}

// Interstitial

void AdController::InitializeInterstitial()
{
    if (!IsInterstitialReadyToLoad())
        return;
    // Starts the gate as though an advert had just closed, so the first interstitial also waits
    // adDelay seconds.
    currentTime_Interstitial = Clock();
    LoadInterstitial();
}

void AdController::LoadInterstitial()
{
    if (!IsInterstitialReadyToLoad())
        return;
    isInterstitialAdisbeingLoaded = true;
    Sdk().Load(AdFormat::Interstitial, AdsIds::InterstitialAdUnitId());
}

void AdController::ShowInterstitial(const std::string& placement)
{
    // A request that cannot be met is not queued: it shows nothing and asks for a load, so that a
    // later request may succeed.
    if (!IsInterstitialAdAvailable())
    {
        Log::Info("-------- Interstitial Ad is not ready yet --------");
        return LoadInterstitial();
    }
    ReportShow(AdType::INTERSTITIAL);
    // Hides through the SDK and not through HideBanner, which would lower isBannerAdShowing. The
    // flag stays up so that the closing or failing handler knows to bring the banner back.
    if (isBannerAdShowing)
        Sdk().Hide(AdFormat::Banner, AdsIds::BannerAdUnitId());
    Events().updateGameSoundMethod(false);
    AdConstants::Get().resumeFromAds = true;
    Sdk().Show(AdFormat::Interstitial, AdsIds::InterstitialAdUnitId(), placement);
}

// Rewarded video

void AdController::InitializeRewarded()
{
    if (!IsRewardedReadyToLoad())
        return;
    currentTime_Rewarded = Clock();
    LoadRewardedAd();
}

void AdController::LoadRewardedAd()
{
    if (!IsRewardedReadyToLoad())
        return;
    isRewardedAdisbeingLoaded = true;
    // Keeps a single timeout pending. When it fires it lowers the flag without loading anything,
    // so a request left unanswered for 60 seconds no longer blocks the next call.
    m_RewardedLoadReset.Stop();
    m_RewardedLoadReset = CallAfter(kRewardedLoadTimeout, [this] { isRewardedAdisbeingLoaded = false; });
    Sdk().Load(AdFormat::Rewarded, AdsIds::RewardedAdUnitId());
}

void AdController::ShowRewardedAd(const std::string& placement)
{
    // Cleared before the availability test, so a reward noted for an earlier video cannot be paid
    // out by this one.
    AdConstants::Get().sawRewarded = false;
    if (!IsRewardedAdAvailable())
    {
        Log::Info("-------- Rewarded Ad is not ready yet --------");
        NoRewardedVideo();
        return LoadRewardedAd();
    }
    ReportShow(AdType::REWARDED);
    if (isBannerAdShowing)
        Sdk().Hide(AdFormat::Banner, AdsIds::BannerAdUnitId());
    Events().updateGameSoundMethod(false);
    AdConstants::Get().resumeFromAds = true;
    Sdk().Show(AdFormat::Rewarded, AdsIds::RewardedAdUnitId(), placement);
}

void AdController::DecideReward()
{
    if (AdConstants::Get().sawRewarded)
    {
        // Restarts the interstitial gate too, so an interstitial does not follow directly on a
        // watched video: with adDelay at 5 it holds off for 5 seconds.
        if (shouldResetIntersititialTimeOnReward)
            currentTime_Interstitial = Clock();
        Log::Info("-------- Gave Reward --------");
        Events().gaveRewardMethod();
    }
    else
    {
        Log::Info("-------- Reward Skipped --------");
        Events().cancelRewardedAdMethod();
    }
}

// Serves two cases: no video ready on request, and a video that failed to display. In both, this
// signal takes the place of the reward and cancel signals.
void AdController::NoRewardedVideo()
{
    Log::Info("-------- No Rewarded Ad Available --------");
    services::Device::Get().ShowAlert("Try Later", "Ad is Not Available right now.", {});
    Events().noRewardedVideoMethod();
}

// App-open advert

void AdController::InitializeAppOpen()
{
    if (!IsAppOpenReadyToLoad())
        return;
    currentTime_AppOpenAd = Clock();
    isAppOpenAdisbeingLoaded = true;
    Sdk().Load(AdFormat::AppOpen, AdsIds::AppOpenAdUnitId());
}

void AdController::LoadAppOpen()
{
    if (!IsAppOpenReadyToLoad())
        return;
    isAppOpenAdisbeingLoaded = true;
    Sdk().Load(AdFormat::AppOpen, AdsIds::AppOpenAdUnitId());
}

// The show step tests its switch, its unit and the SDK, as every other kind does.
void AdController::ShowMediatedAppOpen()
{
    AdConstants& constants = AdConstants::Get();
    // Reads and lowers the flag in one step, so it swallows a single call: after an interstitial
    // the first return to the front shows nothing, and the next one may show an advert.
    if (std::exchange(constants.IsAdWasShowing, false))
        return;
    const std::string unit = AdsIds::AppOpenAdUnitId();
    if (!IsAdsKeyOn() || !constants.showMediatedAppOpen || unit.empty() || !isSdkInitialized)
        return;
    if (Sdk().IsReady(AdFormat::AppOpen, unit))
    {
        ReportShow(AdType::OPEN_AD_MEDIATED);
        // Raised before the display, so that coming back from this very advert does not open
        // another.
        constants.IsAdWasShowing = true;
        Sdk().Show(AdFormat::AppOpen, unit);
    }
    else
    {
        Log::Info("Load App Open Ad");
        LoadAppOpen();
    }
}

void AdController::OnBackground(bool isInBackground)
{
    if (isInBackground)
        return;
    Log::Info("The game came back to the front");
    ShowMediatedAppOpen();
}

// The rest

void AdController::PromptRateMenu(bool /*ratePopUp*/)
{
    if (!AdConstants::shouldDisplayRateMenu())
        return;
    // The MREC comes down before the signal, so it is not left over the dialog that listeners may
    // open.
    HideMRec();
    Events().reviewDialogMethod();
}

void AdController::OnRemoteConfigCompleteFetching(const RemoteValues& values)
{
    Events().onRemoteConfigSuccess(values);
}

// Common end of the revenue callbacks. The format travels inside info, so one method serves the
// different kinds, and without an analytics manager the report is dropped.
void AdController::ReportRevenue(const services::AdInfo& info)
{
    if (const Ref<QelvAnalysisManager> analytics = QelvAnalysisManager::Existing())
        analytics->PaidAdAnalytics(info.format, info);
}

} // namespace foil
