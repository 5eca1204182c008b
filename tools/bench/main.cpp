/*
 * Runs the game's performance and view measurements from the command line and prints one table row
 * for each. Parse turns the arguments into a Request, which RunMeasurements checks against the
 * table built by Measurements before it runs the chosen entries. The same program also serves as
 * the worker of a sweep: given a slice, main skips the table and runs only that share. Failures
 * travel as exceptions to main, which turns them into exit code 1, and a parent process relies on
 * that code to notice a failed lens worker.
 */
#include "bench/Crowd.h"
#include "bench/LateShop.h"
#include "bench/RestingObjects.h"
#include "bench/Showcases.h"
#include "bench/Sweep.h"
#include "bench/ViewClearance.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdio>
#include <exception>
#include <span>
#include <string>

namespace
{

using foil::Vec2;
using foil::bench::Figure;
using foil::bench::Measurement;

// The table's texts spell out 5,000, 48, 30 and 20 by hand, so they must be changed together with
// these constants.
constexpr int kResting = 5000;
constexpr int kCrowd = 48; // the customers of a busy late shop, and its workers

constexpr int kDays = 30;
constexpr int kTrips = 20;

// Every budget, measured in the game itself, and then the parts of them that are measured alone.
std::vector<Measurement> Measurements(const foil::bench::SweepOptions& sweep)
{
    // Nothing is measured while the table is built; each entry holds a function that
    // RunMeasurements calls later. Some of them capture `sweep` by reference, so the options must
    // outlive the returned list. Keys are matched exactly, and entries run in the order given
    // here.
    return {
        {"late", "a frame without drawing, late shop at full crowd", "median 0.5 ms, 99th percentile 2 ms",
         [] { return foil::bench::MeasureLateFrames(1); }},
        {"late-4x", "the same with four times the stock on shelves", "at most 1.3 times that",
         [] { return foil::bench::MeasureLateFrames(4); }},
        {"starting-shop", "drawing the starting shop, over a sweep of its floor", "33 ms",
         [&sweep] { return foil::bench::MeasureSweep("early", sweep); }},
        {"late-drawn", "drawing the late shop, over a sweep of its floor", "75 ms, 200 draw calls, 150,000 triangles",
         [&sweep] { return foil::bench::MeasureSweep("late", sweep); }},
        {"lens-early", "the view, walking the starting shop and its street", "never inside anything",
         [&sweep] { return foil::bench::MeasureViewClearance("early", sweep); }},
        {"lens-late", "the view, walking the late shop through its crowd", "never inside anything",
         [&sweep] { return foil::bench::MeasureViewClearance("late", sweep); }},
        {"late-showcases", "drawing the late shop's card showcases, walked along and turned to",
         "no frame with a card face left blank; 75 ms, 200 draw calls, 150,000 triangles",
         [&sweep] { return foil::bench::MeasureShowcaseWalk(sweep.shotsFolder); }},
        {"late-save", "a whole late save, three files; reading it back", "100 ms; 100 ms",
         [] { return foil::bench::MeasureLateSave(); }},
        {"level-build", "building the shop level, beyond its scripted waits", "1 s",
         [] { return foil::bench::MeasureLevelBuild(); }},
        {"level-build-first", "building the shop level on a fresh machine, beyond its scripted waits", "1 s",
         [] { return foil::bench::MeasureFirstStart(); }},
        {"late-memory", "memory in the late shop, over 30 days and 20 trips to the title", "400 MB, flat",
         [] { return foil::bench::MeasureLateMemory(kDays, kTrips); }},
        {"resting", "a frame without drawing, 5,000 resting objects", "median 0.5 ms, 99th percentile 2 ms",
         [] { return foil::bench::MeasureRestingFrames(kResting); }},
        {"resting-4x", "the same with four times as many", "at most 1.3 times that",
         [] { return foil::bench::MeasureRestingFrames(kResting * 4); }},
        {"resting-juggled", "the same with one box kept in the air", "median 0.5 ms, 99th percentile 2 ms",
         [] { return foil::bench::MeasureRestingFrames(kResting, true); }},
        {"resting-drawn", "drawing 5,000 resting objects at 1280x720", "75 ms, 200 draw calls, 150,000 triangles",
         [] { return foil::bench::MeasureRestingFramesDrawn(kResting); }},
        {"crowd", "a frame without drawing, 48 people walking, carrying, paying and playing",
         "part of median 0.5 ms, 99th percentile 2 ms", [] { return foil::bench::MeasureCrowdFrames(kCrowd); }},
        {"crowd-drawn", "drawing those 48 people at 1280x720, all in view", "part of 75 ms and 150,000 triangles",
         [] { return foil::bench::MeasureCrowdDrawn(kCrowd); }},
    };
}

// Small times keep enough digits to tell apart.
std::string Format(const Figure& figure)
{
    // A figure without a unit is a count and is printed without decimals.
    if (figure.unit.empty())
        return fmt::format("{:.0f}", figure.value);
    // 12.34 prints as 12.3, 2.5 as 2.50 and 0.1234 as 0.1234. The inner braces of the format below
    // take this number as the precision.
    const int decimals = figure.value >= 10 ? 1 : figure.value >= 1 ? 2 : 4;
    return fmt::format("{:.{}f} {}", figure.value, decimals, figure.unit);
}

std::string Describe(const std::vector<Figure>& figures)
{
    std::string text;
    // The text is empty only before the first figure, so the comma goes between figures and not in
    // front.
    for (const Figure& figure : figures)
        text += fmt::format("{}{} {}", text.empty() ? "" : ", ", figure.name, Format(figure));
    return text;
}

// The worker options --slice, --start and --lens are left out, as the program passes them to
// itself. The default of 4 jobs is written here by hand and must match the one in Request.
constexpr std::string_view kUsage = R"(Usage: foilhouse-bench [OPTION...] [KEY...]
Measures the budgets given by key, or all of them, and prints each beside its figures.
  --spacing METRES   between the points of the drawing sweeps (1)
  --jobs N           processes that share a drawing sweep (4)
  --shots FOLDER     keeps a picture of every few views of a sweep
  --at X,Z           sweeps only the point nearest there, keeping a picture of each view
  --help             this, and the keys
)";

// What the command line asks for. A process that runs a share of a sweep is given --slice and --start, and --lens
// for a share of the lens sweep.
struct Request
{
    std::vector<std::string> keys;
    foil::bench::SweepOptions sweep{.jobs = 4};
    std::string start;
    bool isLensSlice = false;
    bool isHelp = false;
};

// Reads the arguments from left to right. Options that take a value use the next argument whatever
// it looks like, a repeated option keeps its last value, and keys pile up. Errors are thrown,
// including those of std::stof and std::stoi for text that is not a number, and main reports them.
Request Parse(std::span<char*> arguments)
{
    Request request;
    for (size_t i = 0; i < arguments.size(); ++i)
    {
        const std::string_view argument = arguments[i];
        // Moves `i` on as it reads, so the loop does not see the value again as an argument of its
        // own.
        const auto value = [&]() -> std::string {
            if (i + 1 >= arguments.size())
                throw std::runtime_error(fmt::format("{} wants a value", argument));
            return arguments[++i];
        };
        if (argument == "--help")
            request.isHelp = true;
        else if (argument == "--spacing")
            request.sweep.spacing = std::stof(value());
        else if (argument == "--jobs")
            request.sweep.jobs = std::stoi(value());
        else if (argument == "--shots")
            request.sweep.shotsFolder = value();
        else if (argument == "--at")
        {
            // X goes into x and Z into y, the same convention by which WalkEverywhere compares
            // points.
            Vec2 at;
            if (std::sscanf(value().c_str(), "%f,%f", &at.x, &at.y) != 2)
                throw std::runtime_error("--at wants X,Z");
            request.sweep.only = at;
        }
        else if (argument == "--lens")
            request.isLensSlice = true;
        else if (argument == "--start")
            request.start = value();
        else if (argument == "--slice")
        {
            foil::bench::SweepSlice slice;
            // A count below 1 is refused because the sweep divides its points by it.
            if (std::sscanf(value().c_str(), "%d/%d", &slice.index, &slice.count) != 2 || slice.count < 1)
                throw std::runtime_error("--slice wants INDEX/COUNT");
            request.sweep.slice = slice;
        }
        else
            request.keys.emplace_back(argument);
    }
    return request;
}

// Checks every key before measuring anything, so a typing error does not surface only after a long
// run. Returns 0 after measuring or for help, and 2 for an unknown key.
int RunMeasurements(const Request& request)
{
    const std::vector<Measurement> measurements = Measurements(request.sweep);
    const auto isKnown = [&](const std::string& key) {
        return std::ranges::any_of(measurements, [&key](const Measurement& known) { return known.key == key; });
    };
    // With no keys all_of is true, so an empty command line gets past this check and runs the
    // whole table.
    if (request.isHelp || !std::ranges::all_of(request.keys, isKnown))
    {
        fmt::print(stderr, "{}Keys:", kUsage);
        for (const Measurement& measurement : measurements)
            fmt::print(stderr, " {}", measurement.key);
        fmt::print(stderr, "\n");
        return request.isHelp ? 0 : 2;
    }

    fmt::print("{:<50} | {:<42} | {}\n", "what", "budget", "measured");
    for (const Measurement& measurement : measurements)
    {
        // Goes through the table and not the request, so the order of the keys does not matter and
        // a key given twice runs once.
        if (!request.keys.empty() && std::ranges::find(request.keys, measurement.key) == request.keys.end())
            continue;
        // The measurement runs while the print's arguments are evaluated, so its row appears only
        // once it is done.
        fmt::print("{:<50} | {:<42} | {}\n", measurement.what, measurement.budget, Describe(measurement.run()));
        // Finished rows get out even if a later measurement throws or takes long and stdout goes
        // to a file.
        std::fflush(stdout);
    }
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    try
    {
        const Request request = Parse(std::span(argv + 1, argv + argc));
        // Both kinds of worker carry a slice, so the lens case has to be asked first. Without a
        // slice, --lens has no effect and the table runs.
        if (request.sweep.slice && request.isLensSlice)
        {
            foil::bench::RunClearanceSlice(request.start, request.sweep);
            return 0;
        }
        if (request.sweep.slice)
        {
            foil::bench::RunSweepSlice(request.start, request.sweep);
            return 0;
        }
        return RunMeasurements(request);
    }
    catch (const std::exception& failure)
    {
        // Goes to stderr because a parent process reads a worker's stdout as results.
        fmt::print(stderr, "foilhouse-bench: {}\n", failure.what());
        return 1;
    }
}
