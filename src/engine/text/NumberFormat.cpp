/*
 * Writes numbers with the separators of the environment's locale: Fixed rounds and places the
 * decimal one, and Grouped adds group separators to its result.
 */
#include "engine/text/NumberFormat.h"

#include "engine/core/PerRun.h"
#include "engine/core/Text.h"

#include <fmt/format.h>

#include <langinfo.h>
#include <locale.h>

namespace foil
{

namespace
{

struct DeviceFormat : NumberFormat
{
    DeviceFormat()
    {
        const locale_t locale = newlocale(LC_NUMERIC_MASK, "", nullptr);
        if (!locale)
            return;
        // The strings are copied here because they belong to the locale, which is freed next.
        decimalSeparator = nl_langinfo_l(RADIXCHAR, locale);
        groupSeparator = nl_langinfo_l(THOUSEP, locale);
        freelocale(locale);
        if (groupSeparator.empty())
            groupSeparator = decimalSeparator == "," ? "." : ",";
    }
};

} // namespace

NumberFormat& NumberFormat::OfDevice()
{
    return PerRun<DeviceFormat>();
}

std::string NumberFormat::Fixed(double value, int decimals) const
{
    std::string text = fmt::format("{:.{}f}", value, decimals);
    // Has to run before the separator is replaced, since it looks for a point: -0.001 with two
    // decimals becomes 0.00.
    if (text.starts_with('-') && text.find_first_not_of("-0.") == text.npos)
        text.erase(0, 1);
    return Replace(text, ".", decimalSeparator);
}

std::string NumberFormat::Grouped(double value, int decimals) const
{
    constexpr size_t kGroupSize = 3;
    std::string text = Fixed(value, decimals);
    const size_t firstDigit = text.starts_with('-') ? 1 : 0;
    size_t end = std::min(text.find_first_not_of("0123456789", firstDigit), text.size());
    // Working from right to left keeps the earlier positions valid: 1234567 becomes 1234,567, then
    // 1,234,567.
    while (end > firstDigit + kGroupSize)
    {
        end -= kGroupSize;
        text.insert(end, groupSeparator);
    }
    return text;
}

} // namespace foil
