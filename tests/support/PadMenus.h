#pragma once

#include "drive/Driver.h"

namespace foil
{

// Chooses the widget showing this text as a player with a pad does: the left stick moves the selection of the screen's
// grid towards it, one step at a time, and the south button confirms. Throws if the selection cannot get there.
void ChooseWithPad(Driver& play, std::string_view textOrName);

// Chooses it with whichever device is in use: a click, a tap, or the pad's selection.
void Choose(Driver& play, std::string_view textOrName);

} // namespace foil
