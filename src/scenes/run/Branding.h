#pragma once

#include "engine/ui/Node.h"

namespace foil
{

// The night-sky backdrop of the splash and the loading screen. It covers its parent and stops presses.
ui::Node BuildBrandBackdrop(ui::Node parent);
ui::Node BuildLogo(ui::Node parent, float width);
// Three cards that hop in turn, for as long as they are shown.
ui::Node BuildShufflingCards(ui::Node parent);

} // namespace foil
