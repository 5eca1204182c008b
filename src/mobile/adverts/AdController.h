#pragma once

#include "engine/core/Signal.h"
#include "engine/scene/Object.h"
#include "engine/services/Adverts.h"
#include "engine/services/Services.h"
#include "mobile/adverts/AdConstants.h"

#include <map>

// The game's one gateway to advert mediation: starts it, creates and loads each kind, answers whether one can show,
// shows and hides them, retries failed loads with back-off, turns a watched rewarded video into a reward, reports
// revenue, shows an app-open advert on the return to the game, and asks for the rate prompt. It outlives scenes.
namespace foil
{

class InappReviewManager;

// The remote values as fetched, by key.
using RemoteValues = std::vector<std::pair<std::string, services::Value>>;

// The controller's events, which outlive any one controller.
struct AdEvents
{
    Signal<> sdkInitializationAddition;
    Signal<> gaveRewardMethod;
    Signal<> reviewDialogMethod;
    Signal<> noRewardedVideoMethod;
    Signal<> cancelRewardedAdMethod;
    Signal<const RemoteValues&> onRemoteConfigSuccess;
    Signal<bool> updateGameSoundMethod; // sound on
};

class AdController : public Component
{
public:
    // The registered controller; an error is logged when there is none.
    static Ref<AdController> instance();
    // The same without the error, as the game's calling points read it.
    static Ref<AdController> Existing();
    static AdEvents& Events();

    void StartAdController();
    void ShowAd(AdType type, const std::string& adPlacement);
    void LoadAd(AdType type);
    void ShowBannerAd(BannerAdTypes type, bool IsFirstCall = false);
    void HideBannerAd(BannerAdTypes type);
    void DestroyBannerAd(BannerAdTypes type) { HideBannerAd(type); }
    bool IsRewardedAdAvailable() const;
    bool IsInterstitialAdAvailable() const;
    void PromptRateMenu(bool ratePopUp = false);
    void OnRemoteConfigCompleteFetching(const RemoteValues& values);
    void ShowMediatedAppOpen();

    // Set at design time.
    bool isSmartBanner = false;
    bool isAdaptiveBanner = false;
    bool showBannerOnIntialization = false;
    bool shouldHaveBannerBg = false;
    services::AdPosition bannerPosition = services::AdPosition::BottomCenter;
    services::AdPosition NativeBannerPos = services::AdPosition::TopRight;
    bool shouldResetIntersititialTimeOnReward = false;
    bool keepAcrossScenes = true;

    bool showOpenAdOnSplashSecondTime = false;
    bool isSdkInitialized = false;
    int bannerRetryAttempt = 0;
    int mRecRetryAttempt = 0;
    int interstitialRetryAttempt = 0;
    int rewardedRetryAttempt = 0;
    int appOpenRetryAttempt = 0;
    // Wall-clock seconds at which each kind's time gate started.
    double currentTime_banner = 0;
    double currentTime_Interstitial = 0;
    double currentTime_Rewarded = 0;
    double currentTime_AppOpenAd = 0;
    bool isBannerAdShowing = false;
    bool isMRECBannerAdShowing = false;
    bool isBannerAdisbeingLoaded = false;
    bool isMRECBannerAdisbeingLoaded = false;
    bool isInterstitialAdisbeingLoaded = false;
    bool isRewardedAdisbeingLoaded = false;
    bool isAppOpenAdisbeingLoaded = false;
    Ref<InappReviewManager> iapInstance;

private:
    void OnCreate() override;
    void OnDestroy() override;
    void OnBackground(bool isInBackground) override;

    void OnSdkInitialized();
    void Subscribe();
    // Seconds of game time before the next try after `attempts` failures in a row.
    static float BackOff(int attempts);

    bool IsBannerReadyToLoad() const;
    bool IsInterstitialReadyToLoad() const;
    bool IsRewardedReadyToLoad() const;
    bool IsAppOpenReadyToLoad() const;

    void InitializeBanner();
    void ShowBanner();
    void HideBanner();
    void InitializeMRec();
    void ShowMRec();
    void HideMRec();
    void InitializeInterstitial();
    void LoadInterstitial();
    void ShowInterstitial(const std::string& placement);
    void InitializeRewarded();
    void LoadRewardedAd();
    void ShowRewardedAd(const std::string& placement);
    void DecideReward();
    void NoRewardedVideo();
    void InitializeAppOpen();
    void LoadAppOpen();

    void ReportRevenue(const services::AdInfo& info);

    bool m_IsSubscribed = false;
    SequenceHandle m_RewardedLoadReset;
};

} // namespace foil
