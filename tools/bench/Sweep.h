#pragma once

#include "bench/Measurement.h"
#include "engine/core/Math.h"

#include <optional>
#include <span>
#include <string_view>

namespace foil
{
class Collider;
class Engine;
} // namespace foil

namespace foil::bench
{

// Drawing a shop from everywhere a player can stand: a grid over its walkable floor, eight directions and two pitches
// at each point, at 1280×720. Budgets hold for the worst of these views, not for chosen ones.

// One view of the sweep.
struct SweepView
{
    Vec3 feet;
    float yaw = 0;
    float pitch = 0; // positive looks down
};

// What one view cost. The first frame after arriving is kept apart: it is where anything made on first sight shows.
struct ViewCost
{
    SweepView view;
    double milliseconds = 0; // the median of its frames
    double firstFrameMilliseconds = 0;
    int drawCalls = 0;
    int triangles = 0;
};

// A share of a sweep, for running it in several processes: part `index` of `count`.
struct SweepSlice
{
    int index = 0;
    int count = 1;
};

struct SweepOptions
{
    float spacing = 1;               // metres between points
    int jobs = 1;                    // processes that share the sweep
    std::optional<SweepSlice> slice; // set in the processes that run a share
    std::string shotsFolder;         // where a picture of every few views goes, if set
    std::optional<Vec2> only;        // sweeps only the point nearest this x and z, with a picture of every view
};

// Where the sweep of a start point may stand: the rooms and the street in front, in x and z.
std::vector<Rect> SweptAreas(std::string_view startPoint);
// Grid points over the areas where a body with that collider fits on the floor, in rows that go back and forth, so
// that each point is near the last.
std::vector<Vec3> StandablePoints(std::span<const Rect> areas, float spacing, const Collider& body);
// Whether the body fits standing there, clear of everything solid but itself.
bool IsStandable(Vec3 feet, const Collider& body);
// Every view at those points, point by point.
std::vector<SweepView> ViewsAt(std::span<const Vec3> points);

// The views of one slice: contiguous, so that a process walks its part of the floor in order.
std::span<const SweepView> SliceOf(std::span<const SweepView> views, SweepSlice slice);

// Starts the game at the point and measures every view of the sweep. The figures are the largest and the 95th
// percentile of time, draw calls and triangles, the longest single frame, and the most resident memory that a process
// of the sweep held once it had seen its share.
std::vector<Figure> MeasureSweep(std::string_view startPoint, const SweepOptions& options);

// The measurement's own process for a slice: prints a line for each view's cost on standard output, then one of its
// resident memory.
void RunSweepSlice(std::string_view startPoint, const SweepOptions& options);

// Puts the player at every view of a sweep at that spacing in turn and draws one frame of each, as a player who has
// walked the whole floor leaves the process: everything in sight has been painted and handed to the card once.
void DrawEverywhere(Engine& engine, std::string_view startPoint, float spacing);

// The line a slice prints for a view, and reading it back.
std::string FormatCost(const ViewCost& cost);
std::optional<ViewCost> ParseCost(std::string_view line);

} // namespace foil::bench
