#include "cards/binder/CollectionBinderFlipAnimCtrl.h"
#include "customers/CheckoutFixture.h"
#include "customers/checkout/UI_CashCounterScreen.h"
#include "customers/checkout/UI_CreditCardScreen.h"
#include "economy/phone/PhoneManager.h"
#include "economy/report/EndOfDayReportScreen.h"
#include "economy/restock/RestockItemCheckoutScreen.h"
#include "economy/restock/RestockItemScreen.h"
#include "economy/restock/RestockManager.h"
#include "engine/platform/Application.h"
#include "engine/storage/StoredSettings.h"
#include "engine/ui/Inspect.h"
#include "engine/ui/Joystick.h"
#include "framework/state/CPlayerData.h"
#include "scenes/shop/place/FloorPlan.h"
#include "shopfloor/boxes/InteractablePackagingBox_Item.h"
#include "shopfloor/boxes/InteractableTrashBin.h"
#include "shopfloor/daylight/LightManager.h"
#include "shopfloor/player/InteractionPlayerController.h"
#include "shopfloor/shelves/Shelf.h"
#include "shopfloor/signs/InteractableOpenCloseSign.h"
#include "shopfloor/tags/InteractablePriceTag.h"
#include "support/DevicePress.h"
#include "support/Legibility.h"
#include "support/PadMenus.h"
#include "support/ShownText.h"
#include "ui/tutorial/ShopRenamer.h"
#include "ui/tutorial/TutorialHandler.h"
#include "ui/tutorial/TutorialManager.h"

namespace foil
{
namespace
{

using enum Device;

// The camera turns to the next place, and the view cannot be turned meanwhile.
constexpr float kCameraTurn = TutorialHandler::kCameraTurnTime + 0.1f;

// On a touch screen the prompts of the guided day are the buttons.
constexpr Press kTakeBox{Key::Mouse0, PadButton::RightTrigger, "PickUpPrompt"};
constexpr Press kOpenBox{Key::E, PadButton::RightShoulder, "OpenBoxPrompt"};
constexpr Press kPutItem{Key::Mouse0, PadButton::RightTrigger, "PlaceItemPrompt"};
constexpr Press kBin{Key::Mouse0, PadButton::RightTrigger, "TrashPrompt"};
constexpr Press kSetPrice{Key::Mouse0, PadButton::RightTrigger, "SetPricePrompt"};
constexpr Press kTurnSign{Key::Mouse0, PadButton::RightTrigger, "OpenShopPrompt"};
constexpr Press kTakeCounter{Key::Mouse0, PadButton::RightTrigger, "CounterPrompt"};
constexpr Press kScan{Key::Mouse0, PadButton::RightTrigger, "ScanPrompt"};
constexpr Press kNextDay{Key::Return, PadButton::RightStick, "Next Day"};

// What a prompt's badge says on each device, by Device.
using Badges = std::array<const char*, 3>;

// Every step's prompt, of which one at a time is up.
constexpr const char* kPrompts[] = {
    "Take out your phone and open the Restock app",    "Walk to the glowing arrow outside to name your shop",
    "Pick up the delivered box on the pavement",       "Open the box at the shelf",
    "Aim at the shelf and hold to fill it with packs", "Throw the empty box into the bin",
    "Use the price tag on the shelf to set a price",   "Turn the sign in the window to open the shop",
    "Use the cash counter to serve customers",         "Scan what the customer lays down, then take the money",
};

// A stranger's first day, from the title of a game that has never been played, with nothing but what the screen
// says: the guides, the name, the order, the shelf, the price, the sign, the counter and the first customer, and on
// into the second morning.
class FirstDayTest : public CheckoutTest
{
public: // the steps are listed by the tests
    void StartNewShop()
    {
        Start("new");
        Play().PickUp(Using());
    }

    virtual Device Using() const = 0;
    static CGameData& Game() { return CPlayerData::Data(); }

    void Do(const Press& press) { foil::Do(Play(), Using(), press); }
    void Choose(std::string_view text) { foil::Choose(Play(), text); }

    void Hold(const Press& press, float seconds)
    {
        switch (Using())
        {
        case KeyboardAndMouse:
            Play().Send(KeyEvent{press.key, true});
            Play().Wait(seconds);
            return Play().Send(KeyEvent{press.key, false});
        case Gamepad:
            Play().Send(PadButtonEvent{press.button, true});
            Play().Wait(seconds);
            return Play().Send(PadButtonEvent{press.button, false});
        case Touch:
            const Vec2 point = ui::FindPressPoint(press.hint);
            constexpr int kFinger = 7;
            Play().Send(TouchEvent{kFinger, TouchEvent::Kind::Down, point});
            Play().Wait(seconds);
            return Play().Send(TouchEvent{kFinger, TouchEvent::Kind::Up, point});
        }
    }

    // The prompt says what to do, and names this device's control for it. A step's prompt replaces the one before.
    void ExpectPrompt(std::string_view text, const Badges& badges)
    {
        EXPECT_TRUE(Driver::IsShown(text)) << text;
        const char* badge = badges[static_cast<int>(Using())];
        EXPECT_TRUE(Driver::IsShown(badge)) << badge << " is not on the screen, which shows " << ShownTexts();
        const auto isThis = [text](std::string_view prompt) { return prompt.starts_with(text); };
        if (std::ranges::none_of(kPrompts, isThis))
            return; // a guide, which the phone's prompt may stand beside
        for (const std::string_view prompt : kPrompts)
            EXPECT_TRUE(isThis(prompt) || !Driver::IsShown(prompt))
                << "\"" << prompt << "\" is still up beside \"" << text << "\"";
    }

    // The thing a step asks the player to use is in plain sight once the camera has turned to it: no panel, toast
    // or prompt over it or its labels. Checked where a test asks for it.
    void ExpectInSight(const Object& target)
    {
        if (!m_ChecksSight)
            return;
        const std::string cover = CoverOverInWorld(target);
        EXPECT_EQ(cover, "");
        if (const char* folder = std::getenv("FOILHOUSE_SHOTS"); folder && !cover.empty())
            Play().Shot(std::filesystem::path(folder) / fmt::format("covered {}.png", target.Name()));
    }
    bool m_ChecksSight = false;

    static std::function<bool()> CanPress(std::string text)
    {
        return [text] { return Driver::CanPress(text); };
    }

    static std::string ShownTexts()
    {
        std::string all;
        for (const ui::VisibleText& text : ui::VisibleTexts())
            all += "\"" + text.text + "\" ";
        return all;
    }

    // A few steps forward, without turning: the view cannot be turned until the walking guide is done.
    void WalkAFewSteps()
    {
        constexpr float kWalkTime = 0.5f;
        switch (Using())
        {
        case KeyboardAndMouse:
            Play().Send(KeyEvent{Key::W, true});
            Play().Wait(kWalkTime);
            return Play().Send(KeyEvent{Key::W, false});
        case Gamepad:
            Play().Send(PadAxisEvent{PadAxis::LeftY, 1});
            Play().Wait(kWalkTime);
            return Play().Send(PadAxisEvent{PadAxis::LeftY, 0});
        case Touch:
            const Rect stick = Scene::Find<ui::Joystick>()->ScreenRect();
            constexpr int kFinger = 8;
            Play().Send(TouchEvent{kFinger, TouchEvent::Kind::Down, stick.Center()});
            Play().Send(TouchEvent{kFinger, TouchEvent::Kind::Move, {stick.Center().x, stick.max.y}});
            Play().Wait(kWalkTime);
            return Play().Send(TouchEvent{kFinger, TouchEvent::Kind::Up, {stick.Center().x, stick.max.y}});
        }
    }

    void FollowTheGuides()
    {
        Play().Wait(0.1f);
        ExpectPrompt("Walk to the shop", {"W A S D", "Drag the joystick", "Left stick"});
        EXPECT_EQ(CountShown("Walk around"), 0) << "the task below says it";
        WalkAFewSteps();
        Play().Wait(TutorialHandler::kGuideDelay + 0.1f);
        ExpectPrompt("Look around you", {"Move the mouse", "Drag on the right", "Right stick"});
        EXPECT_LE(CountShown("Look around"), 1) << "the guide and the task say it once between them";
        if (const char* folder = std::getenv("FOILHOUSE_SHOTS"))
            Play().Shot(std::filesystem::path(folder) / fmt::format("look-guide-{}.png", static_cast<int>(Using())));
        Play().Look(25, 0);
        Play().Wait(TutorialHandler::kGuideDelay + 0.1f);
    }

    void WalkIntoTheNamingZone()
    {
        try
        {
            Play().WalkTo(plan::kNamingZone, 0.3f);
        }
        catch (const std::runtime_error&) // the zone takes the player to the viewpoint before the walk ends
        {
        }
    }

    void NameTheShop()
    {
        WalkIntoTheNamingZone();
        Play().WaitForText("Your Own Shop", 3);
        Choose("Next");
        if (Using() == KeyboardAndMouse)
        {
            Play().Press("ShopNameInput");
            for (int i = 0; i < 12; ++i)
                Play().Tap(Key::Backspace);
            Play().Send(TextEvent{"Card Corner"});
            Play().Step(2);
            Play().Tap(Key::Return);
        }
        else if (Using() == Touch) // the phone's own keyboard types into the field
        {
            Play().Press("ShopNameInput");
            Play().Send(TextEvent{"Card Corner"});
            Play().Step(2);
        }
        Choose("Set Name");
        Play().Wait(0.5f);
        ExpectInSight(*TutorialManager::Instance()->m_ShopRenamer->m_ShopName->GetObject().Parent());
        Choose("Confirm"); // with the pad, where the selection starts: pressing on keeps the name
        Play().Step(3);
    }

    void OrderTheFirstBox()
    {
        ExpectPrompt("Take out your phone", {"Tab", "Tap", "D-pad ↑"});
        switch (Using())
        {
        case KeyboardAndMouse:
            Play().Tap(Key::Tab);
            break;
        case Gamepad:
            Play().Tap(PadButton::DpadUp);
            break;
        case Touch:
            Play().Press("PhonePrompt");
            break;
        }
        Play().Wait(1);
        for (const char* button : {"Restock", "Add", "Add to Cart"})
        {
            Choose(button);
            Play().Wait(0.5f);
        }
        // The hand that points at the next button leaves the cart's total and the Pay button to be read.
        const RestockItemScreen& catalogue = *PhoneManager::Existing()->m_RestockItemScreen;
        const std::string total = catalogue.m_TotalCostText->Text();
        EXPECT_TRUE(IsReadable(total)) << "beside the cart";
        Choose("Cart");
        Play().Wait(0.5f);
        EXPECT_TRUE(IsReadable(total)) << "in the cart";
        EXPECT_TRUE(IsReadable("Pay"));
        const std::string paid = "-" + catalogue.m_RestockItemCheckoutScreen->m_TotalPriceText->Text();
        Choose("Pay");
        // What the order cost and earned pops up under the wallet, clear of the task below.
        Play().WaitForText("+5 xp", 3);
        EXPECT_TRUE(IsReadable("+5 xp"));
        EXPECT_TRUE(IsReadable(paid));
        Play().Wait(kCameraTurn);
    }

    static InteractablePackagingBox_Item& TheBox() { return *RestockManager::Existing()->m_ItemPackagingBoxList.at(0); }
    static ShelfCompartment& TheCompartment()
    {
        return *ShelfManager::Instance()->m_ShelfList.at(0)->GetItemCompartmentList().at(0);
    }

    static bool IsHoldingABox() { return static_cast<bool>(InteractionPlayerController::Instance()->GetHeldBox()); }

    void TakeTheBox()
    {
        ExpectPrompt("Pick up the delivered box", {"Left click", "Tap", "RT"});
        ExpectInSight(TheBox().GetObject());
        Play().Walk(TheBox().GetObject());
        Do(kTakeBox);
        Play().Wait(kCameraTurn); // the camera turns to the shelf
        ASSERT_TRUE(IsHoldingABox());
    }

    void FillTheShelf()
    {
        if (!IsHoldingABox())
            TakeTheBox();
        ExpectPrompt("Open the box", {"E", "Tap", "RB"});
        ExpectInSight(*ShelfManager::Instance()->m_ShelfList.at(0)->GetObject().Parent());
        Play().Walk(TheCompartment().GetObject());
        Do(kOpenBox);
        Play().Wait(0.5f);
        ExpectPrompt("Aim at the shelf and hold", {"Left click", "Hold", "RT"}); // the finger stays on the prompt
        Hold(kPutItem, 12);
        EXPECT_EQ(TheCompartment().GetItemCount(), 32);
        Play().Wait(kCameraTurn);
    }

    void BinTheBox()
    {
        ExpectPrompt("Throw the empty box", {"Left click", "Tap", "RT"});
        EXPECT_FALSE(Driver::IsShown("Set a price for the packs")) << "the task list runs ahead of the prompt";
        ExpectInSight(Scene::Find<InteractableTrashBin>()->GetObject());
        Play().Walk(Scene::Find<InteractableTrashBin>()->GetObject());
        Do(kBin);
        Play().Wait(kCameraTurn);
        EXPECT_FALSE(IsHoldingABox());
    }

    void SetThePrice()
    {
        ExpectPrompt("Use the price tag", {"Left click", "Tap", "RT"});
        ExpectInSight(TheCompartment().m_InteractablePriceTagList.front()->GetObject());
        Play().Walk(TheCompartment().m_InteractablePriceTagList.front()->GetObject());
        Do(kSetPrice);
        Play().Wait(0.5f);
        const Ref<Object> sliderHand = TutorialHandler::Guiding()->sliderAnimationIcon;
        EXPECT_TRUE(sliderHand->IsActive()) << "the hand shows how to drag the price";
        Choose("Market");
        EXPECT_FALSE(sliderHand->IsActive()) << "a price is set, by a button as well as by the slider";
        Choose("Whole"); // a price in whole coins, for the card to be typed easily
        Choose("Confirm");
        Play().Wait(kCameraTurn);
        EXPECT_GT(CPlayerData::GetItemPrice(EItemType::BasicCardPack, false), 0);
    }

    void OpenTheShop()
    {
        ExpectPrompt("Turn the sign", {"Left click", "Tap", "RT"});
        ExpectInSight(Scene::Find<InteractableOpenCloseSign>()->GetObject());
        Play().Walk(Scene::Find<InteractableOpenCloseSign>()->GetObject());
        Do(kTurnSign);
        Play().Wait(kCameraTurn);
        EXPECT_TRUE(Game().m_IsShopOpen);
    }

    void TakeTheCounter()
    {
        ExpectPrompt("Use the cash counter", {"Left click", "Tap", "RT"});
        ExpectInSight(Counter().GetObject());
        Play().Walk(Counter().GetObject());
        Do(kTakeCounter);
        Play().Wait(1.2f);
        ASSERT_TRUE(Counter().IsMannedByPlayer());
    }

    // The first customer walks in, takes packs from the shelf, queues and lays them out. The player scans them, and
    // the customer pays by card, which the player types in.
    void ServeTheFirstCustomer()
    {
        ExpectPrompt("Scan what the customer lays down", {"Left click", "Tap", "RT"});
        Play().WaitUntil([] { return static_cast<bool>(Counter().GetFirstNotScannedItem()); }, 180,
                         "the first customer at the counter");
        Play().Wait(0.5f); // the goods settle on the top
        constexpr float kAimHeights[] = {0.02f, 0.04f, 0.0f, 0.06f};
        for (int attempt = 0; attempt < 40; ++attempt)
        {
            const Ref<InteractableScanItem> item = Counter().GetFirstNotScannedItem();
            if (!item)
                break;
            Play().Aim(item->GetObject().Get<Collider>()->WorldBox().center + kUp * kAimHeights[attempt % 4]);
            Do(kScan);
            Play().Step(2);
        }
        ASSERT_FALSE(Counter().GetFirstNotScannedItem());
        Play().WaitUntil([] { return Counter().GetCashierCounterState() == ECashierCounterState::TakingCash; }, 10,
                         "the payment");
        const float total = Counter().GetTotalScannedItemCost();
        const InteractableCustomerCash& card = HandOverPayment(true, total);
        Play().Wait(1); // the customer's arm comes up with it
        ExpectInSight(Counter().m_UICashCounterScreen->GetObject());
        Play().Aim(card.GetObject());
        Do(kScan);
        Play().Step(3);
        ASSERT_TRUE(Counter().m_UICreditCardScreen->IsCreditCardMode());
        for (const char digit : fmt::format("{}", RoundToInt(total)))
            TypeOnTheKeypad(digit - '0');
        if (Using() == Gamepad)
            Play().Tap(PadButton::North);
        else
            Play().Press("Confirm");
        Play().Wait(0.5f);
        EXPECT_FALSE(Counter().HasStartedGivingChange()) << "the checkout is done";
    }

    void TypeOnTheKeypad(int digit)
    {
        const std::string key = fmt::format("Key{}", digit);
        if (Using() == KeyboardAndMouse)
            Play().Tap(static_cast<Key>(static_cast<int>(Key::Digit0) + digit));
        else
            Choose(key);
        Play().Step(2);
    }

    using Step = void (FirstDayTest::*)();

    // Asked at the end of the lesson and every night, until the player rates the game.
    void AnswerTheRatePromptLater()
    {
        Play().WaitForText("Rate the Game", 5);
        Choose("Later");
        Play().Step(2);
        EXPECT_FALSE(Driver::IsShown("Rate the Game"));
    }

    void GoOnToTheNextMorning()
    {
        LightManager::Existing()->m_TimerLerpSpeed = 60; // the rest of the day, quickly
        Play().WaitUntil(LightManager::GetHasDayEnded, 60, "the end of the day");
        Play().Step(3); // the HUD hears of it
        Do(kNextDay);
        Play().Step(2);
        if (Driver::IsShown("Customers are still waiting to pay")) // the shop was busy all day
            Choose("End Day");
        Play().WaitUntil(CanPress("Next Day"), 10, "the report's last figure");
        Choose("Next Day");
        if (m_WithAdverts)
            AnswerTheRatePromptLater();
        Play().WaitUntil([] { return !EndOfDayReportScreen::Existing()->IsLoadingNextDay(); }, 10, "the morning");
    }
};

class GuidedDayPlayTest : public FirstDayTest, public testing::WithParamInterface<Device>
{
protected:
    GuidedDayPlayTest()
    {
        m_WithAdverts = true; // a stranger's game, adverts and all
        StartNewShop();
    }
    Device Using() const override { return GetParam(); }
};

TEST_P(GuidedDayPlayTest, AStrangerPlaysTheFirstDayIntoTheSecondMorning)
{
    ASSERT_TRUE(TutorialHandler::IsGuiding());
    FollowTheGuides();
    ExpectPrompt("Walk to the glowing arrow", {"W A S D", "Joystick", "Left stick"});
    NameTheShop();
    EXPECT_EQ(Game().m_PlayerName, Using() == Gamepad ? "Pemberlyn" : "Card Corner");
    OrderTheFirstBox();
    EXPECT_EQ(Game().m_TutorialIndex, TutorialHandler::kBoxPosition);
    for (const Step step :
         {&FirstDayTest::TakeTheBox, &FirstDayTest::FillTheShelf, &FirstDayTest::BinTheBox, &FirstDayTest::SetThePrice,
          &FirstDayTest::OpenTheShop, &FirstDayTest::TakeTheCounter, &FirstDayTest::ServeTheFirstCustomer})
        (this->*step)();

    EXPECT_FALSE(TutorialHandler::IsGuiding()) << "the first checkout ends the lesson";
    EXPECT_EQ(StoredSettings::GetInt("EasyTutorial"), 1);
    AnswerTheRatePromptLater();
    Do({Key::F, PadButton::East, "Leave Counter"});
    Play().Step(3);
    GoOnToTheNextMorning();
    EXPECT_EQ(Game().m_CurrentDay, 1);
}

// The first day, left at one of its steps and continued from the title. The lesson starts again with the guides and
// takes up where the tasks had got to, so the day can always be finished.
class GuidedDayResumeTest : public FirstDayTest, public testing::WithParamInterface<int>
{
protected:
    GuidedDayResumeTest() { StartNewShop(); }
    Device Using() const override { return KeyboardAndMouse; }

    static constexpr Step kSteps[] = {
        &FirstDayTest::FollowTheGuides,  &FirstDayTest::NameTheShop,
        &FirstDayTest::OrderTheFirstBox, &FirstDayTest::TakeTheBox,
        &FirstDayTest::FillTheShelf,     &FirstDayTest::BinTheBox,
        &FirstDayTest::SetThePrice,      &FirstDayTest::OpenTheShop,
        &FirstDayTest::TakeTheCounter,   &FirstDayTest::ServeTheFirstCustomer,
    };
    static constexpr int kNaming = 1;
    static constexpr int kBinning = 5;
    static constexpr int kServing = 9;
};

TEST_P(GuidedDayResumeTest, QuittingAtAnyStepNeverLeavesTheDayStuck)
{
    const int quitAfter = GetParam();
    for (int step = 0; step <= quitAfter; ++step)
        (this->*kSteps[step])();
    const int position = Game().m_TutorialIndex;
    QuitAndContinue();

    ASSERT_TRUE(TutorialHandler::IsGuiding());
    EXPECT_EQ(Game().m_TutorialIndex, position) << "the tasks are where they were";
    FollowTheGuides();
    int next = quitAfter + 1;
    if (Game().m_TutorialIndex == TutorialManager::kNamingPosition)
        next = std::max(next, kNaming); // the name is asked for again
    // A box emptied before the quit may have gone with it: binning it is no step the lesson waits for.
    if (next == kBinning && !IsHoldingABox())
        ++next;
    // Nobody stands at a counter after a load: it is taken again.
    if (next == kServing)
        --next;
    for (int step = next; step < Count(kSteps); ++step)
        (this->*kSteps[step])();
    EXPECT_FALSE(TutorialHandler::IsGuiding()) << "the first checkout ends the lesson";
    EXPECT_EQ(StoredSettings::GetInt("EasyTutorial"), 1);
}

// At every screen shape, what each step of the lesson asks the player to use is in plain sight when the camera has
// turned to it: no task list, prompt, toast or dialog lies over it.
class GuidedDaySightTest : public FirstDayTest, public testing::WithParamInterface<Int2>
{
protected:
    GuidedDaySightTest()
    {
        Application::SetScreenSize(GetParam());
        m_ChecksSight = true;
        StartNewShop();
    }
    Device Using() const override { return KeyboardAndMouse; }
};

TEST_P(GuidedDaySightTest, WhatEachStepPointsAtIsInPlainSight)
{
    FollowTheGuides();
    NameTheShop();
    OrderTheFirstBox();
    for (const Step step :
         {&FirstDayTest::TakeTheBox, &FirstDayTest::FillTheShelf, &FirstDayTest::BinTheBox, &FirstDayTest::SetThePrice,
          &FirstDayTest::OpenTheShop, &FirstDayTest::TakeTheCounter, &FirstDayTest::ServeTheFirstCustomer})
        (this->*step)();

    // The album, opened after the lesson, lies clear of the task list.
    Do({Key::F, PadButton::East, "Leave Counter"});
    Play().Step(3);
    CollectionBinderFlipAnimCtrl& binder = *InteractionPlayerController::Instance()->m_CollectionBinderFlipAnimCtrl;
    Play().Tap(Key::C);
    Play().WaitUntil([&] { return binder.IsBookOpen(); }, 2, "the binder to open");
    Play().Wait(1.2f);
    ExpectInSight(binder.GetObject());
}

std::string ShapeName(const testing::TestParamInfo<Int2>& info)
{
    return fmt::format("{}x{}", info.param.x, info.param.y);
}

INSTANTIATE_TEST_SUITE_P(ScreenShapes, GuidedDaySightTest,
                         testing::Values(Int2{1280, 720}, Int2{1024, 768}, Int2{2400, 1080}), ShapeName);

std::string StepName(const testing::TestParamInfo<int>& info)
{
    constexpr const char* kAfter[] = {"TheGuides",    "TheNaming",       "TheOrder",
                                      "TakingTheBox", "FillingTheShelf", "BinningTheBox",
                                      "ThePrice",     "OpeningTheShop",  "TakingTheCounter"};
    return info.param < 0 ? "DuringTheWalkingGuide" : fmt::format("After{}", kAfter[info.param]);
}

INSTANTIATE_TEST_SUITE_P(AtEachStep, GuidedDayResumeTest, testing::Range(-1, 9), StepName);

INSTANTIATE_TEST_SUITE_P(EveryDevice, GuidedDayPlayTest, testing::Values(KeyboardAndMouse, Touch, Gamepad), DeviceName);

} // namespace
} // namespace foil
