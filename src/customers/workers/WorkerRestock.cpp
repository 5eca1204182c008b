/*
 * Turns the state of boxes, shelves and racks into one walking target. A worker with a box in hand
 * looks for a place to put it; otherwise boxes are matched to shelves first, then to racks, and
 * failing both the worker rests. The chosen kind and size travel in m_TargetBoxItemType and
 * m_TargetBoxSize, which must be set before the box searches filter by them. m_CanFindStoredItem
 * outlives a plan and widens the next search to stored boxes.
 */
#include "customers/workers/Worker.h"
#include "customers/workers/WorkerManager.h"
#include "economy/restock/RestockManager.h"
#include "engine/core/Random.h"
#include "shopfloor/boxes/InteractablePackagingBox_Item.h"
#include "shopfloor/objects/ShelfManager.h"
#include "shopfloor/shelves/Shelf.h"
#include "shopfloor/shelves/WarehouseShelf.h"

// How a restocking worker chooses its work: which box to fetch, which shelf to fill and which rack to store a box on.
// Every search is gathered afresh; the first pass of each uses labelled compartments only, and the worker's option
// allows a second pass over empty and unlabelled ones.
namespace foil
{

namespace
{

using Boxes = RefList<InteractablePackagingBox_Item>;
using Compartments = RefList<ShelfCompartment>;

template <class List, class Entry>
void AddOnce(List& list, const Entry& entry)
{
    if (std::ranges::find(list, entry) == list.end())
        list.push_back(entry);
}

template <class List, class Entry>
bool Contains(const List& list, const Entry& entry)
{
    return std::ranges::find(list, entry) != list.end();
}

bool IsFull(const ShelfCompartment& compartment)
{
    return compartment.GetItemCount() >= compartment.GetMaxItemCount();
}

bool IsLabelledWithGoods(const ShelfCompartment& compartment)
{
    return compartment.GetItemType() != EItemType::None && compartment.GetItemCount() > 0;
}

bool IsUnlabelledOrEmpty(const ShelfCompartment& compartment)
{
    return compartment.GetItemType() == EItemType::None || compartment.GetItemCount() == 0;
}

// The boxes with goods: first the loose ones; the stored ones as well when there are none, or when asked.
Boxes BoxesWithGoods(bool includeStored)
{
    Boxes boxes = RestockManager::GetItemPackagingBoxListWithItem(false);
    if (boxes.empty() || includeStored)
        boxes = RestockManager::GetItemPackagingBoxListWithItem(true);
    return boxes;
}

// The kinds the boxes hold: all, those of loose small boxes and those of loose big boxes, each once, in list order.
struct BoxKinds
{
    std::vector<EItemType> all;
    std::vector<EItemType> small;
    std::vector<EItemType> big;

    explicit BoxKinds(const Boxes& boxes)
    {
        for (const Ref<InteractablePackagingBox_Item>& box : boxes)
        {
            const EItemType kind = box->GetItemType();
            if (kind == EItemType::None || box->m_ItemCompartment->GetItemCount() == 0)
                continue;
            AddOnce(all, kind);
            // A stored box counts towards filling shelves but not towards finding a rack, because
            // it already stands on one.
            if (box->IsStored())
                continue;
            AddOnce(box->m_IsBigBox ? big : small, kind);
        }
    }
};

// The list must not be empty. Duplicates raise the odds: a kind entered twice in a list of three
// is drawn two times in three.
EItemType PickKind(const std::vector<EItemType>& kinds)
{
    return kinds[Random::Int(0, Count(kinds))];
}

// The shelves that sell these kinds, each once: labelled for them, or else empty or unlabelled.
RefList<Shelf> ShelvesFor(const std::vector<EItemType>& kinds, bool isLabelled)
{
    RefList<Shelf> shelves;
    for (const EItemType kind : kinds)
        for (const Ref<Shelf>& shelf : ShelfManager::Instance()->GetShelfListToRestockItem(kind, isLabelled))
            AddOnce(shelves, shelf);
    return shelves;
}

// The racks that store these kinds in boxes of one size, each once: labelled for them, or else empty or unlabelled.
RefList<WarehouseShelf> RacksFor(const std::vector<EItemType>& kinds, bool isBigBox, bool isLabelled)
{
    RefList<WarehouseShelf> racks;
    for (const EItemType kind : kinds)
        for (const Ref<WarehouseShelf>& rack :
             ShelfManager::Instance()->GetWarehouseShelfListToStoreItem(kind, isBigBox, isLabelled))
            AddOnce(racks, rack);
    return racks;
}

// Whether a box of this size may go into the bay. An empty bay takes on the size it is asked about.
bool BayTakesBox(ShelfCompartment& bay, bool isBigBox, bool isRackLabelled)
{
    const bool hasType = bay.GetItemType() != EItemType::None;
    // Decides whether being full rules the bay out. At 0 of 0 items a bay reads as full; a small
    // box still gets past this test, a big one just on the unlabelled pass. A full bay with a
    // label and goods is ruled out for both sizes.
    const bool skipsFull = isBigBox ? (isRackLabelled || IsLabelledWithGoods(bay))
                                    : (bay.GetItemCount() > 0 && (isRackLabelled || hasType));
    if (IsFull(bay) && skipsFull)
        return false;
    // Asked last, because the question can change an empty bay: one refused above keeps its size.
    return bay.CheckBoxType(isBigBox) == isBigBox;
}

} // namespace

// The restock branch of the plan.

void Worker::DetermineRestockAction()
{
    if (HasHoldItemBox())
        return AttemptFindShelf();
    const Boxes boxes = BoxesWithGoods(m_CanFindStoredItem);
    // Racks are considered just when no shelf wants a kind. A true result means that a search was
    // started; WalkToBox may still have ended it by sending the worker to rest.
    if (!boxes.empty() && (ChooseBoxForShelves(boxes) || ChooseRackForLooseBoxes(boxes)))
        return;
    RestAndSearchStoredBoxesLater();
}

// Picks the kind to fetch by how many compartments want it, and fetches it when any do.
bool Worker::ChooseBoxForShelves(const RefList<InteractablePackagingBox_Item>& boxes)
{
    const BoxKinds kinds(boxes);
    RefList<Shelf> shelfList = ShelvesFor(kinds.all, true);
    // Records which pass filled the list. It stays false after the second pass, so the compartment
    // query and the full test below follow the same rule.
    const bool isLabelled = !shelfList.empty();
    if (!isLabelled && !kinds.all.empty() && m_IsFillShelfWithoutLabel)
        shelfList = ShelvesFor(kinds.all, false);

    const bool hasOtherWorkers = WorkerManager::Instance()->GetActiveWorkerCount() != 1;
    std::vector<EItemType> wanted;
    Compartments running;
    // If three shelves have one suitable compartment each, the running list is walked at lengths
    // 1, 2 and 3, and the first shelf's compartment gets three of the six entries in wanted.
    for (const Ref<Shelf>& shelf : shelfList)
    {
        for (const EItemType kind : kinds.all)
            for (const Ref<ShelfCompartment>& compartment : shelf->GetNonFullItemCompartmentList(kind, isLabelled))
                AddOnce(running, compartment);
        // The whole list again after every shelf, so earlier shelves weigh more.
        for (const Ref<ShelfCompartment>& compartment : running)
        {
            if (!compartment)
                continue;
            // On the second pass a blank compartment can read as full at 0 of 0, so there a full
            // one is skipped just when it has both a label and goods.
            if (IsFull(*compartment) && (isLabelled || IsLabelledWithGoods(*compartment)))
                continue;
            if (hasOtherWorkers && IsTargetedByOtherWorker(compartment->m_CustomerStandLoc))
                continue;
            // A compartment labelled for a kind in the boxes asks for that kind. A blank one gets
            // a random kind if the option allows it; one holding other goods adds nothing.
            if (Contains(kinds.all, compartment->GetItemType()))
                wanted.push_back(compartment->GetItemType());
            else if (!kinds.all.empty() && m_IsFillShelfWithoutLabel && IsUnlabelledOrEmpty(*compartment))
                wanted.push_back(PickKind(kinds.all));
        }
    }
    if (wanted.empty())
        return false;
    // Drawn from the weighted list, so the kind entered most often is the likeliest. Size 0 lets
    // the search accept small and big boxes alike.
    m_TargetBoxItemType = PickKind(wanted);
    m_TargetBoxSize = 0;
    AttemptFindBoxForRestock();
    return true;
}

// No shelf wants anything: loose boxes go onto racks of their size.
bool Worker::ChooseRackForLooseBoxes(const RefList<InteractablePackagingBox_Item>& boxes)
{
    const BoxKinds kinds(boxes);
    RefList<WarehouseShelf> smallRacks = RacksFor(kinds.small, false, true);
    RefList<WarehouseShelf> bigRacks = RacksFor(kinds.big, true, true);
    // One labelled rack settles the pass for both sizes: if small boxes have one and big boxes
    // have none, big boxes get no second pass.
    const bool isRackLabelled = !smallRacks.empty() || !bigRacks.empty();
    if (!isRackLabelled && m_IsFillShelfWithoutLabel)
    {
        smallRacks = RacksFor(kinds.small, false, false);
        bigRacks = RacksFor(kinds.big, true, false);
    }

    // One running list of bays serves both sizes.
    Compartments running;
    // Takes the first bay that accepts the size, without weighting. Bays gathered for small boxes
    // are still listed when big ones are tried. An empty kind list yields no racks, so PickKind is
    // not reached with one.
    const auto tryBays = [&](const RefList<WarehouseShelf>& racks, const std::vector<EItemType>& sizeKinds,
                             bool isBigBox) {
        for (const Ref<WarehouseShelf>& rack : racks)
        {
            for (const EItemType kind : sizeKinds)
                for (const Ref<ShelfCompartment>& bay :
                     rack->GetNonFullItemCompartmentList(kind, isBigBox, isRackLabelled))
                    AddOnce(running, bay);
            for (const Ref<ShelfCompartment>& bay : running)
            {
                if (!bay || !BayTakesBox(*bay, isBigBox, isRackLabelled))
                    continue;
                // A bay labelled for a loose kind of this size dictates the kind; otherwise one of
                // those kinds is drawn. Both targets must be set before the search below reads
                // them.
                m_TargetBoxItemType =
                    Contains(sizeKinds, bay->GetItemType()) ? bay->GetItemType() : PickKind(sizeKinds);
                m_TargetBoxSize = isBigBox ? 2 : 1;
                AttemptFindBoxToStore();
                return true;
            }
        }
        return false;
    };
    return tryBays(smallRacks, kinds.small, false) || tryBays(bigRacks, kinds.big, true);
}

// The flag is for the next plan, which then looks at stored boxes along with loose ones;
// AttemptFindBoxForRestock clears it again.
void Worker::RestAndSearchStoredBoxesLater()
{
    GoRestPoint();
    m_CanFindStoredItem = true;
}

// Fetching a box.

void Worker::AttemptFindBoxForRestock()
{
    m_ReachedEndOfPath = false;
    m_CurrentItemBox = {};
    // Read before the flag is cleared, so this list follows the same rule as the one the kind was
    // picked from. Clearing first could leave out the stored box that holds it.
    const Boxes boxes = BoxesWithGoods(m_CanFindStoredItem);
    m_CanFindStoredItem = false;
    Boxes candidates;
    for (const Ref<InteractablePackagingBox_Item>& box : boxes)
    {
        const bool isKind = m_TargetBoxItemType == EItemType::None || box->GetItemType() == m_TargetBoxItemType;
        // Size 0 matches both. For size 1 the test against 2 is false, which equals m_IsBigBox of
        // a small box; size 2 gives true and matches a big one.
        const bool isSize = m_TargetBoxSize == 0 || (m_TargetBoxSize == 2) == box->m_IsBigBox;
        if (isKind && isSize)
            candidates.push_back(box);
    }
    WalkToBox(candidates, EWorkerState::SearchingForBox);
}

void Worker::AttemptFindBoxToStore()
{
    m_ReachedEndOfPath = false;
    m_CurrentItemBox = {};
    Boxes candidates;
    // Stored boxes are left out even when m_CanFindStoredItem is set, since they are on a rack
    // already.
    for (const Ref<InteractablePackagingBox_Item>& box : RestockManager::GetItemPackagingBoxListWithItem(false))
    {
        const bool isKind = m_TargetBoxItemType == EItemType::None || box->GetItemType() == m_TargetBoxItemType;
        const bool isSize = m_TargetBoxSize == 0 || (m_TargetBoxSize == 2) == box->m_IsBigBox;
        if (isKind && isSize)
            candidates.push_back(box);
    }
    WalkToBox(candidates, EWorkerState::SearchingForBoxToStore);
}

// A box that no other worker walks to is entered once for each of them, so it is the likeliest choice.
void Worker::WalkToBox(const RefList<InteractablePackagingBox_Item>& candidates, EWorkerState state)
{
    const int activeWorkers = WorkerManager::Instance()->GetActiveWorkerCount();
    Boxes entries;
    for (const Ref<InteractablePackagingBox_Item>& box : candidates)
    {
        // With four active workers a box that no other walks to gets 3 entries, and one that a
        // single other walks to gets 2. A lone worker would come to 0, hence the fixed 1.
        const int weight = activeWorkers <= 1 ? 1 : activeWorkers - 1 - OtherWorkersWalkingTo(*box);
        // The count is unsigned inside insert, so a negative weight would turn into a huge number;
        // it is raised to 0 first.
        entries.insert(entries.end(), std::max(weight, 0), box);
    }
    // Candidates can exist and still leave no entries: with two active workers and one box the
    // other already walks to, the weight is 2 - 1 - 1 = 0.
    if (entries.empty())
    {
        m_TargetTransform = {};
        return RestAndSearchStoredBoxesLater();
    }
    m_CurrentItemBox = entries[Random::Int(0, Count(entries))];
    m_TargetTransform = m_CurrentItemBox->GetObject();
    m_CurrentState = state;
    RequestPath();
}

int Worker::OtherWorkersWalkingTo(const InteractablePackagingBox_Item& box) const
{
    int count = 0;
    for (const Ref<Worker>& other : WorkerManager::Instance()->GetWorkerList())
        if (other && other.Get() != this && other->IsActive() && other->GetCurrentItemBox().Get() == &box)
            ++count;
    return count;
}

bool Worker::IsTargetedByOtherWorker(Ref<Object> point) const
{
    for (const Ref<Worker>& other : WorkerManager::Instance()->GetWorkerList())
        if (other && other.Get() != this && other->IsActive() && other->CheckWorkerSameTarget(point))
            return true;
    return false;
}

// Where the carried box goes.

void Worker::AttemptFindShelf()
{
    m_CurrentState = EWorkerState::FindingShelfToRestock;
    m_ReachedEndOfPath = false;
    m_CurrentShelf = {};
    m_CurrentItemCompartment = {};
    if (!m_CurrentHoldItemBox)
        return DetermineShopAction();
    const EItemType kind = m_CurrentHoldItemBox->GetItemType();
    const bool labelledOnly = !m_IsFillShelfWithoutLabel;
    const bool isAlone = WorkerManager::Instance()->GetActiveWorkerCount() == 1;

    Compartments candidates;
    for (const Ref<Shelf>& shelf : ShelfManager::Instance()->GetShelfListToRestockItem(kind, labelledOnly))
    {
        for (const Ref<ShelfCompartment>& compartment : shelf->GetNonFullItemCompartmentList(kind, labelledOnly))
        {
            // The stand point becomes the walking target further down, so a compartment without
            // one cannot be chosen.
            if (!compartment->m_CustomerStandLoc)
                continue;
            if (isAlone || !IsTargetedByOtherWorker(compartment->m_CustomerStandLoc))
                candidates.push_back(compartment);
            // A lone worker takes the first compartment with a stand point: the two breaks leave
            // one candidate for the draw. Otherwise the unclaimed compartments are all collected
            // and one is drawn.
            if (isAlone)
                break;
        }
        if (isAlone && !candidates.empty())
            break;
    }
    if (candidates.empty())
    {
        // A box still in hand is offered to the racks before the worker gives up.
        if (HasHoldItemBox())
            return AttemptFindWarehouseShelf();
        m_CanFindStoredItem = false;
        return GoRestPoint();
    }
    m_CurrentItemCompartment = candidates[Random::Int(0, Count(candidates))];
    m_CurrentShelf = m_CurrentItemCompartment->GetShelf();
    m_TargetTransform = m_CurrentItemCompartment->m_CustomerStandLoc;
    m_CurrentState = EWorkerState::WalkToShelf;
    RequestPath();
}

void Worker::AttemptFindWarehouseShelf()
{
    m_CurrentWarehouseShelf = {};
    m_CurrentItemCompartment = {};
    m_CurrentState = EWorkerState::FindingWarehouseShelf;
    m_ReachedEndOfPath = false;
    if (!m_CurrentHoldItemBox)
        return DetermineShopAction();
    const EItemType kind = m_CurrentHoldItemBox->GetItemType();
    const bool isBigBox = m_CurrentHoldItemBox->m_IsBigBox;
    const bool labelledOnly = !m_IsFillShelfWithoutLabel;
    const bool isAlone = WorkerManager::Instance()->GetActiveWorkerCount() == 1;

    Compartments candidates;
    for (const Ref<WarehouseShelf>& rack :
         ShelfManager::Instance()->GetWarehouseShelfListToStoreItem(kind, isBigBox, labelledOnly))
    {
        for (const Ref<ShelfCompartment>& bay : rack->GetNonFullItemCompartmentList(kind, isBigBox, labelledOnly))
        {
            if (!bay->m_CustomerStandLoc)
                continue;
            candidates.push_back(bay);
            if (isAlone)
                break;
        }
        if (isAlone && !candidates.empty())
            break;
    }
    if (candidates.empty())
    {
        // With no bay for it the box is put down before the worker rests. Clearing the flag makes
        // the next search begin with the loose boxes.
        DropBoxOnHand();
        m_CanFindStoredItem = false;
        return GoRestPoint();
    }
    m_CurrentItemCompartment = candidates[Random::Int(0, Count(candidates))];
    m_CurrentWarehouseShelf = m_CurrentItemCompartment->GetWarehouseShelf();
    m_TargetTransform = m_CurrentItemCompartment->m_CustomerStandLoc;
    m_CurrentState = EWorkerState::WalkToWarehouseShelf;
    RequestPath();
}

} // namespace foil
