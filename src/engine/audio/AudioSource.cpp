/*
 * Keeps a clip's position by the clock and has an optional Voice follow it. The position is a base
 * plus the real time since then, scaled by pitch, so Rebase must run before anything that alters
 * this sum. Voices are made anew by each Play and dropped by Pause.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioOutput.h"

namespace foil
{

AudioSource::AudioSource() = default;
AudioSource::~AudioSource() = default;

void AudioSource::SetClip(AudioClipPtr clip)
{
    if (clip != m_Clip)
        Stop();
    m_Clip = std::move(clip);
}

void AudioSource::SetVolume(float volume)
{
    m_Volume = Clamp01(volume);
    TuneVoice();
}

void AudioSource::SetPitch(float pitch)
{
    constexpr float kLowestPitch = 0.01f;
    // After 4 s at pitch 1, switching to 2 without this would make the position jump from 4 to 8.
    Rebase();
    m_Pitch = std::max(pitch, kLowestPitch);
    TuneVoice();
}

void AudioSource::SetLooping(bool isLooping)
{
    Rebase();
    m_IsLooping = isLooping;
    TuneVoice();
}

void AudioSource::Play()
{
    if (!m_Clip || !IsLive())
        return;
    if (!std::exchange(m_IsPaused, false))
        m_BasePosition = 0;
    m_BaseTime = Time::Real();
    m_IsRunning = true;

    m_Voice = Voice::Create(m_Clip);
    // Looping has to be set before the voice plays, because a streamed voice fills its first
    // blocks at once.
    TuneVoice();
    if (m_Voice)
        m_Voice->Play(m_BasePosition);
}

void AudioSource::PlayAt(double realTime)
{
    Stop();
    if (m_Clip && IsLive())
        m_Scheduled = Run(DelayPlay(static_cast<float>(realTime - Time::Real())));
}

Sequence AudioSource::DelayPlay(float realSeconds)
{
    co_await RealSeconds(realSeconds);
    Play();
}

void AudioSource::Pause()
{
    Rebase();
    // Or-ing keeps the pause when this is called twice. A clip that has run out was marked as not
    // running by Rebase, so its next Play starts at 0.
    m_IsPaused |= std::exchange(m_IsRunning, false);
    m_Scheduled.Stop();
    m_Voice.reset();
}

void AudioSource::Stop()
{
    Pause();
    m_IsPaused = false;
}

bool AudioSource::IsPlaying() const
{
    return m_Scheduled.IsRunning() || (m_IsRunning && Position() < m_Clip->Seconds());
}

double AudioSource::Position() const
{
    const double position = m_BasePosition + (Time::Real() - m_BaseTime) * m_Pitch;
    return m_IsLooping ? std::fmod(position, m_Clip->Seconds()) : position;
}

// Settles the position so far, before something changes how it advances.
void AudioSource::Rebase()
{
    if (!m_IsRunning)
        return;
    m_BasePosition = Position();
    m_BaseTime = Time::Real();
    m_IsRunning = m_BasePosition < m_Clip->Seconds();
}

void AudioSource::TuneVoice()
{
    if (m_Voice)
        m_Voice->Tune(m_Volume, m_Pitch, m_IsLooping);
}

} // namespace foil
