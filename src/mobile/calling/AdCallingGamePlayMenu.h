#pragma once

#include "engine/ui/Label.h"

// Every advert calling point of the shop level, each switched by a remote setting and, for interstitials and MRECs,
// by the end of the guided first day; and every rewarded video's reward.
namespace foil
{

class RentBillPanelUI;
class RentBillScreen;
class RestockItemScreen;

class AdCallingGamePlayMenu : public Component
{
public:
    static Ref<AdCallingGamePlayMenu> instance();
    // The guided first day is over: stored "EasyTutorial" is 1.
    static bool IsAd();

    void PauseButtonAd();
    void HideMrecPauseScreen();
    void MainMenuButtonAd();
    void QuitButtonAd();
    void ExitCashireCounter();
    void ExitPhoneScreen();
    void CheckOutAd();
    void NextButtonAd();
    void ShowMrecNextDayLoading();
    void HideMrecNextDayLoading();
    void HideMrecLoadingScreen();
    void PackOpeningAd();
    void CarPlayingAdOnTable();
    void ShowMrec();
    void HideMrec();
    void StartDelayInterstital();
    bool DelayInterstitial() const { return isDelayInterstitial; }

    // The watch-video buttons.
    void WatchVideoHiringFunction_ForOneDay();
    void WatchVideoHiringFunction_Permanent();
    void WatchVideoBillPayment(RentBillPanelUI& row);
    void WatchVideoAllBillPayment();
    void WatchVideoToGetCoins();
    void WatchVideoToGetBox();

    Required<Object> countdownCanvas{*this, "countdownCanvas"};
    Required<ui::Label> countingtext{*this, "countingtext"};
    int m_totalCheckOut = 0;
    int m_totalPackCounter = 0;
    int m_cardPlayingCounter = 0;
    Ref<RentBillScreen> rentBillScreen;
    bool isDelayInterstitial = false;
    int allBillCounter = 0;
    Ref<RestockItemScreen> restockItemScreen;

private:
    void OnCreate() override;
    void OnEnable() override { isDelayInterstitial = false; }
    void OnStart() override;
    void OnDestroy() override;
    Sequence InGameAd();
    Sequence DelayWindow();
    Sequence SpawnBoxLater();
    void Interstitial(int remoteBool, const char* placement);
    void Mrec(int remoteBool);
    void Event(const char* name);
};

// The calling points of the title: play, continue and load, language, the MREC on the way into the shop, and the
// banner on arriving at the title.
class AdCallingMainMenu : public Component
{
public:
    static Ref<AdCallingMainMenu> instance();

    void PlayButtonAd();
    void ContinueButtonAd();
    void LanguageButtonAd();
    void ShowMrecPlayButtonClick();
    void ShowMrecContinueButtonClick();
    void HideMrecLoadingScreen();

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;
    void Interstitial(int remoteBool, const char* placement, const char* event);
};

// On a screen that the banner must not cover: hidden while it shows.
class BannerActivation : public Component
{
    void OnEnable() override;
    void OnDisable() override;
};

// The same for the MREC.
class MRECActivation : public Component
{
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace foil
