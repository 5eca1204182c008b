/*
 * Keeps the pool, the hired flags and the salary in step as the game loads and days begin and end.
 * A worker's position in the pool is also its index into the flags, the profiles and the save
 * records, so the order of the list must not change while workers are in use. Event handlers drive
 * most of the work: loading restores the saved errands, a day start clears the floor and brings
 * the hired back, and a day end sends word to them. The one-day worker is appended to the same
 * list and taken off it again, which leaves the other positions alone.
 */
#include "customers/workers/WorkerManager.h"

#include "customers/workers/Worker.h"
#include "customers/workers/WorkerInteractUIScreen.h"
#include "engine/core/Random.h"
#include "engine/text/Localization.h"
#include "engine/ui/Button.h"
#include "framework/events/CEventManager.h"
#include "framework/sound/SoundManager.h"
#include "framework/state/CPlayerData.h"
#include "framework/tables/DataTables.h"
#include "mobile/calling/AdCallingGamePlayMenu.h"
#include "shopfloor/daylight/LightManager.h"
#include "ui/hud/NotEnoughResourceTextPopup.h"

namespace foil
{

namespace
{

constexpr float kLoadDelay = 0.02f;
constexpr float kMorningRushTime = 1.65f;
// A profile with 0.5 and 1 gives a factor drawn between 1.5 and 6.
constexpr float kEarlyMinOffset = 1; // the profile keeps the ends of the rush less these
constexpr float kEarlyMaxOffset = 5;
constexpr float kHireSoundVolume = 0.6f;

const WorkerDataAsset& Profiles()
{
    return DataTables::Get().m_WorkerData_SO;
}

} // namespace

// The profiles.

const WorkerData& WorkerManager::GetWorkerData(int index)
{
    const std::vector<WorkerData>& rows = Profiles().m_WorkerDataList;
    // An index outside the table gets the one-day profile, so a pool position beyond the permanent
    // profiles still has data to read.
    return IsIndexOf(rows, index) ? rows[index] : Profiles().m_OneDayWorkerData;
}

const WorkerData& WorkerManager::GetOneDayWorkerData()
{
    return Profiles().m_OneDayWorkerData;
}

int WorkerManager::GetWorkerDataCount()
{
    return Count(Profiles().m_WorkerDataList);
}

int WorkerManager::GetActiveWorkerCount() const
{
    return static_cast<int>(
        std::ranges::count_if(m_WorkerList, [](const Ref<Worker>& w) { return w && w->IsActive(); }));
}

Ref<Object> WorkerManager::GetWorkerRestPoint(int index) const
{
    if (m_WorkerRestPointList.empty())
        return {};
    // Workers beyond the list share its last point: with 4 points, index 6 gets point 3.
    return m_WorkerRestPointList[Clamp(index, 0, Count(m_WorkerRestPointList) - 1)];
}

std::string WorkerManager::GetTaskName(EWorkerTask task) const
{
    const int index = static_cast<int>(task);
    // GoBackHome has the value 99, so with a list of three names it shows as "-".
    return IsIndexOf(m_TaskNameList, index) ? Localization::Translate(m_TaskNameList[index]) : "-";
}

// The pool.

void WorkerManager::OnEnable()
{
    CEventManager::AddListener<CEventPlayer_GameDataFinishLoaded>(*this, &WorkerManager::OnGameDataFinishLoaded);
    CEventManager::AddListener<CEventPlayer_OnDayStarted>(*this, &WorkerManager::OnDayStarted);
    CEventManager::AddListener<CEventPlayer_OnDayEnded>(*this, &WorkerManager::OnDayEnded);
}

void WorkerManager::OnDisable()
{
    CEventManager::RemoveListeners(*this);
}

void WorkerManager::OnStart()
{
    BuildPool();
}

void WorkerManager::BuildPool()
{
    m_WorkerList.clear();
    for (Object* child : m_WorkerParentGrp->Children())
    {
        const Ref<Worker> worker = child->Get<Worker>();
        // Children without a worker take up no position, so the index counts workers and not
        // children.
        if (!worker)
            continue;
        child->SetActive(false);
        worker->RandomizeCharacterMesh();
        worker->SetOutOfScreen();
        m_WorkerList.push_back(worker);
    }
}

void WorkerManager::OnGameDataFinishLoaded()
{
    // Only the first load event brings workers in; later ones are ignored.
    if (m_FinishLoading)
        return;
    m_FinishLoading = true;
    Run(DelayLoadWorkers());
}

Sequence WorkerManager::DelayLoadWorkers()
{
    co_await Seconds(kLoadDelay);
    const std::vector<WorkerSaveData>& records = CPlayerData::Data().m_WorkerSaveDataList;
    // The flag of a one-day worker who never came is all that is left of it.
    for (int i = GetWorkerDataCount(); i < Count(CPlayerData::Data().m_IsWorkerHired); ++i)
        CPlayerData::SetIsWorkerHired(i, false);
    for (int i = 0; i < Count(m_WorkerList); ++i)
    {
        Worker& worker = *m_WorkerList[i];
        // A worker already on the floor is left alone, as activating it again would reset its
        // task.
        if (worker.IsActive() || !CPlayerData::GetIsWorkerHired(i))
            continue;
        // The saved list can be shorter than the pool. A hired worker without a record starts with
        // a reset task.
        const WorkerSaveData* record = IsIndexOf(records, i) ? &records[i] : nullptr;
        if (LightManager::GetHasDayEnded())
        {
            // Nobody comes in after closing, but tomorrow's errand and option are still the saved ones.
            if (record)
                worker.RestoreTask(*record);
            continue;
        }
        // The reset comes first and the saved record is laid over it. The object is switched on
        // last, when its state is complete.
        worker.ActivateWorker(true);
        if (record)
            worker.LoadWorkerSaveData(*record);
        worker.GetObject().SetActive(true);
    }
    EvaluateSalaryCost();
}

void WorkerManager::ActivateWorker(int index, bool resetTask)
{
    // After closing, or for an unknown position, nothing happens. The hired flag stays as it was,
    // so OnDayStarted can still bring the worker in.
    if (LightManager::GetHasDayEnded() || !IsIndexOf(m_WorkerList, index))
        return;
    Worker& worker = *m_WorkerList[index];
    worker.ActivateWorker(resetTask);
    worker.GetObject().SetActive(true);
    EvaluateSalaryCost();
}

// Salaries. The one-day worker is paid for by the video and is never billed.

void WorkerManager::EvaluateSalaryCost()
{
    // Starting from 0 lets this run any number of times without adding up. The loop ends with the
    // profile table, so a flag beyond it costs nothing.
    m_TotalSalaryCost = 0;
    for (int i = 0; i < GetWorkerDataCount(); ++i)
        if (CPlayerData::GetIsWorkerHired(i))
            m_TotalSalaryCost += GetWorkerData(i).costPerDay;
}

float WorkerManager::GetTotalSalaryCost()
{
    // Counted afresh, because the hired flags may have changed since the last count.
    EvaluateSalaryCost();
    return m_TotalSalaryCost;
}

// Saving: one record a pooled worker, in pool order.

void WorkerManager::SaveWorkerData()
{
    CPlayerData::Data().m_WorkerSaveDataList = GetWorkerSaveDataList();
}

std::vector<WorkerSaveData> WorkerManager::GetWorkerSaveDataList() const
{
    std::vector<WorkerSaveData> records;
    // Loading matches records to workers by position. The one-day worker stands at the end of the
    // pool, so leaving it out shifts no other record.
    for (const Ref<Worker>& worker : m_WorkerList)
        if (worker && !worker->TemporaryWorker)
            records.push_back(worker->GetWorkerSaveData());
    return records;
}

// The day.

void WorkerManager::OnDayStarted()
{
    m_IsDayEnded = false;
    // Whoever is still on the floor is taken off first, so that the hired all start the day from a
    // fresh activation.
    for (const Ref<Worker>& worker : m_WorkerList)
        if (worker->IsActive())
            worker->DeactivateWorker();
    for (int i = 0; i < Count(m_WorkerList); ++i)
    {
        if (!CPlayerData::GetIsWorkerHired(i))
            continue;
        // The task is not reset, so the errand carries over from the day before.
        ActivateWorker(i, false);
        Worker& worker = *m_WorkerList[i];
        const WorkerData& profile = worker.GetWorkerData();
        // Each worker draws its own factor, which spreads the arrivals out. The profile stores the
        // ends less 1 and less 5, and both are added back here.
        worker.SetExtraSpeedMultiplier(Random::Float(profile.arriveEarlySpeedMin + kEarlyMinOffset,
                                                     profile.arriveEarlySpeedMax + kEarlyMaxOffset));
    }
    // A one-day worker granted after closing is still held at this point, and the offer stays shut
    // while it works.
    SetVideoButtonsUsable(!workerHired);
    Run(DelayResetSpeedMultipliers());
}

Sequence WorkerManager::DelayResetSpeedMultipliers()
{
    co_await Seconds(kMorningRushTime);
    // The list is read after the wait, so it holds whoever is in the pool by then, including a
    // one-day worker who joined during the rush.
    for (const Ref<Worker>& worker : m_WorkerList)
        worker->ResetExtraSpeedMultiplier();
}

void WorkerManager::OnDayEnded()
{
    // One granted after closing time waits for the morning.
    if (workerHired && (workerHired->IsActive() || !CPlayerData::GetIsWorkerHired(workerHired->m_WorkerIndex)))
        RemoveTemporaryWorker();
    m_IsDayEnded = true;
    // A one-day worker who is leaving is already off the list here, so the loop neither meets it
    // nor has the list change under it.
    for (int i = 0; i < Count(m_WorkerList); ++i)
        if (CPlayerData::GetIsWorkerHired(i))
            m_WorkerList[i]->OnDayEnded();
}

void WorkerManager::RemoveTemporaryWorker()
{
    // The caller must have made sure that there is a one-day worker.
    Worker& worker = *workerHired;
    // Nothing of the day may outlast it: not the talk, its box or its counter.
    if (worker.IsPausingAction())
        WorkerInteractUIScreen::Instance()->EndTalk();
    // The order matters: the flag is cleared while the index can still be read, and the worker
    // leaves the list before its object is destroyed, so no later loop meets a dead entry. The
    // field is emptied last because the erase compares against it.
    worker.DeactivateWorker();
    CPlayerData::SetIsWorkerHired(worker.m_WorkerIndex, false);
    std::erase(m_WorkerList, workerHired);
    worker.GetObject().Destroy();
    workerHired = {};
    SetVideoButtonsUsable(true);
}

// The one-day worker.

void WorkerManager::OnPressHireForADay()
{
    if (workerHired)
        return NotEnoughResourceTextPopup::ShowText(ENotEnoughResourceText::AlreadyPurchased);
    // The helper comes once the video has been watched to its end; a scene without the video service hires at once.
    if (const Ref<AdCallingGamePlayMenu> adverts = AdCallingGamePlayMenu::instance())
        return adverts->WatchVideoHiringFunction_ForOneDay();
    WatchVideoWorkHiringFunc();
}

void WorkerManager::WatchVideoWorkHiringFunc()
{
    // The button press and the video's reward arrive as separate calls, so both check that no
    // helper is there yet.
    if (workerHired)
        return;
    SetVideoButtonsUsable(false);
    Worker& worker = m_WorkerTemplate.Spawn(*m_WorkerParentGrp);
    workerHired = worker;
    // Taken before the push, the count is the new worker's own position: a pool of 8 holds 0 to 7,
    // and the newcomer gets 8.
    const int position = Count(m_WorkerList);
    m_WorkerList.push_back(worker);
    // The worker stays switched off while it is set up. ActivateWorker below turns it on, unless
    // the day has ended.
    worker.GetObject().SetActive(false);
    worker.TemporaryWorker = true;
    worker.m_WorkerIndex = position; // its own flag, rest point and look
    worker.RandomizeCharacterMesh();
    worker.SetOutOfScreen();
    // The flag makes the day start and day end loops include this worker, which is how one granted
    // after closing comes in the next morning.
    CPlayerData::SetIsWorkerHired(position, true);
    ActivateWorker(position, true);
    SoundManager::PlayAudio("SFX_CustomerBuy", kHireSoundVolume);
}

void WorkerManager::SetVideoButtonsUsable(bool isUsable) const
{
    for (const Ref<ui::Button>& button : watchvideoButton)
        if (button)
            button->SetInteractable(isUsable);
}

} // namespace foil
