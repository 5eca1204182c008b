#pragma once

#include "engine/scene/Object.h"

// What points things out to the player.
namespace foil
{

void BuildCrosshair(Object& parent);
// The warning toast: up to three lines, each shown for this long in real time, then gone.
inline constexpr float kToastSeconds = 2.4f;
void BuildToast(Object& parent);
void BuildIndicators();

} // namespace foil
