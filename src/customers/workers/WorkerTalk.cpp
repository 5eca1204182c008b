/*
 * Changes a worker's task and pauses the worker while the player talks to it. A press on the
 * collider is passed to the worker, which saves its rotation and marker, locks the player's
 * controls and opens the screen; ending the talk undoes this from the saved values.
 */
#include "customers/workers/Worker.h"

#include "customers/workers/WorkerCollider.h"
#include "customers/workers/WorkerInteractUIScreen.h"
#include "engine/render/Camera.h"
#include "framework/state/CPlayerData.h"
#include "shopfloor/player/InteractionPlayerController.h"
#include "ui/hud/GameUIScreen.h"
#include "ui/tutorial/TutorialManager.h"

// The tasks a worker is given, firing, and the talk with the player that gives them.
namespace foil
{

namespace
{

constexpr float kTalkLookSpeed = 3;
constexpr float kTalkLookDelay = 0.15f;

} // namespace

// Tasks and the talk.

void Worker::SetTask(EWorkerTask task)
{
    // Giving the same task again must not interrupt the work in progress, so the reset below is
    // skipped.
    if (task == m_WorkerTask)
        return;
    m_WorkerTask = task;
    m_CurrentState = EWorkerState::Idle;
    m_Timer = kPlanAtOnce;
    // Rest leaves the marker as it is; the other tasks hide it.
    if (task == EWorkerTask::Rest)
        return;
    m_FirstTimeReachRestPosition = true;
    ShowExclaimation(false);
}

void Worker::FireWorker()
{
    CPlayerData::SetIsWorkerHired(m_WorkerIndex, false);
    m_WorkerCollider->GetObject().SetActive(false);
    m_LastWorkerTask = EWorkerTask::Rest;
    // Set directly rather than through SetTask, and before DetermineShopAction, so that the plan
    // made there already sees the worker as fired.
    m_WorkerTask = EWorkerTask::Fired;
    ShowExclaimation(false);
    DetermineShopAction();
}

bool Worker::IsExclaimationShown() const
{
    return m_ExclaimationMesh->IsActive();
}

void Worker::ShowExclaimation(bool isShown)
{
    m_ExclaimationMesh->SetActive(isShown);
}

void Worker::OnMousePress()
{
    // A second press during the talk is ignored; it would overwrite the saved rotation with the
    // one facing the player.
    if (!m_IsActive || m_IsPausingAction)
        return;
    m_IsPausingAction = true;
    InteractionPlayerController& player = *InteractionPlayerController::Instance();
    player.EnterWorkerInteractMode();
    m_RotationBeforeInteract = m_TargetLerpRotation;
    FaceHorizontally(player.m_Cam->GetObject().Position());
    player.EnterUIMode();
    player.StartAimLookAt(*m_PlayerLookAtTarget, kTalkLookSpeed, kTalkLookDelay);
    player.EnterLockMoveMode();
    GameUIScreen::HideToolTip();
    GameUIScreen::HideEnterGoNextDayIndicatorVisible();
    TutorialManager::SetGameUIVisible(false);
    WorkerInteractUIScreen::Instance()->OpenScreen(*this);
    // Read before the marker is hidden, or the end of the talk would have nothing to restore.
    m_IsExclaimationVisibleState = IsExclaimationShown();
    ShowExclaimation(false);
}

void Worker::OnPressStopInteract()
{
    m_TargetLerpRotation = m_RotationBeforeInteract;
    m_IsPausingAction = false;
    InteractionPlayerController& player = *InteractionPlayerController::Instance();
    player.ExitWorkerInteractMode();
    player.StopAimLookAt();
    player.ExitLockMoveMode();
    player.ExitUIMode();
    GameUIScreen::ResetToolTipVisibility();
    GameUIScreen::ResetEnterGoNextDayIndicatorVisible();
    TutorialManager::SetGameUIVisible(true);
    // A task given in the talk hides the marker for the rest of the day.
    ShowExclaimation(m_IsExclaimationVisibleState && m_WorkerTask == EWorkerTask::Rest);
}

void WorkerCollider::OnMousePress() const
{
    if (m_Worker)
        m_Worker->OnMousePress();
}

} // namespace foil
