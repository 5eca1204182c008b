/*
 * Lends stock items out and takes them back, using a list of every item made and a set of free
 * indices into it. Lending draws on the set and makes a new item when it is empty; DisableItem
 * resets an item and puts its index back.
 */
#include "shopfloor/items/ItemSpawnManager.h"

#include "customers/checkout/InteractableScanItem.h"

namespace foil
{

Item& ItemSpawnManager::GetItem(Object& parent)
{
    ItemSpawnManager& pool = *Instance();
    if (pool.m_FreeIndices.empty())
        pool.AddItemFromTemplate();
    // The lowest free index goes first. AddItemFromTemplate puts the index of its new item into
    // the set, so there is an entry here either way.
    Item& item = *pool.m_ItemList[pool.m_FreeIndices.extract(pool.m_FreeIndices.begin()).value()];
    item.GetObject().SetParent(parent, Keep::LocalPose);
    return item;
}

Item& ItemSpawnManager::SpawnItemAt(EItemType itemType, const Object& place, Object& parent)
{
    Item& item = GetItem(parent);
    item.SetMesh(itemType);
    item.GetObject().MatchPose(place);
    item.GetObject().SetLocalScale(place.LocalScale());
    // Shown last, once mesh, pose and scale are in place.
    item.GetObject().SetActive(true);
    return item;
}

void ItemSpawnManager::DisableItem(Item& item)
{
    ItemSpawnManager& pool = *Existing();
    Object& object = item.GetObject();
    object.SetActive(false);
    object.SetParent(pool.m_ItemParentGrp, Keep::LocalPose);
    object.SetLocalPosition({});
    object.SetLocalRotation(kNoRotation);
    object.SetLocalScale(Vec3(1));

    // Whatever its last holder did to it is undone, or it would fall off the next shelf.
    item.StopLerp();
    item.m_Mesh->SetEnabled(true);
    item.m_Collider->SetEnabled(false);
    item.m_Rigidbody->SetKinematic(true);
    if (item.m_InteractableScanItem)
        item.m_InteractableScanItem->Unregister();
    pool.m_FreeIndices.insert(item.m_PoolIndex);
}

void ItemSpawnManager::AddItemFromTemplate()
{
    Item& item = m_ItemTemplate.Spawn(*m_ItemParentGrp);
    // Read before the item is appended, so it equals the item's place in the list: the fourth item
    // gets 3.
    item.m_PoolIndex = Count(m_ItemList);
    item.GetObject().SetName(fmt::format("ItemGrp{}", item.m_PoolIndex));
    m_ItemList.emplace_back(item);
    DisableItem(item);
}

} // namespace foil
