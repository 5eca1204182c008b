/*
 * Shows the price of a single card and, at the end, the pack's total counting up from zero. Both
 * share m_ScreenGrp, so hiding either one switches off the whole group and showing one switches it
 * on again. StartShowTotalValue sets the target, OnFrame moves the figure until it is reached, and
 * the total then stays until HideTotalValue.
 */
#include "cards/opening/CardOpeningSequenceUI.h"

#include "engine/core/Time.h"
#include "engine/ui/Label.h"
#include "framework/sound/SoundManager.h"
#include "framework/state/GameInstance.h"
#include "shopfloor/touch/UIAssetsHolder.h"

namespace foil
{

namespace
{

constexpr float kCountUpRate = 0.5f; // two seconds

std::string PriceText(float value)
{
    return GameInstance::GetPriceString(value, false, true, false, "F2");
}

Ref<UIAssetsHolder> ShownTouchControls()
{
    const Ref<UIAssetsHolder> holder = UIAssetsHolder::Existing();
    // A holder that is not active in the scene counts as none, which makes SetTouchControlsResting
    // do nothing.
    return holder && holder->GetObject().IsActiveInScene() ? holder : Ref<UIAssetsHolder>();
}

} // namespace

void CardOpeningSequenceUI::ShowSingleCardValue(float cardValue)
{
    // The controls are put to rest only when the group opens, not again for each value shown while
    // it is open.
    if (!m_ScreenGrp->IsActive())
    {
        m_ScreenGrp->SetActive(true);
        SetTouchControlsResting(true);
    }
    m_CardValueText->SetText(PriceText(cardValue));
    m_CardValueTextGrp->SetActive(true);
}

void CardOpeningSequenceUI::HideSingleCardValue()
{
    m_CardValueTextGrp->SetActive(false);
    m_ScreenGrp->SetActive(false);
}

void CardOpeningSequenceUI::StartShowTotalValue(float totalValue, bool hasFoilCard)
{
    m_TotalValueLerpTimer = 0;
    m_IsShowingTotalValue = true;
    m_CurrentTotalCardValueLerp = 0;
    // Written at once, so that the last pack's total is not seen before the first OnFrame.
    m_TotalCardValueText->SetText(PriceText(0));
    m_TargetTotalCardValueLerp = totalValue;
    m_TotalCardValueTextGrp->SetActive(true);
    m_FoilRainbowGlowingBG->SetActive(hasFoilCard);
    SoundManager::SetEnableSound_ExpIncrease(true);
    m_ScreenGrp->SetActive(true);
}

void CardOpeningSequenceUI::HideTotalValue()
{
    m_TotalValueLerpTimer = 0;
    m_CurrentTotalCardValueLerp = 0;
    m_IsShowingTotalValue = false;
    m_TotalCardValueTextGrp->SetActive(false);
    m_FoilRainbowGlowingBG->SetActive(false);
    // The count may still be running when the total is hidden, and OnFrame would then no longer
    // stop the loop.
    SoundManager::SetEnableSound_ExpIncrease(false);
    m_ScreenGrp->SetActive(false);
    SetTouchControlsResting(false);
}

void CardOpeningSequenceUI::SetTouchControlsResting(bool isResting)
{
    const Ref<UIAssetsHolder> touch = ShownTouchControls();
    if (!touch)
        return;
    if (isResting)
    {
        touch->ShowJStatic();
        touch->HideGameUiButton();
        return;
    }
    touch->HideJStatic();
    touch->ShowGameUiButton();
}

void CardOpeningSequenceUI::OnFrame()
{
    if (!m_IsShowingTotalValue)
        return;
    m_TotalValueLerpTimer += Time::Delta() * kCountUpRate;
    // Taken from the target each time instead of summed up, so it ends exactly on the total. For a
    // total of 40, one second gives 0.5 and shows 20; a last step to 1.02 is clamped and shows 40.
    m_CurrentTotalCardValueLerp = m_TargetTotalCardValueLerp * Clamp01(m_TotalValueLerpTimer);
    m_TotalCardValueText->SetText(PriceText(m_CurrentTotalCardValueLerp));
    if (m_TotalValueLerpTimer < 1)
        return;
    m_IsShowingTotalValue = false;
    SoundManager::SetEnableSound_ExpIncrease(false);
}

} // namespace foil
