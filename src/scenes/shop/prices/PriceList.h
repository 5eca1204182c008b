#pragma once

#include "engine/ui/Node.h"

namespace foil
{

class CheckPriceScreen;

// The price list with its chart, filling the phone's screen area.
CheckPriceScreen& BuildCheckPriceScreen(ui::Node parent);

} // namespace foil
