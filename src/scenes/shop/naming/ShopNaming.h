#pragma once

#include "engine/ui/Label.h"

namespace foil
{

class TutorialManager;

// Naming the shop in front of it: the marker, the zone, the place to stand and the three screens. The sign's label
// belongs to the shop front.
void BuildShopNaming(Object& parent, ui::Label& sign, TutorialManager& tasks);

} // namespace foil
