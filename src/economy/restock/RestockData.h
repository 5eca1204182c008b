#pragma once

#include "engine/storage/Record.h"
#include "shopfloor/items/EItemType.h"

#include <string>

namespace foil
{

// One offer of the restock catalogue. Several may deliver the same kind of goods.
struct RestockData
{
    std::string name;
    bool isBigBox = false;
    bool ignoreDoubleImage = false;   // one picture even for a big box
    int amount = 0;                   // the app shows what the box really holds instead
    int licenseShopLevelRequired = 0; // as shown to the player
    float licensePrice = 0;
    EItemType itemType = EItemType::None;
    bool isHideItemUntilUnlocked = false;

    FOIL_RECORD(RestockData, name, isBigBox, ignoreDoubleImage, amount, licenseShopLevelRequired, licensePrice,
                itemType, isHideItemUntilUnlocked);
};

} // namespace foil
