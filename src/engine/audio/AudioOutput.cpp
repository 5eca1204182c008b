#include "engine/audio/AudioOutput.h"

#include "engine/core/PerRun.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/alext.h>

#include <fcntl.h>
#include <map>
#include <unistd.h>

namespace foil
{

namespace
{

struct Output
{
    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
    std::map<AudioClipPtr, ALuint> buffers;

    bool Open(ALCdevice* opened, const ALCint* attributes)
    {
        device = opened;
        context = device ? alcCreateContext(device, attributes) : nullptr;
        return context && alcMakeContextCurrent(context);
    }

    ALuint BufferOf(const AudioClipPtr& clip)
    {
        ALuint& buffer = buffers[clip];
        if (buffer)
            return buffer;
        alGenBuffers(1, &buffer);
        alBufferData(buffer, clip->ChannelCount() == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, clip->Samples().data(),
                     static_cast<ALsizei>(clip->Samples().size_bytes()), clip->SampleRate());
        return buffer;
    }

    ~Output()
    {
        for (const auto& [clip, buffer] : buffers)
            alDeleteBuffers(1, &buffer);
        if (context)
        {
            alcMakeContextCurrent(nullptr);
            alcDestroyContext(context);
        }
        if (device)
            alcCloseDevice(device);
    }
};

} // namespace

bool AudioOutput::OpenDevice()
{
    // Without a sound card the system's libraries print a page of complaints about it.
    const int standardError = dup(STDERR_FILENO);
    const int nowhere = open("/dev/null", O_WRONLY);
    dup2(nowhere, STDERR_FILENO);
    const bool isOpen = PerRun<Output>().Open(alcOpenDevice(nullptr), nullptr);
    dup2(standardError, STDERR_FILENO);
    close(standardError);
    close(nowhere);
    return isOpen;
}

bool AudioOutput::OpenLoopback()
{
    constexpr ALCint kFormat[] = {
        ALC_FORMAT_CHANNELS_SOFT, ALC_MONO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT, ALC_FREQUENCY, kLoopbackRate, 0};
    return PerRun<Output>().Open(alcLoopbackOpenDeviceSOFT(nullptr), kFormat);
}

std::vector<float> AudioOutput::Render(int sampleCount)
{
    std::vector<float> samples(sampleCount);
    alcRenderSamplesSOFT(PerRun<Output>().device, samples.data(), sampleCount);
    return samples;
}

std::unique_ptr<Voice> Voice::Create(const AudioClipPtr& clip)
{
    Output& output = PerRun<Output>();
    if (!output.context)
        return nullptr;
    ALuint source = 0;
    alGenSources(1, &source);
    alSourcei(source, AL_BUFFER, static_cast<ALint>(output.BufferOf(clip)));
    alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
    return std::make_unique<Voice>(source);
}

Voice::~Voice()
{
    alDeleteSources(1, &m_Source);
}

void Voice::Tune(float volume, float pitch, bool isLooping)
{
    alSourcef(m_Source, AL_GAIN, volume);
    alSourcef(m_Source, AL_PITCH, pitch);
    alSourcei(m_Source, AL_LOOPING, isLooping);
}

void Voice::Play(double fromSeconds)
{
    alSourcef(m_Source, AL_SEC_OFFSET, static_cast<float>(fromSeconds));
    alSourcePlay(m_Source);
}

} // namespace foil
