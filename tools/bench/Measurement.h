#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

namespace foil
{
class Engine;
}

namespace foil::bench
{

// A frame as the window runs them, in seconds.
inline constexpr float kFrameTime = 1.0f / 60;

// One figure that a measurement found, such as a median in milliseconds.
struct Figure
{
    std::string name;
    double value = 0;
    std::string unit;
};

// One line of the budget table: what is measured, what it may cost, and how to measure it.
struct Measurement
{
    std::string key; // to run it alone
    std::string what;
    std::string budget;
    std::function<std::vector<Figure>()> run;
};

// Timing: the figures of a set of samples in milliseconds.
struct Samples
{
    std::vector<double> milliseconds;

    double Median() const { return Quantile(0.5); }
    double Percentile99() const { return Quantile(0.99); }
    double Quantile(double share) const;
};

// A scratch data folder for the engine, gone with the measurement.
class ScratchFolder
{
public:
    ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ~ScratchFolder();

    const std::filesystem::path& Path() const { return m_Path; }

private:
    std::filesystem::path m_Path;
};

// This process's resident memory.
double ResidentMegabytes();

// The resident bytes of malloc's own mappings, from the text of /proc/PID/smaps: the main arena's [heap], and each
// other arena, a reservation of kArenaBytes at an address aligned to it, of which the front is readable and writable.
// Free room that the heap has given back to the system is counted by mallinfo2 yet is not resident, and so is not
// counted here.
inline constexpr std::int64_t kArenaBytes = std::int64_t{64} << 20;
std::int64_t ResidentHeapBytes(std::istream& smaps);
std::int64_t ResidentHeapBytes(); // of this process

using Clock = std::chrono::steady_clock;
double MillisecondsSince(Clock::time_point start);

// The median and 99th percentile of the samples.
std::vector<Figure> FiguresOf(const Samples& samples);

// Draws a frame of whatever is up, as the game's window has done before any level builds, so that building one makes
// its drawing ready as in the game.
void DrawAsTheWindowHas();
// Times `count` frames that are drawn at the engine's screen size; reading the picture back is the bench's cost, not
// the frame's. The last frame's draw calls and triangles follow the times.
std::vector<Figure> TimeDrawnFrames(Engine& engine, int count);

} // namespace foil::bench
