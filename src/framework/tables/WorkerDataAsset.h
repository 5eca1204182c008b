#pragma once

#include "customers/workers/WorkerData.h"

#include <vector>

namespace foil
{

// The workers for hire, data/tables/workers.json.
struct WorkerDataAsset
{
    std::vector<WorkerData> m_WorkerDataList; // saves hold who is hired by these positions: never reorder

    FOIL_RECORD(WorkerDataAsset, m_WorkerDataList);
};

} // namespace foil
