#include "engine/audio/AudioClip.h"

#include "engine/core/Folders.h"
#include "engine/core/PerRun.h"
#include "engine/core/WaveHeader.h"

#include <fmt/format.h>

#include <cstring>
#include <map>

namespace foil
{

namespace
{

struct ClipCache
{
    std::map<std::string, AudioClipPtr, std::less<>> clips;
};

AudioClipPtr ReadClip(const std::string& asset)
{
    const std::string bytes = ReadAsset(asset);
    WaveHeader header;
    if (bytes.size() > sizeof header)
        std::memcpy(&header, bytes.data(), sizeof header);
    const auto dataBytes = static_cast<std::uint32_t>(bytes.size() - sizeof header);
    if (header.channelCount < 1 || header.channelCount > 2 || header.sampleRate == 0 ||
        header != WaveHeader::For(header.channelCount, header.sampleRate, dataBytes))
        throw AssetError(fmt::format("{} is not a whole 16-bit wave file", asset));

    std::vector<std::int16_t> samples(dataBytes / sizeof(std::int16_t));
    std::memcpy(samples.data(), bytes.data() + sizeof header, samples.size() * sizeof(std::int16_t));
    return std::make_shared<AudioClip>(std::move(samples), header.channelCount, header.sampleRate);
}

} // namespace

AudioClip::AudioClip(std::vector<std::int16_t> samples, int channelCount, int sampleRate)
    : m_Samples(std::move(samples)), m_ChannelCount(channelCount), m_SampleRate(sampleRate)
{
}

AudioClipPtr AudioClip::Find(std::string_view name)
{
    auto& clips = PerRun<ClipCache>().clips;
    if (const auto cached = clips.find(name); cached != clips.end())
        return cached->second;
    const std::string asset = fmt::format("sounds/{}.wav", name);
    return clips.emplace(name, HasAsset(asset) ? ReadClip(asset) : nullptr).first->second;
}

} // namespace foil
