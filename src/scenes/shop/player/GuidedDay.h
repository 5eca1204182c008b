#pragma once

#include "scenes/shop/player/TouchControls.h"

namespace foil
{

class TutorialManager;

// The guided first day: its own set of on-screen controls beside the normal one, the two control guides, the step
// prompts, the arrows in the shop and the places the camera turns to. The shop's furniture, the phone, the player, the
// price dialog and the task list must have been built.
void BuildGuidedDay(Object& parent, InteractionPlayerController& player, const ControlSetParts& normalControls,
                    TutorialManager& tasks);

} // namespace foil
