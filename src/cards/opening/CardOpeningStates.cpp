/*
 * RunState is a state machine that runs one step per call, chosen by m_StateIndex from 0 to 11,
 * while -1 means that a timed wait will set the next state. The path is tear, open, turn to the
 * front, then a loop between 5 (hold the card) and 6 (slide it out), and last the spread, the new
 * marks and the close. The steps share m_Slider and m_StateTimer as clocks or counters, so a step
 * that ends has to leave them as the next one expects, mostly at zero. m_CurrentOpenedCardIndex is
 * the card on show.
 */
#include "cards/opening/CardOpeningSequence.h"

#include "cards/opening/CardOpeningSequenceUI.h"
#include "cards/world/Card3dUIGroup.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "framework/flow/CGameManager.h"
#include "framework/sound/SoundManager.h"
#include "shopfloor/player/InteractionPlayerController.h"

// The reveal, one state a frame: the tear, the cards one at a time, the spread and the total.
namespace foil
{

namespace
{

// Paces both the cards that appear during the tear and the final spread.
constexpr float kShowCardEvery = 0.05f;
// A position in the pack's clip, not a time; the clip runs on to 1 in OpenPack.
constexpr float kTearsAt = 0.3f;
constexpr float kTearRate = 0.0065f; // a frame, not a second
// This mark and the ones down to kSlideOutEnds are compared with m_Slider, which runs at the
// opening speed. At a multiplier of 2, kFirstCardShownAt is reached after 0.4 seconds.
constexpr float kRotateWait = 0.15f;
constexpr float kFirstValueAt = 0.45f;
constexpr float kFirstCardShownAt = 0.8f;
constexpr float kNextValueAt = 0.3f;
constexpr float kSlideOutEnds = 0.5f;
// A plain delay that the opening speed does not shorten.
constexpr float kPresentWait = 0.9f;
constexpr float kMarkFrom = 0.02f;
constexpr float kLastPause = 1;
constexpr float kCloseAfter = 0.01f;
constexpr float kRevealVolume = 0.6f;
constexpr float kSpeedRange = 2.5f;

// True in the one step that passes the mark: 0.44 to 0.46 crosses 0.45, and the next step from
// 0.46 does not. A long frame that jumps far past the mark still counts, so the action behind it
// is neither lost nor repeated.
bool Crossed(float before, float after, float mark)
{
    return before < mark && after >= mark;
}

} // namespace

void CardOpeningSequence::RunState()
{
    // Worked out in InitOpenSequence. States 9 and 11 use the bare delta, so their pauses last the
    // same at any speed.
    const float speed = m_MultiplierStateTimer;
    const float delta = Time::Delta();
    const bool isAutoNext = CGameManager::Instance()->m_OpenPacAutoNextCard;
    switch (m_StateIndex)
    {
    case 0:
        InitOpenSequence();
        m_StateIndex = 1;
        break;
    case 1:
        TearPack();
        break;
    case 2:
        OpenPack();
        break;
    case 3:
        RotateToFront();
        break;
    case 4: {
        const float before = m_Slider;
        m_Slider += delta * speed;
        const int i = m_CurrentOpenedCardIndex;
        // The value comes up before the card is presented at 0.8. This runs before the check
        // below, so a frame long enough to pass both marks still shows it.
        if (Crossed(before, m_Slider, kFirstValueAt) && !m_CardOpeningSequenceUI->IsSingleCardValueShown() &&
            i < kCardsPerPack - 1)
            ShowNextValue(i);
        if (m_Slider >= kFirstCardShownAt)
        {
            m_Slider = 0;
            PresentCard(i);
        }
        break;
    }
    case 5:
        // With auto-next on, a high-value card still holds the sequence until m_IsAutoFire is set.
        if (m_IsAutoFire || (isAutoNext && !m_IsGetHighValueCard))
            SlideOutCard();
        break;
    case 6:
        WaitOnCard();
        break;
    case 7:
        SpreadCards();
        break;
    case 8:
        MarkNewCards();
        break;
    case 9:
        m_Slider += delta;
        if (m_Slider >= kLastPause)
        {
            m_Slider = 0;
            m_StateIndex = 10;
            if (m_FinishButton)
                m_FinishButton->SetActive(true);
        }
        break;
    case 10:
        if (m_IsAutoFire)
            m_StateIndex = 11;
        break;
    case 11:
        m_StateTimer += delta;
        if (m_StateTimer >= kCloseAfter)
        {
            m_StateTimer = 0;
            EndOpening();
        }
        break;
    default:
        break; // a timed wait
    }
}

void CardOpeningSequence::InitOpenSequence()
{
    m_CardPackMesh->GetObject().SetActive(true);
    m_CardPackAnimator->ShowAt("PackOpenAnim", 0);
    m_CardOpeningRotateToFrontAnim->Restart("CardOpenSeq0_Idle");
    m_CardOpeningUIGroup->SetActive(true);
    m_NewCardIcon->SetActive(false);
    m_HighValueCardIcon->SetActive(false);
    InteractionPlayerController::RemoveToolTip(EGameAction::OpenPack);
    InteractionPlayerController::RemoveToolTip(EGameAction::CancelOpenPack);
    InteractionPlayerController::AddToolTip(EGameAction::OpenPack, true);
    // The setting is turned into a factor of at least 1 for settings from 0 up: 0 gives 1 and 0.4
    // gives 2.
    m_MultiplierStateTimer = CGameManager::Instance()->m_OpenPackSpeedSlider * kSpeedRange + 1;
    // m_CurrentOpenedCardIndex and m_TotalCardValue are not touched here; the reveal goes on from
    // whatever they hold.
    m_TempIndex = 0;
    m_StateTimer = 0;
    m_Slider = 0;
}

// The cards come out of the pack one by one while the player tears it; the tear itself plays on once it has begun.
void CardOpeningSequence::ShowNextCard(float seconds)
{
    m_StateTimer += seconds;
    if (m_StateTimer < kShowCardEvery)
        return;
    // The surplus is dropped rather than carried over, so one call shows at most one card.
    m_StateTimer = 0;
    if (IsIndexOf(m_Card3dUIList, m_TempIndex))
        m_Card3dUIList[m_TempIndex]->SetVisibility(true);
    // Stops at kCardsPerPack, since this keeps being called for as long as the player takes over
    // the tear.
    m_TempIndex = std::min(m_TempIndex + 1, kCardsPerPack);
}

void CardOpeningSequence::TearPack()
{
    ShowNextCard(Time::Delta() * m_MultiplierStateTimer);
    // Without any of these the tear stands still where it is, but the cards above keep appearing.
    const bool isTearing = m_IsAutoFire || m_IsAutoFireKeydown || CGameManager::Instance()->m_OpenPacAutoNextCard;
    if (!isTearing)
        return;
    // Counted in calls: at a multiplier of 1 it takes 47 of them to get from 0 past 0.3, as 46
    // give only 0.299.
    m_Slider += m_MultiplierStateTimer * kTearRate;
    m_CardPackAnimator->ShowAt("PackOpenAnim", std::min(m_Slider, 1.0f));
    // The hint fills as the tear goes on, so that a player who taps sees it is to be held.
    InteractionPlayerController::ShowToolTipProgress(EGameAction::OpenPack, m_Slider / kTearsAt);
    if (m_Slider < kTearsAt)
        return;
    m_OpenPackVFX->Play();
    SoundManager::PlayAudio("SFX_OpenPack", 0.6f);
    SoundManager::PlayAudio("SFX_BoxOpen", 0.5f);
    // m_Slider is deliberately not reset, because OpenPack plays the same clip on from this
    // position.
    m_StateIndex = 2;
}

void CardOpeningSequence::OpenPack()
{
    m_Slider += Time::Delta() * m_MultiplierStateTimer;
    m_CardPackAnimator->ShowAt("PackOpenAnim", std::min(m_Slider, 1.0f));
    ShowNextCard(Time::Delta());
    if (m_Slider < 1)
        return;
    InteractionPlayerController::RemoveToolTip(EGameAction::OpenPack);
    // The steps up to here used all three counters; RotateToFront starts its wait from zero.
    m_TempIndex = 0;
    m_StateTimer = 0;
    m_Slider = 0;
    // A fast opening can end before ShowNextCard has reached the last card, so the rest are shown
    // here.
    for (const Ref<Card3dUIGroup>& card : m_Card3dUIList)
        card->SetVisibility(true);
    m_CardPackMesh->GetObject().SetActive(false);
    m_StateIndex = 3;
}

// The stack turns its first card to the player, after a moment or at once when the player asks; never both, so
// that the first card is always presented.
void CardOpeningSequence::RotateToFront()
{
    m_Slider += Time::Delta() * m_MultiplierStateTimer;
    const bool isAsked = m_IsAutoFire || CGameManager::Instance()->m_OpenPacAutoNextCard;
    if (m_Slider < kRotateWait && !isAsked)
        return;
    if (isAsked)
        SoundManager::PlayAudio("SFX_CardReveal1", kRevealVolume);
    m_Slider = 0;
    m_StateTimer = 0;
    m_CardOpeningRotateToFrontAnim->Restart("CardOpenSeq1_RotateToFront");
    m_StateIndex = 4;
}

bool CardOpeningSequence::IsHighValue(int index) const
{
    // An index without a value counts as not high, so callers need no range check of their own.
    return IsIndexOf(m_CardValueList, index) && m_CardValueList[index] >= m_HighValueCardThreshold;
}

bool CardOpeningSequence::IsPlain(int index) const
{
    // Plain means neither high in value nor new. A card missing from both lists is plain too.
    return !IsHighValue(index) && !(IsIndexOf(m_IsNewlList, index) && m_IsNewlList[index]);
}

void CardOpeningSequence::ShowNextValue(int index)
{
    // Cards that are not plain are left out because PresentCard adds their value itself; adding it
    // here as well would count it twice in the total.
    if (!IsIndexOf(m_CardValueList, index) || !IsPlain(index))
        return;
    m_TotalCardValue += m_CardValueList[index];
    m_CardOpeningSequenceUI->ShowSingleCardValue(m_CardValueList[index]);
}

void CardOpeningSequence::PresentCard(int index)
{
    // A plain card gets no icon, sound or pause, and its value has already been handled by
    // ShowNextValue.
    if (IsPlain(index))
    {
        m_StateIndex = 5;
        return;
    }
    // High value wins over new: a card that is both gets the high-value sound and icon only.
    const bool isHighValue = IsHighValue(index);
    if (isHighValue)
        SoundManager::PlayAudio("SFX_FinalizeCard", 0.6f, 1.2f);
    else
        SoundManager::PlayAudio("SFX_CardReveal0", 0.6f);
    if (IsIndexOf(m_CardAnimList, index))
        m_CardAnimList[index]->Restart("OpenCardNewCard");
    (isHighValue ? m_HighValueCardIcon : m_NewCardIcon)->SetActive(true);
    // Puts the state at -1 for 0.9 seconds, so that state 5 cannot slide the card out before it
    // has been seen.
    DelayToState(5, kPresentWait);
    if (IsIndexOf(m_CardValueList, index))
    {
        m_TotalCardValue += m_CardValueList[index];
        m_CardOpeningSequenceUI->ShowSingleCardValue(m_CardValueList[index]);
    }
    m_IsGetHighValueCard = isHighValue;
}

void CardOpeningSequence::PlayRevealSound() const
{
    const float i = static_cast<float>(m_CurrentOpenedCardIndex);
    // The upper bound is exclusive, so the name ends in 1, 2 or 3. Volume and the last argument
    // creep up with the card: index 3 gives 0.603 and 1.006.
    const std::string name = fmt::format("SFX_CardReveal{}", Random::Int(1, 4));
    SoundManager::PlayAudio(name, kRevealVolume + 0.001f * i, 1 + 0.002f * i);
}

void CardOpeningSequence::SlideOutCard()
{
    PlayRevealSound();
    // The hold belongs to the card now leaving; PresentCard sets it again if the next one deserves
    // it.
    m_IsGetHighValueCard = false;
    const int i = m_CurrentOpenedCardIndex;
    if (i >= kCardsPerPack)
    {
        m_StateIndex = 7;
        return;
    }
    m_StateIndex = 6;
    m_NewCardIcon->SetActive(false);
    m_HighValueCardIcon->SetActive(false);
    if (IsIndexOf(m_CardAnimList, i))
    {
        m_CardAnimList[i]->SetSpeed("OpenCardSlideExit", m_MultiplierStateTimer);
        m_CardAnimList[i]->Restart("OpenCardSlideExit");
    }
    m_CardOpeningSequenceUI->HideSingleCardValue();
}

void CardOpeningSequence::WaitOnCard()
{
    const float before = m_Slider;
    m_Slider += Time::Delta() * m_MultiplierStateTimer;
    const int i = m_CurrentOpenedCardIndex;
    // The value of the next card is shown while the present one is still sliding away, hence i + 1
    // and the bound that keeps it inside the pack.
    if (Crossed(before, m_Slider, kNextValueAt) && !m_CardOpeningSequenceUI->IsSingleCardValueShown() &&
        i < kCardsPerPack - 1)
        ShowNextValue(i + 1);
    if (m_Slider < kSlideOutEnds)
        return;
    m_Slider = 0;
    if (IsIndexOf(m_CardAnimList, i))
    {
        // The clip has moved the card, so it is stopped and the offset cleared; otherwise the card
        // would carry that offset into its place in the spread.
        m_CardAnimList[i]->Stop();
        m_CardAnimList[i]->GetObject().SetLocalPosition(Vec3(0));
    }
    if (IsIndexOf(m_Card3dUIList, i))
        m_Card3dUIList[i]->SetVisibility(false);
    m_CurrentOpenedCardIndex = i + 1;
    if (m_CurrentOpenedCardIndex >= kCardsPerPack)
    {
        m_IsGetHighValueCard = false;
        m_StateIndex = 7;
        return;
    }
    // Shows the card beneath the new top one, so that something lies under it when it slides out.
    // For the last card there is none and the check fails.
    if (IsIndexOf(m_Card3dUIList, m_CurrentOpenedCardIndex + 1))
        m_Card3dUIList[m_CurrentOpenedCardIndex + 1]->SetVisibility(true);
    PresentCard(m_CurrentOpenedCardIndex);
}

void CardOpeningSequence::SpreadCards()
{
    // Both are zero only on the first frame of the spread, which makes the sounds play once. Here
    // m_StateTimer counts cards and m_Slider measures the time between them.
    if (m_StateTimer == 0 && m_Slider == 0)
    {
        SoundManager::PlayAudio("SFX_PercStarJingle3", 0.6f);
        SoundManager::PlayAudio("SFX_Gift", 0.6f);
    }
    m_Slider += Time::Delta();
    if (m_Slider >= kShowCardEvery)
    {
        m_Slider = 0;
        const int k = static_cast<int>(m_StateTimer);
        if (IsIndexOf(m_Card3dUIList, k) && IsIndexOf(m_ShowAllCardPosList, k))
        {
            m_Card3dUIList[k]->GetObject().MatchPose(*m_ShowAllCardPosList[k]);
            m_Card3dUIList[k]->SetVisibility(true);
            if (IsIndexOf(m_CardAnimList, k))
                m_CardAnimList[k]->Restart("OpenCardFinalReveal");
        }
        // Advances even when a card or its place is missing, or the spread would never end.
        m_StateTimer = static_cast<float>(k + 1);
    }
    if (m_StateTimer < static_cast<float>(std::min(Count(m_Card3dUIList), kCardsPerPack)))
        return;
    m_StateTimer = 0;
    m_Slider = 0;
    m_CardOpeningSequenceUI->StartShowTotalValue(m_TotalCardValue, m_HasFoilCard);
    m_StateIndex = 8;
}

void CardOpeningSequence::MarkNewCards()
{
    m_StateTimer += Time::Delta();
    if (m_StateTimer < kMarkFrom)
        return;
    // The whole part of m_StateTimer is the card and the fraction is elapsed time. With frames of
    // 0.016 it reads 0.016, then 0.032 and marks card 0, becomes 1.032, and the next frame at
    // 1.048 marks card 1.
    const int k = static_cast<int>(m_StateTimer);
    if (IsIndexOf(m_Card3dUIList, k) && IsIndexOf(m_RolledCardDataList, k))
        m_Card3dUIList[k]->m_NewCardIndicator->SetActive(m_RolledCardDataList[k].isNew);
    m_StateTimer += 1;
    if (m_StateTimer >= static_cast<float>(kCardsPerPack))
    {
        m_StateTimer = 0;
        m_StateIndex = 9;
    }
}

void CardOpeningSequence::DelayToState(int stateIndex, float delayTime)
{
    // RunState does nothing in -1. Stopping the earlier delay keeps it from waking later and
    // overwriting the state that this one sets.
    m_StateIndex = -1;
    m_StateDelay.Stop();
    m_StateDelay = Run(DelayToStateSequence(stateIndex, delayTime));
}

Sequence CardOpeningSequence::DelayToStateSequence(int stateIndex, float delayTime)
{
    co_await Seconds(delayTime);
    m_StateIndex = stateIndex;
}

} // namespace foil
