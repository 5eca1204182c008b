#pragma once

#include "engine/ui/Node.h"
#include "shopfloor/hints/InputTooltipListDisplay.h"
#include "shopfloor/hints/InputTooltipUI.h"

namespace foil
{

// The hints in the bottom right corner, and the phone's and album's in the bottom left.
InputTooltipListDisplay& BuildKeyHints(Object& parent);

// The picture of a key alone, for showing a binding.
InputTooltipUI& BuildKeyPicture(ui::Node parent);

} // namespace foil
