#pragma once

#include <functional>
#include <string>
#include <vector>

namespace foil::bench
{

// One figure that a measurement found, such as a median in milliseconds.
struct Figure
{
    std::string name;
    double value = 0;
    std::string unit;
};

// One line of the budget table: what is measured, what it may cost, and how to measure it.
struct Measurement
{
    std::string key; // to run it alone
    std::string what;
    std::string budget;
    std::function<std::vector<Figure>()> run;
};

// Timing: the figures of a set of samples in milliseconds.
struct Samples
{
    std::vector<double> milliseconds;

    double Median() const { return Quantile(0.5); }
    double Percentile99() const { return Quantile(0.99); }
    double Quantile(double share) const;
};

} // namespace foil::bench
