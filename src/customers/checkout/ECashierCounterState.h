#pragma once

#include "engine/core/Enum.h"

namespace foil
{

// The step a checkout is at. The paying customer moves it on, and so does a worker at the counter.
FOIL_ENUM(ECashierCounterState, None = -1, Idle, ScanningItem, TakingCash, GivingChange);

} // namespace foil
