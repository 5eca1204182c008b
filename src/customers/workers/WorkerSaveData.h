/*
 * Carries a worker's task, state, position, rotation and unlabelled-shelf option as plain values;
 * a record left at its defaults describes an idle worker on the Rest task.
 */
#pragma once

#include "customers/workers/WorkerEnums.h"
#include "framework/save/QuaternionSerializer.h"
#include "framework/save/Vector3Serializer.h"

namespace foil
{

// A worker as a save holds one.
struct WorkerSaveData
{
    EWorkerTask workerTask = EWorkerTask::Rest;
    EWorkerState currentState = EWorkerState::Idle;
    Vector3Serializer pos;
    QuaternionSerializer rot;
    bool isFillShelfWithoutLabel = false;

    FOIL_RECORD(WorkerSaveData, workerTask, currentState, pos, rot, isFillShelfWithoutLabel);
};

} // namespace foil
