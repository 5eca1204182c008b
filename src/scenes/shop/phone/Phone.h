#pragma once

#include "engine/scene/Object.h"

namespace foil
{

// The phone that slides up out of the player's hands, with its home screen on its face and its apps over the screen.
void BuildPhone(Object& hands, Object& interface);

} // namespace foil
