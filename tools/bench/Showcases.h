#pragma once

#include "bench/Measurement.h"

#include <string>

namespace foil::bench
{

// The late shop's card showcases as a player meets them, drawn at 1280×720 as in the window, where card faces are
// painted a few a frame: before each showcase in turn, the player looks away, turns to it and looks on, then walks on
// to the next with the showcases in view. Each frame counts the card faces in view that it showed nothing of. The
// figures are the frames, those with a card face left blank, the most in one frame, and the longest frame, most draw
// calls and most triangles among them. With `shotsFolder` set, the frame with the most blank faces and the frames of
// the first turn are kept there, as they were drawn.
std::vector<Figure> MeasureShowcaseWalk(const std::string& shotsFolder);

} // namespace foil::bench
