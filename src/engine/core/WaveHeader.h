/*
 * Mirrors the 44 bytes at the head of a wave file, so a header can be read or written in one
 * piece. For derives the dependent sizes from the channel count, rate and sample bytes, and the
 * fixed fields keep their defaults.
 */
#pragma once

#include <array>
#include <bit>
#include <cstdint>

namespace foil
{

static_assert(std::endian::native == std::endian::little, "wave files are read and written as they lie in memory");

// The start of a plain 16-bit wave file, which is the only kind the build bakes. The samples follow it.
struct WaveHeader
{
    using Tag = std::array<char, 4>;

    Tag riff{'R', 'I', 'F', 'F'};
    std::uint32_t riffBytes = 0;
    Tag wave{'W', 'A', 'V', 'E'};
    Tag format{'f', 'm', 't', ' '};
    // The size of the six fields from encoding to bitsPerSample.
    std::uint32_t formatBytes = 16;
    std::uint16_t encoding = 1;
    std::uint16_t channelCount = 0;
    std::uint32_t sampleRate = 0;
    std::uint32_t bytesPerSecond = 0;
    std::uint16_t bytesPerFrame = 0;
    std::uint16_t bitsPerSample = 16;
    Tag data{'d', 'a', 't', 'a'};
    std::uint32_t dataBytes = 0;

    static WaveHeader For(std::uint16_t channelCount, std::uint32_t sampleRate, std::uint32_t dataBytes)
    {
        // Two bytes per sample: stereo at 48000 gives 4 bytes a frame and 192000 a second.
        const auto bytesPerFrame = static_cast<std::uint16_t>(2 * channelCount);
        // Counts all that follows this field: 44 header bytes less the first 8, plus the samples.
        return {.riffBytes = dataBytes + 36,
                .channelCount = channelCount,
                .sampleRate = sampleRate,
                .bytesPerSecond = sampleRate * bytesPerFrame,
                .bytesPerFrame = bytesPerFrame,
                .dataBytes = dataBytes};
    }

    // Compares every field, the fixed tags included.
    bool operator==(const WaveHeader&) const = default;
};

} // namespace foil
