#pragma once

#include "engine/core/Enum.h"

namespace foil
{

// What a customer is doing. Saves hold these numbers.
FOIL_ENUM(ECustomerState, None = -1, Idle, WantToBuyItem, WalkToShelf, TakingItemFromShelf, WantToPay, QueuingToPay,
          ReadyToPay, ExitingShop, ShopNotOpen, WantToBuyCard, WalkToCardShelf, TakingItemFromCardShelf, WantToPlayGame,
          WalkToPlayTable, PlayingAtTable, EndingPlayTableGame, QueueingPlayTable);

} // namespace foil
