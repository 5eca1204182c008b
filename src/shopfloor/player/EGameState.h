#pragma once

#include "engine/core/Enum.h"

namespace foil
{

// The player's situation. It chooses the base key hints and whether jumping is allowed; what the buttons do follows the
// controller's mode flags.
FOIL_ENUM(EGameState, DefaultState, HoldingBoxState, HoldingCardState, HoldingItemState, ViewAlbumState,
          MovingObjectState, CashCounterState, PhoneState, OpeningPackState, HoldSprayState, WorkerInteractState,
          MovingBoxState);

} // namespace foil
