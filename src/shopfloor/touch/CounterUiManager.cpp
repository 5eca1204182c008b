#include "shopfloor/touch/CounterUiManager.h"

#include "framework/screens/ControllerScreenUIExtManager.h"
#include "shopfloor/input/InputManager.h"
#include "shopfloor/objects/InteractableObject.h"
#include "shopfloor/player/InteractionPlayerController.h"

namespace foil
{

namespace
{

constexpr float kViewTurnSpeed = 3;

} // namespace

void CounterUiManager::AssignCashDrawerCounter(Ref<Object> drawer, Ref<Object> viewPoint)
{
    cashDrawerParent = drawer;
    counterScreenPos = viewPoint;
}

void CounterUiManager::ShowCounterUi()
{
    if (IsShown() || !counterScreenPos)
        return;
    InteractionPlayerController& player = *InteractionPlayerController::Existing();
    player.ForceLookAt(*counterScreenPos, kViewTurnSpeed);
    InteractionPlayerController::SetPlayerPos(counterScreenPos->Position());
    player.EnterLockMoveMode_CounterTutorial();
    // TODO(customers): write each InteractableCounterMoneyChange's value on its label in m_DenominationTextList
    // TODO(ui): hide the tutorial's layer while the guided first day runs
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
    // TODO(ui): show the tutorial's layer again while the guided first day runs
    InteractionPlayerController& player = *InteractionPlayerController::Existing();
    player.ExitUiModeTutorial();
    player.ExitLockMove_ForTutorialCounter();
    player.ResetMousePress();
}

void CounterUiManager::CashButtonClick(int childIndex)
{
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
    // TODO(customers): from kFirstDenominationChild on, OnRightMouseButtonUp while m_GivenAmount is above 0 and falls
}

// The controller is deaf while the panel is up.
void CounterUiManager::OnFrame()
{
    SetWantsFrames(IsShown());
    if (IsShown() && InputManager::GetKeyUpAction(EGameAction::DoneCounter))
        SpaceBar();
}

} // namespace foil
