#pragma once

#include <cstdint>

// The three clocks. They move only when the engine runs a frame, so equal frames give equal runs.
namespace foil::Time
{

inline constexpr float kFixedStep = 0.02f;
inline constexpr float kLongestFrame = 1.0f / 3;

// Game time: capped per frame and scaled. It stands still at scale 0.
float Delta();
double Now();
float Scale();
void SetScale(float scale);

// Real time since the run began.
float RealDelta();
double Real();

// The wall clock: seconds since 1970 in UTC, and the seconds to add for local time.
double WallClock();
int LocalOffset();
void SetWallClock(double secondsSince1970, int localOffset);

std::int64_t FrameCount();

// Begins the next frame. Only the engine calls this. While the game is halted, game time does not move.
void Advance(float realSeconds, bool isGameHalted = false);

} // namespace foil::Time
