/*
 * Maps a share of time, clamped to 0..1, to a share of the way with one formula per ease, each
 * beginning at 0 and arriving at 1.
 */
#include "engine/anim/Easing.h"

#include "engine/core/Math.h"

namespace foil
{

float Eased(Ease ease, float t)
{
    constexpr float kOvershoot = 1.70158f; // a tenth beyond the goal
    constexpr float kBounceTurns = 2.5f;
    t = Clamp01(t);
    const float left = 1 - t;
    switch (ease)
    {
    case Ease::Smooth:
        return SmoothStep(t);
    case Ease::In:
        return t * t;
    case Ease::Out:
        return 1 - left * left;
    case Ease::Overshoot:
        return 1 - left * left * ((kOvershoot + 1) * left - kOvershoot);
    case Ease::Bounce:
        // Reaches the goal where t * t is 0.2, 0.6 and 1; the absolute value turns each crossing
        // into a rebound.
        return 1 - std::abs(std::cos(t * t * kBounceTurns * kPi)) * (1 - t * t) * (1 - t * t);
    case Ease::Step:
        return t < 1 ? 0 : 1;
    case Ease::Linear:
    case Ease::Spline:
        break;
    }
    return t;
}

} // namespace foil
