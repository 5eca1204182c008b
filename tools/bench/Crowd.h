#pragma once

#include "bench/Measurement.h"

namespace foil::bench
{

// Frames of a shop's full crowd: `count` dressed people, each in a preset look, walking, carrying, paying or playing,
// under a sun with shadows. Without drawing, this is what their animation and bone helpers cost.
std::vector<Figure> MeasureCrowdFrames(int count);
// The same drawn at 1280×720, with every one of them in view.
std::vector<Figure> MeasureCrowdDrawn(int count);

} // namespace foil::bench
