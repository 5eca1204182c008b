/*
 * Keeps the contents of one compartment and the grid of slots they stand in. Adopting a kind or a
 * box size while the compartment is empty sets the grid, and the slot poses and m_MaxItemCount
 * stay valid until the next layout. Items or boxes are then added to a list whose order is the
 * slot order. Removals go through OnRemoved, which may drop the label. Each change to the kind
 * ends in RefreshTags, so that the tags show the present kind, amount and price.
 */
#include "shopfloor/shelves/ShelfCompartment.h"

#include "framework/flow/CGameManager.h"
#include "framework/sound/SoundManager.h"
#include "framework/state/CPlayerData.h"
#include "framework/tables/InventoryBase.h"
#include "shopfloor/boxes/InteractablePackagingBox_Item.h"
#include "shopfloor/items/ItemSpawnManager.h"
#include "shopfloor/items/SlotUnit.h"
#include "shopfloor/shelves/Shelf.h"
#include "shopfloor/shelves/WarehouseShelf.h"
#include "shopfloor/tags/InteractablePriceTag.h"
#include "ui/tutorial/TutorialHandler.h"

namespace foil
{

namespace
{

constexpr int kMostItemsNeverThinned = 8;
constexpr Vec3 kSmallBoxFootprint{4, 4, 1};
constexpr Vec3 kBigBoxFootprint{4, 4, 2};

} // namespace

void ShelfCompartment::InitShelf(Shelf& shelf)
{
    // The for-sale flag is copied here because SetPriceTagVisibility reads the compartment's own
    // copy. The tags start hidden and appear once a kind is set.
    m_Shelf = shelf;
    m_ItemNotForSale = shelf.m_ItemNotForSale;
    // Drops the standing place to height 0 and keeps its x and z.
    if (m_CustomerStandLoc)
        m_CustomerStandLoc->SetPosition(m_CustomerStandLoc->Position() * Vec3(1, 0, 1));
    for (const Ref<InteractablePriceTag>& tag : m_InteractablePriceTagList)
    {
        tag->m_ShelfCompartment = this;
        tag->SetVisibility(false);
    }
}

void ShelfCompartment::SetWarehouseShelf(WarehouseShelf& rack, int index)
{
    m_WarehouseShelf = rack;
    m_Index = index;
    for (const Ref<InteractablePriceTag>& tag : m_InteractablePriceTagList)
        tag->m_ShelfCompartment = this;
    SetPriceTagVisibility(false);
}

EItemType ShelfCompartment::CheckItemType(EItemType itemType)
{
    // Only an empty compartment may change kind, because a new layout would move the slots away
    // from the goods standing in them. Otherwise the old kind is returned, and the caller compares
    // it with its own.
    if (GetItemCount() == 0)
    {
        SetCompartmentItemType(itemType);
        CalculatePositionList();
    }
    return m_ItemType;
}

void ShelfCompartment::SetCompartmentItemType(EItemType itemType)
{
    m_ItemType = itemType;
    RefreshTags();
    SetPriceTagVisibility(itemType != EItemType::None);
}

void ShelfCompartment::RemoveLabel(bool playSound)
{
    // Goods need their kind, so the label stays while there are any. OnRemoved relies on this and
    // calls here after every removal.
    if (GetItemCount() > 0)
        return;
    if (playSound)
        SoundManager::GenericConfirm();
    SetCompartmentItemType(EItemType::None);
}

void ShelfCompartment::CalculatePositionList()
{
    if (m_ItemType == EItemType::None)
        return LayOutSlots(Vec3(1), false, 0, 1);
    const ItemData& kind = InventoryBase::GetItemData(m_ItemType);
    LayOutSlots(kind.itemDimension, kind.isTallItem && m_AffectedByTallItem,
                m_ApplyScaleOffset ? kind.posYOffsetInBox : 0, m_ApplyScaleOffset ? 1 + kind.scaleOffsetInBox : 1);
}

// Slots fill across first, then towards the back, then by layer.
void ShelfCompartment::LayOutSlots(Vec3 footprint, bool isTall, float sink, float scale)
{
    const glm::ivec3 counts = CountSlots(m_Size, footprint, isTall);
    m_MaxItemX = counts.x;
    m_MaxItemCount = counts.x * counts.y * counts.z;

    const Object& origin = *m_StartLoc;
    // The measured extent is divided by the count, so the cells always span the whole space,
    // however few fit.
    const auto cell = [&origin](const Object& corner, int count) {
        return Distance(origin.Position(), corner.Position()) / static_cast<float>(count);
    };
    const Vec3 up = m_HeightGoesUp ? origin.Up() : -origin.Up();
    const Vec3 across = -origin.Right() * cell(*m_EndWidthLoc, counts.x);
    const Vec3 back = origin.Forward() * cell(*m_EndDepthLoc, counts.y);
    const Vec3 layer = up * (cell(*m_EndHeightLoc, counts.z) * (isTall ? 2.0f : 1.0f));

    for (int index = 0; index < m_MaxItemCount; ++index)
    {
        // With counts of 4, 2 and 2, index 13 gives 13 % 4 = 1 across, 13 / 4 % 2 = 1 back and 13
        // / 8 = 1 layer. Adding 0.5 moves each to the middle of its cell.
        const Vec3 middle = Vec3(index % counts.x, index / counts.x % counts.y, index / (counts.x * counts.y)) + 0.5f;
        // Slots are reused and never removed. After a larger grid some are left over with old
        // poses, so go by m_MaxItemCount and not by the child count.
        Object& slot = index < m_PosListGrp->ChildCount() ? Slot(index) : m_PosListGrp->AddChild("Slot");
        slot.SetPose(origin.Position() + across * middle.x + back * middle.y + layer * middle.z - up * sink,
                     origin.Rotation());
        slot.SetLocalScale(Vec3(scale));
    }
}

void ShelfCompartment::SpawnItem(EItemType itemType, int amount, bool spawnFromFront)
{
    // Must come before CheckItemType, which adopts the new kind only when the compartment is
    // empty.
    DisableAllItem();
    CheckItemType(itemType);
    // The limit is that of the grid just laid out for the new kind.
    amount = itemType == EItemType::None ? 0 : Clamp(amount, 0, m_MaxItemCount);
    // Filling from the back, 5 items in 32 slots start at 27 and take 27 to 31, which leaves 26 as
    // the last empty slot.
    const int firstSlot = spawnFromFront ? 0 : m_MaxItemCount - amount;
    for (int i = 0; i < amount; ++i)
        m_StoredItemList.emplace_back(
            ItemSpawnManager::SpawnItemAt(itemType, Slot(firstSlot + i), *m_StoredItemListGrp));
    // CheckItemType refreshed the tags while the list was still empty, so the amount has to be set
    // again.
    RefreshTags();
}

void ShelfCompartment::RefreshItemPosition(bool spawnFromFront) const
{
    // Poses follow the place in the list, so this closes the gap after a removal from the front or
    // middle. The flag has to match the side the compartment was filled from.
    const int firstSlot = spawnFromFront ? 0 : m_MaxItemCount - GetItemCount();
    for (int i = 0; i < Count(m_StoredItemList); ++i)
        m_StoredItemList[i]->GetObject().MatchPose(Slot(firstSlot + i));
}

void ShelfCompartment::AddItem(Item& item, bool addToFront)
{
    if (const Ref<TutorialHandler> tutorial = TutorialHandler::Guiding())
        tutorial->TurnOfftheShelfArrow();
    // Adding to the front shifts the index of every other item but moves none of them. Room and
    // kind are not checked here.
    m_StoredItemList.emplace(addToFront ? m_StoredItemList.begin() : m_StoredItemList.end(), item);
    RefreshTags();
}

void ShelfCompartment::RemoveItem(const Item& item)
{
    std::erase(m_StoredItemList, &item);
    OnRemoved();
}

Ref<Item> ShelfCompartment::TakeItemToHand(bool getLastItem)
{
    // The reference is held before the item leaves the list. It is null when there is nothing to
    // take.
    const Ref<Item> item = getLastItem ? GetLastItem() : GetFirstItem();
    if (item)
        RemoveItem(*item);
    return item;
}

void ShelfCompartment::OnRemoved()
{
    // The label goes with the last item or box, unless both this compartment and the player's
    // setting keep it. The tags are refreshed either way, since RemoveLabel does nothing while
    // goods remain.
    if (!m_CanLockItemLabel || !CGameManager::Instance()->m_LockItemLabel)
        RemoveLabel(false);
    RefreshTags();
}

void ShelfCompartment::DisableAllItem()
{
    // The list is emptied before the first item is disabled, so the loop runs over its own copy.
    for (const Ref<Item>& item : std::exchange(m_StoredItemList, {}))
        item->DisableItem();
}

void ShelfCompartment::SetVisibilityHalfItemMesh(bool isVisible) const
{
    // False does not hide everything: it leaves every second row drawn.
    ShowRowsEvery(isVisible ? 1 : 2);
}

void ShelfCompartment::ShowRowsEvery(int every) const
{
    // Small displays are left alone. A value of 1 always passes, so rows hidden earlier are drawn
    // again.
    if (every > 1 && Count(m_StoredItemList) <= kMostItemsNeverThinned)
        return;
    // With 4 across and `every` at 2, items 0 to 3 are drawn, 4 to 7 hidden and 8 to 11 drawn.
    for (int i = 0; i < Count(m_StoredItemList); ++i)
        m_StoredItemList[i]->m_Mesh->SetEnabled(i / m_MaxItemX % every == 0);
}

bool ShelfCompartment::CheckBoxType(bool isBigBox)
{
    // As with CheckItemType, asking an empty bay changes it. The layout also sets how many boxes
    // fit.
    if (GetItemCount() == 0)
    {
        m_IsBigBox = isBigBox;
        LayOutSlots(isBigBox ? kBigBoxFootprint : kSmallBoxFootprint, false, 0, 1);
    }
    return m_IsBigBox;
}

bool ShelfCompartment::CheckBoxItemType(EItemType itemType) const
{
    // The first box speaks for all, as a bay holds one kind. front() is reached only when a bay
    // has a box.
    return GetItemCount() == 0 || m_InteractablePackagingBoxList.front()->m_ItemCompartment->GetItemType() == itemType;
}

void ShelfCompartment::AddBox(InteractablePackagingBox_Item& box)
{
    m_InteractablePackagingBoxList.emplace_back(box);
    // Follows the insertion because the tags it refreshes add up the goods in the listed boxes.
    // The grid is not touched: CheckBoxType has laid it out.
    SetCompartmentItemType(box.m_ItemCompartment->GetItemType());
}

void ShelfCompartment::RemoveBox(const InteractablePackagingBox_Item& box)
{
    std::erase(m_InteractablePackagingBoxList, &box);
    OnRemoved();
}

void ShelfCompartment::ArrangeBoxItemBasedOnItemCount()
{
    // Of equally full boxes the later one goes first.
    auto& boxes = m_InteractablePackagingBoxList;
    // Boxes A, B and C with 5, 8 and 5 items are reversed to C, B, A, and the stable sort then
    // gives B, C, A. The last box is thus among the least full.
    std::ranges::reverse(boxes);
    std::ranges::stable_sort(boxes, std::greater(),
                             [](const auto& box) { return box->m_ItemCompartment->GetItemCount(); });
    for (int i = 0; i < Count(boxes); ++i)
        boxes[i]->GetObject().SetPosition(Slot(i).Position());
}

Ref<InteractablePackagingBox_Item> ShelfCompartment::GetLastInteractablePackagingBox() const
{
    return m_InteractablePackagingBoxList.empty() ? nullptr : m_InteractablePackagingBoxList.back();
}

int ShelfCompartment::CountGoods() const
{
    // Counts the goods inside boxes, where GetItemCount counts the boxes: three boxes of 8 give
    // 24.
    int goods = Count(m_StoredItemList);
    for (const Ref<InteractablePackagingBox_Item>& box : m_InteractablePackagingBoxList)
        goods += box->m_ItemCompartment->GetItemCount();
    return goods;
}

void ShelfCompartment::RefreshTags() const
{
    for (const Ref<InteractablePriceTag>& tag : m_InteractablePriceTagList)
    {
        const Ref<UI_PriceTag> label = tag->m_PriceTagUI;
        // A tag has no label until PriceTagUISpawner::LabelTags has run for its compartment.
        if (!label)
            continue;
        label->SetItemImage(m_ItemType);
        label->SetAmountText(CountGoods());
        label->SetPriceText(CPlayerData::GetItemPrice(m_ItemType));
    }
}

void ShelfCompartment::SetPriceTagVisibility(bool isVisible) const
{
    for (const Ref<InteractablePriceTag>& tag : m_InteractablePriceTagList)
        tag->SetVisibility(isVisible && !m_ItemNotForSale);
}

void ShelfCompartment::SetIgnoreCull(bool ignoreCull) const
{
    for (const Ref<InteractablePriceTag>& tag : m_InteractablePriceTagList)
        if (tag->m_PriceTagUI)
            tag->m_PriceTagUI->SetIgnoreCull(ignoreCull);
}

} // namespace foil
