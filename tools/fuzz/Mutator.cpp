/*
 * Makes damaged files from good ones. Mutate copies a random seed file and passes the copy through
 * one to eight rounds of MutateOnce, which draws one of nine kinds of damage and edits the bytes
 * in place. Every draw comes from m_Random, so a result depends on the seed and on the calls made
 * before it.
 */
#include "fuzz/Mutator.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace foil::fuzz
{

namespace
{

constexpr std::array<std::string_view, 16> kAwkwardNumbers = {
    "-1",     "0",          "2147483647",   "2147483648",           "-2147483649", "1e309",
    "-1e309", "4294967295", "1e-320",       "99999999999999999999", "0.1",         "-0",
    "65536",  "-65537",     "3.4028236e38", "9007199254740993"};

constexpr std::array<std::string_view, 8> kAwkwardBytes = {
    std::string_view("\x00", 1), "\xff", "\x7f", "\x80", "\xff\xff\xff\x7f", "\x00\x00\x00\x80", "\"", "{"};

bool IsNumberByte(char c)
{
    return (c >= '0' && c <= '9') || c == '-' || c == '.' || c == 'e' || c == 'E' || c == '+';
}

} // namespace

// A count of 0 gives 0, since the distribution needs a range that isn't empty. That 0 is no valid
// index, so code that indexes with it tests for empty first.
size_t Mutator::Pick(size_t count)
{
    return count == 0 ? 0 : std::uniform_int_distribution<size_t>(0, count - 1)(m_Random);
}

size_t Mutator::Position(const std::string& bytes)
{
    return Pick(bytes.size());
}

void Mutator::MutateOnce(std::string& bytes, const std::vector<std::string>& seeds)
{
    const auto chance = [this](int in) { return std::uniform_int_distribution<int>(0, in - 1)(m_Random) == 0; };
    const auto upTo = [this](size_t most) {
        return std::uniform_int_distribution<size_t>(1, std::max<size_t>(1, most))(m_Random);
    };
    switch (std::uniform_int_distribution<int>(0, 8)(m_Random))
    {
    case 0: // a flipped bit
        if (!bytes.empty())
            bytes[Position(bytes)] ^= static_cast<char>(1u << std::uniform_int_distribution<int>(0, 7)(m_Random));
        break;
    case 1: // a random byte
        if (!bytes.empty())
            bytes[Position(bytes)] = static_cast<char>(std::uniform_int_distribution<int>(0, 255)(m_Random));
        break;
    case 2: // a lost run
        if (!bytes.empty())
        {
            const size_t at = Position(bytes);
            // One time in eight the run may reach the end of the bytes; otherwise it is at most 16
            // long, and erase stops at the end by itself.
            bytes.erase(at, upTo(chance(8) ? bytes.size() - at : 16));
        }
        break;
    case 3: // a repeated run
        if (!bytes.empty())
        {
            const size_t at = Position(bytes);
            const std::string run = bytes.substr(at, upTo(64));
            // One time in four the run becomes its first byte, repeated 64 times the run's length:
            // 10 bytes turn into 640.
            bytes.insert(Position(bytes), chance(4) ? std::string(run.size() * 64, run.front()) : run);
        }
        break;
    case 4: // a cut end, as a write that stopped
        // Position is below the size, so at least one byte goes unless the file is already empty.
        bytes.resize(Position(bytes));
        break;
    case 5: // an awkward number in place of one
    {
        // Looks forward from a random place for a number. With none ahead, at and end both stop at
        // the end and the awkward number is appended.
        size_t at = Position(bytes);
        while (at < bytes.size() && !IsNumberByte(bytes[at]))
            ++at;
        size_t end = at;
        while (end < bytes.size() && IsNumberByte(bytes[end]))
            ++end;
        bytes.replace(at, end - at, kAwkwardNumbers[Pick(kAwkwardNumbers.size())]);
        break;
    }
    case 6: // awkward bytes
        bytes.insert(Position(bytes), kAwkwardBytes[Pick(kAwkwardBytes.size())]);
        break;
    case 7: // a piece of another seed
        if (!seeds.empty())
        {
            const std::string& other = seeds[Pick(seeds.size())];
            if (!other.empty())
            {
                const size_t from = Position(other);
                bytes.insert(Position(bytes), other.substr(from, upTo(256)));
            }
        }
        break;
    default: // a swapped pair of runs
        if (bytes.size() > 8)
        {
            const size_t a = Position(bytes);
            const size_t b = Position(bytes);
            // The later start limits both runs: in 10 bytes, starts 2 and 7 allow at most 3. Both
            // replacements keep the file's size.
            const size_t length = std::min(upTo(32), std::min(bytes.size() - a, bytes.size() - b));
            const std::string first = bytes.substr(a, length);
            bytes.replace(a, length, bytes.substr(b, length));
            bytes.replace(b, length, first);
        }
        break;
    }
}

std::string Mutator::Mutate(const std::vector<std::string>& seeds)
{
    // seeds must hold at least one file.
    std::string bytes = seeds[Pick(seeds.size())];
    const int rounds = std::uniform_int_distribution<int>(1, 8)(m_Random);
    for (int i = 0; i < rounds; ++i)
        MutateOnce(bytes, seeds);
    return bytes;
}

} // namespace foil::fuzz
