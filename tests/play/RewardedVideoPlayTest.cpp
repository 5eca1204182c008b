#include "customers/workers/HireWorkerScreen.h"
#include "customers/workers/WorkerManager.h"
#include "drive/Driver.h"
#include "economy/bills/RentBillScreen.h"
#include "economy/phone/PhoneManager.h"
#include "engine/core/Time.h"
#include "engine/services/Services.h"
#include "engine/storage/DataFiles.h"
#include "engine/ui/Label.h"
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
    }

    void OpenApp(std::string_view name)
    {
        Choose(Play(), name);
        Play().Wait(0.5f);
    }

    static float Coins() { return CPlayerData::Data().m_CoinAmount; }

    // A video follows another only a couple of seconds of the wall clock later.
    void Ask(const std::function<void()>& press)
    {
        Time::SetWallClock(Time::WallClock() + 5, Time::LocalOffset());
        press();
        Play().Step(3);
        ASSERT_TRUE(Driver::IsShown("Rewarded video"));
    }

    void AskForCash()
    {
        Ask([this] { Choose(Play(), "Free Cash"); });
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
    OpenApp("Restock");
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

// A bill's video pays that bill alone; two finished videos pay them all, and a skipped one does not count.
TEST_P(RewardedVideoPlayTest, BillVideosPayThePressedBillOrAllOfThemAfterTwo)
{
    for (const auto& [type, amount] : {std::pair(EBillType::Rent, 300.0f), std::pair(EBillType::Electric, 30.0f)})
    {
        CPlayerData::GetBill(type); // opens it
        CPlayerData::SetBill(type, 6, amount);
    }
    OpenApp("Bills");
    RentBillScreen& bills = *PhoneManager::Existing()->m_RentBillScreen;

    Ask([&bills] { bills.m_ElectricBillUI->OnPressVideoButton(); });
    WatchToTheEnd();
    Play().Wait(0.5f);
    EXPECT_EQ(CPlayerData::GetBill(EBillType::Electric).amountToPay, 0);
    EXPECT_EQ(CPlayerData::GetBill(EBillType::Rent).amountToPay, 300) << "only the pressed row is paid";
    // Rent, electricity and salaries are bills 1, 2 and 3 to the analytics.
    EXPECT_NE(DataFiles::Read("services.jsonl").value_or("").find("\"name\":\"Rewarded_ad_Bill_2_Payed\""),
              std::string::npos);

    CPlayerData::SetBill(EBillType::Electric, 6, 30);
    Ask([&bills] { bills.OnPressPayAllVideoButton(); });
    WatchToTheEnd();
    Play().Wait(0.5f);
    EXPECT_EQ(bills.m_PayAllVideoCountText->Text(), "1/2");
    Ask([&bills] { bills.OnPressPayAllVideoButton(); });
    Answer("Skip");
    Play().Wait(0.5f);
    EXPECT_EQ(bills.m_PayAllVideoCountText->Text(), "1/2") << "a skipped video does not count";
    EXPECT_EQ(CPlayerData::GetBill(EBillType::Rent).amountToPay, 300);
    Ask([&bills] { bills.OnPressPayAllVideoButton(); });
    WatchToTheEnd();
    Play().Wait(0.5f);
    EXPECT_EQ(CPlayerData::GetBill(EBillType::Rent).amountToPay, 0);
    EXPECT_EQ(CPlayerData::GetBill(EBillType::Electric).amountToPay, 0);
}

// The hiring app's videos: a helper for the day, and the first card's worker for good.
TEST_P(RewardedVideoPlayTest, HiringVideosHireOnlyWhenWatched)
{
    CPlayerData::Data().m_ShopLevel = 20;
    OpenApp("Hiring");
    WorkerManager& workers = *WorkerManager::Existing();
    Ask([&workers] { workers.OnPressHireForADay(); });
    Answer("Skip");
    Play().Wait(0.5f);
    EXPECT_FALSE(workers.HasTemporaryWorker());
    Ask([&workers] { workers.OnPressHireForADay(); });
    WatchToTheEnd();
    Play().Wait(0.5f);
    EXPECT_TRUE(workers.HasTemporaryWorker());

    HireWorkerPanelUI& first = *PhoneManager::Existing()->m_HireWorkerScreen->m_HireWorkerPanelUIList.front();
    ASSERT_FALSE(first.IsHired());
    Ask([&first] { first.OnPressVideoButton(); });
    WatchToTheEnd();
    Play().Wait(0.5f);
    EXPECT_TRUE(first.IsHired());
}

INSTANTIATE_TEST_SUITE_P(EveryDevice, RewardedVideoPlayTest,
                         testing::Values(Device::KeyboardAndMouse, Device::Touch, Device::Gamepad), DeviceName);

} // namespace

} // namespace foil
