#include "bench/Measurement.h"

#include "engine/platform/Engine.h"
#include "engine/render/Renderer.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <unistd.h>

namespace foil::bench
{

// The nearest-rank quantile: with a hundred samples the 99th percentile is the second worst.
double Samples::Quantile(double share) const
{
    if (milliseconds.empty())
        return 0;
    std::vector<double> sorted = milliseconds;
    std::ranges::sort(sorted);
    const auto rank = static_cast<size_t>(std::ceil(share * static_cast<double>(sorted.size())));
    return sorted[std::clamp<size_t>(rank, 1, sorted.size()) - 1];
}

ScratchFolder::ScratchFolder()
{
    std::string pattern = std::filesystem::temp_directory_path() / "foilhouse-bench-XXXXXX";
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("cannot make " + pattern);
    m_Path = pattern;
}

ScratchFolder::~ScratchFolder()
{
    std::error_code ignored;
    std::filesystem::remove_all(m_Path, ignored);
}

double MillisecondsSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

double ResidentMegabytes()
{
    std::ifstream statm("/proc/self/statm");
    long pages = 0;
    long resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

std::vector<Figure> FiguresOf(const Samples& samples)
{
    return {{"median", samples.Median(), "ms"}, {"99th percentile", samples.Percentile99(), "ms"}};
}

void DrawAsTheWindowHas()
{
    Renderer::Capture();
}

std::vector<Figure> TimeDrawnFrames(Engine& engine, int count)
{
    constexpr float kFrameTime = 1.0f / 60;
    Samples samples;
    for (int frame = 0; frame < count; ++frame)
    {
        double readBack = 0;
        const Clock::time_point start = Clock::now();
        engine.RunFrame(kFrameTime, [&readBack] {
            const Clock::time_point drawn = Clock::now();
            Renderer::Capture(1, Renderer::Painting::Spread); // frames in a row, as in the window
            readBack = MillisecondsSince(drawn) - Renderer::LastStats().milliseconds;
        });
        samples.milliseconds.push_back(MillisecondsSince(start) - readBack);
    }
    std::vector<Figure> figures = FiguresOf(samples);
    figures.push_back({"draw calls", static_cast<double>(Renderer::LastStats().drawCalls), ""});
    figures.push_back({"triangles", static_cast<double>(Renderer::LastStats().triangles), ""});
    return figures;
}

} // namespace foil::bench
