/*
 * Finds arrivals and departures by comparing this fixed step's overlaps with the last one's.
 */
#include "engine/physics/TriggerZone.h"

#include "engine/physics/Physics.h"

namespace foil
{

void TriggerZone::OnFixedStep()
{
    const RefList<Collider> now = Physics::Overlap(OrientedBox::Of(GetObject(), {}, m_Size), m_Watched);
    // The loops walk local lists, so a handler that disables the zone, which clears m_Inside, does
    // not upset them.
    const RefList<Collider> before = std::exchange(m_Inside, now);

    for (const Ref<Collider>& collider : before)
        if (collider && std::ranges::count(now, collider) == 0)
            m_OnExit(*collider);
    for (const Ref<Collider>& collider : now)
        if (std::ranges::count(before, collider) == 0)
            m_OnEnter(*collider);
}

} // namespace foil
