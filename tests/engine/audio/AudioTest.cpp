#include "engine/audio/AudioOutput.h"
#include "engine/audio/AudioSource.h"
#include "support/EngineTest.h"

namespace foil
{
namespace
{

struct AudioTest : EngineTest
{
    AudioTest()
    {
        std::vector<std::int16_t> second(AudioOutput::kLoopbackRate);
        for (size_t i = 0; i < second.size(); ++i)
            second[i] = static_cast<std::int16_t>(16000 * std::sin(0.05 * static_cast<double>(i)));
        m_Source.SetClip(std::make_shared<AudioClip>(second, 1, AudioOutput::kLoopbackRate));
    }

    // Once any change has faded in.
    static float Loudness()
    {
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
    EXPECT_FALSE(m_Source.IsPlaying());
    m_Source.Play();
    RunSeconds(3);
    EXPECT_TRUE(m_Source.IsPlaying());
}

TEST_F(AudioTest, TheOutputFollowsVolumeAndSwitch)
{
    ASSERT_TRUE(AudioOutput::OpenLoopback());
    m_Source.SetVolume(2);
    m_Source.Play();
    const float full = Loudness();
    EXPECT_NEAR(full, 0.49f, 0.05f);
    m_Source.SetVolume(0.5f);
    EXPECT_NEAR(Loudness(), full / 2, 0.02f);
    m_Source.SetEnabled(false);
    EXPECT_LT(Loudness(), 0.001f);
}

} // namespace
} // namespace foil
