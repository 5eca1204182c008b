/*
 * Plays effects on a pool of sources and music on a pair of them, where m_IsMusic02 tells which
 * one is current. The static calls look the manager up and do nothing without one. Each frame
 * OnFrame checks one pool source for reuse and moves a running blend on. The volumes and the mute
 * flag live outside the manager, so a change to them reaches sources that are already playing only
 * through EvaluateSoundVolume.
 */
#include "framework/sound/SoundManager.h"

#include "engine/storage/StoredSettings.h"
#include "framework/state/GameInstance.h"

namespace foil
{

namespace
{

constexpr float kDefaultVolume = 0.5f;
constexpr float kMusicVolumeMultiplier = 0.3f;
constexpr float kSFXVolumeMultiplier = 2;
constexpr float kMusicLerpClipLower = 0.05f;

constexpr float kTapVolume = 0.4f;
constexpr float kMenuVolume = 0.6f;
constexpr float kConfirmPitch = 0.5f;
constexpr float kCancelPitch = 0.4f;

struct Volumes
{
    float music = 1;
    float effects = 1;
    bool isMute = false;
};

void PlayOn(AudioSource& source, AudioClipPtr clip, float volume, float pitch)
{
    const float effects = SoundManager::SFXVolume();
    source.SetClip(std::move(clip));
    source.SetPitch(pitch);
    // The setting is squared, so low settings fall off faster. At 0.5 a sound of volume 1 gets 2 *
    // 0.25 = 0.5, and at 1 it gets 2.
    source.SetVolume(kSFXVolumeMultiplier * effects * effects * volume);
    source.Play();
}

// The manager, while effects may be heard.
Ref<SoundManager> AudibleManager()
{
    return GameInstance::Flags().m_HasFinishHideLoadingScreen ? SoundManager::Existing() : nullptr;
}

void SetMute(bool isMute)
{
    PerRun<Volumes>().isMute = isMute;
    if (const Ref<SoundManager> manager = SoundManager::Existing())
        manager->EvaluateSoundVolume();
}

} // namespace

void SoundManager::OnCreate()
{
    if (!KeepFirstInstance())
        return;
    MusicVolume() = Clamp01(StoredSettings::GetFloat("MM", kDefaultVolume));
    SFXVolume() = Clamp01(StoredSettings::GetFloat("SM", kDefaultVolume));
    // Only the music needs its volume now, since an effect takes its own when PlayOn() starts it.
    ApplyMusicVolumes();
}

void SoundManager::OnFrame()
{
    RecycleOneSource();
    if (m_IsBlendingMusic)
        AdvanceBlend();
}

AudioClipPtr SoundManager::FindClip(std::string_view audioName)
{
    return AudioClip::Find(fmt::format("SFX/{}", audioName));
}

void SoundManager::PlayAudio(std::string_view audioName, float volume, float pitch)
{
    const Ref<SoundManager> manager = AudibleManager();
    if (!manager)
        return;
    // A source is free when it has no clip, not when it falls silent. One that has finished stays
    // taken until RecycleOneSource() reaches it.
    for (const Ref<AudioSource>& source : manager->m_AudioSrcList)
        if (!source->Clip())
            return PlayOn(*source, FindClip(audioName), volume, pitch);
}

void SoundManager::PlayAudioDelayed(std::string audioName, float delay, float volume, float pitch)
{
    // The lambda owns the name, since the caller's text may be gone when the delay ends. PlayAudio
    // then looks for the manager and checks the loading flag afresh.
    if (const Ref<SoundManager> manager = Existing())
        manager->CallAfter(delay,
                           [audioName = std::move(audioName), volume, pitch] { PlayAudio(audioName, volume, pitch); });
}

void SoundManager::PlayAudioForceChannel(std::string_view audioName, int channel, float volume, float pitch)
{
    const Ref<SoundManager> manager = AudibleManager();
    // A channel that still holds this clip is left alone, so repeated calls do not restart the
    // sound. The index must lie within the pool, which PlayAudio shares.
    if (manager && manager->m_AudioSrcList.at(channel)->Clip() != FindClip(audioName))
        PlayOn(*manager->m_AudioSrcList[channel], FindClip(audioName), volume, pitch);
}

void SoundManager::RecycleOneSource()
{
    // One source is checked per frame, so in a pool of 10 a finished one is freed within 10
    // frames. The pool must not be empty, as the index wraps by its size.
    AudioSource& source = *m_AudioSrcList.at(m_CheckFrameIndex);
    if (!source.IsPlaying())
        source.SetClip(nullptr);
    m_CheckFrameIndex = (m_CheckFrameIndex + 1) % Count(m_AudioSrcList);
}

void SoundManager::GenericLightTap(float pitch)
{
    PlayAudio("SFX_ButtonLightTap", kTapVolume, pitch);
}

void SoundManager::GenericPop(float volume, float pitch)
{
    PlayAudio("SFX_Popup_Low", volume, pitch);
}

void SoundManager::GenericPurchase(float volume, float pitch)
{
    PlayAudio("SFX_CustomerBuy", volume, pitch);
}

void SoundManager::GenericConfirm()
{
    PlayAudio("SFX_Popup2", kMenuVolume, kConfirmPitch);
}

void SoundManager::GenericCancel()
{
    PlayAudio("SFX_Popup2", kMenuVolume, kCancelPitch);
}

void SoundManager::SwitchLoop(Required<AudioSource> SoundManager::*loop, bool isEnable)
{
    const Ref<SoundManager> manager = Existing();
    if (!manager)
        return;
    AudioSource& source = *(*manager.*loop);
    isEnable &= SFXVolume() != 0;
    // Asking again for the state a loop already has must not restart it.
    if (isEnable == source.IsEnabled())
        return;

    source.SetEnabled(isEnable);
    source.SetVolume(SFXVolume());
    source.Play();
}

void SoundManager::BlendToMusic(std::string_view audioName, float blendSpeed, bool isLinearBlend)
{
    if (const Ref<SoundManager> manager = Existing())
        manager->BlendToMusicPrivate(FindClip(audioName), blendSpeed, isLinearBlend);
}

void SoundManager::BlendToMusicPrivate(const AudioClipPtr& clip, float blendSpeed, bool isLinearBlend)
{
    if (CurrentMusic().Clip() == clip)
        return;
    // A pending hand-over would otherwise switch the current source in the middle of the blend.
    m_QueuedMusic = nullptr;
    m_HandOver.Stop();
    m_MusicBlendSpeed = blendSpeed;
    m_IsLinearBlend = isLinearBlend;
    // The second source takes the new track if it is empty, and else the first. If both are taken,
    // as during a blend, the first one's track is cut off.
    m_IsMusic02 = !m_MusicSrc02->Clip();
    m_IsBlendingMusic = true;
    CurrentMusic().SetClip(clip);
    CurrentMusic().Play();
}

void SoundManager::AdvanceBlend()
{
    float& incoming = m_IsMusic02 ? m_MusicVolume02 : m_MusicVolume01;
    float& outgoing = m_IsMusic02 ? m_MusicVolume01 : m_MusicVolume02;
    const float step = Time::Delta() * m_MusicBlendSpeed;
    if (m_IsLinearBlend)
    {
        // From 0 at a speed of 0.5, the amount passes 0.95 after 1.9 s. The outgoing track is then
        // below 0.05, which ends the blend.
        m_LinearBlendAmount += step;
        incoming = Clamp01(m_LinearBlendAmount);
        outgoing = 1 - incoming;
    }
    else
    {
        // Each step takes a share of what is left, so the volume nears 0 without a set end. The
        // cut at 0.05 finishes the blend, after about 3 s at a speed of 1.
        outgoing = Lerp(outgoing, 0, step);
        incoming = Lerp(incoming, 1, step);
    }

    if (outgoing < kMusicLerpClipLower)
    {
        m_LinearBlendAmount = 0;
        m_IsBlendingMusic = false;
        incoming = 1;
        outgoing = 0;
        if (!m_QueuedMusic)
            IdleMusic().SetClip(nullptr);
    }
    // Queued tracks follow each other instead of overlapping, so a blend still running must not
    // turn either down.
    if (m_QueuedMusic)
        incoming = outgoing = 1;
    ApplyMusicVolumes();
}

void SoundManager::SetAndPlayMusic(std::string_view audioName, int sourceIndex)
{
    AudioSource& source = sourceIndex == 0 ? *m_MusicSrc01 : *m_MusicSrc02;
    source.SetClip(FindClip(audioName));
    source.Play();
}

void SoundManager::StopMusic() const
{
    m_MusicSrc01->Stop();
    m_MusicSrc02->Stop();
}

void SoundManager::QueueMusic(std::string_view firstName, std::string_view followingName)
{
    const AudioClipPtr first = FindClip(firstName);
    if (!first)
        return;
    CurrentMusic().SetClip(first);
    CurrentMusic().Play();

    m_QueuedMusic = FindClip(followingName);
    IdleMusic().SetClip(m_QueuedMusic);
    // The second track is scheduled in real time for the moment the first runs out, and
    // DelayHandOver() waits equally long.
    IdleMusic().PlayAt(Time::Real() + first->Seconds());
    m_MusicVolume01 = m_MusicVolume02 = 1;
    ApplyMusicVolumes();
    m_HandOver.Stop();
    m_HandOver = Run(DelayHandOver(static_cast<float>(first->Seconds())));
}

Sequence SoundManager::DelayHandOver(float realSeconds)
{
    co_await RealSeconds(realSeconds);
    // The switch comes first, so that StopQueueMusic() clears the track that has ended and not the
    // one now playing.
    m_IsMusic02 = !m_IsMusic02;
    StopQueueMusic();
}

void SoundManager::StopQueueMusic()
{
    m_QueuedMusic = nullptr;
    m_HandOver.Stop();
    IdleMusic().SetClip(nullptr);
}

float& SoundManager::MusicVolume()
{
    return PerRun<Volumes>().music;
}

float& SoundManager::SFXVolume()
{
    return PerRun<Volumes>().effects;
}

void SoundManager::EvaluateSoundVolume() const
{
    const RefList<AudioSource> counters = {m_ExpIncrease, m_CoinIncrease, m_GemIncrease, m_TPIncrease};
    for (const RefList<AudioSource>* sources : {&m_AudioSrcList, &counters, &m_ExternalAudioSrcList})
        for (const Ref<AudioSource>& source : *sources)
            source->SetVolume(PerRun<Volumes>().isMute ? 0 : SFXVolume());
    ApplyMusicVolumes();
}

void SoundManager::ApplyMusicVolumes() const
{
    // With the setting at 0.5, a fully heard track gets 0.3 * 0.5 = 0.15.
    m_MusicSrc01->SetVolume(kMusicVolumeMultiplier * MusicVolume() * m_MusicVolume01);
    m_MusicSrc02->SetVolume(kMusicVolumeMultiplier * MusicVolume() * m_MusicVolume02);
}

bool SoundManager::IsMuted()
{
    return PerRun<Volumes>().isMute;
}

void SoundManager::MuteAllSound()
{
    SetMute(true);
}

void SoundManager::UnMuteAllSound()
{
    SetMute(false);
}

} // namespace foil
