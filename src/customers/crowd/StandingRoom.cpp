#include "customers/crowd/StandingRoom.h"

#include "customers/checkout/InteractableCashierCounter.h"
#include "customers/visit/Customer.h"
#include "customers/visit/CustomerManager.h"
#include "customers/workers/Worker.h"
#include "customers/workers/WorkerManager.h"
#include "engine/nav/PathFinder.h"
#include "shopfloor/objects/ShelfManager.h"

namespace foil
{

namespace
{

constexpr int kMostStepsAside = 2; // either way, and rows back: further off, a shelf is out of reach
constexpr int kMostRowsBack = 1;
constexpr float kOnFloor = 0.05f; // a path there ends this near it

float AcrossFloor(Vec3 a, Vec3 b)
{
    return glm::distance(Vec2(a.x, a.z), Vec2(b.x, b.z));
}

template <class Person>
bool IsKeptByOther(const RefList<Person>& people, Vec3 place, const Component& self)
{
    for (const Ref<Person>& person : people)
    {
        if (!person || person.Get() == &self || !person->IsActive())
            continue;
        if (const std::optional<Vec3> kept = person->GetKeptPlace();
            kept && AcrossFloor(*kept, place) < StandingRoom::kPlacesApart)
            return true;
    }
    return false;
}

// A queue place is kept from when it is handed out, while its customer is still on the way.
bool IsQueuePlace(Vec3 place)
{
    const Ref<ShelfManager> shop = ShelfManager::Instance();
    if (!shop)
        return false;
    for (const Ref<InteractableCashierCounter>& counter : shop->m_CashierCounterList)
        if (counter && std::ranges::any_of(counter->m_QueueTransformList, [place](const Ref<Object>& marker) {
                return marker->IsActive() && AcrossFloor(marker->Position(), place) < StandingRoom::kPlacesApart;
            }))
            return true;
    return false;
}

} // namespace

bool StandingRoom::IsTaken(Vec3 place, const Component& self)
{
    if (IsQueuePlace(place))
        return true;
    if (const Ref<CustomerManager> customers = CustomerManager::Instance();
        customers && IsKeptByOther(customers->GetCustomerList(), place, self))
        return true;
    const Ref<WorkerManager> workers = WorkerManager::Instance();
    return workers && IsKeptByOther(workers->GetWorkerList(), place, self);
}

Vec3 StandingRoom::OffsetFor(const Object& point, const Component& self)
{
    const Vec3 at = point.Position();
    // A point out on the floor, where nobody stands. One that furniture has since been put over is not: the walk there
    // would end somewhere short of it, where nobody looked whether there was room.
    if (!IsTaken(at, self) && IsOnFloor(at, at))
        return Vec3(0);
    // Beside the point first, then a row back, nearest first: a crowd forms a small block in front of what it faces.
    const Vec3 aside = point.Right() * kPlacesApart;
    const Vec3 back = -point.Forward() * kPlacesApart;
    for (int row = 0; row <= kMostRowsBack; ++row)
        for (int steps = row == 0 ? 1 : 0; steps <= kMostStepsAside; ++steps)
            for (const float side : {1.0f, -1.0f})
            {
                const Vec3 offset = aside * (side * static_cast<float>(steps)) + back * static_cast<float>(row);
                if (!IsTaken(at + offset, self) && IsOnFloor(at, at + offset))
                    return offset;
                if (steps == 0)
                    break;
            }
    return Vec3(0); // a crowd larger than that: the point itself, where the first of them stands
}

bool StandingRoom::IsOnFloor(Vec3 from, Vec3 place)
{
    const Path path = FindPath(from, place);
    return !path.empty() && AcrossFloor(path.back(), place) < kOnFloor;
}

Vec3 StandPlace::For(const Ref<Object>& target, const Component& self)
{
    if (!StandingRoom::IsShared(*target))
    {
        m_For = {};
        return target->Position();
    }
    if (m_For != target)
    {
        m_For = target;
        m_Offset = StandingRoom::OffsetFor(*target, self);
    }
    return target->Position() + m_Offset;
}

std::optional<Vec3> StandPlace::KeptFor(const Ref<Object>& target) const
{
    if (target && m_For == target)
        return target->Position() + m_Offset;
    return {};
}

std::optional<Vec3> StandPlace::Held(const Ref<Object>& target, bool isStill, Vec3 position) const
{
    if (const std::optional<Vec3> kept = KeptFor(target))
        return kept;
    if (isStill)
        return position;
    return {};
}

} // namespace foil
