#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/scene/Object.h"

namespace foil
{

class Voice;

// Plays one clip at a time, in real time whatever the time scale. What it reports comes from the engine's clock, so
// it is the same with and without a sound device. Switching it off stops it.
class AudioSource : public Component
{
public:
    AudioSource();
    ~AudioSource() override;

    // Setting another clip stops the source.
    const AudioClipPtr& Clip() const { return m_Clip; }
    void SetClip(AudioClipPtr clip);
    float Volume() const { return m_Volume; }
    void SetVolume(float volume); // clamped to 0..1
    float Pitch() const { return m_Pitch; }
    void SetPitch(float pitch);
    bool IsLooping() const { return m_IsLooping; }
    void SetLooping(bool isLooping);

    // From the start, or from where it was paused. Does nothing without a clip or while switched off.
    void Play();
    // The same at a moment of Time::Real(). It counts as playing while it waits.
    void PlayAt(double realTime);
    void Pause();
    void Stop();
    bool IsPlaying() const;

private:
    void OnDisable() override { Stop(); }
    Sequence DelayPlay(float realSeconds);
    double Position() const;
    void Rebase();
    void TuneVoice();

    AudioClipPtr m_Clip;
    float m_Volume = 1;
    float m_Pitch = 1;
    bool m_IsLooping = false;

    bool m_IsRunning = false;
    bool m_IsPaused = false;
    double m_BasePosition = 0; // seconds into the clip at m_BaseTime
    double m_BaseTime = 0;
    SequenceHandle m_Scheduled;
    std::unique_ptr<Voice> m_Voice;
};

} // namespace foil
