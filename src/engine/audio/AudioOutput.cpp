#include "engine/audio/AudioOutput.h"

#include "engine/core/PerRun.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/alext.h>

#include <array>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <fcntl.h>
#include <map>
#include <mutex>
#include <thread>
#include <unistd.h>

namespace foil
{

namespace
{

ALenum FormatOf(const AudioClip& clip)
{
    return clip.ChannelCount() == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16;
}

} // namespace

// A streamed clip's blocks queued on one source. The mixer plays them in turn; Feed reads the next block into each
// one it has finished, wrapping to the start while looping, and restarts the source if it ran dry.
class VoiceStream
{
public:
    // Enough frames ahead for the mixer to play 0.7 s of music between two feeds.
    static constexpr int kBlockCount = 4;
    static constexpr int kBlockFrames = 8192;

    explicit VoiceStream(const AudioClipPtr& clip) : m_Clip(clip), m_Reader(*clip)
    {
        alGenBuffers(kBlockCount, m_Blocks.data());
        m_Scratch.resize(static_cast<size_t>(kBlockFrames * clip->ChannelCount()));
    }
    VoiceStream(const VoiceStream&) = delete;
    ~VoiceStream() { alDeleteBuffers(kBlockCount, m_Blocks.data()); }

    void SetLooping(bool isLooping) { m_IsLooping = isLooping; }

    // Queues the first blocks from the frame at fromSeconds; the caller then plays the source.
    void Start(ALuint source, double fromSeconds)
    {
        m_Source = source;
        const auto frame = static_cast<std::int64_t>(fromSeconds * m_Clip->SampleRate());
        m_NextFrame = m_IsLooping && m_Clip->FrameCount() > 0 ? frame % m_Clip->FrameCount() : frame;
        // The mixer fades in a start part-way into what it was given, as it does for a held clip, so the queue
        // begins a frame early and the source a frame into it.
        const bool isPartWay = m_NextFrame > 0 && m_NextFrame < m_Clip->FrameCount();
        m_NextFrame -= isPartWay ? 1 : 0;
        for (ALuint block : m_Blocks)
            QueueNext(block);
        if (isPartWay)
            alSourcei(m_Source, AL_SAMPLE_OFFSET, 1);
    }

    void Feed()
    {
        ALint finished = 0;
        alGetSourcei(m_Source, AL_BUFFERS_PROCESSED, &finished);
        for (; finished > 0; --finished)
        {
            ALuint block = 0;
            alSourceUnqueueBuffers(m_Source, 1, &block);
            QueueNext(block);
        }
        RestartIfRanDry();
    }

private:
    // Fills the block from where the clip has got to; returns false, leaving it out, once a clip that does not loop
    // has ended.
    bool QueueNext(ALuint block)
    {
        const int channels = m_Clip->ChannelCount();
        std::int64_t filled = 0;
        while (filled < kBlockFrames)
        {
            const std::int64_t read =
                m_Reader.Read(m_NextFrame, std::span(m_Scratch).subspan(static_cast<size_t>(filled * channels)));
            filled += read;
            m_NextFrame += read;
            if (read > 0 && m_NextFrame < m_Clip->FrameCount())
                continue;
            // At the end, or the file could not be read: a loop starts again unless it has nothing left to give.
            if (!m_IsLooping || (read == 0 && m_NextFrame == 0))
                break;
            m_NextFrame = 0;
        }
        if (filled == 0)
            return false;
        alBufferData(block, FormatOf(*m_Clip), m_Scratch.data(),
                     static_cast<ALsizei>(filled * channels * static_cast<std::int64_t>(sizeof(std::int16_t))),
                     m_Clip->SampleRate());
        alSourceQueueBuffers(m_Source, 1, &block);
        return true;
    }

    // A feed that came too late leaves the source stopped with blocks still to play.
    void RestartIfRanDry()
    {
        ALint state = 0, queued = 0;
        alGetSourcei(m_Source, AL_SOURCE_STATE, &state);
        alGetSourcei(m_Source, AL_BUFFERS_QUEUED, &queued);
        if (state == AL_STOPPED && queued > 0)
            alSourcePlay(m_Source);
    }

    AudioClipPtr m_Clip;
    AudioClip::Reader m_Reader;
    std::array<ALuint, kBlockCount> m_Blocks{};
    std::vector<std::int16_t> m_Scratch;
    std::atomic<bool> m_IsLooping = false;
    ALuint m_Source = 0;
    std::int64_t m_NextFrame = 0;
};

namespace
{

struct Output
{
    // How often a device's streams are fed: well inside what a stream holds ahead.
    static constexpr auto kFeedInterval = std::chrono::milliseconds(40);
    // Loopback renders this many samples between feeds, far less than a block holds.
    static constexpr int kRenderPiece = 1024;

    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
    std::map<AudioClipPtr, ALuint> buffers;

    std::mutex streamsLock;
    std::vector<VoiceStream*> streams; // playing, under streamsLock
    std::condition_variable_any wake;
    std::jthread feeder; // with a device; loopback feeds as it renders

    bool Open(ALCdevice* opened, const ALCint* attributes)
    {
        device = opened;
        context = device ? alcCreateContext(device, attributes) : nullptr;
        return context && alcMakeContextCurrent(context);
    }

    void StartFeeder()
    {
        feeder = std::jthread([this](std::stop_token stop) {
            std::unique_lock lock(streamsLock);
            while (!stop.stop_requested())
            {
                wake.wait_for(lock, stop, kFeedInterval, [] { return false; });
                if (!stop.stop_requested())
                    FeedLocked();
            }
        });
    }

    void Feed()
    {
        std::lock_guard lock(streamsLock);
        FeedLocked();
    }

    void FeedLocked()
    {
        for (VoiceStream* stream : streams)
            stream->Feed();
    }

    void Add(VoiceStream& stream)
    {
        std::lock_guard lock(streamsLock);
        streams.push_back(&stream);
    }

    void Remove(const VoiceStream& stream)
    {
        std::lock_guard lock(streamsLock);
        std::erase(streams, &stream);
    }

    ALuint BufferOf(const AudioClipPtr& clip)
    {
        ALuint& buffer = buffers[clip];
        if (buffer)
            return buffer;
        alGenBuffers(1, &buffer);
        alBufferData(buffer, FormatOf(*clip), clip->Samples().data(),
                     static_cast<ALsizei>(clip->Samples().size_bytes()), clip->SampleRate());
        return buffer;
    }

    ~Output()
    {
        feeder = {};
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
    Output& output = PerRun<Output>();
    const bool isOpen = output.Open(alcOpenDevice(nullptr), nullptr);
    dup2(standardError, STDERR_FILENO);
    close(standardError);
    close(nowhere);
    if (isOpen)
        output.StartFeeder();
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
    Output& output = PerRun<Output>();
    std::vector<float> samples(sampleCount);
    for (int done = 0; done < sampleCount; done += Output::kRenderPiece)
    {
        output.Feed();
        alcRenderSamplesSOFT(output.device, samples.data() + done, std::min(Output::kRenderPiece, sampleCount - done));
    }
    return samples;
}

std::unique_ptr<Voice> Voice::Create(const AudioClipPtr& clip)
{
    Output& output = PerRun<Output>();
    if (!output.context)
        return nullptr;
    ALuint source = 0;
    alGenSources(1, &source);
    alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
    if (clip->IsStreamed())
        return std::make_unique<Voice>(source, std::make_unique<VoiceStream>(clip));
    alSourcei(source, AL_BUFFER, static_cast<ALint>(output.BufferOf(clip)));
    return std::make_unique<Voice>(source, nullptr);
}

Voice::Voice(unsigned source, std::unique_ptr<VoiceStream> stream) : m_Source(source), m_Stream(std::move(stream)) {}

Voice::~Voice()
{
    if (m_Stream)
        PerRun<Output>().Remove(*m_Stream);
    alDeleteSources(1, &m_Source);
}

void Voice::Tune(float volume, float pitch, bool isLooping)
{
    alSourcef(m_Source, AL_GAIN, volume);
    alSourcef(m_Source, AL_PITCH, pitch);
    if (m_Stream)
        m_Stream->SetLooping(isLooping);
    else
        alSourcei(m_Source, AL_LOOPING, isLooping);
}

void Voice::Play(double fromSeconds)
{
    if (!m_Stream)
    {
        alSourcef(m_Source, AL_SEC_OFFSET, static_cast<float>(fromSeconds));
        alSourcePlay(m_Source);
        return;
    }
    m_Stream->Start(m_Source, fromSeconds);
    alSourcePlay(m_Source);
    PerRun<Output>().Add(*m_Stream);
}

} // namespace foil
