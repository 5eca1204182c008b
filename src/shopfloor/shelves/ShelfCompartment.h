#pragma once

#include "engine/scene/Object.h"
#include "shopfloor/items/EItemType.h"

namespace foil
{

class InteractablePackagingBox_Item;
class InteractablePriceTag;
class Item;
class Shelf;
class WarehouseShelf;

// A space in which goods of one kind stand in a grid: a part of a shelf, or the inside of a delivery box. With
// m_CanPutBox it is a bay of a rack, and holds whole boxes instead. The grid is worked out from the kind's size when
// the compartment, being empty, adopts it.
class ShelfCompartment : public Component
{
public:
    // The kind. An emptied compartment may keep it as a label.
    EItemType GetItemType() const { return m_ItemType; }
    EItemType CheckItemType(EItemType itemType);     // adopts it when empty; returns the kind after that
    void SetCompartmentItemType(EItemType itemType); // without laying out the grid
    void RemoveLabel(bool playSound);                // only when empty

    // Items, or boxes in a bay.
    int GetItemCount() const { return m_CanPutBox ? Count(m_InteractablePackagingBoxList) : Count(m_StoredItemList); }
    int GetMaxItemCount() const { return m_MaxItemCount; }
    bool HasEnoughSlot() const { return GetItemCount() < m_MaxItemCount; }

    // Slots. Shelves fill from the first on, and delivery boxes from the last back.
    void CalculatePositionList();
    Object& GetEmptySlotTransform() const { return Slot(GetItemCount()); }
    Object& GetLastEmptySlotTransform() const { return Slot(m_MaxItemCount - 1 - GetItemCount()); }
    Object& GetEmptySlotParent() const { return *m_StoredItemListGrp; }

    // Items, in slot order. Whoever adds one has already sent it on its way to the slot.
    const RefList<Item>& GetStoredItemList() const { return m_StoredItemList; }
    Ref<Item> GetFirstItem() const { return m_StoredItemList.empty() ? Ref<Item>() : m_StoredItemList.front(); }
    Ref<Item> GetLastItem() const { return m_StoredItemList.empty() ? Ref<Item>() : m_StoredItemList.back(); }
    void AddItem(Item& item, bool addToFront);
    void RemoveItem(const Item& item);
    Ref<Item> TakeItemToHand(bool getLastItem = true);
    // Replaces the contents with as many of that kind as fit.
    void SpawnItem(EItemType itemType, int amount, bool spawnFromFront);
    void RefreshItemPosition(bool spawnFromFront) const;
    void DisableAllItem(); // back to the pool
    void SetVisibilityHalfItemMesh(bool isVisible) const;
    // Draws every row of goods, or only the first of each `every` rows from the front: from afar they hide each other.
    void ShowRowsEvery(int every) const;

    // Boxes, fullest first.
    bool CheckBoxType(bool isBigBox); // adopts the size when empty; returns whether the bay is for big boxes
    bool CheckBoxItemType(EItemType itemType) const;
    void AddBox(InteractablePackagingBox_Item& box);
    void RemoveBox(const InteractablePackagingBox_Item& box);
    void ArrangeBoxItemBasedOnItemCount();
    const RefList<InteractablePackagingBox_Item>& GetInteractablePackagingBoxList() const
    {
        return m_InteractablePackagingBoxList;
    }
    Ref<InteractablePackagingBox_Item> GetLastInteractablePackagingBox() const;

    // Tags.
    void SetPriceTagVisibility(bool isVisible) const;
    void SetIgnoreCull(bool ignoreCull) const;

    // Its owner, if that is a shelf or a rack.
    void InitShelf(Shelf& shelf);
    void SetWarehouseShelf(WarehouseShelf& rack, int index);
    Ref<Shelf> GetShelf() const { return m_Shelf; }
    Ref<WarehouseShelf> GetWarehouseShelf() const { return m_WarehouseShelf; }
    int GetIndex() const { return m_Index; }

    bool m_CanPutItem = true;
    bool m_CanPutBox = false;
    bool m_ItemNotForSale = false; // and so without tags
    bool m_CanLockItemLabel = true;

    // The grid grows from its origin along minus right, forward, and up or down, to the three far corners.
    Required<Object> m_StartLoc{*this, "m_StartLoc"};
    Required<Object> m_EndWidthLoc{*this, "m_EndWidthLoc"};
    Required<Object> m_EndDepthLoc{*this, "m_EndDepthLoc"};
    Required<Object> m_EndHeightLoc{*this, "m_EndHeightLoc"};
    Vec3 m_Size{4, 8, 1}; // in slot units: across, deep, high
    bool m_HeightGoesUp = false;
    bool m_AffectedByTallItem = false;
    bool m_ApplyScaleOffset = false;

    Required<Object> m_PosListGrp{*this, "m_PosListGrp"}; // gets a child for each slot
    Required<Object> m_StoredItemListGrp{*this, "m_StoredItemListGrp"};
    Ref<Object> m_CustomerStandLoc;
    RefList<InteractablePriceTag> m_InteractablePriceTagList;

private:
    Object& Slot(int index) const { return m_PosListGrp->Child(index); }
    void LayOutSlots(Vec3 footprint, bool isTall, float sink, float scale);
    void OnRemoved();
    void RefreshTags() const;
    int CountGoods() const;

    EItemType m_ItemType = EItemType::None;
    RefList<Item> m_StoredItemList;
    RefList<InteractablePackagingBox_Item> m_InteractablePackagingBoxList;
    bool m_IsBigBox = false;
    int m_MaxItemX = 0;
    int m_MaxItemCount = 0;

    Ref<Shelf> m_Shelf;
    Ref<WarehouseShelf> m_WarehouseShelf;
    int m_Index = 0;
};

} // namespace foil
