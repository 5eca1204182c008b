#pragma once

#include "framework/singletons/CSingleton.h"
#include "shopfloor/items/EItemType.h"
#include "shopfloor/objects/InteractableObject.h"

namespace foil
{

class CardShelf;
struct CGameData;
class DashedLine;
class InteractableCashierCounter;
class InteractableAutoCleanser;
class InteractableWorkbench;
class InteractablePlayTable;
class Shelf;
class ShopRestore;
class WarehouseShelf;

// The registry of everything placed in the shop. It spawns furniture, finds pieces for customers and workers, shows
// the placement preview, and writes and rebuilds the placed shop. Lists keep the order of creation; a query sees only
// pieces that stand placed, and may find none.
class ShelfManager : public CSingleton<ShelfManager>
{
public:
    // Pieces announce and withdraw themselves.
    void InitInteractableObject(InteractableObject& object);
    void RemoveInteractableObject(const InteractableObject& object);
    void InitShelf(Shelf& shelf);
    void RemoveShelf(const Shelf& shelf);
    void InitWarehouseShelf(WarehouseShelf& rack);
    void RemoveWarehouseShelf(const WarehouseShelf& rack);
    void InitAutoCleanser(InteractableAutoCleanser& cleanser);
    void RemoveAutoCleanser(const InteractableAutoCleanser& cleanser);
    void InitCashierCounter(InteractableCashierCounter& counter);
    void RemoveCashierCounter(const InteractableCashierCounter& counter);
    void InitWorkbench(InteractableWorkbench& bench);
    void RemoveWorkbench(const InteractableWorkbench& bench);
    void InitCardShelf(CardShelf& cardShelf); // card shelves are renumbered as they come and go
    void RemoveCardShelf(const CardShelf& cardShelf);
    void InitPlayTable(InteractablePlayTable& table);
    void RemovePlayTable(const InteractablePlayTable& table);
    void AddDashedLine(DashedLine& line);

    RefList<InteractableObject> m_InteractableObjectList; // generic objects, cash counters among them
    RefList<Shelf> m_ShelfList;
    RefList<WarehouseShelf> m_WarehouseShelfList;
    RefList<InteractableAutoCleanser> m_AutoCleanserList;
    RefList<InteractableWorkbench> m_WorkbenchList;
    RefList<InteractableCashierCounter> m_CashierCounterList;
    // For a paying customer: a manned counter with a short queue, else the manned one with the shortest, else any.
    Ref<InteractableCashierCounter> GetCashierCounter() const;
    // For a worker: the first placed counter that nobody mans.
    Ref<InteractableCashierCounter> GetUnmannedCashierCounter() const;
    RefList<CardShelf> m_CardShelfList;
    // For a customer who wants a card: mostly one showing a card, else any placed shelf that sells.
    Ref<CardShelf> GetCardShelfToBuyCard() const;
    RefList<InteractablePlayTable> m_PlayTableList; // numbered in this order
    // For a customer who wants to play: mostly a table where someone waits for an opponent, else one with a free seat
    // and queue place. With `findTableWithPlayerWaiting`, only the first kind.
    Ref<InteractablePlayTable> GetPlayTableToPlay(bool findTableWithPlayerWaiting) const;
    bool HasPlayTableWithPlayerWaiting() const;
    // The day report is opening: every game ends and is paid for, the last table first.
    void OnPressGoNextDay();

    // Queries. With `ignoreNoneType`, only compartments that already have the kind count.
    int GetCashierCounterCount() const; // boxed ones too
    bool HasCustomerInCashCounterQueue() const;
    RefList<Shelf> GetShelfListToRestockItem(EItemType itemType, bool ignoreNoneType) const;
    Ref<Shelf> GetShelfToRestockItem(EItemType itemType, bool ignoreNoneType) const;
    RefList<WarehouseShelf> GetWarehouseShelfListToStoreItem(EItemType itemType, bool isBigBox,
                                                             bool ignoreNoneType) const;
    // Mostly one that stocks something on the list, which may be empty; the offset makes that likelier, in percent.
    Ref<Shelf> GetShelfToBuyItem(const std::vector<EItemType>& targetBuyItemList,
                                 int randomizeFindAnyShelfChanceOffset = 0) const;

    // Spawning. Both throw for a kind that has no template.
    InteractableObject& SpawnInteractableObject(EObjectType objType);
    InteractableObject& SpawnInteractableObjectInPackageBox(EObjectType objType, Vec3 spawnPos, Quat spawnRot);
    void DestroyAllObject();

    // The tinted shell round a piece that is being moved, and the guide lines on the floor.
    void ActivateMoveObjectPreviewMode(Object& targetParent, const MeshRenderer& targetMesh);
    void DisableMoveObjectPreviewMode();
    void SetMoveObjectPreviewModelValidState(bool isValid) const;

    // Writes the placed shop, its customers and its workers into the player's data: the first stage of every save.
    // Boxes that are paid for and still on their way are delivered first, so that they have records too.
    void SaveInteractableObjectData(bool ignoreFinishLoadingCheck = false);
    // The same records written into a copy of the data, changing nothing in the game; boxes still on their way are
    // left out. Nothing is written until the saved shop stands.
    void WriteSaveLists(CGameData& data) const;
    // Replaces the scene's furniture with the saved shop, and ends the loading when that stands. Throws for a record
    // that cannot be built.
    void LoadInteractableObjectData();
    // Leads back to the title, with saving blocked, unless the shop stands within a few seconds.
    void CheckLoadCorrect();
    bool m_FinishLoadingObjectData = false;

    Required<Object> m_ShelfParentGrp{*this, "m_ShelfParentGrp"};
    Required<Object> m_MoveObjectCustomerBlocker{*this, "m_MoveObjectCustomerBlocker"};
    Required<MeshRenderer> m_MoveObjectPreviewRenderer{*this, "m_MoveObjectPreviewRenderer"};
    Color m_PreviewMeshValidColor;
    Color m_PreviewMeshInvalidColor;

private:
    void OnFrame() override;
    void WriteShopLists(CGameData& data) const; // the workers and every placed object and box
    void RenumberRacks() const;
    void RenumberCardShelves() const;
    void RenumberPlayTables() const;
    void SetAllDashedLineVisibility(bool isVisible);
    Sequence DelayLoad(ShopRestore restore);
    Sequence WatchLoad();

    RefList<DashedLine> m_DashedLineList;
    int m_SpawnedObjectCount = 0;
};

} // namespace foil
