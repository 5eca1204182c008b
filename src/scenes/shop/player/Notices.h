#pragma once

#include "engine/scene/Object.h"

// What points things out to the player.
namespace foil
{

void BuildCrosshair(Object& parent);
void BuildToast(Object& parent);
void BuildIndicators();

} // namespace foil
