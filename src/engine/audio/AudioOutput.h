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

// Mixes into memory instead, one channel, as far as Render is asked to.
bool OpenLoopback();
std::vector<float> Render(int sampleCount);

} // namespace AudioOutput

// One clip sounding on the output, until this is destroyed. Only AudioSource uses it.
class Voice
{
public:
    // Empty while there is no output.
    static std::unique_ptr<Voice> Create(const AudioClipPtr& clip);
    explicit Voice(unsigned source) : m_Source(source) {}
    Voice(const Voice&) = delete;
    ~Voice();

    void Tune(float volume, float pitch, bool isLooping);
    void Play(double fromSeconds);

private:
    unsigned m_Source;
};

} // namespace foil
