#pragma once

#include "engine/core/Color.h"
#include "framework/events/Events.h"
#include "framework/singletons/CSingleton.h"

#include <deque>

namespace foil
{

namespace ui
{
class Graphic;
class Group;
class Label;
} // namespace ui
class InputTooltipUI;

// The shop's heads-up display: coins, the shop's level and experience, the day and the clock, the popups of what was
// earned and spent, the prompt to start the next day and the bar of a held spray can. It only shows what the events
// say; the static operations below let other parts fade it and hide some of it.
class GameUIScreen : public CSingleton<GameUIScreen>
{
public:
    // Each does nothing without a HUD.
    static void SetGameUIVisible(bool isVisible); // a fade of half a second
    static void HideEnterGoNextDayIndicatorVisible();
    static void ResetEnterGoNextDayIndicatorVisible();
    static void HideToolTip();
    static void ResetToolTipVisibility();
    static void UpdateGoNextDayText(); // the key to press may have changed

    Required<ui::Group> m_CanvasGrp{*this, "m_CanvasGrp"};
    Required<ui::Label> m_CoinText{*this, "m_CoinText"};
    Required<ui::Label> m_TimeText{*this, "m_TimeText"};
    Required<ui::Label> m_DayText{*this, "m_DayText"};
    Required<ui::Label> m_ShopLevelText{*this, "m_ShopLevelText"};
    Required<ui::Label> m_ShopEXPText{*this, "m_ShopEXPText"};
    Required<ui::Label> m_AddMoneyText{*this, "m_AddMoneyText"};
    Required<ui::Label> m_AddShopExpText{*this, "m_AddShopExpText"};
    Required<ui::Label> m_GoNextDayText{*this, "m_GoNextDayText"};
    Color m_AddMoneyColor = kWhite;
    Color m_ReduceMoneyColor = kWhite;
    Required<ui::Graphic> m_ShopExpBar{*this, "m_ShopExpBar"};
    Required<ui::Graphic> m_DeodorantBar{*this, "m_DeodorantBar"};
    Required<Object> m_DeodorantBarGrp{*this, "m_DeodorantBarGrp"};
    Required<Object> m_PressEnterGoNextDayIndicator{*this, "m_PressEnterGoNextDayIndicator"};
    Required<Object> m_PressEnterGoNextDayIndicatorText{*this, "m_PressEnterGoNextDayIndicatorText"};
    Ref<InputTooltipUI> m_PhoneTooltipUI;
    Ref<InputTooltipUI> m_AlbumTooltipUI;
    // A popup's label is hidden and shown again for each entry, so the object that shows it may animate.
    Ref<Object> m_AddMoneyPopup;
    Ref<Object> m_AddShopExpPopup;

    // Popups follow each other this far apart, and the last stays this long.
    static constexpr float kPopupInterval = 1;
    static constexpr float kLastPopupTime = 2;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;

    void Init();
    void OnSetCoin(const CEventPlayer_SetCoin& event);
    void OnAddCoin(const CEventPlayer_AddCoin& event);
    void OnReduceCoin(const CEventPlayer_ReduceCoin& event);
    void OnAddShopExp(const CEventPlayer_AddShopExp& event);
    void OnDayStarted();
    void OnDayEnded();
    void OnLanguageChanged();

    void ChangeCoin(float change, bool noLerp);
    void EvaluateCoinText();
    void EvaluateDayText();
    void EvaluateShopLevelAndExp();
    void EvaluateGoNextDayText();
    void StopCoinSound();
    void RunPopups();
    void RunFade();
    Object& PopupOf(const ui::Label& label) const;

    float m_CurrentCoin = 0;
    float m_FinalCoin = 0;
    bool m_IsShowingCanvasGrpAlpha = false;
    bool m_IsHidingCanvasGrpAlpha = false;
    bool m_IsPlayingAddCoinSFX = false;
    bool m_IsTooltipVisible = false;
    float m_PlayAddCoinSFXTimer = 0;
    float m_AddShopExpPopupTimer = 0;
    float m_AddMoneyPopupTimer = 0;
    float m_CanvasGrpAlphaLerpTimer = 1;
    std::deque<int> m_AddShopExpPopupList;
    std::deque<float> m_AddMoneyPopupList;
};

} // namespace foil
