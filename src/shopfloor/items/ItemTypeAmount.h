#pragma once

#include "engine/storage/Record.h"
#include "shopfloor/items/EItemType.h"

namespace foil
{

// What a compartment or a box holds, as a save records it.
struct ItemTypeAmount
{
    EItemType itemType{};
    int amount = 0;

    FOIL_RECORD(ItemTypeAmount, itemType, amount);
};

} // namespace foil
