#pragma once

#include "engine/scene/Layer.h"

// What each collider of the shop is to rays and placement tests. Layer::UI has the clickable tags, album cards and
// drawer money, and Layer::IgnoreRaycast whatever is being moved.
namespace foil::layers
{

constexpr Layer Numbered(int index)
{
    return static_cast<Layer>(static_cast<int>(Layer::FirstFree) + index);
}

// Solid.
inline constexpr Layer kShopModel = Numbered(0); // furniture, signs, the switch and the bin
inline constexpr Layer kPhysics = Numbered(1);   // boxes, and what workers are clicked by
inline constexpr Layer kItem = Numbered(2);      // goods and payment on a counter
inline constexpr Layer kObstacles = Numbered(3); // walls
inline constexpr Layer kGround = Numbered(4);
inline constexpr Layer kGlass = Numbered(5);
inline constexpr Layer kPlayer = Numbered(6);

// Only there to be found.
inline constexpr Layer kItemCompartment = Numbered(7); // compartments, bays and card slots
inline constexpr Layer kCustomer = Numbered(8);
inline constexpr Layer kMoveStateValidArea = Numbered(9);           // the shop floor
inline constexpr Layer kMoveStateValidWarehouseArea = Numbered(10); // the warehouse floor
inline constexpr Layer kMoveStateBlockedArea = Numbered(11);        // footprints, walls, doorways and locked rooms
inline constexpr Layer kQueueBlocker = Numbered(12);
inline constexpr Layer kPlayTableStandLocBlockedArea = Numbered(13);
// Solid, but not to rays: the whole of a piece whose body for rays is smaller, so that aiming reaches its slots.
inline constexpr Layer kBodyOnly = Numbered(14);

inline constexpr LayerMask kSolid{Layer::Default, kShopModel, kPhysics, kItem, kObstacles, kGround, kGlass, kPlayer};
// What the player's body bumps into. Customers walk their own paths through it.
inline constexpr LayerMask kPlayerSolid{Layer::Default, kShopModel, kPhysics, kItem,    kObstacles,
                                        kGround,        kGlass,     kPlayer,  kBodyOnly};

} // namespace foil::layers
