#pragma once

#include "engine/physics/Physics.h"
#include "shopfloor/objects/InteractableObject.h"

// What the player's modes share when they aim.
namespace foil
{

// The component of that kind on whatever the ray hit.
template <class T>
Ref<T> Struck(const std::optional<RayHit>& hit)
{
    return hit ? hit->Get<T>() : Ref<T>();
}

// Tells the old and the new object once when the aim moves from one to the other, and returns whether it did.
inline bool MoveHighlight(Ref<InteractableObject>& aimed, Ref<InteractableObject> next)
{
    if (aimed == next)
        return false;
    if (const Ref<InteractableObject> previous = std::exchange(aimed, next))
        previous->OnRaycastEnded();
    if (next)
        next->OnRaycasted();
    return true;
}

} // namespace foil
