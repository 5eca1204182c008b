#pragma once

#include "shopfloor/player/InteractionPlayerController.h"

namespace foil
{

// Every place where the player holds something, with the spray and sale effects. Returns the group they hang from.
Object& BuildHands(InteractionPlayerController& player, Object& view);

} // namespace foil
