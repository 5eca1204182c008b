#pragma once

#include "customers/workers/WorkerData.h"
#include "customers/workers/WorkerEnums.h"
#include "customers/workers/WorkerSaveData.h"
#include "engine/scene/Template.h"
#include "framework/singletons/CSingleton.h"

namespace foil
{

class InteractableTrashBin;
class Worker;
namespace ui
{
class Button;
}

// The shop's workers: the pool of bodies, which of them are hired, their profiles, rest points and task names, the
// daily salary that the bills charge, and the saving of each worker's errand. It brings the hired workers in at every
// day start and after loading, and tells them when the day ends. A rewarded video adds a one-day worker, who is not
// saved and leaves for good at the end of the day.
class WorkerManager : public CSingleton<WorkerManager>
{
public:
    static const WorkerData& GetWorkerData(int index); // an index past the table reads the last row
    static int GetWorkerDataCount();
    static const WorkerData& GetOneDayWorkerData();
    const RefList<Worker>& GetWorkerList() const { return m_WorkerList; }
    int GetActiveWorkerCount() const;
    Ref<Object> GetWorkerRestPoint(int index) const;
    std::string GetTaskName(EWorkerTask task) const; // translated, or "-"

    // Brings the worker at that pool position in, unless the day has ended.
    void ActivateWorker(int index, bool resetTask);
    // The daily salary of the hired permanent workers, in dollars.
    float GetTotalSalaryCost();
    void SaveWorkerData();
    std::vector<WorkerSaveData> GetWorkerSaveDataList() const; // as a save writes them, leaving everything as it is
    // The one-day offer's buttons, and the reward of its video: a worker who starts at once.
    void OnPressHireForADay();
    void WatchVideoWorkHiringFunc();
    bool HasTemporaryWorker() const { return static_cast<bool>(workerHired); }

    // Set by the scene.
    Template<Worker> m_WorkerTemplate; // the one-day worker
    Required<Object> m_WorkerParentGrp{*this, "m_WorkerParentGrp"};
    Required<InteractableTrashBin> m_TrashBin{*this, "m_TrashBin"};
    RefList<Object> m_WorkerRestPointList;   // by worker index
    std::vector<std::string> m_TaskNameList; // translation keys by EWorkerTask value
    RefList<ui::Button> watchvideoButton;    // every button that offers the one-day worker

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override;

    void BuildPool();
    void OnGameDataFinishLoaded();
    Sequence DelayLoadWorkers();
    void OnDayStarted();
    Sequence DelayResetSpeedMultipliers();
    void OnDayEnded();
    void RemoveTemporaryWorker();
    void EvaluateSalaryCost();
    void SetVideoButtonsUsable(bool isUsable) const;

    bool m_FinishLoading = false;
    bool m_IsDayEnded = false;
    float m_TotalSalaryCost = 0;
    RefList<Worker> m_WorkerList; // in child order of the group
    Ref<Worker> workerHired;
};

} // namespace foil
