/*
 * Writes the shop's furniture, boxes and workers into save data, and rebuilds the shop from it
 * over several frames. Saving goes through WriteShopLists, which replaces each list with what
 * stands in the shop now. Loading clears the shop, spawns everything through ShopRestore, then
 * fills it and applies states after two waits. m_FinishLoadingObjectData ties the two together: it
 * is false during a rebuild, which holds saving back and tells WatchLoad whether the load
 * succeeded.
 */
#include "cards/play/InteractablePlayTable.h"
#include "customers/visit/CustomerManager.h"
#include "shopfloor/objects/ShelfManager.h"

#include "cards/shelves/CardShelf.h"
#include "cards/shelves/CardShelfSaveData.h"
#include "customers/visit/CustomerManager.h"
#include "customers/workers/WorkerManager.h"
#include "economy/restock/RestockManager.h"
#include "framework/events/CEventManager.h"
#include "framework/flow/CGameManager.h"
#include "framework/flow/LoadingScreen.h"
#include "framework/state/CPlayerData.h"
#include "framework/state/GameInstance.h"
#include "shopfloor/boxes/InteractablePackagingBox_Item.h"
#include "shopfloor/boxes/InteractablePackagingBox_Shelf.h"
#include "shopfloor/cleanser/InteractableAutoCleanser.h"
#include "shopfloor/player/InteractionPlayerController.h"
#include "shopfloor/save/ShopRestore.h"
#include "shopfloor/shelves/Shelf.h"
#include "shopfloor/shelves/WarehouseShelf.h"
#include "shopfloor/workbench/InteractableWorkbench.h"
#include "ui/hud/NotEnoughResourceTextPopup.h"

namespace foil
{

namespace
{

// Both delays are in seconds. They give the spawned objects frames to set themselves up between
// the stages of ShopRestore.
constexpr float kContentsDelay = 0.05f;
constexpr float kStatesDelay = 0.5f;
// In seconds. With game time running normally the first ends the wait after 7; if game time stands
// still, the second ends it after 30.
constexpr float kWatchdogTime = 7;
constexpr float kWatchdogRealTime = 30;

// A piece that is being moved comes back boxed, with its box where the piece was.
void WritePlacement(const InteractableObject& piece, PlacedObjectSaveData& record)
{
    const Object& object = piece.GetObject();
    record.objectType = piece.m_ObjectType;
    record.pos.SetData(object.Position());
    record.rot.SetData(object.Rotation());
    record.isBoxed = piece.GetIsBoxedUp() || piece.GetIsMovingObject();
    if (!record.isBoxed)
        return;
    // The move is tested first, so a packaging box is asked for only when the piece is boxed up
    // and not being moved.
    const Object& box = piece.GetIsMovingObject() ? object : piece.GetPackagingBoxShelf()->GetObject();
    record.boxedPackagePos.SetData(box.Position());
    record.boxedPackageRot.SetData(box.Rotation());
}

// A kind of piece with contents writes them in its own SaveData.
template <class Piece, class Record>
void WriteAll(const RefList<Piece>& pieces, std::vector<Record>& records)
{
    // Built aside and moved in at the end, so a repeated save replaces the list instead of adding
    // to it.
    std::vector<Record> written;
    for (const Ref<Piece>& piece : pieces)
    {
        if (!piece)
            continue;
        Record& record = written.emplace_back();
        // Plain pieces have no contents to write, so for them only the placement is stored.
        if constexpr (!std::same_as<Piece, InteractableObject>)
            piece->SaveData(record);
        // A delivery box's record is not a furniture record, so its SaveData has to supply the
        // pose too.
        if constexpr (std::derived_from<Record, PlacedObjectSaveData>)
            WritePlacement(*piece, record);
    }
    records = std::move(written);
}

} // namespace

void ShelfManager::SaveInteractableObjectData(bool ignoreFinishLoadingCheck)
{
    // A save in the middle of a rebuild would replace the full lists with those of a half-built
    // shop. A caller that passes true skips this guard.
    if (!ignoreFinishLoadingCheck && !m_FinishLoadingObjectData)
        return Log::Info("Dont SaveInteractableObjectData, havent finish load data");

    if (const Ref<CustomerManager> customers = CustomerManager::Existing())
        customers->SaveCustomerData();
    // Boxes that are paid for and still on their way have no record of their own.
    if (const Ref<RestockManager> deliveries = RestockManager::Existing())
        deliveries->DeliverEverythingNow();
    // Comes after the deliveries, so that the boxes they bring are in the list when it is written.
    WriteShopLists(CPlayerData::Data());
}

// Fills the given data without touching the shop: unlike SaveInteractableObjectData it does not
// hurry deliveries, and it takes the customers' list as it stands.
void ShelfManager::WriteSaveLists(CGameData& data) const
{
    if (!m_FinishLoadingObjectData)
        return;
    if (const Ref<CustomerManager> customers = CustomerManager::Existing())
        data.m_CustomerSaveDataList = customers->GetCustomerSaveDataList();
    WriteShopLists(data);
}

// Where a manager does not exist, its list in the data keeps its former content.
void ShelfManager::WriteShopLists(CGameData& data) const
{
    if (const Ref<WorkerManager> workers = WorkerManager::Existing())
        data.m_WorkerSaveDataList = workers->GetWorkerSaveDataList();
    WriteAll(m_InteractableObjectList, data.m_InteractableObjectSaveDataList);
    WriteAll(m_ShelfList, data.m_ShelfSaveDataList);
    WriteAll(m_WarehouseShelfList, data.m_WarehouseShelfSaveDataList);
    WriteAll(m_CardShelfList, data.m_CardShelfSaveDataList);
    WriteAll(m_PlayTableList, data.m_PlayTableSaveDataList);
    WriteAll(m_AutoCleanserList, data.m_AutoCleanserSaveDataList);
    WriteAll(m_WorkbenchList, data.m_WorkbenchSaveDataList);
    if (const Ref<RestockManager> deliveries = RestockManager::Existing())
        WriteAll(deliveries->m_ItemPackagingBoxList, data.m_PackageBoxItemSaveDataList);
}

void ShelfManager::LoadInteractableObjectData()
{
    // Lowered before anything is destroyed, so that the emptied shop is not saved over the
    // records.
    m_FinishLoadingObjectData = false;
    RestockManager::DestroyAllObject();
    DestroyAllObject();
    // The ShopRestore is built here, before the sequence runs, so a record that cannot be built
    // throws out of this method. The flag then stays false, which is what WatchLoad looks for.
    Run(DelayLoad(ShopRestore(CPlayerData::Data())));
}

// Takes the restore by value, because its queued steps must outlive both waits.
Sequence ShelfManager::DelayLoad(ShopRestore restore)
{
    co_await Seconds(kContentsDelay);
    restore.LoadContents();
    co_await Seconds(kStatesDelay);
    restore.ApplyStates();

    // Raised only after the last stage and before the event is queued, so whoever handles the
    // event may already save.
    m_FinishLoadingObjectData = true;
    CEventManager::QueueEvent(CEventPlayer_GameDataFinishLoaded{});
    LoadingScreen::Instance()->FinishLoading();
    GameInstance::Flags().m_FinishedSavefileLoading = true;
}

// Runs alongside DelayLoad. The two share nothing but m_FinishLoadingObjectData.
void ShelfManager::CheckLoadCorrect()
{
    Run(WatchLoad());
}

// Whichever comes first: the game's time may stop, or start again, while the shop is rebuilt.
Sequence ShelfManager::WatchLoad()
{
    const double gameStart = Time::Now();
    const double realStart = Time::Real();
    co_await Until([gameStart, realStart] {
        return Time::Now() - gameStart >= kWatchdogTime || Time::Real() - realStart >= kWatchdogRealTime;
    });
    // Looked at once, when the wait is over: a load that finished at any time before then counts
    // as good.
    if (m_FinishLoadingObjectData)
        co_return;

    Log::Info("Shelf data not loaded properly");
    GameInstance::Flags().m_HasLoadingError = true;
    InteractionPlayerController::Instance()->EnterUIMode();
    NotEnoughResourceTextPopup::ShowText(ENotEnoughResourceText::ShelfDataNotLoadedCorrectly);
    CGameManager::Instance()->LoadMainLevelAsync(CGameManager::kTitleScene, CGameManager::kNewGame);
    LoadingScreen::Instance()->GetObject().SetActive(false);
}

} // namespace foil
