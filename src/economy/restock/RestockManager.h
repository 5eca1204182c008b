#pragma once

#include "economy/restock/RestockData.h"
#include "engine/scene/Template.h"
#include "framework/singletons/CSingleton.h"

#include <deque>

namespace foil
{

class InteractableObject;
class InteractablePackagingBox;
class InteractablePackagingBox_Item;
class InteractablePackagingBox_Shelf;

// Makes and keeps track of every box in the shop. It delivers orders a box at a time, and fetches back boxes that have
// left the grounds. On a load it has any missing prices drawn; CPlayerData answers for them.
class RestockManager : public CSingleton<RestockManager>
{
public:
    static int GetMaxItemCountInBox(EItemType itemType, bool isBigBox);

    // Deliveries.
    static void SpawnPackageBoxItemMultipleFrame(const RestockData& restockData, int count);
    bool IsDelivering() const { return !m_SpawnBoxItemWaitingList.empty(); }
    void DeliverEverythingNow();
    static const Object& GetRandomPackageSpawnPos();

    // Single boxes, at once: one with goods at a delivery point, or one round a piece of furniture where that stands.
    static InteractablePackagingBox_Item& SpawnPackageBoxItem(EItemType itemType, int amount, bool isBigBox);
    static InteractablePackagingBox_Shelf& SpawnPackageBoxShelf(InteractableObject& obj, bool holdBox);
    static void DestroyAllObject();

    // Boxes announce and withdraw themselves.
    static void InitItemPackageBox(InteractablePackagingBox_Item& box);
    static void RemoveItemPackageBox(const InteractablePackagingBox_Item& box);
    static void InitShelfPackageBox(InteractablePackagingBox_Shelf& box);
    static void RemoveShelfPackageBox(const InteractablePackagingBox_Shelf& box);
    RefList<InteractablePackagingBox_Item> m_ItemPackagingBoxList;
    RefList<InteractablePackagingBox_Shelf> m_ShelfPackagingBoxList;

    // Of the boxes that nobody holds or is setting down.
    static RefList<InteractablePackagingBox_Item> GetItemPackagingBoxListWithItem(bool includeStoredItem);
    static RefList<InteractablePackagingBox_Item> GetItemPackagingBoxListWithSpaceForItem(EItemType itemType);

    Template<InteractablePackagingBox_Item> m_PackageBoxTemplate;
    Template<InteractablePackagingBox_Item> m_PackageBoxSmallTemplate;
    Template<InteractablePackagingBox_Shelf> m_PackageBoxShelfTemplate;
    RefList<Object> m_PackageBoxSpawnLocationList;
    Required<Object> m_PackageBoxParentGrp{*this, "m_PackageBoxParentGrp"};

private:
    void OnEnable() override;
    void OnFrame() override;
    void OnDisable() override;
    void Init();
    void DeliverNextBox();
    void FetchBackStrays() const;
    void NameBox(const InteractablePackagingBox& box);

    std::deque<RestockData> m_SpawnBoxItemWaitingList; // an entry for each box
    float m_SpawnBoxItemTimer = 0;
    float m_OutofBoundCheckTimer = 0;
    int m_SpawnedBoxCount = 0;
};

} // namespace foil
