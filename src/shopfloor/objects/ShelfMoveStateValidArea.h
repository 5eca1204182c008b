#pragma once

#include "engine/scene/Object.h"

namespace foil
{

// The points by which a piece of furniture snaps to its neighbours. It sits on the piece's footprint.
class ShelfMoveStateValidArea : public Component
{
public:
    // The name of the footprint's child that carries its collider.
    static constexpr const char* kColliderName = "MoveStateValidArea";

    bool m_CanSnap = true;
    RefList<Object> m_SnapLocList;
};

} // namespace foil
