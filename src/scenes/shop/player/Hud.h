#pragma once

#include "engine/scene/Object.h"

namespace foil
{

class InputTooltipListDisplay;

// The money, level, day and clock in the top corners, with their popups, the next-day prompt and the spray bar.
void BuildHud(Object& parent, const InputTooltipListDisplay& hints);

} // namespace foil
