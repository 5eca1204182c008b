#include "shopfloor/player/InteractionPlayerController.h"

#include "mobile/calling/AdCallingGamePlayMenu.h"
#include "shopfloor/Layers.h"
#include "shopfloor/input/InputManager.h"
#include "shopfloor/player/Aiming.h"
#include "shopfloor/player/CameraFOVControl.h"
#include "shopfloor/touch/CounterUiManager.h"
#include "ui/hud/GameUIScreen.h"
#include "ui/tutorial/ControlSets.h"
#include "ui/tutorial/TutorialManager.h"

// Standing at a cash counter.
namespace foil
{

namespace
{

// Serving, the view is at least this wide, so that the till's screen stays in it beside the goods being scanned,
// down to a 4:3 screen.
constexpr float kNarrowestServingFOV = 50;

} // namespace

void InteractionPlayerController::OnEnterCashCounterMode(InteractableObject& cashierCounter, Ref<Object> drawer,
                                                         Ref<Object> cashViewPoint)
{
    DropTargets();
    m_PlayerCollider->SetTrigger(true);
    m_CurrentCashierCounter = cashierCounter;
    if (const Ref<CounterUiManager> panel = CounterUiManager::Existing())
        panel->AssignCashDrawerCounter(drawer, cashViewPoint);
    SetStopMovement(true);
    SetCurrentGameState(EGameState::CashCounterState);
    m_IsCashCounterMode = true;
    m_CameraFOVController->StartLerpToFOV(std::max(m_CameraFOVController->GetSettingFOV(), kNarrowestServingFOV));
    // The till's screen stands where the task list would lie over it.
    TutorialManager::SetGameUIVisible(false);
}

void InteractionPlayerController::RunCashCounterMode()
{
    const auto struck = Struck<InteractableObject>(CastRay({layers::kItem, Layer::UI}, m_RayDistance));
    AimAt(struck && struck->m_CanScanByCounter ? struck : nullptr);

    // The timers also run with nothing aimed at, so that an old click cannot scan what comes into view later.
    if (m_LeftButton.Fire(m_MouseHoldAutoFireRate) != InteractButton::Firing::None && m_CurrentRaycastObject)
        m_CurrentRaycastObject->OnMouseButtonUp();
    if (m_RightButton.Fire(m_MouseHoldAutoFireRate) != InteractButton::Firing::None && m_CurrentRaycastObject)
        m_CurrentRaycastObject->OnRightMouseButtonUp();

    if (m_CurrentCashierCounter && InputManager::GetKeyUpAction(EGameAction::ExitCounter))
        m_CurrentCashierCounter->OnPressEsc();
    if (InputManager::GetKeyUpAction(EGameAction::DoneCounter))
        CashCounterSpaceBar();
}

void InteractionPlayerController::CashCounterSpaceBar()
{
    if (m_CurrentCashierCounter)
        m_CurrentCashierCounter->OnPressSpaceBar();
}

void InteractionPlayerController::OnExitCashCounterMode()
{
    m_PlayerCollider->SetTrigger(false);
    m_CurrentCashierCounter = {};
    SetStopMovement(false);
    if (const Ref<CounterUiManager> panel = CounterUiManager::Existing())
    {
        // Left up, the panel would keep the player locked with no counter behind its Done button.
        if (panel->IsShown())
            panel->HideCounterUi();
        panel->AssignCashDrawerCounter({}, {});
    }
    if (const Ref<AdCallingGamePlayMenu> adverts = AdCallingGamePlayMenu::instance())
        adverts->ExitCashireCounter();
    ForEachControlSet([](auto& controls) { controls.ShowGameUiButton(); });
    DropTargets();
    SetCurrentGameState(EGameState::DefaultState);
    m_IsCashCounterMode = false;
    m_CameraFOVController->StopLerpFOV();
    GameUIScreen::SetGameUIVisible(true);
    TutorialManager::SetGameUIVisible(true);
}

} // namespace foil
