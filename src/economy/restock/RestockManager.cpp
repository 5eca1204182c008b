/*
 * Creates the shop's boxes, keeps a list for each of the two sorts and moves strays back to a
 * delivery point. Orders wait in a queue with one entry for each box, which OnFrame works off one
 * at a time, while DeliverEverythingNow empties it in a single call. The static methods reach
 * their data through the singleton, so one must exist before they spawn, list or look up boxes.
 * The lists hold what boxes have announced through the Init and Remove methods, and the searches
 * filter them.
 */
#include "economy/restock/RestockManager.h"

#include "economy/market/MarketGeneration.h"
#include "framework/events/CEventManager.h"
#include "framework/state/CPlayerData.h"
#include "framework/tables/InventoryBase.h"
#include "shopfloor/boxes/InteractablePackagingBox_Item.h"
#include "shopfloor/boxes/InteractablePackagingBox_Shelf.h"
#include "shopfloor/items/SlotUnit.h"
#include "shopfloor/objects/RefLists.h"
#include "ui/tutorial/TutorialHandler.h"

namespace foil
{

namespace
{

constexpr float kTimeBetweenBoxes = 0.02f;
constexpr int kMostInSmallBox = 32;
constexpr int kMostInBigBox = 64;

constexpr float kTimeBetweenStrayChecks = 5;
// Unbounded along z, so only x and height can put a box outside.
constexpr Bounds kGrounds{{-4.35f, -1, -kInfinity}, {17.5f, 8, kInfinity}};
constexpr float kWarehouseEndX = 3.5f;
constexpr float kWarehouseEndZ = 1;
constexpr float kWarehouseStartZForGoods = -6.6f;
constexpr float kWarehouseStartZForFurniture = -6.5f;

// A box on a rack that is itself boxed up is out of reach.
bool IsAtHand(const InteractablePackagingBox& box)
{
    return box.IsValidObject() && box.GetObject().IsActiveInScene();
}

void FetchBackIfStray(const InteractablePackagingBox& box, float warehouseStartZ)
{
    const Vec3 at = box.GetObject().Position();
    // While the warehouse is locked, a box inside it counts as lost although it is within the
    // grounds. Goods at x 0 and z -3 qualify, as 0 < 3.5 and -3 lies between -6.6 and 1; once the
    // room is unlocked they stay put.
    const bool isLockedIn = !CPlayerData::Data().m_IsWarehouseRoomUnlocked && at.x < kWarehouseEndX &&
                            at.z > warehouseStartZ && at.z < kWarehouseEndZ;
    // One in someone's hands or on a rack is not lost, wherever it is.
    if (box.m_Rigidbody->IsKinematic() || (kGrounds.Overlaps({at, at}) && !isLockedIn))
        return;
    box.GetObject().SetPosition(RestockManager::GetRandomPackageSpawnPos().Position());
    box.m_Rigidbody->SetVelocity({}); // after a long fall it would go straight through the pavement
}

} // namespace

void RestockManager::OnEnable()
{
    // The prices are drawn only after the loaded game data is in place.
    CEventManager::AddListener<CEventPlayer_GameDataFinishLoaded>(*this, &RestockManager::Init);
}

void RestockManager::OnDisable()
{
    CEventManager::RemoveListeners(*this);
}

void RestockManager::Init()
{
    GenerateMarketPrices();
}

int RestockManager::GetMaxItemCountInBox(EItemType itemType, bool isBigBox)
{
    const ItemData& kind = InventoryBase::GetItemData(itemType);
    // Slots are counted along each axis and multiplied: 4 by 2 by 4 gives 32 items.
    const glm::ivec3 counts = CountSlots(BoxSlots(isBigBox), kind.itemDimension, kind.isTallItem);
    return counts.x * counts.y * counts.z;
}

void RestockManager::SpawnPackageBoxItemMultipleFrame(const RestockData& restockData, int count)
{
    auto& waiting = Instance()->m_SpawnBoxItemWaitingList;
    // One copy for each box, so a count of 3 adds three entries. The lower limit of zero matters
    // because a negative count would turn into a huge unsigned size.
    waiting.insert(waiting.end(), std::max(count, 0), restockData);
}

void RestockManager::DeliverEverythingNow()
{
    // Ends because each call takes one entry off the queue; with nothing waiting it does nothing.
    while (IsDelivering())
        DeliverNextBox();
}

void RestockManager::DeliverNextBox()
{
    // Needs a queue that is not empty. The entry is taken off before the box is spawned, so
    // IsDelivering already turns false while the last box is being made.
    const RestockData line = std::move(m_SpawnBoxItemWaitingList.front());
    m_SpawnBoxItemWaitingList.pop_front();
    m_SpawnBoxItemTimer = 0;
    SpawnPackageBoxItem(line.itemType, line.isBigBox ? kMostInBigBox : kMostInSmallBox, line.isBigBox);
}

void RestockManager::OnFrame()
{
    // The timer runs only while something is waiting, and each delivery resets it, so the first
    // box of a new order also waits the full interval. A slow frame of 0.1 seconds still brings
    // one box, not five.
    if (IsDelivering() && (m_SpawnBoxItemTimer += Time::Delta()) >= kTimeBetweenBoxes)
        DeliverNextBox();
    if ((m_OutofBoundCheckTimer += Time::Delta()) > kTimeBetweenStrayChecks)
    {
        m_OutofBoundCheckTimer = 0;
        FetchBackStrays();
    }
}

void RestockManager::FetchBackStrays() const
{
    // The two sorts of box differ only in where the locked warehouse begins for them.
    for (const auto& box : m_ItemPackagingBoxList)
        FetchBackIfStray(*box, kWarehouseStartZForGoods);
    for (const auto& box : m_ShelfPackagingBoxList)
        FetchBackIfStray(*box, kWarehouseStartZForFurniture);
}

const Object& RestockManager::GetRandomPackageSpawnPos()
{
    return *Random::Pick(Existing()->m_PackageBoxSpawnLocationList);
}

InteractablePackagingBox_Item& RestockManager::SpawnPackageBoxItem(EItemType itemType, int amount, bool isBigBox)
{
    RestockManager& manager = *Existing();
    // The guided day's first box lands where the camera is turned to, pointed out by its own arrow.
    const Ref<TutorialHandler> tutorial = TutorialHandler::Guiding();
    const bool isLessonBox = tutorial && CPlayerData::Data().m_TutorialIndex == TutorialHandler::kBoxPosition;
    // The lesson takes the first delivery point and not a random one, so that list needs at least
    // one entry and its order matters.
    const Object& point = isLessonBox ? *manager.m_PackageBoxSpawnLocationList.front() : GetRandomPackageSpawnPos();
    const auto& boxTemplate = isBigBox ? manager.m_PackageBoxTemplate : manager.m_PackageBoxSmallTemplate;
    InteractablePackagingBox_Item& box =
        boxTemplate.Spawn(point.Position(), point.Rotation(), manager.m_PackageBoxParentGrp);
    box.FillBoxWithItem(itemType, amount);
    manager.NameBox(box);
    // The arrow is optional. The tutorial is handed a reference to it as well, and tutorial is
    // known to be set here because isLessonBox includes that test.
    if (isLessonBox && box.m_Arrow)
    {
        box.m_Arrow->SetActive(true);
        tutorial->boxArrow = box.m_Arrow;
    }
    return box;
}

InteractablePackagingBox_Shelf& RestockManager::SpawnPackageBoxShelf(InteractableObject& obj, bool holdBox)
{
    RestockManager& manager = *Existing();
    InteractablePackagingBox_Shelf& box = manager.m_PackageBoxShelfTemplate.Spawn(*manager.m_PackageBoxParentGrp);
    box.ExecuteBoxUpObject(obj, holdBox);
    manager.NameBox(box);
    return box;
}

void RestockManager::NameBox(const InteractablePackagingBox& box)
{
    // Both sorts share one counter, so no two boxes get the same number between resets. The number
    // is used before it is raised, so the first box gets 0.
    box.GetObject().SetName(fmt::format("{}{}", box.m_ObjectType, m_SpawnedBoxCount++));
}

void RestockManager::DestroyAllObject()
{
    RestockManager& manager = *Existing();
    // Numbering starts again at 0, so later boxes can reuse the names of those destroyed here.
    manager.m_SpawnedBoxCount = 0;
    DestroyEach(manager.m_ItemPackagingBoxList);
    DestroyEach(manager.m_ShelfPackagingBoxList);
}

void RestockManager::InitItemPackageBox(InteractablePackagingBox_Item& box)
{
    // Nothing here looks for an earlier entry, so a box should announce itself once or it will
    // turn up twice in the searches.
    Existing()->m_ItemPackagingBoxList.emplace_back(box);
}

void RestockManager::RemoveItemPackageBox(const InteractablePackagingBox_Item& box)
{
    // Matches by address and not by contents. A box that is not in the list changes nothing.
    std::erase(Existing()->m_ItemPackagingBoxList, &box);
}

void RestockManager::InitShelfPackageBox(InteractablePackagingBox_Shelf& box)
{
    Existing()->m_ShelfPackagingBoxList.emplace_back(box);
}

void RestockManager::RemoveShelfPackageBox(const InteractablePackagingBox_Shelf& box)
{
    std::erase(Existing()->m_ShelfPackagingBoxList, &box);
}

RefList<InteractablePackagingBox_Item> RestockManager::GetItemPackagingBoxListWithItem(bool includeStoredItem)
{
    return Where(Existing()->m_ItemPackagingBoxList, [=](const InteractablePackagingBox_Item& box) {
        // With includeStoredItem false, boxes on racks are left out. Empty boxes are left out
        // either way.
        return IsAtHand(box) && box.m_ItemCompartment->GetItemCount() > 0 && (includeStoredItem || !box.IsStored());
    });
}

RefList<InteractablePackagingBox_Item> RestockManager::GetItemPackagingBoxListWithSpaceForItem(EItemType itemType)
{
    return Where(Existing()->m_ItemPackagingBoxList, [=](const InteractablePackagingBox_Item& box) {
        const ShelfCompartment& inside = *box.m_ItemCompartment;
        return IsAtHand(box) && !box.IsStored() &&
               (inside.GetItemCount() == 0 || (inside.GetItemType() == itemType && inside.HasEnoughSlot()));
    });
}

} // namespace foil
