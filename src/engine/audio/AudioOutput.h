#pragma once

#include "engine/audio/AudioClip.h"

namespace foil
{

// Where sound goes. Until one is opened, the game runs silently.
namespace AudioOutput
{

inline constexpr int kLoopbackRate = 44100;

// Returns false when there is no sound device.
bool OpenDevice();

// Mixes into memory instead, one channel, as far as Render is asked to. Streamed clips are read on the calling
// thread as Render goes, so that what it mixes is the same on every run.
bool OpenLoopback();
std::vector<float> Render(int sampleCount);

} // namespace AudioOutput

class VoiceStream;

// One clip sounding on the output, until this is destroyed. Only AudioSource uses it. A held clip is handed to the
// output whole, once; a streamed one is queued a few blocks ahead of the mixer, read off the mixer's thread.
class Voice
{
public:
    // Empty while there is no output.
    static std::unique_ptr<Voice> Create(const AudioClipPtr& clip);
    Voice(unsigned source, std::unique_ptr<VoiceStream> stream);
    Voice(const Voice&) = delete;
    ~Voice();

    void Tune(float volume, float pitch, bool isLooping);
    void Play(double fromSeconds);

private:
    unsigned m_Source;
    std::unique_ptr<VoiceStream> m_Stream; // empty for a held clip
};

} // namespace foil
