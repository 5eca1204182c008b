#pragma once

#include "economy/market/EPriceChangeType.h"
#include "engine/core/Math.h"
#include "engine/storage/Record.h"
#include "shopfloor/items/EItemType.h"

#include <string>
#include <vector>

namespace foil
{

// The table row of one kind of goods.
struct ItemData
{
    std::string name; // a translation key
    std::string icon;
    float iconScale = 0;

    // Prices. The two "percents" are factors on the cost; a minimum of 0 stands for 1.5 to 3.
    float baseCost = 0;
    float marketPriceMinPercent = 0;
    float marketPriceMaxPercent = 0;
    EItemType boxFollowItemPrice = EItemType::None; // for a box: the pack whose price it follows

    bool isNotBoosterPack = false; // customers take fewer at once
    bool isTallItem = false;
    bool isHideItemUntilUnlocked = false;

    // Size and placing.
    float posYOffsetInBox = 0;
    float scaleOffsetInBox = 0;
    Vec3 itemDimension{0}; // in slots: across, deep, high
    Vec3 colliderPosOffset{0};
    Vec3 colliderScale{0};

    std::vector<EPriceChangeType> affectedPriceChangeType;

    std::string GetName() const;
    float GetItemVolume() const;

    FOIL_RECORD(ItemData, name, icon, iconScale, baseCost, marketPriceMinPercent, marketPriceMaxPercent,
                boxFollowItemPrice, isNotBoosterPack, isTallItem, isHideItemUntilUnlocked, posYOffsetInBox,
                scaleOffsetInBox, itemDimension, colliderPosOffset, colliderScale, affectedPriceChangeType);
};

} // namespace foil
