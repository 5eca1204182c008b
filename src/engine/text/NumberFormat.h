#pragma once

#include <string>

namespace foil
{

// How the device writes numbers.
struct NumberFormat
{
    // From the environment's locale, read once a run.
    static NumberFormat& OfDevice();

    // With that many decimals; an exact half goes to the even digit, and zero never has a sign.
    std::string Fixed(double value, int decimals) const;
    // The same, with the whole part in groups of three.
    std::string Grouped(double value, int decimals) const;

    std::string decimalSeparator = ".";
    std::string groupSeparator = ",";
};

} // namespace foil
