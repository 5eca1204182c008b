#pragma once

#include "engine/core/Ref.h"

#include <fmt/format.h>

#include <exception>
#include <string>
#include <string_view>
#include <vector>

// The debug log. Main thread only.
namespace foil::Log
{

enum class Level
{
    Info,
    Warning,
    Error,
};

void Write(Level level, std::string_view line);

template <class... Args>
void Info(fmt::format_string<const Args&...> format, const Args&... args)
{
    Write(Level::Info, fmt::vformat(format, fmt::make_format_args(args...)));
}

template <class... Args>
void Warning(fmt::format_string<const Args&...> format, const Args&... args)
{
    Write(Level::Warning, fmt::vformat(format, fmt::make_format_args(args...)));
}

// Errors are counted, even while the log is switched off. A test that does not expect one fails.
template <class... Args>
void Error(fmt::format_string<const Args&...> format, const Args&... args)
{
    Write(Level::Error, fmt::vformat(format, fmt::make_format_args(args...)));
}

void SetEnabled(bool isEnabled);
// Whether lines also go to standard error.
void SetEcho(bool isEchoed);

int ErrorCount();
// The first errors of the run.
const std::vector<std::string>& Errors();
// The lines since the last call, up to a few thousand.
std::vector<std::string> TakeLines();

// Runs one step. An exception ends only that step and is logged as an error of `who`.
template <class Step>
void Contain(const Tracked& who, Step&& step)
{
    try
    {
        step();
    }
    catch (const std::exception& failure)
    {
        Error("{}: {}", who.Describe(), failure.what());
    }
}

} // namespace foil::Log
