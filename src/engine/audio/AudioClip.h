#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace foil
{

class AudioClip;
using AudioClipPtr = std::shared_ptr<const AudioClip>;

// A sound of 16-bit samples, the channels interleaved. A short one is held in memory. A long one, such as music, is
// read from its file a block at a time while it plays, so that it costs the blocks in flight instead of megabytes.
class AudioClip
{
public:
    // Baked sounds longer than this are read from their files as they play.
    static constexpr double kLongestHeldSeconds = 10;

    // A baked sound by its name below assets/sounds, without the ending. Cached. Empty if there is none; throws
    // AssetError for a broken one.
    static AudioClipPtr Find(std::string_view name);

    // Held in memory.
    AudioClip(std::vector<std::int16_t> samples, int channelCount, int sampleRate);
    // Read as it plays from a wave file whose samples start at dataOffset and were checked to be there.
    AudioClip(std::filesystem::path file, std::int64_t dataOffset, std::int64_t frameCount, int channelCount,
              int sampleRate);

    bool IsStreamed() const { return !m_File.empty(); }
    // The samples of a held clip; empty for a streamed one, which a Reader reads.
    std::span<const std::int16_t> Samples() const { return m_Samples; }
    // Every sample, read from the file if streamed: for checking a clip, not for playing it.
    std::vector<std::int16_t> AllSamples() const;

    std::int64_t FrameCount() const { return m_FrameCount; }
    int ChannelCount() const { return m_ChannelCount; }
    int SampleRate() const { return m_SampleRate; }
    double Seconds() const { return static_cast<double>(m_FrameCount) / m_SampleRate; }

    // Reads a clip's frames, held or streamed alike. Each thread that reads needs its own, and the clip must outlast
    // it.
    class Reader
    {
    public:
        explicit Reader(const AudioClip& clip);

        // Fills samples, a whole number of frames, from frame `first` on, and returns how many frames it filled:
        // fewer at the end of the clip, or where its file has become unreadable.
        std::int64_t Read(std::int64_t first, std::span<std::int16_t> samples);

    private:
        const AudioClip& m_Clip;
        std::ifstream m_File;
        std::int64_t m_FilePosition = -1; // the frame the file is at, -1 until known
    };

private:
    std::vector<std::int16_t> m_Samples;
    std::filesystem::path m_File;
    std::int64_t m_DataOffset = 0;
    std::int64_t m_FrameCount;
    int m_ChannelCount;
    int m_SampleRate;
};

} // namespace foil
