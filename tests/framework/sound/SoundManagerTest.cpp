/*
 * Plays the sound manager inside the running game and reads its sources directly: two music
 * sources that swap by cross-fade, a pool shared by short effects, and a coin loop with a source
 * of its own. RunSeconds moves the fades on and lets effects end.
 */
#include "framework/sound/SoundManager.h"

#include "framework/flow/LoadingScreen.h"
#include "shopfloor/objects/RefLists.h"
#include "support/PlayTest.h"

namespace foil
{
namespace
{

struct SoundManagerTest : PlayTest
{
    SoundManagerTest() { Start("title"); }

    static SoundManager& Sound() { return *SoundManager::Instance(); }
    static RefList<AudioSource> Sounding() { return Where(Sound().m_AudioSrcList, &AudioSource::IsPlaying); }
};

TEST_F(SoundManagerTest, MusicCrossFadesAndFreesTheOldSource)
{
    const AudioSource& incoming = *Sound().m_MusicSrc01;
    const AudioSource& outgoing = *Sound().m_MusicSrc02;
    SoundManager::BlendToMusic("BGM_ShopDay", 0.5f, true);
    RunSeconds(0.5f);
    SoundManager::BlendToMusic("BGM_ShopDay", 100, true); // already playing: not even the speed changes
    RunSeconds(0.5f);
    // One second at speed 0.5 is half the fade, so both stand at half of the full 0.15. Had the
    // second call's 100 been taken, the fade would be over by now.
    EXPECT_NEAR(incoming.Volume(), 0.075f, 0.002f);
    EXPECT_NEAR(outgoing.Volume(), 0.075f, 0.002f);

    RunSeconds(0.95f);
    EXPECT_FLOAT_EQ(incoming.Volume(), 0.15f);
    EXPECT_TRUE(incoming.IsPlaying());
    EXPECT_FALSE(outgoing.Clip());
}

TEST_F(SoundManagerTest, EffectsShareAPoolThatIsRecycledAndStaySilentWhileLoading)
{
    SoundManager::PlayAudio("SFX_NoSuchClip");
    // No frame runs between the pops, so they pile up until the whole pool is sounding.
    for (int i = 0; i < 40; ++i)
        SoundManager::GenericPop();
    ASSERT_EQ(Sounding().size(), Sound().m_AudioSrcList.size());
    EXPECT_FLOAT_EQ(Sounding().front()->Volume(), 0.5f);
    SoundManager::MuteAllSound();
    EXPECT_EQ(Sounding().front()->Volume(), 0);

    RunSeconds(1);
    SoundManager::GenericLightTap();
    // The mute does not last: the next effect is heard again.
    ASSERT_EQ(Sounding().size(), 1u);
    EXPECT_GT(Sounding().front()->Volume(), 0);

    RunSeconds(1);
    LoadingScreen::OpenScreen();
    SoundManager::GenericLightTap();
    EXPECT_TRUE(Sounding().empty());
}

TEST_F(SoundManagerTest, ALoopRunsUntilSwitchedOffOrTheVolumeIsZero)
{
    const AudioSource& coins = *Sound().m_CoinIncrease;
    SoundManager::SetEnableSound_CoinIncrease(true);
    RunSeconds(3);
    EXPECT_TRUE(coins.IsPlaying());
    SoundManager::SFXVolume() = 0;
    // Switching the loop on at zero volume stops the one already playing.
    SoundManager::SetEnableSound_CoinIncrease(true);
    EXPECT_FALSE(coins.IsPlaying());
}

} // namespace
} // namespace foil
