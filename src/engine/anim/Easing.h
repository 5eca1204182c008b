#pragma once

namespace foil
{

// How a value travels to a key from the one before.
enum class Ease
{
    Linear,
    Smooth, // slow at both ends
    In,     // slow at the start
    Out,    // slow at the end
    Overshoot,
    Bounce,
    Step,   // jumps on arrival
    Spline, // flows through the keys on either side without stopping: for walks and swings
};

// Maps 0..1 to the share of the way travelled. Spline, which needs more keys, reads as Linear here.
float Eased(Ease ease, float t);

} // namespace foil
