/*
 * Converts between a tick count and its calendar text with the calendar types of std::chrono.
 * ToText and Parse measure from the same first day, so within the years 1 to 9999 a written moment
 * reads back to the same tick.
 */
#include "engine/storage/DateTime.h"

#include "engine/core/Time.h"

#include <fmt/format.h>

#include <chrono>
#include <cstdio>

namespace foil
{

namespace
{

using namespace std::chrono;
using Ticks = duration<std::int64_t, std::ratio<1, 10'000'000>>;

constexpr sys_days kFirstDay = year(1) / January / 1;
constexpr size_t kFractionDigits = 7;

} // namespace

DateTime DateTime::UtcNow()
{
    const Ticks since1970 = round<Ticks>(duration<double>(Time::WallClock()));
    // The first day lies before 1970 and its offset is negative, so subtracting it moves the count
    // forward.
    return {(since1970 - kFirstDay.time_since_epoch()).count()};
}

std::string DateTime::ToText() const
{
    // floor rounds towards the past, so the time of day left over is never negative.
    const days wholeDays = floor<days>(Ticks(ticks));
    const year_month_day date(kFirstDay + wholeDays);
    const hh_mm_ss time(Ticks(ticks) - wholeDays);
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}.{:07}Z", int(date.year()), unsigned(date.month()),
                       unsigned(date.day()), time.hours().count(), time.minutes().count(), time.seconds().count(),
                       time.subseconds().count());
}

std::optional<DateTime> DateTime::Parse(std::string_view text)
{
    unsigned y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
    char digits[kFractionDigits + 1] = "";
    const int fieldsRead =
        std::sscanf(std::string(text).c_str(), "%4u-%2u-%2uT%2u:%2u:%2u.%7[0-9]", &y, &mo, &d, &h, &mi, &s, digits);
    const year_month_day date(year(static_cast<int>(y)), month{mo}, day{d});
    // Six fields reach the seconds; the fraction is the optional seventh. ok() refuses days such
    // as 30 February.
    if (fieldsRead < 6 || !date.ok() || date.year() < year(1) || h >= 24 || mi >= 60 || s >= 60)
        return std::nullopt;

    // Padding goes on the right: ".5" becomes "5000000", half a second in ticks, and no fraction
    // becomes zero.
    std::string fraction = digits;
    fraction.resize(kFractionDigits, '0');
    return DateTime{
        (sys_days(date) - kFirstDay + hours(h) + minutes(mi) + seconds(s) + Ticks(std::stoi(fraction))).count()};
}

} // namespace foil
