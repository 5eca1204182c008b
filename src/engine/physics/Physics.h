#pragma once

#include "engine/physics/Collider.h"

namespace foil
{

struct RayHit
{
    Ref<Collider> collider;
    Vec3 point;
    Vec3 normal;
    float distance = 0;

    // A component of the object that was hit, not of its parents.
    template <class T>
    Ref<T> Get() const
    {
        return collider->GetObject().Get<T>();
    }
};

// Questions about the colliders. They see triggers too, and every move and switch made so far in this frame.
namespace Physics
{

inline constexpr float kGravity = 9.81f;

// The nearest hit. A collider that the ray starts in is skipped.
std::optional<RayHit> Raycast(const Ray& ray, float maxDistance, LayerMask layers);

// In the order the colliders were made.
RefList<Collider> Overlap(const OrientedBox& box, LayerMask layers);

// One fixed step. Only the engine calls this.
void Step();

} // namespace Physics

} // namespace foil
