#pragma once

#include "engine/physics/Physics.h"

namespace foil
{

// Keeps a search tree and a simulation in step with the colliders. Only the physics components use it.
class PhysicsWorld
{
public:
    static PhysicsWorld& Get();
    PhysicsWorld();
    ~PhysicsWorld();

    int NextSerial() { return ++m_LastSerial; }
    void QueueRefresh(Collider& collider);
    void Remove(Collider& collider);

    std::optional<RayHit> Raycast(const Ray& ray, float maxDistance, LayerMask layers);
    RefList<Collider> Overlap(const OrientedBox& box, LayerMask layers);
    void Step();

private:
    struct Simulation;

    void RefreshQueued();
    void Refresh(Collider& collider);
    void RefreshSolid(PhysicsProxy& proxy, const OrientedBox& box);
    void RemoveSolid(PhysicsProxy& proxy);
    void WakeAround(const PhysicsProxy& proxy);
    void FollowSimulation(PhysicsProxy& proxy);

    std::unique_ptr<Simulation> m_Simulation;
    RefList<Collider> m_Queued;
    int m_LastSerial = 0;
};

} // namespace foil
