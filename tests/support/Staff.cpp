/*
 * Drives the hiring app and the worker dialogs through their own handlers, so the game must be
 * running with its managers in place.
 */
#include "support/Staff.h"

#include "customers/workers/HireWorkerScreen.h"
#include "customers/workers/Worker.h"
#include "customers/workers/WorkerInteractUIScreen.h"
#include "customers/workers/WorkerManager.h"
#include "economy/phone/PhoneManager.h"

namespace foil::staff
{

HireWorkerPanelUI& HiringCard(int index)
{
    HireWorkerScreen& app = *PhoneManager::Instance()->m_HireWorkerScreen;
    app.OpenScreen();
    app.CloseScreen();
    return *app.m_HireWorkerPanelUIList.at(index);
}

Worker& Pooled(int index)
{
    return *WorkerManager::Instance()->GetWorkerList().at(index);
}

// The same index picks the card and the pooled worker.
Worker& Hire(Driver& play, int index)
{
    HiringCard(index).OnPressHireButton();
    play.Step(2);
    return Pooled(index);
}

void GiveTask(Worker& worker, EWorkerTask task, bool fillAny)
{
    worker.OnMousePress();
    WorkerInteractUIScreen& talk = *WorkerInteractUIScreen::Instance();
    talk.OnPressAssignTask(task);
    // Only the restock task asks this further question; for other tasks fillAny has no effect.
    if (task == EWorkerTask::RestockShelf)
        talk.m_WorkerOptionUIScreen->OnPressRestockShelfWithNoLabel(fillAny);
}

} // namespace foil::staff
