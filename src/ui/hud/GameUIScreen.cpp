/*
 * Turns the game's events into what the display shows. The handlers registered in OnEnable refresh
 * the texts at once, while money and experience changes also join two queues that OnFrame empties
 * one entry at a time. OnFrame runs the opacity fade, the coin sound's timeout and the clock as
 * well. Day, level and experience are read from CPlayerData at each refresh, but the coin total is
 * kept here: Init and OnSetCoin set it, and ChangeCoin adds to it.
 */
#include "ui/hud/GameUIScreen.h"

#include "engine/core/Text.h"
#include "engine/text/Localization.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Group.h"
#include "engine/ui/Label.h"
#include "framework/events/CEventManager.h"
#include "framework/sound/SoundManager.h"
#include "framework/state/CPlayerData.h"
#include "framework/state/GameInstance.h"
#include "mobile/calling/MyGlobalAdsHandler.h"
#include "shopfloor/daylight/LightManager.h"
#include "shopfloor/hints/InputTooltipUI.h"
#include "shopfloor/input/InputManager.h"
#include "shopfloor/touch/UIAssetsHolder.h"
#include "ui/tutorial/ControlSets.h"

namespace foil
{

namespace
{

constexpr float kCoinSoundTime = 0.05f;
constexpr float kFadeSpeed = 2;
// It only has to be at least kPopupInterval, so that the wait in RunPopupQueue counts as over.
constexpr float kShowAtOnce = 10; // a popup timer set this high shows its first entry on the next frame
constexpr int kLevelOfOneDayHiring = 3;

std::string WithNumber(std::string_view key, std::string_view number)
{
    // The key is translated with its XXX in place, so a translation can put the number wherever
    // its grammar needs it. Without an XXX, the text is returned unchanged.
    std::string text = Localization::Translate(key);
    if (const size_t at = text.find("XXX"); at != std::string::npos)
        text.replace(at, 3, number);
    return text;
}

std::string PriceText(float amount)
{
    return GameInstance::GetPriceString(amount, false, true, false, "F2");
}

} // namespace

void GameUIScreen::OnCreate()
{
    // The label and its popup may be two objects, so both are hidden. Where no popup is set,
    // PopupOf returns the label's own object and the second call changes nothing.
    m_AddMoneyText->GetObject().SetActive(false);
    m_AddShopExpText->GetObject().SetActive(false);
    PopupOf(*m_AddMoneyText).SetActive(false);
    PopupOf(*m_AddShopExpText).SetActive(false);
    m_PressEnterGoNextDayIndicator->SetActive(false);
    m_DeodorantBarGrp->SetActive(false);
}

void GameUIScreen::OnEnable()
{
    using Self = GameUIScreen;
    CEventManager::AddListener<CEventPlayer_GameDataFinishLoaded>(*this, &Self::Init);
    CEventManager::AddListener<CEventPlayer_SetCoin>(*this, &Self::OnSetCoin);
    CEventManager::AddListener<CEventPlayer_AddCoin>(*this, &Self::OnAddCoin);
    CEventManager::AddListener<CEventPlayer_ReduceCoin>(*this, &Self::OnReduceCoin);
    CEventManager::AddListener<CEventPlayer_AddShopExp>(*this, &Self::OnAddShopExp);
    CEventManager::AddListener<CEventPlayer_SetShopExp>(*this, &Self::EvaluateShopLevelAndExp);
    CEventManager::AddListener<CEventPlayer_ShopLeveledUp>(*this, &Self::EvaluateShopLevelAndExp);
    CEventManager::AddListener<CEventPlayer_OnDayStarted>(*this, &Self::OnDayStarted);
    CEventManager::AddListener<CEventPlayer_OnDayEnded>(*this, &Self::OnDayEnded);
    CEventManager::AddListener<CEventPlayer_OnLanguageChanged>(*this, &Self::OnLanguageChanged);
    CEventManager::AddListener<CEventPlayer_OnMoneyCurrencyUpdated>(*this, &Self::EvaluateCoinText);
}

void GameUIScreen::OnDisable()
{
    // Drops everything OnEnable added, so a listener added there needs no matching line here.
    CEventManager::RemoveListeners(*this);
}

// Runs when the game data has finished loading, as the texts below are built from it. No popup is
// queued for the loaded amount.
void GameUIScreen::Init()
{
    m_CurrentCoin = m_FinalCoin = CPlayerData::Data().m_CoinAmount;
    EvaluateCoinText();
    EvaluateDayText();
    EvaluateShopLevelAndExp();
    EvaluateGoNextDayText();
}

void GameUIScreen::OnSetCoin(const CEventPlayer_SetCoin& event)
{
    m_CurrentCoin = m_FinalCoin = event.m_CoinValue;
    EvaluateCoinText();
}

void GameUIScreen::OnAddCoin(const CEventPlayer_AddCoin& event)
{
    // An empty queue means that nobody is waiting, so the entry need not wait either. Otherwise
    // the running timer is left alone and the entry takes its turn.
    if (m_AddMoneyPopupList.empty())
        m_AddMoneyPopupTimer = kShowAtOnce;
    m_AddMoneyPopupList.push_back(event.m_CoinValue);
    ChangeCoin(event.m_CoinValue, event.m_NoLerp);
}

void GameUIScreen::OnReduceCoin(const CEventPlayer_ReduceCoin& event)
{
    if (m_AddMoneyPopupList.empty())
        m_AddMoneyPopupTimer = kShowAtOnce;
    // Spending is queued as a negative amount; RunPopups picks the sign and the colour from that.
    m_AddMoneyPopupList.push_back(-event.m_CoinValue);
    ChangeCoin(-event.m_CoinValue, event.m_NoLerp);
}

// The total shows the new amount at once; there is nothing to count up.
void GameUIScreen::ChangeCoin(float change, bool noLerp)
{
    m_FinalCoin += change;
    if (noLerp)
    {
        m_CurrentCoin = m_FinalCoin;
        m_IsPlayingAddCoinSFX = true;
        // Restarts the sound's short time, so several changes in quick succession end it once,
        // after the last.
        m_PlayAddCoinSFXTimer = 0;
    }
    EvaluateCoinText();
}

void GameUIScreen::OnAddShopExp(const CEventPlayer_AddShopExp& event)
{
    if (m_AddShopExpPopupList.empty())
        m_AddShopExpPopupTimer = kShowAtOnce;
    m_AddShopExpPopupList.push_back(event.m_ExpValue);
    // The event's points feed only the popup. The bar and the texts take their values from the
    // player data.
    EvaluateShopLevelAndExp();
}

void GameUIScreen::OnDayStarted()
{
    EvaluateDayText();
    // Reports the same one-based day that the HUD shows: a stored day of 0 is sent as Day_1.
    if (const Ref<MyGlobalAdsHandler> adverts = MyGlobalAdsHandler::instance())
        adverts->CustomEvent(fmt::format("Day_{}", CPlayerData::Data().m_CurrentDay + 1));
    m_PressEnterGoNextDayIndicator->SetActive(false);
    ForEachControlSet([](auto& controls) { controls.HideEnterButton(); });
}

void GameUIScreen::OnDayEnded()
{
    EvaluateGoNextDayText(); // the pad may have come or gone since
    m_PressEnterGoNextDayIndicator->SetActive(true);
    ForEachControlSet([](auto& controls) { controls.ShowEnterButton(); });
}

void GameUIScreen::OnLanguageChanged()
{
    EvaluateGoNextDayText();
    EvaluateDayText();
    EvaluateShopLevelAndExp();
}

void GameUIScreen::EvaluateCoinText()
{
    m_CoinText->SetText(PriceText(m_FinalCoin));
    m_CoinText->SetColor(m_FinalCoin < 0 ? m_ReduceMoneyColor : m_AddMoneyColor);
}

void GameUIScreen::EvaluateDayText()
{
    // Days are stored from 0, so the first one reads as 1.
    m_DayText->SetText(WithNumber("Day XXX", fmt::to_string(CPlayerData::Data().m_CurrentDay + 1)));
}

void GameUIScreen::EvaluateShopLevelAndExp()
{
    const CGameData& game = CPlayerData::Data();
    const int required = CPlayerData::GetExpRequiredToLevelUp();
    m_ShopLevelText->SetText(WithNumber("Shop Level XXX", fmt::to_string(game.m_ShopLevel + 1)));
    // WithNumber fills in XXX and the outer Replace fills in YYY: 30 points of 120 become "30/120
    // XP" where the translation keeps that form.
    m_ShopEXPText->SetText(
        Replace(WithNumber("XXX/YYY XP", fmt::to_string(game.m_ShopExpPoint)), "YYY", fmt::to_string(required)));
    // A requirement of 0 would divide by zero, so the bar is left empty then. The cast keeps the
    // division from dropping the fraction: 30 of 120 fills 0.25.
    m_ShopExpBar->SetFillAmount(required > 0 ? static_cast<float>(game.m_ShopExpPoint) / required : 0);

    // The stored level also starts at 0, so the button appears from a stored 2, which is shown as
    // level 3.
    const bool canHire = game.m_ShopLevel + 1 >= kLevelOfOneDayHiring;
    ForEachControlSet([canHire](auto& controls) {
        canHire ? controls.ShowWatchVideoButton_OneDayHiring() : controls.HideWatchVideoButton_OneDayHiring();
    });
}

void GameUIScreen::EvaluateGoNextDayText()
{
    m_GoNextDayText->SetText(
        WithNumber("Press XXX to start next day", InputManager::IsControllerActive() ? "R3" : "Enter"));
}

void GameUIScreen::OnFrame()
{
    StopCoinSound();
    RunPopups();
    RunFade();
    if (const Ref<LightManager> clock = LightManager::Existing())
        m_TimeText->SetText(clock->ShownTime());
}

void GameUIScreen::StopCoinSound()
{
    // The timer is advanced inside the condition, and only while the flag is set, because || stops
    // at the first true operand.
    if (!m_IsPlayingAddCoinSFX || (m_PlayAddCoinSFXTimer += Time::Delta()) <= kCoinSoundTime)
        return;
    SoundManager::SetEnableSound_CoinIncrease(false);
    m_IsPlayingAddCoinSFX = false;
}

Object& GameUIScreen::PopupOf(const ui::Label& label) const
{
    // The labels are told apart by address, so anything other than m_AddMoneyText is treated as
    // the experience label.
    const Ref<Object>& popup = &label == &*m_AddMoneyText ? m_AddMoneyPopup : m_AddShopExpPopup;
    return popup ? *popup : label.GetObject();
}

namespace
{

// One queue of popups: an entry a second, the last one left up a while. `show` writes an entry and says whether it is
// worth showing.
template <class Entry, class Show>
void RunPopupQueue(std::deque<Entry>& queue, float& timer, Object& popup, Show show)
{
    // Two entries queued in one frame show how the timer is shared. The first appears on the next
    // frame and sets the timer to 0, the second follows a second later, and with the queue empty
    // the same timer then counts two seconds until the popup is hidden.
    if (!queue.empty())
    {
        if ((timer += Time::Delta()) < GameUIScreen::kPopupInterval)
            return;
        timer = 0;
        popup.SetActive(false); // showing it again restarts its entrance
        // Copied before pop_front, which destroys the element that front refers to.
        const Entry entry = queue.front();
        queue.pop_front();
        // An entry that is not worth showing still uses up its turn: the old popup is already
        // hidden and the timer restarted.
        if (show(entry))
            popup.SetActive(true);
        return;
    }
    if (popup.IsActive() && (timer += Time::Delta()) >= GameUIScreen::kLastPopupTime)
    {
        popup.SetActive(false);
        timer = 0;
    }
}

} // namespace

void GameUIScreen::RunPopups()
{
    ui::Label& money = *m_AddMoneyText;
    RunPopupQueue(m_AddMoneyPopupList, m_AddMoneyPopupTimer, PopupOf(money), [&](float amount) {
        if (amount == 0)
            return false;
        // The sign is written here and the price is formatted without one, so -2.5 becomes "-"
        // followed by the price text of 2.5.
        money.SetText((amount > 0 ? "+" : "-") + PriceText(std::abs(amount)));
        money.SetColor(amount > 0 ? m_AddMoneyColor : m_ReduceMoneyColor);
        // The popup object may be a parent of the label, and OnCreate switched the label off too,
        // so it has to be switched on itself.
        money.GetObject().SetActive(true);
        return true;
    });
    ui::Label& experience = *m_AddShopExpText;
    RunPopupQueue(m_AddShopExpPopupList, m_AddShopExpPopupTimer, PopupOf(experience), [&](int points) {
        if (points <= 0)
            return false;
        experience.SetText(fmt::format("+{} xp", points));
        experience.GetObject().SetActive(true);
        return true;
    });
}

void GameUIScreen::SetGameUIVisible(bool isVisible)
{
    const Ref<GameUIScreen> hud = Existing();
    if (!hud)
        return;
    const float opacity = hud->m_CanvasGrp->Opacity();
    // Only the direction is chosen here; RunFade does the work. Setting one flag clears the other,
    // so the two are never set together.
    if (isVisible && opacity != 1)
    {
        hud->m_IsShowingCanvasGrpAlpha = true;
        hud->m_IsHidingCanvasGrpAlpha = false;
    }
    else if (!isVisible && opacity != 0)
    {
        hud->m_IsHidingCanvasGrpAlpha = true;
        hud->m_IsShowingCanvasGrpAlpha = false;
    }
}

void GameUIScreen::RunFade()
{
    if (!m_IsShowingCanvasGrpAlpha && !m_IsHidingCanvasGrpAlpha)
        return;
    const float direction = m_IsShowingCanvasGrpAlpha ? 1 : -1;
    // The timer is the opacity itself and is not reset when the direction changes, so a reversed
    // fade goes on from where it stands. From 0.25, a frame of 0.05 seconds leads to 0.35 when
    // showing and 0.15 when hiding.
    m_CanvasGrpAlphaLerpTimer += direction * kFadeSpeed * Time::Delta();
    m_CanvasGrpAlphaLerpTimer = Clamp01(m_CanvasGrpAlphaLerpTimer);
    m_CanvasGrp->SetOpacity(m_CanvasGrpAlphaLerpTimer);
    const bool isDone = m_IsShowingCanvasGrpAlpha ? m_CanvasGrpAlphaLerpTimer >= 1 : m_CanvasGrpAlphaLerpTimer <= 0;
    if (!isDone)
        return;
    m_IsShowingCanvasGrpAlpha = m_IsHidingCanvasGrpAlpha = false;
    // The buttons change only once the fade is complete. The direction was taken before the flags
    // were cleared, so it still tells which way the fade went.
    ForShownControlSets(
        [direction](auto& controls) { direction > 0 ? controls.ShowGameUiButton() : controls.HideGameUiButton(); });
}

void GameUIScreen::HideEnterGoNextDayIndicatorVisible()
{
    // Hides just the text object. The indicator itself stays under the control of the day's start
    // and end.
    if (const Ref<GameUIScreen> hud = Existing())
        hud->m_PressEnterGoNextDayIndicatorText->SetActive(false);
}

void GameUIScreen::ResetEnterGoNextDayIndicatorVisible()
{
    const Ref<GameUIScreen> hud = Existing();
    if (!hud)
        return;
    hud->EvaluateGoNextDayText();
    hud->m_PressEnterGoNextDayIndicatorText->SetActive(true);
}

void GameUIScreen::UpdateGoNextDayText()
{
    if (const Ref<GameUIScreen> hud = Existing())
        hud->EvaluateGoNextDayText();
}

void GameUIScreen::HideToolTip()
{
    const Ref<GameUIScreen> hud = Existing();
    if (!hud || !hud->m_PhoneTooltipUI || !hud->m_AlbumTooltipUI)
        return;
    // The phone tooltip's state stands for both, and ResetToolTipVisibility gives it back to both.
    // It has to be read before they are hidden.
    hud->m_IsTooltipVisible = hud->m_PhoneTooltipUI->GetObject().IsActive();
    hud->m_PhoneTooltipUI->SetActive(false);
    hud->m_AlbumTooltipUI->SetActive(false);
}

void GameUIScreen::ResetToolTipVisibility()
{
    const Ref<GameUIScreen> hud = Existing();
    if (!hud || !hud->m_PhoneTooltipUI || !hud->m_AlbumTooltipUI)
        return;
    hud->m_PhoneTooltipUI->SetActive(hud->m_IsTooltipVisible);
    hud->m_AlbumTooltipUI->SetActive(hud->m_IsTooltipVisible);
}

} // namespace foil
