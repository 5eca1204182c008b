/*
 * Puts the player in front of the cash drawer and turns button clicks into clicks on the drawer's
 * own money objects, which do the actual counting. A drawer and a view point must be assigned
 * before the panel can be shown. Showing and hiding mirror each other: navigation, hints, tutorial
 * canvas and the player's lock are all switched in one and switched back in the other.
 */
#include "shopfloor/touch/CounterUiManager.h"

#include "customers/checkout/InteractableCashierCounter.h"
#include "customers/checkout/InteractableCounterMoneyChange.h"
#include "framework/screens/ControllerScreenUIExtManager.h"
#include "framework/state/GameInstance.h"
#include "shopfloor/input/InputManager.h"
#include "shopfloor/objects/InteractableObject.h"
#include "shopfloor/player/InteractionPlayerController.h"
#include "ui/tutorial/TutorialHandler.h"

namespace foil
{

namespace
{

constexpr float kViewTurnSpeed = 10; // the amounts to give back come into view at once

} // namespace

void CounterUiManager::AssignCashDrawerCounter(Ref<Object> drawer, Ref<Object> viewPoint)
{
    cashDrawerParent = drawer;
    counterScreenPos = viewPoint;
}

void CounterUiManager::ShowCounterUi()
{
    // A second call while the panel is up must not lock the player or open the navigation again.
    if (IsShown() || !counterScreenPos)
        return;
    InteractionPlayerController& player = *InteractionPlayerController::Existing();
    player.ForceLookAt(*counterScreenPos, kViewTurnSpeed);
    InteractionPlayerController::SetPlayerPos(counterScreenPos->Position());
    player.EnterLockMoveMode_CounterTutorial();
    // Written at each opening, so the texts fit the drawer and the currency of the moment.
    WriteDenominations();
    if (const Ref<TutorialHandler> tutorial = TutorialHandler::Guiding())
        tutorial->tutorialCanvas->SetActive(false);
    toolTipCanvas->SetShown(false);
    counterUi->SetActive(true);
    ControllerScreenUIExtManager::OnOpenScreen(m_Navigation);
    SetWantsFrames(true);
}

void CounterUiManager::HideCounterUi()
{
    ControllerScreenUIExtManager::OnCloseScreen(m_Navigation);
    counterUi->SetActive(false);
    toolTipCanvas->SetShown(true);
    if (const Ref<TutorialHandler> tutorial = TutorialHandler::Guiding())
        tutorial->tutorialCanvas->SetActive(true);
    InteractionPlayerController& player = *InteractionPlayerController::Existing();
    player.ExitUiModeTutorial();
    player.ExitLockMove_ForTutorialCounter();
    player.ResetMousePress();
}

void CounterUiManager::CashButtonClick(int childIndex)
{
    // The index counts the drawer's children, not the denominations: 0 is the child before the
    // money, 1 the first bill and 6 the first coin.
    if (!cashDrawerParent || !IsIndexOf(cashDrawerParent->Children(), childIndex))
        return;
    if (const Ref<InteractableObject> money = cashDrawerParent->Child(childIndex).Get<InteractableObject>())
        money->OnMouseButtonUp();
}

void CounterUiManager::SpaceBar()
{
    InteractionPlayerController::Existing()->CashCounterSpaceBar();
}

void CounterUiManager::ResetTheAmount()
{
    // Gives back each slot's money by repeating its right click until nothing is left or the
    // counter no longer takes change.
    for (const Ref<InteractableCounterMoneyChange>& money : Denominations())
        while (money->GetGivenAmount() > 0 && money->m_CashierCounter->IsGivingChange())
        {
            const int before = money->GetGivenAmount();
            money->OnRightMouseButtonUp();
            // A click that changes nothing ends the loop for this slot, which would otherwise
            // never finish.
            if (money->GetGivenAmount() == before)
                break;
        }
}

RefList<InteractableCounterMoneyChange> CounterUiManager::Denominations() const
{
    RefList<InteractableCounterMoneyChange> slots;
    if (!cashDrawerParent)
        return slots;
    // Children without the money component are left out, so a slot's place in the list is its
    // child index less one only if none is missing before it.
    for (int child = kFirstDenominationChild; child < cashDrawerParent->ChildCount(); ++child)
        if (const auto money = cashDrawerParent->Child(child).Get<InteractableCounterMoneyChange>())
            slots.push_back(money);
    return slots;
}

// Each button shows what one piece of its slot is worth, in the display currency.
void CounterUiManager::WriteDenominations()
{
    const RefList<InteractableCounterMoneyChange> slots = Denominations();
    // Stops at the shorter list, so a drawer with fewer slots leaves the remaining texts as they
    // were.
    for (int i = 0; i < Count(m_DenominationTextList) && i < Count(slots); ++i)
        m_DenominationTextList[i]->SetText(GameInstance::GetPriceString(slots[i]->GetValue(), false, true, true, "F0"));
}

// The controller is deaf while the panel is up.
void CounterUiManager::OnFrame()
{
    // Hiding the panel does not stop the frames itself; the first frame after it does so here.
    SetWantsFrames(IsShown());
    if (IsShown() && InputManager::GetKeyUpAction(EGameAction::DoneCounter))
        SpaceBar();
}

} // namespace foil
