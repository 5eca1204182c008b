#include "drive/Driver.h"
#include "engine/core/Time.h"
#include "engine/services/Services.h"
#include "framework/state/CPlayerData.h"
#include "support/DevicePress.h"
#include "support/PadMenus.h"
#include "support/PlayTest.h"

namespace foil
{

namespace
{

constexpr float kCoinReward = 50;

// A player asks for the cash video in the restock app, and answers it with the device in hand.
class RewardedVideoPlayTest : public PlayTest, public testing::WithParamInterface<Device>
{
protected:
    RewardedVideoPlayTest()
    {
        m_WithAdverts = true;
        Start("early");
        Play().PickUp(GetParam());
        Do(Play(), GetParam(), {Key::Tab, PadButton::DpadUp, "Phone"});
        Play().Wait(1);
        Choose(Play(), "Restock");
        Play().Wait(0.5f);
    }

    static float Coins() { return CPlayerData::Data().m_CoinAmount; }

    void AskForCash()
    {
        // A video follows another only a couple of seconds of the wall clock later.
        Time::SetWallClock(Time::WallClock() + 5, Time::LocalOffset());
        Choose(Play(), "Free Cash");
        Play().Step(3);
        ASSERT_TRUE(Driver::IsShown("Rewarded video"));
    }

    // Skip while it runs, Close once it has ended: the same button, or a key or the pad's south button.
    void Answer(std::string_view button)
    {
        ASSERT_TRUE(Driver::IsShown(button));
        if (GetParam() == Device::Gamepad)
            Play().Tap(PadButton::South);
        else if (GetParam() == Device::KeyboardAndMouse)
            Play().Tap(Key::Return);
        else
            Play().Press(button);
        Play().Step(3);
        EXPECT_FALSE(Driver::IsShown("Rewarded video"));
    }

    void WatchToTheEnd()
    {
        const float seconds = static_cast<float>(services::NumberOr("adverts.rewarded.seconds", 5));
        Play().Wait(seconds + 0.5f);
        Answer("Close");
    }
};

TEST_P(RewardedVideoPlayTest, AVideoPaysOnceWhenWatchedToTheEndAndNeverWhenSkipped)
{
    const float start = Coins();
    AskForCash();
    Play().Wait(1);
    Answer("Skip");
    Play().Wait(1);
    EXPECT_FLOAT_EQ(Coins(), start) << "a skipped video pays nothing";

    // The skipped press is forgotten: the next finished video pays once, not for both presses.
    AskForCash();
    WatchToTheEnd();
    Play().Wait(1);
    EXPECT_FLOAT_EQ(Coins(), start + kCoinReward);

    AskForCash();
    WatchToTheEnd();
    Play().Wait(1);
    EXPECT_FLOAT_EQ(Coins(), start + 2 * kCoinReward);
}

INSTANTIATE_TEST_SUITE_P(EveryDevice, RewardedVideoPlayTest,
                         testing::Values(Device::KeyboardAndMouse, Device::Touch, Device::Gamepad), DeviceName);

} // namespace

} // namespace foil
