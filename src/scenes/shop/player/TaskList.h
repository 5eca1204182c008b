#pragma once

#include "engine/scene/Object.h"

namespace foil
{

class TutorialManager;

// The tutorial's tasks, one at a time on the left of the HUD.
TutorialManager& BuildTaskList(Object& parent);

} // namespace foil
