/*
 * Keeps one set of clocks per run, which Advance moves once a frame and the getters only read.
 * Game time is derived from real time in Advance, and the wall clock is real time plus a stored
 * start.
 */
#include "engine/core/Time.h"

#include "engine/core/PerRun.h"

#include <algorithm>

namespace foil::Time
{

namespace
{

struct Clocks
{
    float scale = 1;
    float delta = 0;
    float realDelta = 0;
    double now = 0;
    double real = 0;
    double wallClockAtStart = 1'750'000'000;
    int localOffset = 0;
    std::int64_t frame = 0;
};

} // namespace

float Delta()
{
    return PerRun<Clocks>().delta;
}

double Now()
{
    return PerRun<Clocks>().now;
}

float Scale()
{
    return PerRun<Clocks>().scale;
}

void SetScale(float scale)
{
    // A negative scale counts as 0, so it cannot turn game time back.
    PerRun<Clocks>().scale = std::max(0.0f, scale);
}

float RealDelta()
{
    return PerRun<Clocks>().realDelta;
}

double Real()
{
    return PerRun<Clocks>().real;
}

double WallClock()
{
    return PerRun<Clocks>().wallClockAtStart + Real();
}

int LocalOffset()
{
    return PerRun<Clocks>().localOffset;
}

void SetWallClock(double secondsSince1970, int localOffset)
{
    // WallClock adds Real() again, so it reads the given time now and runs on from there.
    PerRun<Clocks>().wallClockAtStart = secondsSince1970 - Real();
    PerRun<Clocks>().localOffset = localOffset;
}

std::int64_t FrameCount()
{
    return PerRun<Clocks>().frame;
}

void Advance(float realSeconds, bool isGameHalted)
{
    Clocks& clocks = PerRun<Clocks>();
    // Only the deltas are capped. A frame of 2 seconds at scale 1 moves now by a third of a second
    // but real by 2.
    clocks.realDelta = std::min(realSeconds, kLongestFrame);
    clocks.delta = isGameHalted ? 0 : clocks.realDelta * clocks.scale;
    clocks.real += realSeconds;
    clocks.now += clocks.delta;
    ++clocks.frame;
}

} // namespace foil::Time
