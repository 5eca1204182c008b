/*
 * Loads named wave files and hands out their samples the same way whether they lie in memory or on
 * disk. Find asks the cache first; on a miss ReadClip checks the header and picks the held or the
 * streamed constructor by length. The clip itself keeps no reading state: each Reader carries its
 * own file and position.
 */
#include "engine/audio/AudioClip.h"

#include "engine/core/Folders.h"
#include "engine/core/PerRun.h"
#include "engine/core/WaveHeader.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstring>
#include <map>

namespace foil
{

namespace
{

struct ClipCache
{
    // A name without a file is kept too, as an empty pointer, so later calls do not look for it
    // again.
    std::map<std::string, AudioClipPtr, std::less<>> clips;
};

// Builds the header that a file of this size, channel count and rate must have and compares all of
// it, so later code can rely on dataBytes matching the file.
WaveHeader CheckedHeader(const std::string& asset, std::string_view start, std::uintmax_t fileBytes)
{
    WaveHeader header;
    if (fileBytes > sizeof header && start.size() >= sizeof header)
        std::memcpy(&header, start.data(), sizeof header);
    const auto dataBytes = static_cast<std::uint32_t>(fileBytes - sizeof header);
    if (header.channelCount < 1 || header.channelCount > 2 || header.sampleRate == 0 ||
        header != WaveHeader::For(header.channelCount, header.sampleRate, dataBytes))
        throw AssetError(fmt::format("{} is not a whole 16-bit wave file", asset));
    return header;
}

bool IsLong(const WaveHeader& header)
{
    // At 176400 bytes a second, 1764000 bytes last exactly 10 s and are still held; one frame more
    // is streamed.
    return static_cast<double>(header.dataBytes) / header.bytesPerSecond > AudioClip::kLongestHeldSeconds;
}

AudioClipPtr ReadClip(const std::string& asset)
{
    const std::filesystem::path file = Folders::Assets() / asset;
    std::error_code error;
    const std::uintmax_t fileBytes = std::filesystem::file_size(file, error);
    if (error)
        throw AssetError(fmt::format("cannot read {}", asset));

    // Only the header is read here, so that a long file is not loaded whole.
    std::ifstream start(file, std::ios::binary);
    std::string startBytes(sizeof(WaveHeader), '\0');
    start.read(startBytes.data(), static_cast<std::streamsize>(startBytes.size()));
    startBytes.resize(static_cast<size_t>(start.gcount()));
    const WaveHeader header = CheckedHeader(asset, startBytes, fileBytes);
    if (IsLong(header))
        return std::make_shared<AudioClip>(file, sizeof header, header.dataBytes / header.bytesPerFrame,
                                           header.channelCount, header.sampleRate);

    const std::string bytes = ReadAsset(asset);
    // The copy below takes its length from the header, so a file that had shrunk since would be
    // read past its end.
    if (bytes.size() != fileBytes)
        throw AssetError(fmt::format("{} changed while it was read", asset));
    std::vector<std::int16_t> samples(header.dataBytes / sizeof(std::int16_t));
    std::memcpy(samples.data(), bytes.data() + sizeof header, samples.size() * sizeof(std::int16_t));
    return std::make_shared<AudioClip>(std::move(samples), header.channelCount, header.sampleRate);
}

} // namespace

// The frame count comes from m_Samples, which is declared earlier and so filled first; the
// parameter has been moved from by then.
AudioClip::AudioClip(std::vector<std::int16_t> samples, int channelCount, int sampleRate)
    : m_Samples(std::move(samples)), m_FrameCount(std::ssize(m_Samples) / channelCount), m_ChannelCount(channelCount),
      m_SampleRate(sampleRate)
{
}

AudioClip::AudioClip(std::filesystem::path file, std::int64_t dataOffset, std::int64_t frameCount, int channelCount,
                     int sampleRate)
    : m_File(std::move(file)), m_DataOffset(dataOffset), m_FrameCount(frameCount), m_ChannelCount(channelCount),
      m_SampleRate(sampleRate)
{
}

AudioClipPtr AudioClip::Find(std::string_view name)
{
    auto& clips = PerRun<ClipCache>().clips;
    if (const auto cached = clips.find(name); cached != clips.end())
        return cached->second;
    const std::string asset = fmt::format("sounds/{}.wav", name);
    // When ReadClip throws, nothing is cached, and the next call tries the file again.
    return clips.emplace(name, HasAsset(asset) ? ReadClip(asset) : nullptr).first->second;
}

std::vector<std::int16_t> AudioClip::AllSamples() const
{
    if (!IsStreamed())
        return m_Samples;
    std::vector<std::int16_t> samples(static_cast<size_t>(m_FrameCount * m_ChannelCount));
    Reader reader(*this);
    samples.resize(static_cast<size_t>(reader.Read(0, samples) * m_ChannelCount));
    return samples;
}

AudioClip::Reader::Reader(const AudioClip& clip) : m_Clip(clip)
{
    if (m_Clip.IsStreamed())
        m_File.open(m_Clip.m_File, std::ios::binary);
}

std::int64_t AudioClip::Reader::Read(std::int64_t first, std::span<std::int16_t> samples)
{
    const int channels = m_Clip.m_ChannelCount;
    // With 10000 frames, a read of 8192 from frame 8192 gives 1808. A start past the end would be
    // negative and becomes 0.
    const std::int64_t count = std::clamp<std::int64_t>(m_Clip.m_FrameCount - first, 0, std::ssize(samples) / channels);
    if (count == 0)
        return 0;
    if (!m_Clip.IsStreamed())
    {
        const auto from = m_Clip.m_Samples.begin() + first * channels;
        std::copy(from, from + count * channels, samples.begin());
        return count;
    }

    const std::int64_t bytesPerFrame = channels * static_cast<std::int64_t>(sizeof(std::int16_t));
    // Reads that follow on need no seek. A short read leaves the position at -1 and the stream
    // failed, and without clear the seek would fail too.
    if (m_FilePosition != first)
    {
        m_File.clear();
        m_File.seekg(m_Clip.m_DataOffset + first * bytesPerFrame);
    }
    m_File.read(reinterpret_cast<char*>(samples.data()), count * bytesPerFrame);
    const std::int64_t read = m_File.gcount() / bytesPerFrame;
    m_FilePosition = m_File ? first + read : -1;
    return read;
}

} // namespace foil
