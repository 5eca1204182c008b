#pragma once

#include "engine/core/Enum.h"

#include <string>

// The switches and time gates of the advert layer, and the stored flags that outlast a launch.
namespace foil
{

FOIL_ENUM(AdType, STATIC, INTERSTITIAL, REWARDED, REWARDED_INTERSTITIAL, NO_AD, OPEN_AD, OPEN_AD_MEDIATED,
          INTERSTITIAL_LIMITED);
FOIL_ENUM(BannerAdTypes, BANNER, ADAPTIVE, NATIVE, IDLE_NATIVE);

// The switches live for the run; the per-device settings may overwrite them when the advert service starts.
struct AdConstants
{
    static AdConstants& Get();

    bool isLowEndDevice = false;
    bool limitAds = false;
    bool showBannerAd = true;
    bool showAdaptiveBannerAd = true;
    bool showNativeBannerAd = true;
    bool showStaticAd = true;
    bool showInterstitialAd = true;
    bool showRewardedAd = true;
    bool showRewardedInterstitialAd = true;
    bool showMediatedAppOpen = true;
    bool showSecondaryAppOpen = true;
    int adDelay = 1;       // seconds after an interstitial or app-open advert before the next
    int AdDelayReward = 2; // seconds after a rewarded video before the next
    bool sawRewarded = false;
    bool resumeFromAds = false;
    bool IsAdWasShowing = false; // skips the next app-open show step once
    int firstAppOpenSession = 2;

    // Stored: "ADS_KEY" 1 lets banners, MRECs, interstitials and app-open adverts show; rewarded videos ignore it.
    static bool shouldDisplayAds();
    static void disableAds();
    static void EnableAds();
    // Stored: "RATE_KEY" 1 while the rate prompt may show.
    static bool shouldDisplayRateMenu();
    static void userHasRatedApp();
    // Stored: "GameSession", one a launch.
    static void CountGameSession();
    static int getGameSession();
    static bool CanShowFirstAppOpen();
    static bool shouldDisplayCPMenu();
    static bool isInternetReachable();
    // No caller: there is no package list to ask here, so it never finds one.
    static bool checkPackageAppIsPresent(const std::string& package);
    // Markup for log lines.
    static std::string Colorize(const std::string& text, const std::string& color, bool bold);
};

// The mediation key and the five unit identifiers: settings of services.json ("adverts.sdkKey", "adverts.units.*").
// An empty unit switches its kind off; only the rewarded video has one by default.
struct AdsIds
{
    static std::string SDKKey();
    static std::string InterstitialAdUnitId();
    static std::string RewardedAdUnitId();
    static std::string BannerAdUnitId();
    static std::string MRECBannerAdUnitId();
    static std::string AppOpenAdUnitId();
};

} // namespace foil
