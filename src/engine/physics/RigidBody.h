#pragma once

#include "engine/physics/Collider.h"

namespace foil
{

// Lets gravity and collisions move an object, in the shape of one of its own colliders. It moves only while that
// collider is live and solid. Setting the object's pose teleports it.
class RigidBody : public Component
{
public:
    RigidBody(Collider& shape, float mass);

    // A kinematic body stays where it is put. Becoming one forgets the velocity.
    bool IsKinematic() const { return m_IsKinematic; }
    void SetKinematic(bool isKinematic);

    Vec3 Velocity() const { return m_Velocity; }
    void SetVelocity(Vec3 velocity);
    // The force acts for one fixed step.
    void AddForce(Vec3 force);
    float Mass() const { return m_Mass; }

private:
    friend class PhysicsWorld;

    void OnEnable() override { Refresh(); }
    void OnDisable() override { Refresh(); }
    void Refresh();

    Ref<Collider> m_Shape;
    float m_Mass;
    bool m_IsKinematic = false;
    Vec3 m_Velocity{0};
};

} // namespace foil
