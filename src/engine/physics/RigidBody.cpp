/*
 * Keeps a body's velocity and kinematic state as plain values and, after a change, queues the
 * shape's collider for PhysicsWorld to refresh.
 */
#include "engine/physics/RigidBody.h"

#include "engine/physics/PhysicsWorld.h"

namespace foil
{

RigidBody::RigidBody(Collider& shape, float mass) : m_Shape(shape), m_Mass(mass)
{
    if (&shape.GetObject() != &GetObject() || mass <= 0)
        throw std::invalid_argument("a rigid body needs a mass, and a collider on its own object");
}

void RigidBody::SetKinematic(bool isKinematic)
{
    // Repeating the present setting returns early, so it does not wipe the velocity.
    if (std::exchange(m_IsKinematic, isKinematic) == isKinematic)
        return;
    m_Velocity = {};
    Refresh();
}

void RigidBody::SetVelocity(Vec3 velocity)
{
    if (m_IsKinematic)
        return;
    m_Velocity = velocity;
    Refresh();
}

void RigidBody::AddForce(Vec3 force)
{
    SetVelocity(m_Velocity + force * (Time::kFixedStep / m_Mass));
}

void RigidBody::Refresh()
{
    // A shape that is gone or not live is not queued.
    if (m_Shape && m_Shape->IsLive())
        PhysicsWorld::Get().QueueRefresh(*m_Shape);
}

} // namespace foil
