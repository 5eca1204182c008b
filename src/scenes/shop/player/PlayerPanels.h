#pragma once

#include "engine/ui/Node.h"
#include "shopfloor/player/InteractionPlayerController.h"
#include "shopfloor/touch/MouseSentivitySetting.h"

namespace foil
{

// The questions before binning, selling and ending the day.
void BuildConfirmDialogs(Object& parent, InteractionPlayerController& player);
// The bills and coins for giving change. The player's key hints must have been built.
void BuildDrawerPanel(Object& parent, const InteractionPlayerController& player);
// Sensitivity and volumes, as a column for a settings screen. It reads its values whenever it is switched on.
MouseSentivitySetting& BuildSensitivityPanel(ui::Node parent);

} // namespace foil
