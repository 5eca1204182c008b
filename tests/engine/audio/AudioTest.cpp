/*
 * Checks audio sources by their playing state when no output is open, and by the mixed samples
 * when a loopback output is. The base fixture gives its source a clip of one second. The streamed
 * tests replace it with noise, held once in memory and once read from a file, play both in the
 * same way and compare the two mixes sample by sample.
 */
#include "engine/audio/AudioOutput.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/WaveHeader.h"
#include "support/EngineTest.h"

#include <fstream>

namespace foil
{
namespace
{

struct AudioTest : EngineTest
{
    AudioTest()
    {
        std::vector<std::int16_t> second(AudioOutput::kLoopbackRate);
        // The peak of 16000 out of 32768 is the 0.49 expected at full volume.
        for (size_t i = 0; i < second.size(); ++i)
            second[i] = static_cast<std::int16_t>(16000 * std::sin(0.05 * static_cast<double>(i)));
        m_Source.SetClip(std::make_shared<AudioClip>(second, 1, AudioOutput::kLoopbackRate));
    }

    // Once any change has faded in.
    static float Loudness()
    {
        // The first block is thrown away because a change of volume or switch is still fading
        // there. The sine repeats about every 126 samples, so the second block is sure to hold a
        // peak.
        AudioOutput::Render(2048);
        return std::ranges::max(AudioOutput::Render(2048));
    }

    AudioSource& m_Source = Object::Create("speaker").Add<AudioSource>();
};

TEST_F(AudioTest, WithoutADeviceASourceStillKeepsRealTime)
{
    Time::SetScale(0);
    m_Source.SetPitch(2);
    m_Source.PlayAt(Time::Real() + 1);
    // Playing starts after 1 s, and 0.3 s at pitch 2 uses 0.6 s of the clip. The remaining 0.4 s
    // lasts 0.2 s, so after the pause the source still plays at 0.15 s and has ended at 0.25 s.
    RunSeconds(1.3f);
    m_Source.Pause();
    EXPECT_FALSE(m_Source.IsPlaying());
    RunSeconds(1);

    m_Source.Play();
    RunSeconds(0.15f);
    EXPECT_TRUE(m_Source.IsPlaying());
    RunSeconds(0.1f);
    EXPECT_FALSE(m_Source.IsPlaying());

    m_Source.SetLooping(true);
    // Looping set after the end must not start the source again by itself.
    EXPECT_FALSE(m_Source.IsPlaying());
    m_Source.Play();
    RunSeconds(3);
    EXPECT_TRUE(m_Source.IsPlaying());
}

TEST_F(AudioTest, TheOutputFollowsVolumeAndSwitch)
{
    ASSERT_TRUE(AudioOutput::OpenLoopback());
    // Volume 2 has to sound like 1: the peak stays at 0.49, and volume 0.5 gives half of it.
    m_Source.SetVolume(2);
    m_Source.Play();
    const float full = Loudness();
    EXPECT_NEAR(full, 0.49f, 0.05f);
    m_Source.SetVolume(0.5f);
    EXPECT_NEAR(Loudness(), full / 2, 0.02f);
    m_Source.SetEnabled(false);
    EXPECT_LT(Loudness(), 0.001f);
}

// How a clip is played before the output is mixed: after so many seconds, if any, it is paused and played again.
struct PlayThrough
{
    // Becomes part of the test's name, so it must be unique and hold only letters, digits and
    // underscores.
    std::string name;
    bool isLooping;
    float pitch;
    float seekAfter;
};

// A clip of 1.3 s of noise, neither a whole number of blocks nor periodic, so that a block out of place shows.
struct StreamedAudioTest : AudioTest, testing::WithParamInterface<PlayThrough>
{
    // Multiplied before dividing, since 13 / 10 alone would be 1 in whole numbers.
    static constexpr int kFrames = AudioOutput::kLoopbackRate * 13 / 10;

    StreamedAudioTest()
    {
        std::uint32_t noise = 1;
        for (std::int16_t& sample : m_Samples)
        {
            // Unsigned overflow wraps, and the fixed start value gives the same noise on each run.
            noise = noise * 1664525 + 1013904223;
            // The upper 16 bits, shifted to -32768 to 32767, are cut to a third, so samples stay
            // within 10922 of zero.
            sample = static_cast<std::int16_t>(static_cast<int>(noise >> 16) - 32768) / 3;
        }
        const auto dataBytes = static_cast<std::uint32_t>(m_Samples.size() * sizeof(std::int16_t));
        const WaveHeader header = WaveHeader::For(1, AudioOutput::kLoopbackRate, dataBytes);
        // The stream closes when the constructor ends, so the file is complete before a test body
        // reads it.
        std::ofstream file(m_File, std::ios::binary);
        file.write(reinterpret_cast<const char*>(&header), sizeof header);
        file.write(reinterpret_cast<const char*>(m_Samples.data()), dataBytes);
    }

    std::vector<float> Mix(AudioClipPtr clip)
    {
        const PlayThrough& play = GetParam();
        // Mix runs twice on one source, so the first run must be stopped before the clip is
        // exchanged.
        m_Source.Stop();
        m_Source.SetClip(std::move(clip));
        m_Source.SetLooping(play.isLooping);
        m_Source.SetPitch(play.pitch);
        m_Source.Play();
        if (play.seekAfter > 0)
        {
            RunSeconds(play.seekAfter);
            m_Source.Pause();
            m_Source.Play();
        }
        // Three seconds outlast the 1.3 s clip: a single play falls silent, and a looping one
        // crosses its seam more than once.
        return AudioOutput::Render(AudioOutput::kLoopbackRate * 3);
    }

    std::vector<std::int16_t> m_Samples = std::vector<std::int16_t>(kFrames);
    std::filesystem::path m_File = m_DataFolder.Path() / "noise.wav";
};

TEST_P(StreamedAudioTest, MixesTheSameSamplesAsTheClipHeldWhole)
{
    ASSERT_TRUE(AudioOutput::OpenLoopback());
    const auto held = std::make_shared<AudioClip>(m_Samples, 1, AudioOutput::kLoopbackRate);
    const auto streamed =
        std::make_shared<AudioClip>(m_File, sizeof(WaveHeader), kFrames, 1, AudioOutput::kLoopbackRate);
    EXPECT_EQ(streamed->AllSamples(), m_Samples);

    const std::vector<float> fromMemory = Mix(held);
    const std::vector<float> fromFile = Mix(streamed);
    // The loop indexes both mixes by the size of one, so unequal sizes must end the test here.
    ASSERT_EQ(fromFile.size(), fromMemory.size());
    for (size_t i = 0; i < fromFile.size(); ++i)
        ASSERT_NEAR(fromFile[i], fromMemory[i], 1e-6f) << "at sample " << i;
    const bool soundsToTheEnd = GetParam().isLooping;
    // The last sample tells whether the source was still sounding, which only a looping one should
    // be.
    EXPECT_EQ(std::abs(fromFile.back()) > 0, soundsToTheEnd);
}

INSTANTIATE_TEST_SUITE_P(Plays, StreamedAudioTest,
                         testing::Values(PlayThrough{"ToItsEnd", false, 1, 0}, PlayThrough{"AcrossTheLoop", true, 1, 0},
                                         PlayThrough{"FasterAcrossTheLoop", true, 1.5f, 0},
                                         PlayThrough{"ResumedAfterASeek", true, 1, 0.5f},
                                         PlayThrough{"PlayedAgainAfterItsEnd", false, 1, 1.5f}),
                         [](const auto& info) { return info.param.name; });

} // namespace
} // namespace foil
