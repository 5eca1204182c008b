/*
 * Declares the one call that builds the pause menu.
 */
#pragma once

#include "engine/scene/Object.h"

namespace foil
{

void BuildPauseMenu(Object& parent);

} // namespace foil
