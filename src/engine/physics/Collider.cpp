/*
 * Changes to the box, trigger flag or pose only queue the collider for the physics world to
 * refresh later, while disabling removes it at once.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/PhysicsWorld.h"

namespace foil
{

Collider::Collider(Vec3 size, Vec3 center) : m_Size(size), m_Center(center), m_Serial(PhysicsWorld::Get().NextSerial())
{
    WatchMoves();
}

void Collider::SetBox(Vec3 size, Vec3 center)
{
    m_Size = size;
    m_Center = center;
    OnMoved();
}

void Collider::SetTrigger(bool isTrigger)
{
    m_IsTrigger = isTrigger;
    OnMoved();
}

void Collider::OnEnable()
{
    OnMoved();
}

void Collider::OnDisable()
{
    PhysicsWorld::Get().Remove(*this);
}

void Collider::OnMoved()
{
    // Changes made while not live need no note, as OnEnable queues it.
    if (IsLive())
        PhysicsWorld::Get().QueueRefresh(*this);
}

} // namespace foil
