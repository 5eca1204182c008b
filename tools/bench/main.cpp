#include "bench/Crowd.h"
#include "bench/LateShop.h"
#include "bench/RestingObjects.h"
#include "bench/ShopViews.h"

#include <fmt/format.h>

#include <algorithm>
#include <exception>

namespace
{

using foil::bench::Figure;
using foil::bench::Measurement;

constexpr int kResting = 5000;
constexpr int kCrowd = 48; // the customers of a busy late shop, and its workers

constexpr int kDays = 30;
constexpr int kTrips = 20;

// Every budget, measured in the game itself, and then the parts of them that are measured alone.
const std::vector<Measurement>& Measurements()
{
    static const std::vector<Measurement> measurements{
        {"late", "a frame without drawing, late shop at full crowd", "median 0.5 ms, 99th percentile 2 ms",
         [] { return foil::bench::MeasureLateFrames(1); }},
        {"late-4x", "the same with four times the stock on shelves", "at most 1.3 times that",
         [] { return foil::bench::MeasureLateFrames(4); }},
        {"starting-shop", "drawing the starting shop, from its worst view", "33 ms",
         [] { return foil::bench::MeasureShopDrawn("early"); }},
        {"late-drawn", "drawing the late shop, from its worst view", "75 ms, 200 draw calls, 150,000 triangles",
         [] { return foil::bench::MeasureShopDrawn("late"); }},
        {"late-save", "a whole late save, three files; reading it back", "100 ms; 100 ms",
         [] { return foil::bench::MeasureLateSave(); }},
        {"level-build", "building the shop level, beyond its scripted waits", "1 s",
         [] { return foil::bench::MeasureLevelBuild(); }},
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
    return measurements;
}

// Small times keep enough digits to tell apart.
std::string Format(const Figure& figure)
{
    if (figure.unit.empty())
        return fmt::format("{:.0f}", figure.value);
    const int decimals = figure.value >= 10 ? 1 : figure.value >= 1 ? 2 : 4;
    return fmt::format("{:.{}f} {}", figure.value, decimals, figure.unit);
}

std::string Describe(const std::vector<Figure>& figures)
{
    std::string text;
    for (const Figure& figure : figures)
        text += fmt::format("{}{} {}", text.empty() ? "" : ", ", figure.name, Format(figure));
    return text;
}

} // namespace

// Measures the budgets and prints each beside its figures. Keys given pick the measurements to run.
int main(int argc, char** argv)
{
    const std::vector<std::string> keys(argv + 1, argv + argc);
    const auto isKnown = [](const std::string& key) {
        return std::ranges::any_of(Measurements(), [&key](const Measurement& known) { return known.key == key; });
    };
    if (!std::ranges::all_of(keys, isKnown))
    {
        fmt::print(stderr, "Usage: foilhouse-bench [KEY...], with keys from:");
        for (const Measurement& measurement : Measurements())
            fmt::print(stderr, " {}", measurement.key);
        fmt::print(stderr, "\n");
        return keys == std::vector<std::string>{"--help"} ? 0 : 2;
    }

    try
    {
        fmt::print("{:<50} | {:<42} | {}\n", "what", "budget", "measured");
        for (const Measurement& measurement : Measurements())
        {
            if (!keys.empty() && std::ranges::find(keys, measurement.key) == keys.end())
                continue;
            fmt::print("{:<50} | {:<42} | {}\n", measurement.what, measurement.budget, Describe(measurement.run()));
            std::fflush(stdout);
        }
        return 0;
    }
    catch (const std::exception& failure)
    {
        fmt::print(stderr, "foilhouse-bench: {}\n", failure.what());
        return 1;
    }
}
