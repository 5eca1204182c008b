#pragma once

#include "customers/workers/WorkerEnums.h"
#include "framework/screens/UIScreenBase.h"
#include "framework/singletons/CSingleton.h"

namespace foil
{

namespace ui
{
class Label;
}
class Worker;
class WorkerOptionUIScreen;

// The dialog that opens when the player clicks a worker: its task and pace, the tasks to give it, firing and cancel.
// The restock task first asks, in the option dialog, whether empty compartments without a label may be filled.
class WorkerInteractUIScreen : public CSingleton<WorkerInteractUIScreen, UIScreenBase>
{
public:
    void OpenScreen(Worker& worker); // the worker has stopped and turned the player's view already
    void OnPressAssignTask(EWorkerTask task);
    void OnPressRest() { OnPressAssignTask(EWorkerTask::Rest); }
    void OnPressManCounter() { OnPressAssignTask(EWorkerTask::ManCounter); }
    void OnPressRestock() { OnPressAssignTask(EWorkerTask::RestockShelf); }
    void OnPressFire();
    void OnPressCancel();
    // Closes whichever of the two dialogs is open and lets the worker and the player go, as cancel does.
    void EndTalk();

    Required<WorkerOptionUIScreen> m_WorkerOptionUIScreen{*this, "m_WorkerOptionUIScreen"};
    Required<ui::Label> m_NameText{*this, "m_NameText"};
    Required<ui::Label> m_CurrentTaskText{*this, "m_CurrentTaskText"};
    Required<ui::Label> m_CheckoutSpeedText{*this, "m_CheckoutSpeedText"};
    Required<ui::Label> m_RestockSpeedText{*this, "m_RestockSpeedText"};
    Required<ui::Label> m_SalaryCostText{*this, "m_SalaryCostText"};

private:
    void OnCloseScreen() override;
    void RunUpdate() override;

    Ref<Worker> m_Worker;
};

// The question that comes before the restock task. It has no cancel: the worker waits for an answer.
class WorkerOptionUIScreen : public UIScreenBase
{
public:
    void OpenScreen(Worker& worker, EWorkerTask task);
    void OnPressRestockShelfWithNoLabel(bool isFillShelfWithoutLabel);
    void OnPressFillAny() { OnPressRestockShelfWithNoLabel(true); }
    void OnPressFillLabelled() { OnPressRestockShelfWithNoLabel(false); }
    Ref<Worker> GetWorker() const { return m_Worker; }

private:
    void OnCloseScreen() override;

    Ref<Worker> m_Worker;
    EWorkerTask m_TaskIndex = EWorkerTask::RestockShelf;
};

} // namespace foil
