#pragma once

#include "cards/play/GameEventData.h"
#include "economy/restock/RestockData.h"
#include "shopfloor/items/ItemData.h"
#include "shopfloor/items/ItemMeshData.h"

namespace foil
{

// The goods and the play events, data/tables/items.json.
struct StockItemDataAsset
{
    // The restock app's pages, in the order shown.
    std::vector<EItemType> m_ShownAllItemType;
    std::vector<EItemType> m_ShownItemType;
    std::vector<EItemType> m_ShownAccessoryItemType;
    std::vector<EItemType> m_ShownFigurineItemType;

    std::vector<ItemData> m_ItemDataList;           // by EItemType
    std::vector<ItemMeshData> m_ItemMeshDataList;   // by EItemType
    std::vector<RestockData> m_RestockDataList;     // saves hold licences by these positions: never reorder
    std::vector<GameEventData> m_GameEventDataList; // by EGameEventFormat

    FOIL_RECORD(StockItemDataAsset, m_ShownAllItemType, m_ShownItemType, m_ShownAccessoryItemType,
                m_ShownFigurineItemType, m_ItemDataList, m_ItemMeshDataList, m_RestockDataList, m_GameEventDataList);
};

} // namespace foil
