#pragma once

#include "engine/scene/Object.h"

namespace foil
{

// The dialog that sets the price of an item kind or a card.
void BuildPriceDialog(Object& parent);

} // namespace foil
