#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace foil::fuzz
{

// Spoils a file as a disk, a crash or a curious player would: flipped bits, lost and repeated runs, cut ends, numbers
// swapped for the awkward ones, and pieces of the other seeds spliced in.
class Mutator
{
public:
    explicit Mutator(std::uint64_t seed) : m_Random(seed) {}

    std::string Mutate(const std::vector<std::string>& seeds);

private:
    void MutateOnce(std::string& bytes, const std::vector<std::string>& seeds);
    size_t Pick(size_t count);
    size_t Position(const std::string& bytes);

    std::mt19937_64 m_Random;
};

} // namespace foil::fuzz
