#pragma once

#include "engine/audio/AudioSource.h"
#include "framework/singletons/CSingleton.h"

namespace foil
{

// Plays every sound of the game: effects by name on a pool of sources, two music tracks that fade into each other, and
// a few loops. It lasts the whole run. Without one, as on the splash, the operations below do nothing.
class SoundManager : public CSingleton<SoundManager>
{
public:
    // Effects. They are dropped while the loading screen is up or every source is busy, but not while muted.
    static void PlayAudio(std::string_view audioName, float volume = 1, float pitch = 1);
    static void PlayAudioDelayed(std::string audioName, float delay, float volume = 1, float pitch = 1);
    static void PlayAudioForceChannel(std::string_view audioName, int channel, float volume = 1, float pitch = 1);

    // The sounds that every menu shares.
    static void GenericLightTap(float pitch = 1);
    static void GenericPop(float volume = 1, float pitch = 1);
    static void GenericPurchase(float volume = 1, float pitch = 1);
    static void GenericConfirm();
    static void GenericCancel();
    static void GenericMenuOpen() { GenericConfirm(); }
    static void GenericMenuClose() { GenericCancel(); }

    // Loops.
    static void SetEnableSound_ExpIncrease(bool isEnable) { SwitchLoop(&SoundManager::m_ExpIncrease, isEnable); }
    static void SetEnableSound_CoinIncrease(bool isEnable) { SwitchLoop(&SoundManager::m_CoinIncrease, isEnable); }
    static void SetEnableSound_GemIncrease(bool isEnable) { SwitchLoop(&SoundManager::m_GemIncrease, isEnable); }
    static void SetEnableSound_BonusPointIncrease(bool isEnable) { SwitchLoop(&SoundManager::m_TPIncrease, isEnable); }
    static void SetEnableSound_LevelupExpLoop(bool isEnable) { SwitchLoop(&SoundManager::m_LevelUpExpLoop, isEnable); }
    static void SetEnableSound_SprayLoop(bool isEnable) { SwitchLoop(&SoundManager::m_SprayLoop, isEnable); }

    // Music.
    static void BlendToMusic(std::string_view audioName, float blendSpeed, bool isLinearBlend);
    void SetAndPlayMusic(std::string_view audioName, int sourceIndex);
    void PlayMusic() const { CurrentMusic().Play(); }
    void PauseMusic() const { CurrentMusic().Pause(); }
    void StopMusic() const;
    // Plays one track once, and has the other take over as it ends.
    void QueueMusic(std::string_view firstName, std::string_view followingName);
    void StopQueueMusic();

    // The run's volumes, 0..1. After setting one, call EvaluateSoundVolume.
    static float& MusicVolume();
    static float& SFXVolume();
    void EvaluateSoundVolume() const;

    // Muting silences the effects that are sounding. It spares the music, and effects started later.
    static void MuteAllSound();
    static void UnMuteAllSound();
    static bool IsMuted();

    Required<AudioSource> m_MusicSrc01{*this, "m_MusicSrc01"};
    Required<AudioSource> m_MusicSrc02{*this, "m_MusicSrc02"};
    RefList<AudioSource> m_AudioSrcList; // one without a clip is free
    RefList<AudioSource> m_ExternalAudioSrcList;
    Required<AudioSource> m_ExpIncrease{*this, "m_ExpIncrease"};
    Required<AudioSource> m_CoinIncrease{*this, "m_CoinIncrease"};
    Required<AudioSource> m_GemIncrease{*this, "m_GemIncrease"};
    Required<AudioSource> m_TPIncrease{*this, "m_TPIncrease"};
    Required<AudioSource> m_LevelUpExpLoop{*this, "m_LevelUpExpLoop"};
    Required<AudioSource> m_SprayLoop{*this, "m_SprayLoop"};

    // Empty for a name that has no clip.
    static AudioClipPtr FindClip(std::string_view audioName);

private:
    static void SwitchLoop(Required<AudioSource> SoundManager::*loop, bool isEnable);

    void OnCreate() override;
    void OnFrame() override;
    void BlendToMusicPrivate(const AudioClipPtr& clip, float blendSpeed, bool isLinearBlend);
    void RecycleOneSource();
    void AdvanceBlend();
    void ApplyMusicVolumes() const;
    Sequence DelayHandOver(float realSeconds);
    AudioSource& CurrentMusic() const { return m_IsMusic02 ? *m_MusicSrc02 : *m_MusicSrc01; }
    AudioSource& IdleMusic() const { return m_IsMusic02 ? *m_MusicSrc01 : *m_MusicSrc02; }

    int m_CheckFrameIndex = 0;

    // How much of each music source is heard.
    float m_MusicVolume01 = 1;
    float m_MusicVolume02 = 0;
    float m_MusicBlendSpeed = 1;
    float m_LinearBlendAmount = 0;
    bool m_IsMusic02 = false;
    bool m_IsBlendingMusic = false;
    bool m_IsLinearBlend = false;
    AudioClipPtr m_QueuedMusic;
    SequenceHandle m_HandOver;
};

} // namespace foil
