/*
 * Carries a worker's errand forward from the moment a path ends. The current state picks the
 * arrival step, which sets the next state, starts the next search or leaves the choice to
 * DetermineShopAction. A box passes from target to held box on pickup, is emptied or stored by the
 * timed steps, and goes to the bin once nothing is left in it. The steps share the target, the
 * held box and the shelf references, and since these can go stale while the worker walks, they are
 * tested again on arrival and before goods are moved.
 */
#include "customers/workers/Worker.h"

#include "customers/checkout/InteractableCashierCounter.h"
#include "customers/workers/WorkerManager.h"
#include "engine/anim/Animator.h"
#include "shopfloor/boxes/InteractablePackagingBox_Item.h"
#include "shopfloor/boxes/InteractableTrashBin.h"
#include "shopfloor/daylight/LightManager.h"
#include "shopfloor/shelves/Shelf.h"
#include "shopfloor/shelves/WarehouseShelf.h"

// What a worker does on arriving, and its timed work at shelves, racks and the bin.
namespace foil
{

namespace
{

constexpr float kBoxReach = 3.5f; // arrival tolerances: a box, a shelf, a rack
constexpr float kShelfReach = 1.25f;
constexpr float kRackReach = 3;

} // namespace

// Arrivals.

void Worker::OnReachedEndOfPath()
{
    // An arrival during a pause is dropped and leaves the state as it was.
    if (m_IsPausingAction)
        return;
    // The worker turns the way the target points, so a counter or shelf spot sets the pose by its
    // own forward direction. The bin is left out because ArriveAtTrashBin faces its position
    // instead.
    if (m_TargetTransform && m_CurrentState != EWorkerState::TrashingBox)
        m_TargetLerpRotation = FlatFacing(m_TargetTransform->Forward());
    switch (m_CurrentState)
    {
    case EWorkerState::WalkingToCounter:
        return ArriveAtCounter();
    case EWorkerState::WalkingToRestOutside:
        return ArriveAtRestPoint();
    case EWorkerState::SearchingForBox:
    case EWorkerState::SearchingForBoxToStore:
        return ArriveAtBox();
    case EWorkerState::WalkToShelf:
        return ArriveAtShelf();
    case EWorkerState::WalkToWarehouseShelf:
        return ArriveAtWarehouseShelf();
    case EWorkerState::TrashingBox:
        return ArriveAtTrashBin();
    case EWorkerState::ExitingShop:
        return DeactivateWorker();
    default:
        return;
    }
}

void Worker::CountFailedArrival()
{
    // One count covers counters, boxes, shelves and racks alike, whatever its name says.
    ++m_FailFindShelfAttemptCount;
}

void Worker::ArriveAtCounter()
{
    // With no counter at all the search for one is repeated at once. A counter that has become
    // invalid or that the player has taken leads to a fresh decision instead, without counting a
    // failure.
    if (!m_CurrentCashierCounter)
    {
        CountFailedArrival();
        return AttemptFindCashierCounter();
    }
    if (!m_CurrentCashierCounter->IsValidObject() || m_CurrentCashierCounter->IsMannedByPlayer())
        return DetermineShopAction();
    m_CurrentCashierCounter->NPCStartManCounter(*this);
    m_CurrentState = EWorkerState::ManningCounter;
}

void Worker::ArriveAtRestPoint()
{
    m_CurrentState = EWorkerState::Idle;
    // Only the first arrival on the rest task shows the exclamation. Other arrivals here just
    // leave the worker idle.
    if (m_WorkerTask != EWorkerTask::Rest || m_FirstTimeReachRestPosition)
        return;
    m_FirstTimeReachRestPosition = true;
    ShowExclaimation(true);
}

void Worker::ArriveAtBox()
{
    // A copy of the reference, because HoldBox clears m_CurrentItemBox while the box is still in
    // use here.
    const Ref<InteractablePackagingBox_Item> box = m_CurrentItemBox;
    // Ending the walk too far away counts as a failure and keeps the box as the target. A box that
    // was reached but is empty or invalid is forgotten below, and that does not count.
    if (!box || !m_TargetTransform || Distance(GetObject().Position(), m_TargetTransform->Position()) > kBoxReach)
    {
        CountFailedArrival();
        return DetermineShopAction();
    }
    const bool isUsable = box->IsValidObject() && box->m_ItemCompartment->GetItemCount() > 0;
    if (!isUsable)
    {
        m_CurrentItemBox = {};
        return DetermineShopAction();
    }
    const bool isFetchedForShelves = m_CurrentState == EWorkerState::SearchingForBox;
    // A box from a rack goes on to the shop shelves whichever of the two searches led here. Only a
    // loose box follows the state read above.
    if (box->IsStored())
        return TakeBoxFromRack(*box);
    HoldBox(*box);
    if (isFetchedForShelves)
        AttemptFindShelf();
    else
        AttemptFindWarehouseShelf();
}

// A box on a rack is reached through its bay: the worker takes whichever box is in front.
void Worker::TakeBoxFromRack(InteractablePackagingBox_Item& storedBox)
{
    const Ref<ShelfCompartment> bay = storedBox.GetBoxStoredCompartment();
    const Ref<InteractablePackagingBox_Item> front = bay ? bay->GetLastInteractablePackagingBox() : nullptr;
    // The front box may not be the one the worker set out for, so it has to pass its own checks
    // before it is picked up.
    if (!front || !front->CanPickup() || !front->IsValidObject())
    {
        m_CurrentItemBox = {};
        return DetermineShopAction();
    }
    HoldBox(*front);
    AttemptFindShelf();
}

void Worker::HoldBox(InteractablePackagingBox_Item& box)
{
    // The box moves from target to held box, so the two references do not both name it afterwards.
    // Later steps look only at the held one.
    box.StartHoldBox(false, *m_HoldBoxLoc);
    m_CurrentHoldItemBox = box;
    m_CurrentItemBox = {};
    m_Anim->SetBool(kIsHoldingBox, true);
}

void Worker::ArriveAtShelf()
{
    if (!m_CurrentShelf || !m_TargetTransform ||
        Distance(GetObject().Position(), m_TargetTransform->Position()) > kShelfReach)
    {
        CountFailedArrival();
        return DetermineShopAction();
    }
    // Unlike a missed arrival, a shelf that is no longer valid is forgotten, so the next decision
    // does not start from it.
    if (!m_CurrentShelf->IsValidObject())
    {
        m_CurrentShelf = {};
        return DetermineShopAction();
    }
    // Nothing is stocked yet: the state only marks the worker as ready for RestockStep.
    m_CurrentState = EWorkerState::RestockingShelf;
}

void Worker::ArriveAtWarehouseShelf()
{
    if (!m_CurrentWarehouseShelf || !m_TargetTransform ||
        Distance(GetObject().Position(), m_TargetTransform->Position()) > kRackReach)
    {
        CountFailedArrival();
        return DetermineShopAction();
    }
    if (!m_CurrentWarehouseShelf->IsValidObject())
    {
        m_CurrentWarehouseShelf = {};
        return DetermineShopAction();
    }
    m_CurrentState = EWorkerState::StoreBoxOnWarehouseShelf;
}

void Worker::ArriveAtTrashBin()
{
    if (m_TargetTransform)
        FaceHorizontally(m_TargetTransform->Position());
    m_CurrentState = EWorkerState::ReadyToTrashBox;
}

// The timed work.

void Worker::RestockStep()
{
    if (!m_CurrentItemCompartment || !m_CurrentHoldItemBox || !m_CurrentShelf || !m_CurrentShelf->IsValidObject())
        return DetermineShopAction();
    InteractablePackagingBox_Item& box = *m_CurrentHoldItemBox;
    // Opening the box takes up a whole step, so the first item leaves it on the next call.
    if (!box.IsBoxOpened())
        return box.SetOpenCloseBox(true, false);
    box.DispenseItem(false, m_CurrentItemCompartment);

    const ShelfCompartment& compartment = *m_CurrentItemCompartment;
    // Both tests come after the dispensing, so they see its result. With 4 items left and a full
    // shelf the worker looks for another shelf; with 0 left it heads for the bin, even if the
    // shelf is full too. When neither holds, the state stays and the next step carries on.
    const bool isBoxEmpty = box.m_ItemCompartment->GetItemCount() == 0;
    const bool isShelfDone = !compartment.HasEnoughSlot() || compartment.GetItemType() != box.GetItemType();
    if (isShelfDone && !isBoxEmpty)
        return AttemptFindShelf();
    if (isBoxEmpty)
        AttemptFindTrashBin();
}

void Worker::StoreBoxStep()
{
    if (!m_CurrentItemCompartment || !m_CurrentHoldItemBox || !m_CurrentWarehouseShelf ||
        !m_CurrentWarehouseShelf->IsValidObject())
        return DetermineShopAction();
    InteractablePackagingBox_Item& box = *m_CurrentHoldItemBox;
    box.DispenseItem(false, m_CurrentItemCompartment);
    // Dispensing at a rack can put the box itself away. The worker then only lets go of its
    // reference, as the box now belongs to the rack.
    if (box.IsStored())
    {
        m_CurrentHoldItemBox = {};
        m_Anim->SetBool(kIsHoldingBox, false);
        // The task must change before DetermineShopAction runs, or the worker would pick its next
        // errand by the old one after closing time.
        if (LightManager::GetHasDayEnded())
            m_WorkerTask = EWorkerTask::GoBackHome;
        return DetermineShopAction();
    }
    const ShelfCompartment& bay = *m_CurrentItemCompartment;
    // The bay still suits this box, so the next step tries again. Past this point the bay is full
    // or holds another type: a box with goods needs another rack, an empty one the bin.
    if (bay.HasEnoughSlot() && bay.GetItemType() == box.GetItemType())
        return;
    if (box.m_ItemCompartment->GetItemCount() > 0)
        return AttemptFindWarehouseShelf();
    AttemptFindTrashBin();
}

void Worker::AttemptFindTrashBin()
{
    // The old path goes first, and the state and target are in place before a new one is
    // requested, because the arrival handler reads both when the walk ends.
    DropPath();
    m_CurrentState = EWorkerState::TrashingBox;
    m_TargetTransform = WorkerManager::Instance()->m_TrashBin->GetObject();
    RequestPath();
}

void Worker::TrashBox()
{
    // The held reference is emptied before the bin gets the box, so the worker keeps no hold on a
    // discarded one. With no box in hand the rest still runs, which clears the pose and moves the
    // worker on.
    if (const Ref<InteractablePackagingBox_Item> box = std::exchange(m_CurrentHoldItemBox, nullptr))
        WorkerManager::Instance()->m_TrashBin->DiscardBox(*box, false);
    m_Anim->SetBool(kIsHoldingBox, false);
    if (LightManager::GetHasDayEnded())
        m_WorkerTask = EWorkerTask::GoBackHome;
    DetermineShopAction();
}

} // namespace foil
