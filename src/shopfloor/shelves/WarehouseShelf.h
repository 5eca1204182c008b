#pragma once

#include "shopfloor/objects/InteractableObject.h"
#include "shopfloor/shelves/ShelfCompartment.h"

namespace foil
{

struct WarehouseShelfSaveData;

// A storage rack. Its compartments are bays, each holding whole delivery boxes of one size and kind.
class WarehouseShelf : public InteractableObject
{
public:
    // Its place among the racks, by which a saved box finds it again.
    int GetIndex() const { return m_Index; }
    void SetIndex(int index) { m_Index = index; }

    Ref<ShelfCompartment> GetWarehouseCompartment(int index) const; // empty when there is no such bay

    // Bays of that kind and size with room and, unless `ignoreNoneType`, empty ones whatever their label. Asking makes
    // an empty bay of that kind take the size.
    Ref<ShelfCompartment> GetNonFullItemCompartment(EItemType itemType, bool isBigBox, bool ignoreNoneType) const;
    RefList<ShelfCompartment> GetNonFullItemCompartmentList(EItemType itemType, bool isBigBox,
                                                            bool ignoreNoneType) const;

    // The labels only: the boxes have records of their own.
    void SaveData(WarehouseShelfSaveData& record) const;
    void LoadData(const WarehouseShelfSaveData& record);
    void OnDestroyed() override;

private:
    void OnCreate() override;
    void OnInit() override;

    int m_Index = 0;
};

} // namespace foil
