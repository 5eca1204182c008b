#pragma once

#include "engine/scene/Object.h"

namespace foil
{

// A top-level object with a window of every kit widget, in five scripts. Its button "Close" switches it off.
Object& BuildWidgetDialog();

} // namespace foil
