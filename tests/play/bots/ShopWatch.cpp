#include "play/bots/ShopWatch.h"

#include "customers/checkout/InteractableCashierCounter.h"
#include "customers/crowd/StandingRoom.h"
#include "customers/visit/Customer.h"
#include "customers/visit/CustomerManager.h"
#include "customers/workers/Worker.h"
#include "customers/workers/WorkerManager.h"
#include "economy/restock/RestockManager.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/OrientedBox.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Scene.h"
#include "framework/flow/CGameManager.h"
#include "shopfloor/Layers.h"
#include "shopfloor/boxes/InteractablePackagingBox_Item.h"
#include "shopfloor/daylight/LightManager.h"
#include "shopfloor/items/Item.h"
#include "shopfloor/objects/ShelfManager.h"
#include "shopfloor/player/InteractionPlayerController.h"

#include <fmt/format.h>

#include <algorithm>
#include <set>

namespace foil
{

namespace
{

constexpr float kStep = 0.5f;           // moving less than this from where one stood is standing still
constexpr float kServingHour = 1;       // a manned counter with a queue serves someone within this, on the clock
constexpr float kSettleSeconds = 15;    // what lies loose may still be falling or sliding
constexpr float kGhostPlaceSeconds = 5; // a queue place is given up within a second of its customer leaving
constexpr float kStandingSeconds = 1;   // of play without moving: long enough to be seen standing
constexpr float kBarelyMoved = 0.02f;
constexpr float kEyeHeight = 1.6f;
constexpr float kBelowTheFloor = -0.2f;

// What a player's eye stops at, and of that what stays put: boxes and goods in the way can be taken aside.
constexpr LayerMask kSeen{Layer::Default,     layers::kShopModel, layers::kPhysics, layers::kItem,
                          layers::kObstacles, layers::kGround,    layers::kGlass};
constexpr LayerMask kFixed{Layer::Default, layers::kShopModel, layers::kObstacles, layers::kGround, layers::kGlass};

std::string Where(Vec3 at)
{
    return fmt::format("({:.2f}, {:.2f}, {:.2f})", at.x, at.y, at.z);
}

// Whether a player standing somewhere round it, a step or two away, sees this collider, or would once the boxes and
// goods in front of it were taken away.
bool IsInSight(const Collider& collider)
{
    if (!collider.IsLive())
        return false;
    const OrientedBox box = collider.WorldBox();
    const Vec3 target = box.center;
    if (target.y < kBelowTheFloor)
        return false;
    const float surface = std::max({box.halfSize.x, box.halfSize.y, box.halfSize.z});
    constexpr int kDirections = 8;
    for (const float away : {0.9f, 1.8f})
        for (int direction = 0; direction < kDirections; ++direction)
        {
            const float angle = glm::two_pi<float>() * static_cast<float>(direction) / kDirections;
            const Vec3 eye{target.x + away * std::cos(angle), kEyeHeight, target.z + away * std::sin(angle)};
            const float distance = Distance(eye, target);
            const Ray ray{eye, (target - eye) / distance};
            const std::optional<RayHit> seen = Physics::Raycast(ray, distance + surface, kSeen);
            if (seen && seen->collider.Get() == &collider)
                return true;
            const std::optional<RayHit> fixed = Physics::Raycast(ray, distance, kFixed);
            if (!fixed || fixed->distance >= distance - surface)
                return true;
        }
    return false;
}

bool IsQueued(ECustomerState state)
{
    return state == ECustomerState::QueuingToPay || state == ECustomerState::ReadyToPay;
}

// Who may stand still for as long as it likes: a worker behind a counter or resting, and a customer waiting at a
// counter nobody works, or playing at a table.
bool MayWait(const Customer& customer)
{
    if (customer.GetState() == ECustomerState::PlayingAtTable)
        return true;
    const Ref<InteractableCashierCounter> counter = customer.GetQueueCashierCounter();
    return IsQueued(customer.GetState()) && counter && !counter->IsMannedByPlayer() && !counter->IsMannedByNPC();
}

bool MayWait(const Worker& worker)
{
    const EWorkerState state = worker.GetState();
    return worker.GetTask() == EWorkerTask::Rest || state == EWorkerState::ManningCounter ||
           state == EWorkerState::RestOutside || worker.IsPausingAction();
}

// A cash payment can be closed once the change handed back lies within the allowance of what is due, which needs a
// payment that covers the total but for the allowance.
bool CanBeFinished(const InteractableCashierCounter& counter)
{
    const ECashierCounterState state = counter.GetCashierCounterState();
    if (state != ECashierCounterState::TakingCash && state != ECashierCounterState::GivingChange)
        return true;
    if (counter.IsUsingCard())
        return true;
    const float total = counter.GetTotalScannedItemCost();
    return counter.GetCustomerPaidAmount() >= total - InteractableCashierCounter::kChangeAllowance;
}

} // namespace

void ShopWatch::Look()
{
    const Ref<LightManager> clock = LightManager::Existing();
    if (Scene::CurrentName() != CGameManager::kShopScene || !clock || !ShelfManager::Existing() ||
        !CustomerManager::Existing())
        return Forget();
    const float hour = clock->GetHour();
    const double now = Time::Now();
    if (m_LastHour < 0 || hour < m_LastHour || now < m_LastTime)
    {
        Forget(); // a new day sends everyone home
        m_LastHour = hour;
        m_LastTime = now;
        return;
    }
    const float hours = hour - m_LastHour;
    const auto seconds = static_cast<float>(now - m_LastTime);
    m_LastHour = hour;
    m_LastTime = now;
    LookAtCounters(seconds);
    LookAtServing(hours);
    LookAtPeople(hours, seconds);
    LookAtBoxesAndGoods(seconds);
}

std::vector<std::string> ShopWatch::TakeProblems()
{
    return std::exchange(m_Problems, {});
}

void ShopWatch::Forget()
{
    m_Still.clear();
    m_LastHour = -1;
    m_LastTime = -1;
}

int ShopWatch::LongestQueue()
{
    const Ref<ShelfManager> shop = ShelfManager::Existing();
    if (!shop || Scene::CurrentName() != CGameManager::kShopScene)
        return 0;
    int longest = 0;
    for (const Ref<InteractableCashierCounter>& counter : shop->m_CashierCounterList)
        if (counter)
            longest = std::max(longest, Count(counter->GetCustomerListInQueue()));
    return longest;
}

void ShopWatch::Report(const std::string& what, std::string problem)
{
    if (std::ranges::count(m_Reported, what) > 0)
        return;
    m_Reported.push_back(what);
    m_Problems.push_back(std::move(problem));
}

void ShopWatch::Advance(Still& still, Vec3 position, float hours, float seconds)
{
    if (Distance(still.anchor, position) >= kStep)
        still = {position, 0, 0};
    else
    {
        still.hours += hours;
        still.seconds += seconds;
    }
}

void ShopWatch::LookAtCounters(float seconds)
{
    const RefList<InteractableCashierCounter>& counters = ShelfManager::Instance()->m_CashierCounterList;
    const RefList<Customer>& customers = CustomerManager::Instance()->GetCustomerList();
    for (int index = 0; index < Count(counters); ++index)
    {
        if (!counters[index])
            continue;
        const InteractableCashierCounter& counter = *counters[index];
        const std::string name = fmt::format("counter {} at {}", index, Where(counter.GetObject().Position()));
        const int served = static_cast<int>(std::ranges::count_if(customers, [&counter](const Ref<Customer>& c) {
            return c && c->IsActive() && c->GetState() == ECustomerState::ReadyToPay &&
                   c->GetQueueCashierCounter().Get() == &counter;
        }));
        if (served > 1)
            Report(name + " serves many", fmt::format("{} serves {} customers at once", name, served));
        if (!CanBeFinished(counter))
            Report(name + " unfinishable",
                   fmt::format("{} can never be finished: {:.2f} paid in cash for {:.2f}", name,
                               counter.GetCustomerPaidAmount(), counter.GetTotalScannedItemCost()));

        // A place with nobody to stand in it holds up everyone behind it for good.
        Still& places = m_Still[name + " places"];
        const int waiting = Count(counter.GetCustomerListInQueue());
        if (counter.GetCurrentQueingCustomerCount() > waiting)
            places.seconds += seconds;
        else
            places.seconds = 0;
        if (places.seconds > kGhostPlaceSeconds)
            Report(name + " places", fmt::format("{} keeps {} queue places for {} customers", name,
                                                 counter.GetCurrentQueingCustomerCount(), waiting));
    }
}

// Everyone of a list who is on an errand keeps moving: each is watched by its place in the list.
template <class Person>
void ShopWatch::LookAtEach(std::string_view kind, const RefList<Person>& people, float hours, float seconds)
{
    for (int index = 0; index < Count(people); ++index)
    {
        const Ref<Person>& person = people[index];
        const std::string name = fmt::format("{} {}", kind, index);
        if (!person || !person->IsActive())
        {
            m_Still.erase(name);
            continue;
        }
        Still& still = m_Still[name];
        const Vec3 at = person->GetObject().Position();
        const bool hasMoved = Distance(still.at, at) >= kBarelyMoved;
        Advance(still, at, MayWait(*person) ? 0 : hours, seconds);
        still.motionless = hasMoved ? 0 : still.motionless + seconds;
        still.at = at;
        still.mark = fmt::format("in state {}", ToInt(person->GetState()));
        if (still.hours > kLongestStill)
            Report(name + " still", fmt::format("{} has stood at {} in state {} for {:.1f} hours", name, Where(at),
                                                ToInt(person->GetState()), still.hours));
    }
}

void ShopWatch::LookAtPeople(float hours, float seconds)
{
    LookAtEach("customer", CustomerManager::Instance()->GetCustomerList(), hours, seconds);
    if (const Ref<WorkerManager> staff = WorkerManager::Existing())
        LookAtEach("worker", staff->GetWorkerList(), hours, seconds);
    LookForBodiesInBodies();
}

void ShopWatch::LookForBodiesInBodies()
{
    std::vector<std::pair<std::string, Vec3>> standing;
    for (const auto& [name, still] : m_Still)
        if ((name.starts_with("customer ") || name.starts_with("worker ")) && still.motionless >= kStandingSeconds)
            standing.emplace_back(fmt::format("{} {}", name, still.mark), still.at);
    for (size_t i = 0; i < standing.size(); ++i)
        for (size_t j = i + 1; j < standing.size(); ++j)
        {
            const Vec3 a = standing[i].second;
            const Vec3 b = standing[j].second;
            const float apart = glm::distance(Vec2(a.x, a.z), Vec2(b.x, b.z));
            if (apart < StandingRoom::kBodyWidth)
                Report(standing[i].first + " in " + standing[j].first,
                       fmt::format("{} at {} and {} at {} stand in each other, {:.2f} apart", standing[i].first,
                                   Where(a), standing[j].first, Where(b), apart));
        }
}

void ShopWatch::LookAtServing(float hours)
{
    const RefList<InteractableCashierCounter>& counters = ShelfManager::Instance()->m_CashierCounterList;
    // A manned counter with someone to serve gets on with it: a good scanned, the payment taken, a piece of change
    // handed back, or the next customer.
    for (int index = 0; index < Count(counters); ++index)
    {
        if (!counters[index])
            continue;
        const InteractableCashierCounter& counter = *counters[index];
        Still& queue = m_Still[fmt::format("counter {} queue", index)];
        const bool isWaited =
            !counter.GetCustomerListInQueue().empty() && (counter.IsMannedByPlayer() || counter.IsMannedByNPC());
        const std::string progress =
            fmt::format("{} {} {:.2f} {:.2f} {}", ToInt(counter.GetCashierCounterState()),
                        static_cast<const void*>(counter.GetCurrentCustomer().Get()), counter.GetTotalScannedItemCost(),
                        counter.GetCurrentMoneyChangeValue(), Count(counter.GetCustomerListInQueue()));
        if (!isWaited || progress != queue.mark)
            queue = {.mark = progress};
        else
            queue.hours += hours;
        if (queue.hours > kServingHour)
            Report(fmt::format("counter {} stuck", index),
                   fmt::format("counter {} at {} has got nowhere for {:.1f} hours with {} waiting, in state {}", index,
                               Where(counter.GetObject().Position()), queue.hours,
                               Count(counter.GetCustomerListInQueue()), ToInt(counter.GetCashierCounterState())));
    }
}

void ShopWatch::LookAtBoxesAndGoods(float seconds)
{
    const Ref<RestockManager> deliveries = RestockManager::Existing();
    if (!deliveries)
        return;
    std::set<const Object*> held;
    if (const Ref<InteractionPlayerController> player = InteractionPlayerController::Existing())
        if (const Ref<InteractablePackagingBox> box = player->GetHeldBox())
            held.insert(&box->GetObject());
    if (const Ref<WorkerManager> staff = WorkerManager::Existing())
        for (const Ref<Worker>& worker : staff->GetWorkerList())
            if (worker && worker->GetCurrentHoldItemBox())
                held.insert(&worker->GetCurrentHoldItemBox()->GetObject());

    const RefList<InteractablePackagingBox_Item>& boxes = deliveries->m_ItemPackagingBoxList;
    for (int index = 0; index < Count(boxes); ++index)
    {
        const Ref<InteractablePackagingBox_Item>& box = boxes[index];
        const std::string name = fmt::format("box {}", index);
        const bool isKept = !box || box->IsStored() || box->IsHeld() || box->GetIsMovingObject() ||
                            held.contains(&box->GetObject()) || !box->GetObject().IsActiveInScene();
        if (isKept || IsInSight(*box->m_BoxCollider))
        {
            m_Still.erase(name);
            continue;
        }
        Still& lost = m_Still[name];
        lost.seconds += seconds;
        if (lost.seconds > kSettleSeconds)
            Report(name, fmt::format("a box of {} lies at {} where no player can see it",
                                     ToInt(box->m_ItemCompartment->GetItemType()), Where(box->GetObject().Position())));
    }

    // Goods belong in a compartment, a box, a machine or on a counter, all of them pieces of the shop, or in a bag
    // or a hand; what belongs nowhere must at least lie in sight.
    std::set<const Item*> carried;
    for (const Ref<Customer>& customer : CustomerManager::Instance()->GetCustomerList())
        if (customer && customer->IsActive())
            for (const Ref<Item>& item : customer->GetItemInBagList())
                carried.insert(item.Get());
    if (const Ref<InteractionPlayerController> player = InteractionPlayerController::Existing())
        for (const Ref<Item>& item : player->m_HoldItemList)
            carried.insert(item.Get());
    const auto isKept = [&carried](const Item& item) {
        const Ref<Object> holder = item.GetObject().Parent(); // the item's own object is scannable, and so a piece
        return carried.contains(&item) ||
               (holder && (holder->GetInParents<InteractableObject>() || holder->GetInParents<Worker>()));
    };
    std::set<std::string> loose;
    for (const Ref<Item>& item : Scene::FindAll<Item>())
    {
        if (isKept(*item) || (item->m_Collider && IsInSight(*item->m_Collider)))
            continue;
        const std::string name = fmt::format("item {}", Where(item->GetObject().Position()));
        loose.insert(name);
        Still& lost = m_Still[name];
        lost.seconds += seconds;
        if (lost.seconds > kSettleSeconds)
            Report(name, fmt::format("an item of kind {} lies at {} where no player can see it",
                                     ToInt(item->GetItemType()), Where(item->GetObject().Position())));
    }
    std::erase_if(m_Still, [&loose](const auto& entry) {
        return entry.first.starts_with("item ") && !loose.contains(entry.first);
    });
}

} // namespace foil
