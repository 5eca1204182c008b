#include "customers/crowd/StandingRoom.h"

#include "customers/visit/Customer.h"
#include "customers/visit/CustomerManager.h"
#include "customers/workers/Worker.h"
#include "customers/workers/WorkerManager.h"
#include "engine/nav/PathFinder.h"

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
            kept && AcrossFloor(*kept, place) < StandingRoom::kBodyWidth)
            return true;
    }
    return false;
}

} // namespace

bool StandingRoom::IsTaken(Vec3 place, const Component& self)
{
    if (const Ref<CustomerManager> customers = CustomerManager::Instance();
        customers && IsKeptByOther(customers->GetCustomerList(), place, self))
        return true;
    const Ref<WorkerManager> workers = WorkerManager::Instance();
    return workers && IsKeptByOther(workers->GetWorkerList(), place, self);
}

Vec3 StandingRoom::OffsetFor(const Object& point, const Component& self)
{
    const Vec3 at = point.Position();
    if (!IsTaken(at, self))
        return Vec3(0);
    // Beside the point first, then a row back, nearest first: a crowd forms a small block in front of what it faces.
    const Vec3 aside = point.Right() * kBodyWidth;
    const Vec3 back = -point.Forward() * kBodyWidth;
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

} // namespace foil
