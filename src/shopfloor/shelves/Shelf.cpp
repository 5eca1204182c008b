/*
 * Answers questions about a shelf's compartments for stocking and for customers, and saves and
 * loads their stock. The shelf registers with the shelf manager when created and leaves it when
 * destroyed. Its searches share two tests: IsWishedFor matches a compartment against a wish list,
 * and CanTake decides whether it can receive an item type.
 */
#include "shopfloor/shelves/Shelf.h"

#include "shopfloor/objects/RefLists.h"
#include "shopfloor/objects/ShelfManager.h"
#include "shopfloor/save/PlacedObjectSaveData.h"
#include "shopfloor/tags/PriceTagUISpawner.h"

namespace foil
{

namespace
{

bool IsWishedFor(const ShelfCompartment& compartment, const std::vector<EItemType>& wishes)
{
    // An empty wish list matches every compartment, whatever its type.
    return wishes.empty() || std::ranges::count(wishes, compartment.GetItemType()) > 0;
}

auto CanTake(EItemType itemType, bool ignoreNoneType)
{
    // Captures by value, because the test outlives this call.
    return [=](const ShelfCompartment& compartment) {
        // Unless ignoreNoneType is set, a compartment with no items qualifies even if its type is
        // a different one. With it set, the type must match and a slot must be free.
        return (!ignoreNoneType && compartment.GetItemCount() == 0) ||
               (compartment.GetItemType() == itemType && compartment.HasEnoughSlot());
    };
}

} // namespace

void Shelf::OnCreate()
{
    ShelfManager::Instance()->InitShelf(*this);
}

void Shelf::OnInit()
{
    // Spawned before the loop, since the price tags are attached to this group.
    m_Shelf_WorldUIGrp = PriceTagUISpawner::SpawnShelfWorldUIGrp(GetObject());
    for (const Ref<ShelfCompartment>& compartment : m_ItemCompartmentList)
    {
        // A shelf whose items are not for sale gets no price tags, but its compartments are still
        // initialised.
        if (!m_ItemNotForSale)
            PriceTagUISpawner::LabelTags(PriceTagStyle::Shelf, *m_Shelf_WorldUIGrp, *compartment);
        compartment->InitShelf(*this);
    }
}

void Shelf::OnDestroyed()
{
    ShelfManager::Instance()->RemoveShelf(*this);
    InteractableObject::OnDestroyed();
}

bool Shelf::HasItemOnShelf() const
{
    return std::ranges::any_of(m_ItemCompartmentList,
                               [](const auto& compartment) { return compartment->GetItemCount() > 0; });
}

bool Shelf::HasEmptyItemSlotOnShelf() const
{
    return std::ranges::any_of(m_ItemCompartmentList, [](const auto& compartment) {
        // A compartment without a type counts as having room without its slots being checked.
        return compartment->GetItemType() == EItemType::None || compartment->HasEnoughSlot();
    });
}

bool Shelf::HasItemTypeOnShelf(const std::vector<EItemType>& itemTypeList) const
{
    return std::ranges::any_of(m_ItemCompartmentList,
                               [&](const auto& compartment) { return IsWishedFor(*compartment, itemTypeList); });
}

Ref<ShelfCompartment> Shelf::GetNonFullItemCompartment(EItemType itemType, bool ignoreNoneType) const
{
    return FirstWhere(m_ItemCompartmentList, CanTake(itemType, ignoreNoneType));
}

RefList<ShelfCompartment> Shelf::GetNonFullItemCompartmentList(EItemType itemType, bool ignoreNoneType) const
{
    return Where(m_ItemCompartmentList, CanTake(itemType, ignoreNoneType));
}

Ref<ShelfCompartment> Shelf::GetCustomerTargetItemCompartment(const std::vector<EItemType>& targetBuyItemList) const
{
    const RefList<ShelfCompartment> stocked = Where(m_ItemCompartmentList, [&](const ShelfCompartment& compartment) {
        return compartment.GetItemCount() > 0 && IsWishedFor(compartment, targetBuyItemList);
    });
    // When nothing stocked matches, the choice falls on all compartments, so the result may be
    // empty or hold something else. Callers have to check what they get.
    return PickOrNone(stocked.empty() ? m_ItemCompartmentList : stocked);
}

void Shelf::ShowRowsEvery(int every)
{
    // Stores the new value and compares the old one in a single step, so an unchanged value does
    // not reach the compartments.
    if (std::exchange(m_RowsEvery, every) == every)
        return;
    for (const Ref<ShelfCompartment>& compartment : m_ItemCompartmentList)
        compartment->ShowRowsEvery(every);
}

void Shelf::SaveData(ShelfSaveData& record) const
{
    // Empty compartments are written too, because LoadData matches entries to compartments by
    // position.
    for (const Ref<ShelfCompartment>& compartment : m_ItemCompartmentList)
        record.itemTypeAmountList.push_back({compartment->GetItemType(), compartment->GetItemCount()});
}

void Shelf::LoadData(const ShelfSaveData& record)
{
    ShowRowsEvery(1);
    const std::vector<ItemTypeAmount>& stock = record.itemTypeAmountList;
    // Stops at the shorter list: three saved entries on a shelf of four compartments leave the
    // fourth as it is, and surplus entries are ignored.
    for (size_t i = 0; i < std::min(stock.size(), m_ItemCompartmentList.size()); ++i)
        m_ItemCompartmentList[i]->SpawnItem(stock[i].itemType, stock[i].amount, true);
}

} // namespace foil
