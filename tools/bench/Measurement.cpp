#include "bench/Measurement.h"

#include <algorithm>
#include <cmath>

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

} // namespace foil::bench
