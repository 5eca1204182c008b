#pragma once

#include "engine/text/Icon.h"
#include "shopfloor/input/EGameAction.h"

namespace foil
{

// What an action's on-screen button shows.
Icon IconOf(EGameAction action);

} // namespace foil
