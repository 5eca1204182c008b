/*
 * Turns save records back into furniture and delivery boxes. The constructor spawns the objects at
 * once and queues the rest of the work as closures in two lists, which LoadContents and
 * ApplyStates run later, in that order. Each closure owns a copy of its record, so the save data
 * need not outlive the constructor.
 */
#include "shopfloor/save/ShopRestore.h"

#include "cards/play/InteractablePlayTable.h"
#include "cards/shelves/CardShelf.h"
#include "economy/restock/RestockManager.h"
#include "framework/save/CGameData.h"
#include "shopfloor/boxes/InteractablePackagingBox_Item.h"
#include "shopfloor/boxes/InteractablePackagingBox_Shelf.h"
#include "shopfloor/cleanser/InteractableAutoCleanser.h"
#include "shopfloor/objects/ShelfManager.h"
#include "shopfloor/shelves/Shelf.h"
#include "shopfloor/shelves/WarehouseShelf.h"
#include "shopfloor/workbench/InteractableWorkbench.h"

namespace foil
{

namespace
{

// False too for what is not a number.
bool IsSanePose(const Vector3Serializer& pos, const QuaternionSerializer& rot)
{
    constexpr float kFarBeyondTheStreet = 1000;
    // A rotation normally has length 1, so the same generous bound serves to catch broken values
    // in it.
    return glm::length(pos.Data()) < kFarBeyondTheStreet && glm::length(rot.Data()) < kFarBeyondTheStreet;
}

// Whatever has lost its place is delivered again.
void PlaceBox(Object& box, const Vector3Serializer& pos, const QuaternionSerializer& rot)
{
    if (IsSanePose(pos, rot))
        box.SetPose(pos.Data(), rot.Data());
    else
        box.MatchPose(RestockManager::GetRandomPackageSpawnPos());
}

// Three cases: a sound unboxed piece is left alone, a boxed one gets its box at the box's saved
// pose, and an unboxed one with a broken pose is boxed up too.
void BoxUpAsSaved(InteractableObject& piece, const PlacedObjectSaveData& record)
{
    if (!record.isBoxed && IsSanePose(record.pos, record.rot))
        return;
    // Has to come first, since the packaging box is fetched from the piece right after.
    piece.BoxUpObject(false);
    Object& box = piece.GetPackagingBoxShelf()->GetObject();
    if (record.isBoxed)
        PlaceBox(box, record.boxedPackagePos, record.boxedPackageRot);
    else
        PlaceBox(box, record.pos, record.rot);
}

} // namespace

ShopRestore::ShopRestore(const CGameData& saved)
{
    SpawnAll<Shelf, ShelfSaveData>(saved.m_ShelfSaveDataList, &Shelf::LoadData, nullptr);
    // Kept for the boxes below, which name their rack by its index in this saved list. SpawnAll
    // returns one piece for each record, in order, so the indices still match.
    const auto racks = SpawnAll<WarehouseShelf, WarehouseShelfSaveData>(saved.m_WarehouseShelfSaveDataList, nullptr,
                                                                        &WarehouseShelf::LoadData);
    SpawnAll<CardShelf, CardShelfSaveData>(saved.m_CardShelfSaveDataList, &CardShelf::LoadContents, nullptr);
    SpawnAll<InteractablePlayTable, PlayTableSaveData>(saved.m_PlayTableSaveDataList, nullptr,
                                                       &InteractablePlayTable::LoadData);
    SpawnAll<InteractableAutoCleanser, AutoCleanserSaveData>(saved.m_AutoCleanserSaveDataList, nullptr,
                                                             &InteractableAutoCleanser::LoadData);
    SpawnAll<InteractableWorkbench, WorkbenchSaveData>(saved.m_WorkbenchSaveDataList, nullptr,
                                                       &InteractableWorkbench::LoadData);
    // Any spawned piece passes the cast to InteractableObject, so the type needs this further
    // check.
    for (const auto& piece : SpawnAll<InteractableObject, InteractableObjectSaveData>(
             saved.m_InteractableObjectSaveDataList, nullptr, nullptr))
        if (!piece->m_IsGenericObject)
            throw std::invalid_argument(fmt::format("{} is saved as a generic object", piece->m_ObjectType));

    for (const PackageBoxItemaveData& record : saved.m_PackageBoxItemSaveDataList)
        SpawnBox(record, racks);
}

// Either loader may be null. A piece is boxed up only after both, so that it keeps what it holds.
template <class Piece, class Record>
RefList<Piece> ShopRestore::SpawnAll(const std::vector<Record>& records, void (Piece::*loadContents)(const Record&),
                                     void (Piece::*loadState)(const Record&))
{
    RefList<Piece> pieces;
    for (const Record& record : records)
    {
        // The saved type decides what is spawned, and the cast checks that it belongs in this
        // list. A mismatch gives null and ends the restore with an exception.
        const Ref<Piece> piece = dynamic_cast<Piece*>(&Spawn(record));
        if (!piece)
            throw std::invalid_argument(fmt::format("{} is saved as a {}", record.objectType, TypeName(typeid(Piece))));
        pieces.push_back(piece);
        if (loadContents)
            m_Contents.emplace_back([=] { (*piece.*loadContents)(record); });
        if (loadState)
            m_States.emplace_back([=] { (*piece.*loadState)(record); });
        // Queued after the piece's own state loader, and steps run in the order they were queued.
        m_States.emplace_back([=] { BoxUpAsSaved(*piece, record); });
    }
    return pieces;
}

InteractableObject& ShopRestore::Spawn(const PlacedObjectSaveData& record)
{
    InteractableObject& piece = ShelfManager::Instance()->SpawnInteractableObject(record.objectType);
    // With a broken pose the piece stays where it was spawned until BoxUpAsSaved packs it.
    if (IsSanePose(record.pos, record.rot))
        piece.GetObject().SetPose(record.pos.Data(), record.rot.Data());
    return piece;
}

void ShopRestore::SpawnBox(const PackageBoxItemaveData& record, const RefList<WarehouseShelf>& racks)
{
    const auto [itemType, amount] = record.itemTypeAmount;
    const Ref<InteractablePackagingBox_Item> box =
        RestockManager::SpawnPackageBoxItem(itemType, amount, record.isBigBox);
    PlaceBox(box->GetObject(), record.pos, record.rot);
    // A stored box whose rack index does not fit, such as 2 when there are two racks, stays loose
    // at the pose given above.
    if (!record.isStored || !IsIndexOf(racks, record.storedWarehouseShelfIndex))
        return;

    // It waits in its place, and falls only if the bay will not have it.
    box->SetPhysicsEnabled(false);
    // The rack itself is captured, not the list, which is gone by the time this step runs.
    m_Contents.emplace_back(
        [box, rack = racks[record.storedWarehouseShelfIndex], index = record.storageCompartmentIndex] {
            box->DispenseItem(false, rack->GetWarehouseCompartment(index));
            // Physics comes back only for a box that was not stored; a stored one has to stay
            // still on its rack.
            box->SetPhysicsEnabled(!box->IsStored());
        });
}

void ShopRestore::LoadContents() const
{
    // Boxes were spawned last, so their steps run after the shelves' contents are loaded.
    for (const auto& step : m_Contents)
        step();
}

void ShopRestore::ApplyStates() const
{
    for (const auto& step : m_States)
        step();

    // Counted last, when every saved piece has been spawned and given its state. With no counter,
    // a boxed one is delivered.
    ShelfManager& registry = *ShelfManager::Instance();
    if (registry.GetCashierCounterCount() > 0)
        return;
    const Object& point = RestockManager::GetRandomPackageSpawnPos();
    registry.SpawnInteractableObjectInPackageBox(EObjectType::CashCounter, point.Position(), point.Rotation());
}

} // namespace foil
