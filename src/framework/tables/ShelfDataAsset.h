#pragma once

#include "economy/furniture/FurniturePurchaseData.h"

namespace foil
{

// The furniture catalogue, data/tables/furniture.json. How each piece is built is in InventoryBase::m_ObjectDataList.
struct ShelfDataAsset
{
    std::vector<FurniturePurchaseData> m_FurniturePurchaseDataList; // in the order shown

    FOIL_RECORD(ShelfDataAsset, m_FurniturePurchaseDataList);
};

} // namespace foil
