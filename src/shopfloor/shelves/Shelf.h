#pragma once

#include "shopfloor/objects/InteractableObject.h"
#include "shopfloor/shelves/ShelfCompartment.h"

namespace foil
{

struct ShelfSaveData;

// Furniture made of compartments, which customers buy from unless it is not for sale.
class Shelf : public InteractableObject
{
public:
    bool m_ItemNotForSale = false;

    const RefList<ShelfCompartment>& GetItemCompartmentList() const { return m_ItemCompartmentList; }
    bool HasItemOnShelf() const;
    bool HasEmptyItemSlotOnShelf() const;
    // Whether a compartment is labelled with one of the kinds. An empty list means any.
    bool HasItemTypeOnShelf(const std::vector<EItemType>& itemTypeList) const;

    // Compartments of that kind with room and, unless `ignoreNoneType`, empty ones whatever their label.
    Ref<ShelfCompartment> GetNonFullItemCompartment(EItemType itemType, bool ignoreNoneType) const;
    RefList<ShelfCompartment> GetNonFullItemCompartmentList(EItemType itemType, bool ignoreNoneType) const;
    // A random one that holds something on the list, or else any.
    Ref<ShelfCompartment> GetCustomerTargetItemCompartment(const std::vector<EItemType>& targetBuyItemList) const;

    // Draws only the first of each `every` rows of goods; 1 draws them all.
    void ShowRowsEvery(int every);

    void SaveData(ShelfSaveData& record) const;
    void LoadData(const ShelfSaveData& record);
    void OnDestroyed() override;

private:
    void OnCreate() override;
    void OnInit() override;

    int m_RowsEvery = 1;
};

} // namespace foil
