#pragma once

#include "drive/Driver.h"

namespace foil
{

// What is wrong with the pad's selection as the player sees it: empty when the shared frame is shown and lies on the
// selected button, and that button is on the screen, whole, uncovered and can be used, so that the south button acts
// on what the frame shows.
std::string PadSelectionFault();

// Chooses the widget showing this text as a player with a pad does: the left stick moves the selection of the screen's
// grid towards it, one step at a time, and the south button confirms. Throws if the selection cannot get there, or if
// on the way it rests where the frame is not seen.
void ChooseWithPad(Driver& play, std::string_view textOrName);

// Chooses it with whichever device is in use: a click, a tap, or the pad's selection.
void Choose(Driver& play, std::string_view textOrName);

} // namespace foil
