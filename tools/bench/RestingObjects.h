#pragma once

#include "bench/Measurement.h"

namespace foil::bench
{

// Frames of a scene that holds `count` boxes lying asleep on a floor, each with a mesh, a collider and a rigid body,
// under a sun with shadows. Resting objects should cost nothing per frame, so the count should barely show. With one
// box kept in the air beside them, the physics world steps every frame.
std::vector<Figure> MeasureRestingFrames(int count, bool isOneAwake = false);
// The same frames drawn at 1280×720 from above, with all the boxes in view.
std::vector<Figure> MeasureRestingFramesDrawn(int count);

} // namespace foil::bench
