#pragma once

#include "engine/core/Enum.h"

namespace foil
{

// The currency that amounts are shown in. They are always kept in dollars.
FOIL_ENUM(EMoneyCurrencyType, None = -1, USD, Euro, Yen, GBP, CNY);

} // namespace foil
