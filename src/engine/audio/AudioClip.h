#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace foil
{

class AudioClip;
using AudioClipPtr = std::shared_ptr<const AudioClip>;

// A sound in memory: 16-bit samples, the channels interleaved.
class AudioClip
{
public:
    // A baked sound by its name below assets/sounds, without the ending. Cached. Empty if there is none; throws
    // AssetError for a broken one.
    static AudioClipPtr Find(std::string_view name);

    AudioClip(std::vector<std::int16_t> samples, int channelCount, int sampleRate);

    std::span<const std::int16_t> Samples() const { return m_Samples; }
    int ChannelCount() const { return m_ChannelCount; }
    int SampleRate() const { return m_SampleRate; }
    double Seconds() const { return static_cast<double>(m_Samples.size()) / m_ChannelCount / m_SampleRate; }

private:
    std::vector<std::int16_t> m_Samples;
    int m_ChannelCount;
    int m_SampleRate;
};

} // namespace foil
