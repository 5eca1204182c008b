#pragma once

#include "engine/core/Enum.h"

namespace foil
{

// What a worker has been told to do, and what the worker is doing about it. Saves hold these numbers.
FOIL_ENUM(EWorkerTask, Rest, ManCounter, RestockShelf, GoBackHome = 99, Fired);
FOIL_ENUM(EWorkerState, None = -1, Idle, WalkingToCounter, ManningCounter, WalkingToRestOutside, RestOutside,
          SearchingForBox, FindingShelfToRestock, WalkToShelf, RestockingShelf, TrashingBox, ReadyToTrashBox,
          FindingWarehouseShelf, WalkToWarehouseShelf, StoreBoxOnWarehouseShelf, SearchingForBoxToStore,
          TakingItemFromShelf, ExitingShop, ShopNotOpen);

} // namespace foil
