/*
 * Sets up a rack's bays, finds bays that can take a box, and saves the bays' labels. OnInit gives
 * each bay its labels, its rack and its index, and the searches share the CanTake test. Labels are
 * saved and loaded by position, so the order of m_ItemCompartmentList must stay the same between
 * the two.
 */
#include "shopfloor/shelves/WarehouseShelf.h"

#include "shopfloor/boxes/InteractablePackagingBox_Item.h"
#include "shopfloor/objects/RefLists.h"
#include "shopfloor/objects/ShelfManager.h"
#include "shopfloor/save/PlacedObjectSaveData.h"
#include "shopfloor/tags/PriceTagUISpawner.h"

namespace foil
{

namespace
{

// The order of the tests matters. CheckBoxType makes an empty bay take the size and lays out its
// grid, so it has to run before HasEnoughSlot reads the maximum, and only once the kind matches.
// When `ignoreNoneType` is false, an empty bay passes at the first test and its size is not set
// here.
auto CanTake(EItemType itemType, bool isBigBox, bool ignoreNoneType)
{
    return [=](ShelfCompartment& bay) {
        return (!ignoreNoneType && bay.GetItemCount() == 0) ||
               (bay.GetItemType() == itemType && bay.CheckBoxType(isBigBox) == isBigBox && bay.HasEnoughSlot());
    };
}

} // namespace

void WarehouseShelf::OnCreate()
{
    ShelfManager::Instance()->InitWarehouseShelf(*this);
}

void WarehouseShelf::OnInit()
{
    m_Shelf_WorldUIGrp = PriceTagUISpawner::SpawnShelfWorldUIGrp(GetObject());
    for (int index = 0; index < Count(m_ItemCompartmentList); ++index)
    {
        ShelfCompartment& bay = *m_ItemCompartmentList[index];
        // Labels come first, so that SetWarehouseShelf hides them together with their tags.
        PriceTagUISpawner::LabelTags(PriceTagStyle::WarehouseRack, *m_Shelf_WorldUIGrp, bay);
        bay.SetWarehouseShelf(*this, index);
    }
}

void WarehouseShelf::OnDestroyed()
{
    ShelfManager::Instance()->RemoveWarehouseShelf(*this);
    // The boxes stored in the rack are destroyed with it.
    for (const Ref<ShelfCompartment>& bay : m_ItemCompartmentList)
        DestroyEach(bay->GetInteractablePackagingBoxList());
    InteractableObject::OnDestroyed();
}

Ref<ShelfCompartment> WarehouseShelf::GetWarehouseCompartment(int index) const
{
    return IsIndexOf(m_ItemCompartmentList, index) ? m_ItemCompartmentList[index] : nullptr;
}

Ref<ShelfCompartment> WarehouseShelf::GetNonFullItemCompartment(EItemType itemType, bool isBigBox,
                                                                bool ignoreNoneType) const
{
    return FirstWhere(m_ItemCompartmentList, CanTake(itemType, isBigBox, ignoreNoneType));
}

RefList<ShelfCompartment> WarehouseShelf::GetNonFullItemCompartmentList(EItemType itemType, bool isBigBox,
                                                                        bool ignoreNoneType) const
{
    return Where(m_ItemCompartmentList, CanTake(itemType, isBigBox, ignoreNoneType));
}

void WarehouseShelf::SaveData(WarehouseShelfSaveData& record) const
{
    for (const Ref<ShelfCompartment>& bay : m_ItemCompartmentList)
        record.compartmentItemType.push_back(bay->GetItemType());
}

// Copies only as many labels as both sides have: a record of 4 on a rack of 3 bays sets the first
// 3. No grid is laid out, as a bay's grid depends on the box size and not on the kind.
void WarehouseShelf::LoadData(const WarehouseShelfSaveData& record)
{
    // A bay with boxes in it already has their kind.
    for (size_t i = 0; i < std::min(record.compartmentItemType.size(), m_ItemCompartmentList.size()); ++i)
        if (m_ItemCompartmentList[i]->GetItemCount() == 0)
            m_ItemCompartmentList[i]->SetCompartmentItemType(record.compartmentItemType[i]);
}

} // namespace foil
