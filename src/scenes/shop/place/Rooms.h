#pragma once

#include "scenes/shop/place/Scenery.h"

namespace foil
{
class UnlockRoomManager;
}

namespace foil::place
{

// The rooms for sale, their glass doors, the warehouse's door and the manager that opens them.
UnlockRoomManager& BuildRooms(Object& parent, const Scenery& scenery);

// Only the look of a shop that has bought nothing yet, as far as the street can see it.
void BuildLockedRoomScenery(Object& parent, const Scenery& scenery);

} // namespace foil::place
