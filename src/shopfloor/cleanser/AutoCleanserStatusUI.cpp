/*
 * Shows the state of one cleanser at a time. A cleanser names itself through SetTargetCleanser and
 * withdraws through Release; in between, OnLateFrame moves the panel and the disc to it and reads
 * its timer, switch and cans afresh. Without a target both are hidden and no frames are asked for.
 */
#include "shopfloor/cleanser/AutoCleanserStatusUI.h"

#include "engine/render/Camera.h"
#include "engine/ui/Panel.h"
#include "shopfloor/cleanser/InteractableAutoCleanser.h"
#include "shopfloor/player/InteractionPlayerController.h"

namespace foil
{

namespace
{

bool ShowsPanel(EGameState state)
{
    return state == EGameState::DefaultState || state == EGameState::HoldingBoxState ||
           state == EGameState::HoldingItemState || state == EGameState::MovingObjectState;
}

} // namespace

void AutoCleanserStatusUI::OnCreate()
{
    m_ScreenGrp->SetActive(false);
    m_RangeGrp->SetActive(false);
    SetWantsFrames(false);
}

void AutoCleanserStatusUI::SetTargetCleanser(Ref<InteractableAutoCleanser> target, float posYOffset)
{
    const Ref<AutoCleanserStatusUI> status = Existing();
    if (!status)
        return;
    // Stored before the comparison, so a new height counts even when the target stays the same.
    status->m_PosYOffset = posYOffset;
    // Naming the same cleanser again changes nothing else, so a panel that Follow has hidden is
    // not brought back by it.
    if (std::exchange(status->m_CurrentAutoCleanser, target) == target)
        return;

    const bool isShown = static_cast<bool>(target);
    SetVisibility(isShown);
    SetRangeVisibility(isShown);
    status->SetWantsFrames(isShown);
    if (!target)
        return;
    status->UpdateAutoCleanserData(Count(target->m_PosList), target->m_CleanserRange);
    // Run at once, so that the panel does not appear where the last target stood or with its
    // figures.
    status->OnLateFrame();
}

void AutoCleanserStatusUI::Release(const InteractableAutoCleanser& cleanser)
{
    // If cleanser B has already become the target when A lets go, A's call leaves B's panel alone.
    if (const Ref<AutoCleanserStatusUI> status = Existing(); status && status->m_CurrentAutoCleanser == &cleanser)
        SetTargetCleanser({}, 0);
}

void AutoCleanserStatusUI::SetVisibility(bool isVisible)
{
    if (const Ref<AutoCleanserStatusUI> status = Existing())
        status->m_ScreenGrp->SetActive(isVisible);
}

void AutoCleanserStatusUI::SetRangeVisibility(bool isVisible)
{
    if (const Ref<AutoCleanserStatusUI> status = Existing())
        status->m_RangeGrp->SetActive(isVisible);
}

void AutoCleanserStatusUI::UpdateAutoCleanserData(int maxSlot, float cleanserRange) const
{
    // The disc has radius 1, so the range serves as its scale: 2.5 gives a reach of 2.5. Bars past
    // the last slot are hidden; with 4 slots, those from index 4 on.
    m_RangeImage->SetLocalScale(Vec3(cleanserRange));
    for (int slot = 0; slot < Count(m_FillBarGrpList); ++slot)
        m_FillBarGrpList[slot]->SetActive(slot < maxSlot);
}

void AutoCleanserStatusUI::UpdateItemSlotAmountFilled(int itemAmount) const
{
    // Each slot shows either its bar or its empty mark. Both lists are read by the same index, so
    // m_BarNoItemList needs at least as many entries as m_FillBarList.
    for (int slot = 0; slot < Count(m_FillBarList); ++slot)
    {
        m_FillBarList[slot]->GetObject().SetActive(slot < itemAmount);
        m_BarNoItemList[slot]->SetActive(slot >= itemAmount);
    }
}

void AutoCleanserStatusUI::OnLateFrame()
{
    if (!m_CurrentAutoCleanser)
        return;
    Follow();
    ShowState();
}

void AutoCleanserStatusUI::Follow() const
{
    const Vec3 foot = m_CurrentAutoCleanser->GetObject().Position();
    GetObject().SetPosition(foot + kUp * m_PosYOffset);
    m_RangeGrp->SetPosition(foot);

    const Ref<InteractionPlayerController> player = InteractionPlayerController::Existing();
    if (!player)
        return;
    // With the camera's own rotation the panel stays parallel to the screen, from wherever it is
    // seen.
    m_ScreenGrp->SetRotation(player->m_Cam->GetObject().Rotation());
    if (!ShowsPanel(player->m_CurrentGameState))
        m_ScreenGrp->SetActive(false);
}

void AutoCleanserStatusUI::ShowState() const
{
    const InteractableAutoCleanser& cleanser = *m_CurrentAutoCleanser;
    // The share of the cooldown that has passed: 1 s of 3 fills a third. A cooldown of zero would
    // divide by zero, so it shows an empty bar.
    m_TimerFillBar->SetFillAmount(cleanser.m_CooldownTime > 0 ? cleanser.GetTimer() / cleanser.m_CooldownTime : 0);
    // One of the three texts shows at a time. Being off comes first: a cleanser that is both off
    // and dry reads as off.
    m_TurnOffText->SetActive(!cleanser.IsTurnedOn());
    m_TurnOnText->SetActive(cleanser.IsTurnedOn() && !cleanser.IsNeedRefill());
    m_NeedRefillText->SetActive(cleanser.IsTurnedOn() && cleanser.IsNeedRefill());

    UpdateItemSlotAmountFilled(cleanser.GetItemCount());
    for (int slot = 0; slot < std::min(cleanser.GetItemCount(), Count(m_FillBarList)); ++slot)
        m_FillBarList[slot]->SetFillAmount(cleanser.GetStoredItemList()[slot]->m_ItemContentFill);
}

} // namespace foil
