/*
 * Turns button presses and game steps into advert requests and analytics events, for the shop and
 * for the title. The advert gate combines a remote switch, picked by its list index, with IsAd;
 * past it the shop asks MyGlobalAdsHandler and the title's buttons ask AdController. The shop also
 * runs a repeating countdown advert and grants rewards in callbacks given to ShowVideo. Two small
 * components at the end hide the banner or the MREC when enabled and can bring it back when
 * disabled.
 */
#include "mobile/calling/AdCallingGamePlayMenu.h"

#include "customers/workers/HireWorkerScreen.h"
#include "customers/workers/WorkerManager.h"
#include "economy/bills/RentBillPanelUI.h"
#include "economy/bills/RentBillScreen.h"
#include "economy/phone/PhoneManager.h"
#include "economy/restock/RestockItemAddToCartScreen.h"
#include "economy/restock/RestockItemCheckoutScreen.h"
#include "economy/restock/RestockItemScreen.h"
#include "engine/core/PerRun.h"
#include "engine/storage/StoredSettings.h"
#include "framework/events/CEventManager.h"
#include "framework/events/Events.h"
#include "mobile/adverts/AdController.h"
#include "mobile/analytics/QelvAnalysisManager.h"
#include "mobile/calling/MyGlobalAdsHandler.h"

namespace foil
{

namespace
{

// The remote settings by their place in the list.
enum Remote
{
    // These are indexes into the remote list, so reordering that list changes which setting a
    // calling point obeys. The title uses 0, 1, 2, 16 and 17 directly.
    kPauseInterstitial = 3,
    kMainMenuInterstitial = 4,
    kInGameInterval = 5,
    kCashCounterInterstitial = 6,
    kPhoneInterstitial = 7,
    kCheckoutInterstitial = 8,
    kCheckoutInterval = 9,
    kNextDayInterstitial = 10,
    kPackInterstitial = 11,
    kTableInterstitial = 12,
    kPauseMrec = 13,
    kNextDayMrec = 14,
    kMainMenuMrec = 15,
    kDelayWindow = 18,
};

constexpr int kPacksPerAdvert = 3;
constexpr int kGamesPerAdvert = 10;
constexpr float kCountStep = 0.5f;
constexpr float kCoinReward = 50;
constexpr int kAllBillVideos = 2;
constexpr float kBoxDelay = 1;

struct Registered
{
    Ref<AdCallingGamePlayMenu> shop;
    Ref<AdCallingMainMenu> title;
};

Ref<MyGlobalAdsHandler> Handler()
{
    return MyGlobalAdsHandler::instance();
}

bool RemoteBool(int index)
{
    return MyGlobalAdsHandler::RemoteDataValue_DefaultBool(index);
}

int RemoteInt(int index)
{
    return MyGlobalAdsHandler::RemoteDataValue_DefaultInt(index);
}

} // namespace

bool AdCallingGamePlayMenu::IsAd()
{
    // A missing value reads as 0, so adverts gated by this stay off until 1 is stored under the
    // key.
    return StoredSettings::GetInt("EasyTutorial", 0) == 1;
}

Ref<AdCallingGamePlayMenu> AdCallingGamePlayMenu::instance()
{
    return PerRun<Registered>().shop;
}

void AdCallingGamePlayMenu::OnCreate()
{
    Ref<AdCallingGamePlayMenu>& registered = PerRun<Registered>().shop;
    if (registered && registered.Get() != this)
        registered->GetObject().Destroy();
    else
        registered = *this;
}

void AdCallingGamePlayMenu::OnDestroy()
{
    if (PerRun<Registered>().shop.Get() == this)
        PerRun<Registered>().shop = {};
}

void AdCallingGamePlayMenu::OnStart()
{
    if (const Ref<PhoneManager> phone = PhoneManager::Existing())
    {
        // References that are already set are kept; only empty ones are filled from the phone.
        if (!rentBillScreen)
            rentBillScreen = phone->m_RentBillScreen;
        if (!restockItemScreen)
            restockItemScreen = phone->m_RestockItemScreen.Get();
    }
    countdownCanvas->SetActive(false);
    if (Handler() && RemoteInt(kInGameInterval) > 0)
        Run(InGameAd());
    else if (const Ref<MyGlobalAdsHandler> handler = Handler())
        handler->ShowInterstitial("test");
}

Sequence AdCallingGamePlayMenu::InGameAd()
{
    co_await Seconds(static_cast<float>(RemoteInt(kInGameInterval)));
    // The interval is read again because a fetch can change it during the wait. Leaving here comes
    // before the next round is started, so it ends the chain of countdown adverts.
    if (RemoteInt(kInGameInterval) <= 0 || !AdConstants::shouldDisplayAds() || !IsAd())
        co_return;
    countdownCanvas->SetActive(true);
    for (const char* count : {"3", "2", "1"})
    {
        countingtext->SetText(count);
        co_await Seconds(kCountStep);
    }
    countdownCanvas->SetActive(false);
    // Each round starts its successor before asking for the advert, so the repeat does not depend
    // on a handler being there. With an interval of 120, one round takes 120 seconds of waiting
    // plus three countdown steps of half a second.
    Run(InGameAd());
    if (const Ref<MyGlobalAdsHandler> handler = Handler())
        handler->ShowInterstitial("InGameAd");
}

void AdCallingGamePlayMenu::Interstitial(int remoteBool, const char* placement)
{
    // The switch and IsAd must both hold; with no handler the call does nothing.
    if (RemoteBool(remoteBool) && IsAd())
        if (const Ref<MyGlobalAdsHandler> handler = Handler())
            handler->ShowInterstitial(placement);
}

void AdCallingGamePlayMenu::Mrec(int remoteBool)
{
    if (RemoteBool(remoteBool) && IsAd())
        if (const Ref<MyGlobalAdsHandler> handler = Handler())
            handler->ShowMrec();
}

void AdCallingGamePlayMenu::Event(const char* name)
{
    // Events do not pass the remote switches or IsAd, so presses are reported even where no advert
    // is due.
    if (const Ref<MyGlobalAdsHandler> handler = Handler())
        handler->CustomEvent(name);
}

void AdCallingGamePlayMenu::PauseButtonAd()
{
    Interstitial(kPauseInterstitial, "PauseButton");
    Event("Pause_Button_Click");
    Mrec(kPauseMrec);
}

void AdCallingGamePlayMenu::HideMrecPauseScreen()
{
    HideMrec();
}

void AdCallingGamePlayMenu::MainMenuButtonAd()
{
    Mrec(kMainMenuMrec);
    Interstitial(kMainMenuInterstitial, "MainMenuButton");
    Event("Main_Menu_Button_Click");
}

void AdCallingGamePlayMenu::QuitButtonAd()
{
    Event("Quit_Button_Click");
}

void AdCallingGamePlayMenu::ExitCashireCounter()
{
    Interstitial(kCashCounterInterstitial, "exit_cash_counter");
}

void AdCallingGamePlayMenu::ExitPhoneScreen()
{
    Interstitial(kPhoneInterstitial, "exit_phone_screen_mode");
}

void AdCallingGamePlayMenu::CheckOutAd()
{
    // Counted before the tests, so checkouts made while adverts are held back still move the
    // count.
    ++m_totalCheckOut;
    const int interval = RemoteInt(kCheckoutInterval);
    // An interval of zero or less means no advert, and leaving here also keeps the remainder below
    // from dividing by zero. With an interval of 4, checkouts 4, 8 and 12 reach the switch.
    if (interval <= 0 || !IsAd())
        return;
    if (m_totalCheckOut % interval == 0 && RemoteBool(kCheckoutInterstitial))
        Interstitial(kCheckoutInterstitial, "checkOut");
}

void AdCallingGamePlayMenu::NextButtonAd()
{
    Interstitial(kNextDayInterstitial, "next_button_ad");
    // The rating prompt is requested whatever the advert gate decided.
    if (const Ref<MyGlobalAdsHandler> handler = Handler())
        handler->PromptRateMenu();
}

void AdCallingGamePlayMenu::ShowMrecNextDayLoading()
{
    Mrec(kNextDayMrec);
}

void AdCallingGamePlayMenu::HideMrecNextDayLoading()
{
    HideMrec();
}

void AdCallingGamePlayMenu::HideMrecLoadingScreen()
{
    HideMrec();
}

void AdCallingGamePlayMenu::PackOpeningAd()
{
    // The count rises whether or not the switch is on; packs 3, 6 and 9 reach the gate. Card games
    // are counted the same way, in tens.
    if (++m_totalPackCounter % kPacksPerAdvert == 0)
        Interstitial(kPackInterstitial, "pack_opening_ad");
}

void AdCallingGamePlayMenu::CarPlayingAdOnTable()
{
    if (++m_cardPlayingCounter % kGamesPerAdvert == 0)
        Interstitial(kTableInterstitial, "on_card_playing_ad");
}

void AdCallingGamePlayMenu::ShowMrec()
{
    Mrec(kPauseMrec);
}

void AdCallingGamePlayMenu::HideMrec()
{
    if (const Ref<MyGlobalAdsHandler> handler = Handler())
        handler->HideMrec();
}

void AdCallingGamePlayMenu::StartDelayInterstital()
{
    Run(DelayWindow());
}

Sequence AdCallingGamePlayMenu::DelayWindow()
{
    isDelayInterstitial = true;
    // The length is read once, when the window opens, so a setting fetched during the wait does
    // not alter it.
    co_await Seconds(static_cast<float>(RemoteInt(kDelayWindow)));
    isDelayInterstitial = false;
}

// Rewarded videos: each reward is granted once, when its video has been watched to the end.

void AdCallingGamePlayMenu::WatchVideoHiringFunction_ForOneDay()
{
    if (const Ref<MyGlobalAdsHandler> handler = Handler())
        handler->ShowVideo(
            *this,
            [this] {
                if (const Ref<WorkerManager> workers = WorkerManager::Existing())
                    workers->WatchVideoWorkHiringFunc();
                Event("Rewarded_ad_Cashier_Hire");
            },
            "worker_hiring_temp");
}

void AdCallingGamePlayMenu::WatchVideoHiringFunction_Permanent()
{
    if (const Ref<MyGlobalAdsHandler> handler = Handler())
        handler->ShowVideo(
            *this,
            [this] {
                const Ref<PhoneManager> phone = PhoneManager::Existing();
                // The hire goes to the first panel of the list. The emptiness test has to precede
                // front(), which is undefined on an empty vector.
                if (phone && phone->m_HireWorkerScreen && !phone->m_HireWorkerScreen->m_HireWorkerPanelUIList.empty())
                    phone->m_HireWorkerScreen->m_HireWorkerPanelUIList.front()->WatchVideoHiringFunc();
                Event("Rewarded_ad_Cashier_Hire_permanent");
            },
            "worker_hiring");
}

// The video pays the bill of the row whose button was pressed.
void AdCallingGamePlayMenu::WatchVideoBillPayment(RentBillPanelUI& row)
{
    if (const Ref<MyGlobalAdsHandler> handler = Handler())
        handler->ShowVideo(
            *this,
            [panel = Ref<RentBillPanelUI>(row)] {
                // The row can be gone by the time the video ends, so the callback holds a Ref to
                // it and tests it first.
                if (panel)
                    panel->OnPressWatchVideoButton();
            },
            "BillPayment");
}

// Two watched videos pay every bill; each counts once.
void AdCallingGamePlayMenu::WatchVideoAllBillPayment()
{
    if (const Ref<MyGlobalAdsHandler> handler = Handler())
        handler->ShowVideo(
            *this,
            [this] {
                // The first video shows 1/2 and returns; the second shows 2/2, sets the count back
                // to 0 and pays. The count moves on even without a bill screen.
                ++allBillCounter;
                if (rentBillScreen)
                    rentBillScreen->m_PayAllVideoCountText->SetText(
                        fmt::format("{}/{}", allBillCounter, kAllBillVideos));
                if (allBillCounter < kAllBillVideos)
                    return;
                allBillCounter = 0;
                if (rentBillScreen)
                    rentBillScreen->OnPressAllClick();
            },
            "AllBillPayment");
}

void AdCallingGamePlayMenu::WatchVideoToGetCoins()
{
    if (const Ref<MyGlobalAdsHandler> handler = Handler())
        handler->ShowVideo(
            *this,
            [this] {
                CEventManager::QueueEvent(CEventPlayer_AddCoin{kCoinReward, false});
                Event("Rewarded_ad_Cash_Shop");
            },
            "Coins_reward");
}

void AdCallingGamePlayMenu::WatchVideoToGetBox()
{
    if (const Ref<MyGlobalAdsHandler> handler = Handler())
        handler->ShowVideo(
            *this,
            [this] {
                if (!restockItemScreen)
                    return;
                // The purchase comes first and the box is spawned a second later by SpawnBoxLater.
                // Without a restock screen the callback has already left, so neither the box nor
                // the event follows.
                RestockItemAddToCartScreen::WatchVideoPurchaseBox(*restockItemScreen);
                Run(SpawnBoxLater());
                Event("Rewarded_ad_Box_Shop");
            },
            "Box_reward");
}

Sequence AdCallingGamePlayMenu::SpawnBoxLater()
{
    co_await Seconds(kBoxDelay);
    // Both screens are tested after the wait, because either can disappear during it.
    if (restockItemScreen && restockItemScreen->m_RestockItemCheckoutScreen)
        restockItemScreen->m_RestockItemCheckoutScreen->SpawnWatchVideoPurchasedBox();
}

// The title

Ref<AdCallingMainMenu> AdCallingMainMenu::instance()
{
    return PerRun<Registered>().title;
}

void AdCallingMainMenu::OnCreate()
{
    Ref<AdCallingMainMenu>& registered = PerRun<Registered>().title;
    if (registered && registered.Get() != this)
        registered->GetObject().Destroy();
    else
        registered = *this;
}

void AdCallingMainMenu::OnDestroy()
{
    if (PerRun<Registered>().title.Get() == this)
        PerRun<Registered>().title = {};
}

void AdCallingMainMenu::OnStart()
{
    if (const Ref<MyGlobalAdsHandler> handler = Handler())
    {
        // Takes down an MREC that may still be up from an earlier screen, whatever the remote
        // switches say.
        handler->HideMrec();
        if (RemoteBool(MyGlobalAdsHandler::kStandardBannerSwitch))
            handler->ShowSimpleBanner();
    }
}

void AdCallingMainMenu::Interstitial(int remoteBool, const char* placement, const char* event)
{
    // Unlike the shop's interstitials, these go straight to AdController. The event below is sent
    // even when the gate keeps the advert back.
    if (const Ref<AdController> controller = AdController::Existing();
        controller && RemoteBool(remoteBool) && AdCallingGamePlayMenu::IsAd())
        controller->ShowAd(AdType::INTERSTITIAL, placement);
    if (const Ref<QelvAnalysisManager> analytics = QelvAnalysisManager::Existing())
        analytics->CustomEvent(event);
}

void AdCallingMainMenu::PlayButtonAd()
{
    // The first argument is the remote index: 0, 1 and 2 switch the play, continue and language
    // adverts.
    Interstitial(0, "PlayButton", "Play_Button_Click");
}

void AdCallingMainMenu::ContinueButtonAd()
{
    Interstitial(1, "ContinueButton", "Continue_Button_Click");
}

void AdCallingMainMenu::LanguageButtonAd()
{
    Interstitial(2, "LanguageButton", "Language_Button_Click");
}

void AdCallingMainMenu::ShowMrecPlayButtonClick()
{
    // Index 16 switches the panel for the play button and 17 the one for continue. Both show the
    // same NATIVE kind, so HideMrecLoadingScreen takes down either.
    if (const Ref<AdController> controller = AdController::Existing();
        controller && RemoteBool(16) && AdCallingGamePlayMenu::IsAd())
        controller->ShowBannerAd(BannerAdTypes::NATIVE);
}

void AdCallingMainMenu::ShowMrecContinueButtonClick()
{
    if (const Ref<AdController> controller = AdController::Existing();
        controller && RemoteBool(17) && AdCallingGamePlayMenu::IsAd())
        controller->ShowBannerAd(BannerAdTypes::NATIVE);
}

void AdCallingMainMenu::HideMrecLoadingScreen()
{
    // No switch is tested, so a panel that is up can be taken down even if its setting has been
    // turned off since.
    if (const Ref<AdController> controller = AdController::Existing())
        controller->HideBannerAd(BannerAdTypes::NATIVE);
}

// Guards of screens

void BannerActivation::OnEnable()
{
    // The sense is inverted: enabling this component hides the banner and disabling it asks for
    // the banner again, so it belongs on something that is active while the banner must be away.
    if (const Ref<MyGlobalAdsHandler> handler = Handler())
        handler->HideSimpleBanner();
}

void BannerActivation::OnDisable()
{
    if (const Ref<MyGlobalAdsHandler> handler = Handler();
        handler && RemoteBool(MyGlobalAdsHandler::kStandardBannerSwitch))
        handler->ShowSimpleBanner();
}

void MRECActivation::OnEnable()
{
    if (const Ref<MyGlobalAdsHandler> handler = Handler())
        handler->HideMrec();
}

void MRECActivation::OnDisable()
{
    // The MREC returns under the pause switch and IsAd, the same gate that ShowMrec uses in the
    // shop.
    if (const Ref<MyGlobalAdsHandler> handler = Handler();
        handler && RemoteBool(kPauseMrec) && AdCallingGamePlayMenu::IsAd())
        handler->ShowMrec();
}

} // namespace foil
