/*
 * Supplies the benches with timing, memory and scratch-folder helpers. Timings gather as
 * milliseconds in a Samples, which FiguresOf reduces to a median and a 99th percentile. Resident
 * memory comes from two places under /proc: a page total for the whole process, and a per-mapping
 * list from which the mappings of malloc are picked out and summed. Drawn frames are timed around
 * the engine's frame, with the cost of fetching the picture subtracted.
 */
#include "bench/Measurement.h"

#include "engine/platform/Engine.h"
#include "engine/render/Renderer.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>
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
    // Ranks count from 1, so five samples at share 0.5 give ceil(2.5) = 3 and index 2, the middle
    // one. The clamp lifts the rank 0 of a zero share to the smallest sample.
    return sorted[std::clamp<size_t>(rank, 1, sorted.size()) - 1];
}

ScratchFolder::ScratchFolder()
{
    std::string pattern = std::filesystem::temp_directory_path() / "foilhouse-bench-XXXXXX";
    // mkdtemp replaces the X's in place, so the pattern must be writable and afterwards holds the
    // real folder name.
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("cannot make " + pattern);
    m_Path = pattern;
}

ScratchFolder::~ScratchFolder()
{
    std::error_code ignored;
    // The overload with an error code reports failure without a filesystem exception, which would
    // end the process if it left a destructor. A folder that cannot be removed stays behind.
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
    // statm counts in pages: 256 resident pages of 4096 bytes make 1 MB.
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

namespace
{

struct Mapping
{
    std::uint64_t start = 0;
    std::uint64_t end = 0;
    std::string access;
    std::string path; // empty for anonymous memory
    std::int64_t residentBytes = 0;

    bool IsAnonymous(std::string_view wanted) const { return path.empty() && access == wanted; }
};

std::vector<Mapping> ReadMappings(std::istream& smaps)
{
    std::vector<Mapping> mappings;
    for (std::string line; std::getline(smaps, line);)
    {
        std::istringstream fields(line);
        std::string first;
        fields >> first;
        // An Rss line belongs to the mapping whose header came last; its number is in kB, so 12
        // becomes 12288 bytes.
        if (first == "Rss:" && !mappings.empty())
        {
            fields >> mappings.back().residentBytes;
            mappings.back().residentBytes *= 1024;
            continue;
        }
        const size_t dash = first.find('-');
        // Only a header starts with an address range such as 1000-3000. A blank line has no dash
        // and leaves here before back() is called on an empty string.
        if (dash == std::string::npos || first.back() == ':')
            continue;
        Mapping& mapping = mappings.emplace_back();
        mapping.start = std::stoull(first.substr(0, dash), nullptr, 16);
        mapping.end = std::stoull(first.substr(dash + 1), nullptr, 16);
        std::string offset, device, inode;
        fields >> mapping.access >> offset >> device >> inode;
        // Reading the rest of the line keeps a path with spaces whole, and leaves it empty for
        // anonymous memory.
        std::getline(fields >> std::ws, mapping.path);
    }
    return mappings;
}

// glibc reserves each arena but the main one whole, and makes its front accessible as it grows.
bool IsArena(const std::vector<Mapping>& mappings, size_t index)
{
    const Mapping& front = mappings[index];
    const auto reserved = static_cast<std::uint64_t>(kArenaBytes);
    if (!front.IsAnonymous("rw-p") || front.start % reserved != 0)
        return false;
    // A fully grown arena has no inaccessible remainder to look for.
    if (front.end - front.start == reserved)
        return true;
    if (index + 1 == mappings.size())
        return false;
    const Mapping& rest = mappings[index + 1];
    // With 1 MB accessible, the next mapping must cover exactly the other 63 MB.
    return rest.IsAnonymous("---p") && rest.start == front.end && rest.end == front.start + reserved;
}

} // namespace

std::int64_t ResidentHeapBytes(std::istream& smaps)
{
    const std::vector<Mapping> mappings = ReadMappings(smaps);
    std::int64_t resident = 0;
    for (size_t i = 0; i < mappings.size(); ++i)
        if (mappings[i].path == "[heap]" || IsArena(mappings, i))
            resident += mappings[i].residentBytes;
    return resident;
}

std::int64_t ResidentHeapBytes()
{
    std::ifstream smaps("/proc/self/smaps");
    return ResidentHeapBytes(smaps);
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
        // If a frame takes 20 ms and its Capture 9 ms, of which the renderer reports 6, then 3 ms
        // is read-back and 17 ms is recorded.
        samples.milliseconds.push_back(MillisecondsSince(start) - readBack);
    }
    std::vector<Figure> figures = FiguresOf(samples);
    figures.push_back({"draw calls", static_cast<double>(Renderer::LastStats().drawCalls), ""});
    figures.push_back({"triangles", static_cast<double>(Renderer::LastStats().triangles), ""});
    return figures;
}

} // namespace foil::bench
