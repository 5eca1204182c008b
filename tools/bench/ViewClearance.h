#pragma once

#include "bench/Measurement.h"
#include "bench/Sweep.h"
#include "engine/render/Visual.h"

#include <optional>
#include <string>
#include <string_view>

namespace foil
{
class Driver;
}

namespace foil::bench
{

// Whether the view ever goes inside things: the eye's near plane, at the widest screen the game fits, in a wall, a
// piece of furniture or a person, or so near a drawn surface that the plane cuts it.

// What the main camera's near plane is in or cuts this frame, if anything: the name of the thing.
class LensWatch
{
public:
    // A fresh look at everything drawn near the eye; in between, only what was near is looked at again.
    static constexpr int kFramesBetweenFullLooks = 15;

    std::optional<std::string> Intrusion();

private:
    RefList<Visual> m_Near;
    int m_FramesSinceFullLook = kFramesBetweenFullLooks;
};

// One frame in which the lens went into something.
struct LensFault
{
    Vec3 start; // of the walk
    float yaw = 0;
    Vec3 eye;
    std::string what;
    int framesOfThing = 0; // in which the lens went into the same thing
};

// From every point of the sweep's grid (or its slice, or only the one nearest `options.only`), holds forward for two
// seconds in each of eight directions, looking at every frame. Returns the faults, at most a few of each thing, and
// counts the frames looked at. With a shots folder, the first frame of each thing is kept as a picture.
std::vector<LensFault> WalkEverywhere(Driver& driver, std::string_view startPoint, const SweepOptions& options,
                                      int& frames);

// The bench's figures: frames looked at, frames with the lens inside something and how many things. The faults are
// listed on stderr. The floor is shared out between `options.jobs` processes of this program, each running
// RunClearanceSlice on its share and printing its faults and frames.
std::vector<Figure> MeasureViewClearance(std::string_view startPoint, const SweepOptions& options);
void RunClearanceSlice(std::string_view startPoint, const SweepOptions& options);

} // namespace foil::bench
