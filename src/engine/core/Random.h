#pragma once

#include "engine/core/Math.h"

#include <cstdint>

namespace foil
{

// A stream of random numbers that is the same on every machine for the same seed.
class RandomSource
{
public:
    explicit RandomSource(std::uint64_t seed = 1) : m_State(seed) {}

    // Yields `from` but never `to`, unless they are equal. The bounds may be reversed.
    int Int(int from, int to);
    // May yield both ends. The bounds may be reversed.
    float Float(float from, float to);

private:
    std::uint64_t Next();

    std::uint64_t m_State;
};

// The source that the game's rules draw from. Purely visual effects keep a RandomSource of their own, so that drawing
// never changes what happens.
namespace Random
{

void Seed(std::uint64_t seed);
int Int(int from, int to);
float Float(float from, float to);

// One entry of a list; throws when it is empty.
template <class List>
auto& Pick(List& list)
{
    return list.at(Int(0, Count(list)));
}

} // namespace Random

} // namespace foil
