#pragma once

#include "cards/data/MonsterDataAsset.h"
#include "framework/tables/ShelfDataAsset.h"
#include "framework/tables/StockItemDataAsset.h"
#include "framework/tables/TextDataAsset.h"
#include "framework/tables/WorkerDataAsset.h"

namespace foil
{

// The authored content under data/tables/. Walk whole lists through this; InventoryBase finds single rows.
struct DataTables
{
    // Read and checked once a run, on first use.
    static const DataTables& Get();

    // Both throw an AssetError that names file, row and field.
    DataTables();
    void Check() const;

    StockItemDataAsset m_StockItemData_SO;
    MonsterDataAsset m_MonsterData_SO;
    ShelfDataAsset m_ObjectData_SO;
    TextDataAsset m_TextSO;
    WorkerDataAsset m_WorkerData_SO;
};

} // namespace foil
