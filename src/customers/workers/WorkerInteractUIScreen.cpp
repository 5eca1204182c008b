/*
 * Runs the player's talk with a worker across two dialogs. Each dialog keeps a reference to the
 * worker for as long as it is responsible for letting that worker go. Choosing to restock passes
 * the worker to the option dialog, and the other choices finish the talk here. The closing hooks
 * release a worker who is still referenced, so code that has already dealt with the worker empties
 * the reference before closing.
 */
#include "customers/workers/WorkerInteractUIScreen.h"

#include "customers/workers/Worker.h"
#include "customers/workers/WorkerManager.h"
#include "engine/input/Input.h"
#include "engine/ui/Label.h"
#include "framework/sound/SoundManager.h"

namespace foil
{

// The worker dialog.

void WorkerInteractUIScreen::OpenScreen(Worker& worker)
{
    m_Worker = worker;
    const WorkerData& profile = worker.GetWorkerData();
    m_NameText->SetText(profile.GetName());
    m_CurrentTaskText->SetText(WorkerManager::Instance()->GetTaskName(worker.GetTask()));
    m_CheckoutSpeedText->SetText(profile.GetCheckoutSpeedText());
    m_RestockSpeedText->SetText(profile.GetRestockSpeedText());
    // A one-day worker has no daily salary to show.
    m_SalaryCostText->SetText(worker.TemporaryWorker ? "-" : profile.GetSalaryCostText());
    SoundManager::GenericMenuOpen();
    UIScreenBase::OpenScreen();
}

void WorkerInteractUIScreen::OnPressAssignTask(EWorkerTask task)
{
    if (!m_Worker)
        return CloseScreen();
    Worker& worker = *m_Worker;
    if (task == EWorkerTask::RestockShelf)
    {
        // The order matters: the option dialog takes the worker over first, then the reference is
        // emptied, then this screen closes. Closing with the reference still set would release the
        // worker while the question is open.
        m_WorkerOptionUIScreen->OpenScreen(worker, task);
        m_Worker = {}; // the talk goes on in the option dialog
        return CloseScreen();
    }
    worker.SetTask(task);
    worker.SetLastTask(task);
    SoundManager::GenericConfirm();
    worker.OnPressStopInteract();
    CloseScreen();
}

void WorkerInteractUIScreen::OnPressFire()
{
    // Taking the worker out of the field first leaves the closing hook nothing to release a second
    // time.
    const Ref<Worker> worker = std::exchange(m_Worker, nullptr);
    if (worker)
    {
        worker->FireWorker();
        worker->OnPressStopInteract();
    }
    SoundManager::GenericConfirm();
    CloseScreen();
}

void WorkerInteractUIScreen::OnPressCancel()
{
    if (const Ref<Worker> worker = std::exchange(m_Worker, nullptr))
        worker->OnPressStopInteract();
    SoundManager::GenericCancel();
    CloseScreen();
}

void WorkerInteractUIScreen::EndTalk()
{
    // The talk may have moved on to the option dialog, so each dialog is tested by itself.
    if (m_WorkerOptionUIScreen->IsScreenOpen())
    {
        if (const Ref<Worker> worker = m_WorkerOptionUIScreen->GetWorker())
            worker->OnPressStopInteract();
        m_WorkerOptionUIScreen->CloseScreen();
    }
    if (IsScreenOpen())
        OnPressCancel();
}

// Escape and the pad's back are cancel, so the player is never left in the dialog.
void WorkerInteractUIScreen::RunUpdate()
{
    if (Input::WentUp(Key::Escape))
        OnPressCancel();
}

void WorkerInteractUIScreen::OnCloseScreen()
{
    // Closed some other way, such as by a scene load: the worker must not stay frozen.
    if (const Ref<Worker> worker = std::exchange(m_Worker, nullptr))
        worker->OnPressStopInteract();
    SoundManager::GenericMenuClose();
    UIScreenBase::OnCloseScreen();
}

// The option dialog.

void WorkerOptionUIScreen::OpenScreen(Worker& worker, EWorkerTask task)
{

    m_Worker = worker;
    // The task is only remembered here. The worker keeps its old one until the player answers.
    m_TaskIndex = task;
    SoundManager::GenericMenuOpen();
    UIScreenBase::OpenScreen();
}

void WorkerOptionUIScreen::OnPressRestockShelfWithNoLabel(bool isFillShelfWithoutLabel)
{
    // If the worker is gone, the answer is dropped and the dialog just closes.
    if (const Ref<Worker> worker = std::exchange(m_Worker, nullptr))
    {
        // The option goes in before the task, so that it is already in place when SetTask runs.
        worker->SetRestockShelfWithNoLabel(isFillShelfWithoutLabel);
        worker->SetTask(m_TaskIndex);
        worker->SetLastTask(m_TaskIndex);
        SoundManager::GenericConfirm();
        worker->OnPressStopInteract();
    }
    CloseScreen();
}

void WorkerOptionUIScreen::OnCloseScreen()
{

    // The reference is empty after an answer, so this releases only a worker whose question was
    // left unanswered.
    if (const Ref<Worker> worker = std::exchange(m_Worker, nullptr))
        worker->OnPressStopInteract();
    SoundManager::GenericMenuClose();
    UIScreenBase::OnCloseScreen();
}

} // namespace foil
