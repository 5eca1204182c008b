/*
 * Gathers the run's log lines and errors in one Journal, made on first use and destroyed by
 * EndRun. Lines enter through Write, which handles the error tally before it looks at whether the
 * log is enabled. TakeLines empties the kept lines but leaves the errors and their count.
 */
#include "engine/core/Log.h"

#include "engine/core/PerRun.h"

#include <cstdio>
#include <deque>
#include <utility>

namespace foil::Log
{

namespace
{

constexpr size_t kKeptLines = 4000;
constexpr size_t kKeptErrors = 50;

struct Journal
{
    bool isEnabled = true;
    bool isEchoed = false;
    int errorCount = 0;
    std::vector<std::string> errors;
    std::deque<std::string> lines;
};

} // namespace

void Write(Level level, std::string_view line)
{
    Journal& journal = PerRun<Journal>();
    if (level == Level::Error)
    {
        ++journal.errorCount;
        // The count goes on past the kept texts: 60 errors count as 60, with the first 50 kept.
        if (journal.errors.size() < kKeptErrors)
            journal.errors.emplace_back(line);
    }
    if (!journal.isEnabled)
        return;

    if (journal.lines.size() == kKeptLines)
        journal.lines.pop_front();
    journal.lines.emplace_back(line);

    // Indexed by the number of the Level, so the order must match that enumeration.
    constexpr const char* kPrefixes[] = {"", "[warning] ", "[error] "};
    if (journal.isEchoed)
        std::fprintf(stderr, "%s%s\n", kPrefixes[static_cast<int>(level)], journal.lines.back().c_str());
}

void SetEnabled(bool isEnabled)
{
    PerRun<Journal>().isEnabled = isEnabled;
}

void SetEcho(bool isEchoed)
{
    PerRun<Journal>().isEchoed = isEchoed;
}

int ErrorCount()
{
    return PerRun<Journal>().errorCount;
}

const std::vector<std::string>& Errors()
{
    return PerRun<Journal>().errors;
}

std::vector<std::string> TakeLines()
{
    const auto lines = std::exchange(PerRun<Journal>().lines, {});
    return {lines.begin(), lines.end()};
}

} // namespace foil::Log
