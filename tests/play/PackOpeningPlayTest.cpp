#include "cards/opening/CardOpeningSequence.h"
#include "cards/world/Card3dUIGroup.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Graphic.h"
#include "framework/state/CPlayerData.h"
#include "shopfloor/hints/InputTooltipUI.h"
#include "shopfloor/items/Item.h"
#include "shopfloor/items/ItemSpawnManager.h"
#include "shopfloor/objects/ShelfManager.h"
#include "shopfloor/player/InteractionPlayerController.h"
#include "shopfloor/shelves/Shelf.h"
#include "support/DevicePress.h"
#include "support/PlayTest.h"
#include "support/ShownText.h"
#include "ui/hud/ImageFadeInOut.h"

namespace foil
{
namespace
{

constexpr Press kReadyPack{Key::R, PadButton::West, "Open Pack"};
constexpr Press kTearPack{Key::Mouse0, PadButton::RightTrigger, "Open Pack"}; // the key hint
constexpr Press kOpenPack{Key::Mouse0, PadButton::RightTrigger, "Use"};       // shares the key, and stays

int BrinzoltCardsOwned()
{
    int total = 0;
    for (const int count : CPlayerData::GetCardCollectedList(ECardExpansionType::Brinzolt, false))
        total += count;
    return total;
}

class PackOpeningTest : public PlayTest
{
protected:
    PackOpeningTest() { Start("early"); }

    static InteractionPlayerController& Player() { return *InteractionPlayerController::Instance(); }
    static CardOpeningSequence& Opening() { return *CardOpeningSequence::Existing(); }

    // Takes a few packs from the stocked compartment.
    int TakePacks()
    {
        ShelfCompartment& stocked = *ShelfManager::Instance()->m_ShelfList.at(0)->m_ItemCompartmentList.at(0);
        Play().Walk(stocked.GetObject());
        Play().Send(KeyEvent{Key::Mouse1, true});
        Play().Wait(0.4f);
        Play().Send(KeyEvent{Key::Mouse1, false});
        Play().Wait(0.5f);
        return Player().GetHoldItemCount();
    }
};

class PackOpeningPlayTest : public PackOpeningTest, public testing::WithParamInterface<Device>
{
protected:
    void Do(const Press& press) { foil::Do(Play(), GetParam(), press); }
};

// The seven cards reach the collection once, their values add up to the total, and the pack is used up.
TEST_P(PackOpeningPlayTest, APlayerOpensAPackCardByCardAndClosesIt)
{
    const int held = TakePacks();
    ASSERT_GE(held, 2);
    Play().PickUp(GetParam());
    const int owned = BrinzoltCardsOwned();
    const int opened = CPlayerData::Data().m_GameReportDataCollectPermanent.cardPackOpened;

    Do(kReadyPack);
    Play().Wait(0.6f);
    ASSERT_TRUE(Opening().IsActive());
    EXPECT_EQ(Player().GetHoldItemCount(), held - 1);
    EXPECT_EQ(CPlayerData::Data().m_HoldItemTypeList.size(), static_cast<size_t>(held)); // still saved as held

    // Tearing takes many taps, or a held key; then each card waits for a tap of its own.
    for (int tap = 0; tap < 120 && Opening().StateIndex() < 2; ++tap)
        Do(kTearPack);
    ASSERT_GE(Opening().StateIndex(), 2);
    std::vector<int> states;
    const auto waitsForPlayer = [] { return Opening().StateIndex() == 5 || Opening().StateIndex() == 10; };
    for (int tap = 0; tap < 10; ++tap)
    {
        Play().WaitUntil(waitsForPlayer, 3, "the next card");
        states.push_back(Opening().StateIndex());
        if (Opening().StateIndex() == 10)
            break;
        Do(kOpenPack);
        Play().Wait(0.1f);
    }
    ASSERT_EQ(Opening().StateIndex(), 10) << testing::PrintToString(states);
    EXPECT_EQ(BrinzoltCardsOwned(), owned + 7);
    Play().Wait(2.2f);
    float sum = 0;
    for (const float value : Opening().m_CardValueList)
        sum += value;
    EXPECT_NEAR(Opening().TotalCardValue(), sum, 0.001f);

    Play().Press("Done");
    Play().Wait(0.5f);
    EXPECT_EQ(CPlayerData::Data().m_GameReportDataCollectPermanent.cardPackOpened, opened + 1);
    EXPECT_EQ(Player().GetHoldItemCount(), held - 2); // the next pack is readied at once
    EXPECT_TRUE(Opening().IsActive());
}

// The tear is held, not tapped: its hint says so in words beside the action, and a ring on it fills as it goes on.
TEST_P(PackOpeningPlayTest, TheTearHintSaysHoldAndFillsWhileHeld)
{
    ASSERT_GE(TakePacks(), 1);
    Play().PickUp(GetParam());
    Do(kReadyPack);
    Play().Wait(0.6f);
    ASSERT_TRUE(Opening().IsActive());
    const auto tearHint = [] {
        for (const Ref<InputTooltipUI>& hint : Scene::FindAll<InputTooltipUI>())
            if (hint->GetObject().IsActiveInScene() && hint->m_ActionText && hint->m_ActionText->Text() == "Open Pack")
                return hint;
        return Ref<InputTooltipUI>();
    };
    const auto filled = [&] {
        const Ref<InputTooltipUI> hint = tearHint();
        const Object& ring = *hint->m_Progress->GetObject().Parent();
        return ring.IsActiveInScene() ? hint->m_Progress->FillAmount() : -1.0f;
    };
    ASSERT_TRUE(tearHint()) << AllShownTexts();
    const std::optional<ui::VisibleText> action = FindShown("Open Pack");
    const std::optional<ui::VisibleText> hold = FindShown("Hold");
    ASSERT_TRUE(action && hold) << AllShownTexts();
    EXPECT_NEAR(hold->rect.Center().y, action->rect.Center().y, action->rect.Size().y) << "on the same row";
    ExpectReadable("Hold");
    EXPECT_LT(filled(), 0) << "no mark before it is held";

    // A few quick taps tear a little, and the ring shows how little.
    for (int tap = 0; tap < 5; ++tap)
        Do(kTearPack);
    const float afterTaps = filled();
    EXPECT_GT(afterTaps, 0);
    EXPECT_LT(afterTaps, 0.5f);
    Hold(Play(), GetParam(), kTearPack, 0.3f);
    EXPECT_GT(filled(), afterTaps + 0.2f);
}

INSTANTIATE_TEST_SUITE_P(Devices, PackOpeningPlayTest,
                         testing::Values(Device::KeyboardAndMouse, Device::Touch, Device::Gamepad), DeviceName);

float SumOf(const std::vector<float>& values)
{
    float sum = 0;
    for (const float value : values)
        sum += value;
    return sum;
}

// Holding the key runs the whole opening, each card counted once, and then the next pack; a snack behind the last
// pack gets the world back.
TEST_F(PackOpeningTest, HoldingTheKeyOpensPackAfterPackAndTheWorldComesBackAfterTheLast)
{
    InteractionPlayerController& player = Player();
    for (const EItemType kind : {EItemType::SnacksPack, EItemType::RareCardPack, EItemType::BasicCardPack})
        player.AddHoldItemToFront(ItemSpawnManager::SpawnItemAt(kind, player.GetObject(), player.GetObject()));
    ASSERT_EQ(player.GetHoldItemCount(), 3);
    const int opened = CPlayerData::Data().m_GameReportDataCollectPermanent.cardPackOpened;

    Play().Tap(Key::R);
    Play().Wait(0.5f);
    Play().Send(KeyEvent{Key::Mouse0, true});
    std::vector<float> totals;
    for (int frame = 0; frame < 60 * 60 && (player.GetHoldItemCount() > 1 || Opening().IsActive()); ++frame)
    {
        const bool isSpread = Opening().StateIndex() == 9;
        Play().Wait(1.0f / 60);
        if (isSpread && Opening().StateIndex() == 10)
            totals.push_back(Opening().TotalCardValue() - SumOf(Opening().m_CardValueList));
    }
    Play().Send(KeyEvent{Key::Mouse0, false});
    EXPECT_EQ(CPlayerData::Data().m_GameReportDataCollectPermanent.cardPackOpened, opened + 2);
    EXPECT_THAT(totals, testing::Each(testing::FloatNear(0, 0.001f)));
    EXPECT_EQ(totals.size(), 2u);

    ASSERT_FALSE(Opening().IsActive());
    ASSERT_EQ(player.GetHoldItemCount(), 1);
    EXPECT_TRUE(player.m_HoldItemList.front()->GetObject().IsActive()) << "the snack is in view again";
    EXPECT_TRUE(std::ranges::none_of(Opening().m_Card3dUIList, [](const Ref<Card3dUIGroup>& card) {
        return card->GetObject().IsActive();
    })) << "a card of the spread stays in front of the camera";
    Play().Wait(1);
    EXPECT_FLOAT_EQ(player.m_BlackBGWorldUIFade->m_Image->GetColor().a, 0);
}

// Cancel is heard only once the pack has arrived; the pack then flies back to the front of the hand, unrolled.
TEST_F(PackOpeningTest, ACancelledPackGoesBackToTheFrontOfTheHand)
{
    const int held = TakePacks();
    const int owned = BrinzoltCardsOwned();
    const Ref<Item> front = Player().m_HoldItemList.front();
    Play().Tap(Key::R);
    Play().Tap(Key::F);
    Play().Wait(0.5f);
    ASSERT_TRUE(Opening().IsActive()) << "still flying in when F was pressed";
    Play().Tap(Key::F);
    Play().Wait(0.6f);
    EXPECT_FALSE(Opening().IsActive());
    EXPECT_EQ(Player().GetHoldItemCount(), held);
    EXPECT_TRUE(Player().m_HoldItemList.front() == front);
    EXPECT_TRUE(front->GetObject().IsActive());
    EXPECT_EQ(Player().m_CurrentGameState, EGameState::HoldingItemState);
    EXPECT_EQ(BrinzoltCardsOwned(), owned);
    EXPECT_EQ(CPlayerData::Data().m_HoldItemTypeList.size(), static_cast<size_t>(held));
}

// Quitting while a pack flies in keeps it in the hand; quitting once it is rolled keeps its cards and not the pack.
TEST_F(PackOpeningTest, NoPackOrCardIsLostOrDoubledByQuittingMidOpening)
{
    const int held = TakePacks();
    ASSERT_GE(held, 2);
    const int owned = BrinzoltCardsOwned();
    Play().Tap(Key::R);
    Play().Wait(0.1f);
    ASSERT_TRUE(Opening().IsReadyingToOpen());
    QuitAndContinue();
    EXPECT_EQ(Player().GetHoldItemCount(), held);
    EXPECT_EQ(BrinzoltCardsOwned(), owned);

    Play().Tap(Key::R);
    Play().Wait(0.6f);
    Play().Tap(Key::Mouse0);
    Play().Wait(0.2f);
    ASSERT_TRUE(Opening().IsActive());
    ASSERT_FALSE(Opening().IsReadyingToOpen());
    QuitAndContinue();
    EXPECT_EQ(Player().GetHoldItemCount(), held - 1);
    EXPECT_EQ(BrinzoltCardsOwned(), owned + 7);
}

} // namespace
} // namespace foil
