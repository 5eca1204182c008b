#include "bench/RestingObjects.h"

#include <fmt/format.h>

#include <cstring>
#include <exception>

namespace
{

using foil::bench::Figure;
using foil::bench::Measurement;

constexpr int kResting = 5000;

// Every measured budget, in the order of the design's table.
const std::vector<Measurement>& Measurements()
{
    static const std::vector<Measurement> measurements{
        {"a frame without drawing, 5,000 resting objects", "median 0.5 ms, 99th percentile 2 ms",
         [] { return foil::bench::MeasureRestingFrames(kResting); }},
        {"the same with four times as many", "at most 1.3 times that",
         [] { return foil::bench::MeasureRestingFrames(kResting * 4); }},
        {"drawing 5,000 resting objects at 1280x720", "75 ms, 200 draw calls, 150,000 triangles",
         [] { return foil::bench::MeasureRestingFramesDrawn(kResting); }},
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

// Measures the budgets and prints each beside its figures. A word given picks the measurements that contain it.
int main(int argc, char** argv)
{
    const char* filter = argc > 1 ? argv[1] : "";
    if (argc > 2 || std::strcmp(filter, "--help") == 0)
    {
        fmt::print("Usage: foilhouse-bench [WORD]: measures the budgets whose description contains WORD.\n");
        return argc > 2 ? 2 : 0;
    }

    try
    {
        fmt::print("{:<50} | {:<42} | {}\n", "what", "budget", "measured");
        for (const Measurement& measurement : Measurements())
        {
            if (measurement.what.find(filter) == std::string::npos)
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
