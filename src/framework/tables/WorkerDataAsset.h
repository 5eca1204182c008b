#pragma once

#include "customers/workers/WorkerData.h"

#include <vector>

namespace foil
{

// The workers for hire, data/tables/workers.json.
struct WorkerDataAsset
{
    std::vector<WorkerData> m_WorkerDataList; // saves hold who is hired by these positions: never reorder
    WorkerData m_OneDayWorkerData;            // who comes for a day after a video; never hired for good

    FOIL_RECORD(WorkerDataAsset, m_WorkerDataList, m_OneDayWorkerData);
};

} // namespace foil
