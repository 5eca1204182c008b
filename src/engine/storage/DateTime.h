#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace foil
{

// A moment in UTC as records hold it: ten-millionths of a second since the year 1.
struct DateTime
{
    static constexpr std::int64_t kLastTick = 3'155'378'975'999'999'999; // the end of the year 9999

    std::int64_t ticks = 0;

    // By the engine's wall clock.
    static DateTime UtcNow();

    // As "2031-05-17T09:30:00.0000000Z". The fraction may be shorter or missing when read.
    std::string ToText() const;
    static std::optional<DateTime> Parse(std::string_view text);

    auto operator<=>(const DateTime&) const = default;
};

} // namespace foil
