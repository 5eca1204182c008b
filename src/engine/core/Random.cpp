/*
 * Draws numbers by stepping a 64-bit state and scrambling the result, then fits them to the bounds
 * asked for. The Random functions share one source per run; until Seed replaces it, that source
 * starts from seed 1.
 */
#include "engine/core/Random.h"

#include "engine/core/PerRun.h"

namespace foil
{

// SplitMix64.
std::uint64_t RandomSource::Next()
{
    std::uint64_t bits = (m_State += 0x9E3779B97F4A7C15);
    bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EB;
    return bits ^ (bits >> 31);
}

int RandomSource::Int(int from, int to)
{
    if (from == to)
        return from;
    // The span of two ints may not fit an int. Reversed bounds count downwards: Int(5, 2) yields
    // 5, 4 or 3.
    const std::int64_t span = std::int64_t{to} - from;
    const auto step = static_cast<std::int64_t>(Next() % static_cast<std::uint64_t>(std::abs(span)));
    return static_cast<int>(span > 0 ? from + step : from - step);
}

float RandomSource::Float(float from, float to)
{
    constexpr float kLargest24Bit = 16777215;
    // A float holds 24 bits exactly, so t reaches both 0 and 1.
    const float t = static_cast<float>(Next() >> 40) / kLargest24Bit;
    return Clamp(from + (to - from) * t, std::min(from, to), std::max(from, to));
}

void Random::Seed(std::uint64_t seed)
{
    PerRun<RandomSource>() = RandomSource(seed);
}

int Random::Int(int from, int to)
{
    return PerRun<RandomSource>().Int(from, to);
}

float Random::Float(float from, float to)
{
    return PerRun<RandomSource>().Float(from, to);
}

} // namespace foil
