/*
 * Keeps lists of the shop's furniture by kind and answers from them which shelf, rack, counter or
 * table to use. Pieces enter and leave through the Init and Remove calls, and the kinds that carry
 * an index are renumbered each time. The shelf and table pickers filter by what is placed and
 * usable, then draw at random, some with a leaning towards the better pieces. The rest spawns and
 * clears furniture, shows the preview of a moving piece and thins the drawn rows of distant
 * shelves.
 */
#include "shopfloor/objects/ShelfManager.h"

#include "cards/play/InteractablePlayTable.h"
#include "cards/shelves/CardShelf.h"
#include "customers/checkout/InteractableCashierCounter.h"
#include "engine/core/Random.h"
#include "engine/physics/Walker.h"
#include "engine/render/Camera.h"
#include "framework/tables/InventoryBase.h"
#include "shopfloor/boxes/InteractablePackagingBox_Shelf.h"
#include "shopfloor/cleanser/InteractableAutoCleanser.h"
#include "shopfloor/objects/RefLists.h"
#include "shopfloor/player/DashedLine.h"
#include "shopfloor/player/InteractionPlayerController.h"
#include "shopfloor/shelves/Shelf.h"
#include "shopfloor/shelves/WarehouseShelf.h"
#include "shopfloor/workbench/InteractableWorkbench.h"

namespace foil
{

namespace
{

constexpr int kPreferredPercent = 80;
constexpr float kThinningDistance = 6;
// Further off still, only one row in three: the rows between lie under a pixel's height of the front one.
constexpr float kThinnestDistance = 12;
constexpr float kPreviewGrowth = 0.001f;

bool IsOpenForSale(const Shelf& shelf)
{
    return shelf.IsValidObject() && !shelf.m_ItemNotForSale;
}

// Usually one of the preferred pieces, and otherwise any candidate.
template <class Piece>
Ref<Piece> PickPreferring(const RefList<Piece>& preferred, const RefList<Piece>& candidates, int percent)
{
    // With none preferred, the pick falls to the candidates. The callers' candidates include the
    // preferred pieces, so the real share is higher than the percentage: at 80, with two of four
    // candidates preferred, it is about 0.8 + 0.2 * 0.5, or 90 in 100. No candidates gives an
    // empty reference.
    return PickOrNone(!preferred.empty() && Random::Int(0, 100) < percent ? preferred : candidates);
}

} // namespace

void ShelfManager::InitInteractableObject(InteractableObject& object)
{
    // There is no test for duplicates here; the flag in InteractableObject::Init keeps an object
    // from being entered twice.
    m_InteractableObjectList.emplace_back(object);
}

void ShelfManager::RemoveInteractableObject(const InteractableObject& object)
{
    std::erase(m_InteractableObjectList, &object);
}

void ShelfManager::InitShelf(Shelf& shelf)
{
    m_ShelfList.emplace_back(shelf);
}

void ShelfManager::RemoveShelf(const Shelf& shelf)
{
    std::erase(m_ShelfList, &shelf);
}

void ShelfManager::InitWarehouseShelf(WarehouseShelf& rack)
{
    m_WarehouseShelfList.emplace_back(rack);
    RenumberRacks();
}

void ShelfManager::RemoveWarehouseShelf(const WarehouseShelf& rack)
{
    std::erase(m_WarehouseShelfList, &rack);
    RenumberRacks();
}

void ShelfManager::RenumberRacks() const
{
    // When rack 1 of 0, 1 and 2 goes, the old 2 becomes 1, so an index must not be relied on
    // across a removal. Entries are followed untested, so a rack must leave the list before it is
    // gone.
    for (int index = 0; index < Count(m_WarehouseShelfList); ++index)
        m_WarehouseShelfList[index]->SetIndex(index);
}

void ShelfManager::InitAutoCleanser(InteractableAutoCleanser& cleanser)
{
    m_AutoCleanserList.emplace_back(cleanser);
}

void ShelfManager::RemoveAutoCleanser(const InteractableAutoCleanser& cleanser)
{
    std::erase(m_AutoCleanserList, &cleanser);
}

void ShelfManager::InitWorkbench(InteractableWorkbench& bench)
{
    m_WorkbenchList.emplace_back(bench);
}

void ShelfManager::RemoveWorkbench(const InteractableWorkbench& bench)
{
    std::erase(m_WorkbenchList, &bench);
}

void ShelfManager::InitCardShelf(CardShelf& cardShelf)
{
    m_CardShelfList.emplace_back(cardShelf);
    RenumberCardShelves();
}

void ShelfManager::RemoveCardShelf(const CardShelf& cardShelf)
{
    std::erase(m_CardShelfList, &cardShelf);
    RenumberCardShelves();
}

void ShelfManager::RenumberCardShelves() const
{
    // An entry whose shelf is gone is passed over but still uses up its number, which leaves a gap
    // in the sequence.
    for (int index = 0; index < Count(m_CardShelfList); ++index)
        if (m_CardShelfList[index])
            m_CardShelfList[index]->SetIndex(index);
}

Ref<CardShelf> ShelfManager::GetCardShelfToBuyCard() const
{
    const RefList<CardShelf> candidates =
        Where(m_CardShelfList, [](const CardShelf& shelf) { return shelf.IsValidObject() && !shelf.m_ItemNotForSale; });
    // A shelf without cards stays a candidate, so the caller may still be given one.
    const RefList<CardShelf> showing = Where(candidates, [](const CardShelf& shelf) { return shelf.HasCardOnShelf(); });
    return PickPreferring(showing, candidates, kPreferredPercent);
}

void ShelfManager::InitCashierCounter(InteractableCashierCounter& counter)
{
    m_CashierCounterList.emplace_back(counter);
}

void ShelfManager::RemoveCashierCounter(const InteractableCashierCounter& counter)
{
    std::erase(m_CashierCounterList, &counter);
}

void ShelfManager::InitPlayTable(InteractablePlayTable& table)
{
    m_PlayTableList.emplace_back(table);
    RenumberPlayTables();
}

void ShelfManager::RemovePlayTable(const InteractablePlayTable& table)
{
    std::erase(m_PlayTableList, &table);
    RenumberPlayTables();
}

void ShelfManager::RenumberPlayTables() const
{
    for (int index = 0; index < Count(m_PlayTableList); ++index)
        m_PlayTableList[index]->SetIndex(index);
}

void ShelfManager::AddDashedLine(DashedLine& line)
{
    m_DashedLineList.emplace_back(line);
}

int ShelfManager::GetCashierCounterCount() const
{
    // Counted in the general list, so counters that are boxed up or being moved are included.
    return Count(Where(m_InteractableObjectList, [](const InteractableObject& object) {
        return object.m_ObjectType == EObjectType::CashCounter;
    }));
}

// Works in three stages: a manned counter with fewer than two waiting, the player's before an
// NPC's; then the manned one with the shortest queue; then any placed counter at random. With 3 at
// the player's and 1 at an NPC's, the NPC's is returned in the first stage; with 3 and 2, in the
// second.
Ref<InteractableCashierCounter> ShelfManager::GetCashierCounter() const
{
    constexpr int kShortQueue = 2;
    constexpr int kLongestCounted = 100;
    const RefList<InteractableCashierCounter> placed =
        Where(m_CashierCounterList, [](const InteractableCashierCounter& counter) { return counter.IsValidObject(); });
    for (const auto isManned :
         {&InteractableCashierCounter::IsMannedByPlayer, &InteractableCashierCounter::IsMannedByNPC})
        for (const Ref<InteractableCashierCounter>& counter : placed)
            if (((*counter).*isManned)() && counter->GetCurrentQueingCustomerCount() < kShortQueue)
                return counter;

    Ref<InteractableCashierCounter> shortest;
    int shortestQueue = kLongestCounted;
    for (const Ref<InteractableCashierCounter>& counter : placed)
    {
        const int queue = counter->GetCurrentQueingCustomerCount();
        // The strict comparison lets the first of equal queues win, and a queue of 100 or more is
        // not considered.
        if ((counter->IsMannedByPlayer() || counter->IsMannedByNPC()) && queue < shortestQueue)
        {
            shortest = counter;
            shortestQueue = queue;
        }
    }
    // With nothing placed, shortest is empty and is returned as such, so the random pick below has
    // at least one entry to draw from.
    if (shortest || placed.empty())
        return shortest;
    return Random::Pick(placed);
}

Ref<InteractableCashierCounter> ShelfManager::GetUnmannedCashierCounter() const
{
    // A counter with a current worker counts as taken even while neither manned test holds;
    // otherwise it could be offered to a second worker.
    for (const Ref<InteractableCashierCounter>& counter : m_CashierCounterList)
        if (!counter->IsMannedByPlayer() && !counter->IsMannedByNPC() && !counter->GetCurrentWorker() &&
            counter->IsValidObject())
            return counter;
    return {};
}

bool ShelfManager::HasCustomerInCashCounterQueue() const
{
    return std::ranges::any_of(m_CashierCounterList, [](const Ref<InteractableCashierCounter>& counter) {
        return counter->GetCustomerInQueueCount() > 0;
    });
}

Ref<InteractablePlayTable> ShelfManager::GetPlayTableToPlay(bool findTableWithPlayerWaiting) const
{
    const RefList<InteractablePlayTable> placed =
        Where(m_PlayTableList, [](const InteractablePlayTable& table) { return table.IsValidObject(); });
    const RefList<InteractablePlayTable> waiting = Where(placed, [&](const InteractablePlayTable& table) {
        return table.IsLookingForPlayer(findTableWithPlayerWaiting);
    });
    // The preferred tables are candidates too, so asking only for those always finds one when there is one.
    const RefList<InteractablePlayTable> candidates = Where(placed, [&](const InteractablePlayTable& table) {
        // A table that is not looking for a player qualifies when both its seat booking test and
        // its queue test pass, unless the caller asked for tables with a player waiting.
        return table.IsLookingForPlayer(findTableWithPlayerWaiting) ||
               (!findTableWithPlayerWaiting && table.HasEmptySeatBooking() && table.HasEmptyQueue());
    });
    return PickPreferring(waiting, candidates, kPreferredPercent);
}

bool ShelfManager::HasPlayTableWithPlayerWaiting() const
{
    // GetPlayTableToPlay(true) filters by the same test, so a true here means that call has a
    // table to return.
    return std::ranges::any_of(m_PlayTableList, [](const Ref<InteractablePlayTable>& table) {
        return table && table->IsValidObject() && table->IsLookingForPlayer(true);
    });
}

void ShelfManager::OnPressGoNextDay()
{
    // Walks a copy, from last to first, so that a table may leave the list during its own call.
    for (const Ref<InteractablePlayTable>& table :
         RefList<InteractablePlayTable>(m_PlayTableList) | std::views::reverse)
        if (table)
            table->OnPressGoNextDay();
}

RefList<Shelf> ShelfManager::GetShelfListToRestockItem(EItemType itemType, bool ignoreNoneType) const
{
    return Where(m_ShelfList, [&](const Shelf& shelf) {
        return IsOpenForSale(shelf) && shelf.GetNonFullItemCompartment(itemType, ignoreNoneType);
    });
}

Ref<Shelf> ShelfManager::GetShelfToRestockItem(EItemType itemType, bool ignoreNoneType) const
{
    return PickOrNone(GetShelfListToRestockItem(itemType, ignoreNoneType));
}

RefList<WarehouseShelf> ShelfManager::GetWarehouseShelfListToStoreItem(EItemType itemType, bool isBigBox,
                                                                       bool ignoreNoneType) const
{
    return Where(m_WarehouseShelfList, [&](const WarehouseShelf& rack) {
        return rack.IsValidObject() && rack.GetNonFullItemCompartment(itemType, isBigBox, ignoreNoneType);
    });
}

Ref<Shelf> ShelfManager::GetShelfToBuyItem(const std::vector<EItemType>& targetBuyItemList,
                                           int randomizeFindAnyShelfChanceOffset) const
{
    const RefList<Shelf> candidates = Where(m_ShelfList, IsOpenForSale);
    const RefList<Shelf> stocked = Where(candidates, [&](const Shelf& shelf) {
        return shelf.HasItemOnShelf() && shelf.HasItemTypeOnShelf(targetBuyItemList);
    });
    // An offset of -30 lowers the chance to 50, and one of -80 or less drops the preference
    // altogether, so that any open shelf may come up, even an empty one.
    return PickPreferring(stocked, candidates, kPreferredPercent + randomizeFindAnyShelfChanceOffset);
}

InteractableObject& ShelfManager::SpawnInteractableObject(EObjectType objType)
{
    const Template<InteractableObject> spawnTemplate = InventoryBase::GetSpawnInteractableObjectTemplate(objType);
    if (!spawnTemplate)
        throw std::invalid_argument(fmt::format("there is no template for {}", objType));
    InteractableObject& spawned = spawnTemplate.Spawn({}, kNoRotation, m_ShelfParentGrp);
    // The number rises with each spawn of whatever kind and is not lowered by removals, so names
    // stay distinct until DestroyAllObject resets it.
    spawned.GetObject().SetName(fmt::format("{}{}", objType, m_SpawnedObjectCount++));
    return spawned;
}

InteractableObject& ShelfManager::SpawnInteractableObjectInPackageBox(EObjectType objType, Vec3 spawnPos, Quat spawnRot)
{
    InteractableObject& piece = SpawnInteractableObject(objType);
    // The start step has not run for the new piece, and Init is what lists it; the later call from
    // the start step returns at once.
    piece.Init();
    piece.BoxUpObject(false);
    piece.GetPackagingBoxShelf()->GetObject().SetPose(spawnPos, spawnRot);
    return piece;
}

void ShelfManager::DestroyAllObject()
{
    m_SpawnedObjectCount = 0;
    // Each call copies its list as it stands at that moment, so pieces that left their own list
    // while the general one was emptied are not destroyed twice.
    DestroyEach(m_InteractableObjectList);
    DestroyEach(m_ShelfList);
    DestroyEach(m_WarehouseShelfList);
    DestroyEach(m_PlayTableList);
    DestroyEach(m_AutoCleanserList);
    DestroyEach(m_WorkbenchList);
    DestroyEach(m_CardShelfList);
}

void ShelfManager::ActivateMoveObjectPreviewMode(Object& targetParent, const MeshRenderer& targetMesh)
{
    Object& preview = m_MoveObjectPreviewRenderer->GetObject();
    preview.MatchPose(targetMesh.GetObject());
    // The growth puts the preview's surface just outside the mesh it covers, so that the two do
    // not compete for the same depth.
    preview.SetLocalScale(targetMesh.GetObject().WorldScale() + kPreviewGrowth);
    preview.SetParent(targetParent);
    m_MoveObjectPreviewRenderer->SetMesh(targetMesh.GetMesh());
    preview.SetActive(true);
    SetAllDashedLineVisibility(true);
}

void ShelfManager::DisableMoveObjectPreviewMode()
{
    Object& preview = m_MoveObjectPreviewRenderer->GetObject();
    preview.SetActive(false);
    // Taken back from the piece, which may be destroyed later and would take its children along.
    preview.SetParent(GetObject());
    SetAllDashedLineVisibility(false);
}

void ShelfManager::SetMoveObjectPreviewModelValidState(bool isValid) const
{
    m_MoveObjectPreviewRenderer->OwnMaterial()->SetColor("_Color",
                                                         isValid ? m_PreviewMeshValidColor : m_PreviewMeshInvalidColor);
}

void ShelfManager::SetAllDashedLineVisibility(bool isVisible)
{
    // Lines that no longer exist are dropped first, because the loop follows each entry untested.
    std::erase(m_DashedLineList, nullptr);
    for (const Ref<DashedLine>& line : m_DashedLineList)
        line->GetObject().SetActive(isVisible);
}

// From afar, the rows of a full shelf hide each other: head-on the front row covers those behind, at a slant they are
// covered more, and from the side the shelf's own side does it. So half of them need not be drawn, and from further
// off two in three.
void ShelfManager::OnFrame()
{
    // Without a player the rows stay as they were last set.
    const Ref<InteractionPlayerController> player = InteractionPlayerController::Existing();
    if (!player)
        return;
    const Vec3 body = player->m_WalkerCtrl->GetObject().Position();
    for (const Ref<Shelf>& shelf : m_ShelfList)
        if (shelf)
        {
            const float distance = Distance(shelf->GetObject().Position(), body);
            // At 6 or less each row is shown, above 6 and up to 12 every second one, and beyond 12
            // every third.
            shelf->ShowRowsEvery(distance > kThinnestDistance ? 3 : distance > kThinningDistance ? 2 : 1);
        }
}

} // namespace foil
