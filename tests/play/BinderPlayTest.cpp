#include "cards/binder/BinderPageGrp.h"
#include "cards/binder/CollectionBinderFlipAnimCtrl.h"
#include "cards/binder/CollectionBinderUI.h"
#include "cards/opening/CardOpeningSequence.h"
#include "cards/ui/CardUI.h"
#include "cards/world/Card3dUIGroup.h"
#include "cards/world/InteractableCard3d.h"
#include "engine/platform/Application.h"
#include "framework/state/CPlayerData.h"
#include "shopfloor/items/ItemSpawnManager.h"
#include "shopfloor/player/InteractionPlayerController.h"
#include "shopfloor/touch/UIAssetsHolder.h"
#include "support/DevicePress.h"
#include "support/KeyHints.h"
#include "support/Legibility.h"
#include "support/PlayTest.h"
#include "support/ShownText.h"

namespace foil
{
namespace
{

constexpr auto kBrinzolt = ECardExpansionType::Brinzolt;

constexpr Press kOpenAlbum{Key::C, PadButton::DpadDown, "OpenCardAlbum"};
constexpr Press kCloseAlbum{Key::C, PadButton::DpadDown, "Close Album"};
constexpr Press kNextPage{Key::E, PadButton::RightShoulder, "Next Page"};
constexpr Press kPreviousPage{Key::Q, PadButton::LeftShoulder, "Previous Page"};

class BinderTest : public PlayTest
{
protected:
    BinderTest() { Start("early"); }

    static InteractionPlayerController& Player() { return *InteractionPlayerController::Instance(); }
    static CollectionBinderFlipAnimCtrl& Binder() { return *Player().m_CollectionBinderFlipAnimCtrl; }
    static CardData CardAt(int index) { return BinderBook::Of(kBrinzolt).CardAt(index); }

    // The first creature in all twelve looks, in the collection's own order.
    static void OwnFirstCreature(int copies)
    {
        CPlayerData::Data().m_CollectionSortingMethodIndexList.at(0) =
            static_cast<int>(ECollectionSortingType::Default);
        for (int i = 0; i < 12; ++i)
            CPlayerData::SetCard(CardAt(i), copies);
    }

    InteractableCard3d& Pocket(int pocket) { return *Binder().m_InteractableCard3dList.at(pocket); }

    void Open(Device device)
    {
        Do(device, kOpenAlbum);
        Play().WaitUntil([] { return Binder().IsBookOpen(); }, 2, "the binder to open");
        Play().Wait(1.2f); // past the flip lock, so that the pockets can be aimed at
    }

    void Do(Device device, const Press& press) { foil::Do(Play(), device, press); }

    void Shoot(std::string_view name)
    {
        if (const char* folder = std::getenv("FOILHOUSE_SHOTS"))
            Play().Shot(std::filesystem::path(folder) / fmt::format("{}.png", name));
    }
};

class BinderPlayTest : public BinderTest, public testing::WithParamInterface<Device>
{
protected:
    void Do(const Press& press) { BinderTest::Do(GetParam(), press); }
};

// The player opens the binder, turns a page and back, takes a copy out into the hand and puts the binder away
// holding it; the card is in the save's hand at once, and one copy fewer in the collection.
TEST_P(BinderPlayTest, APlayerPagesTheBinderAndTakesACardOut)
{
    OwnFirstCreature(2);
    Play().PickUp(GetParam());
    Open(GetParam());
    EXPECT_TRUE(Driver::IsShown("1 / 121"));
    EXPECT_TRUE(Driver::IsShown("12 / 1452"));
    for (int pocket = 0; pocket < 12; ++pocket)
        EXPECT_TRUE(Pocket(pocket).GetObject().IsActive()) << pocket;

    Do(kNextPage);
    Play().Wait(0.8f);
    EXPECT_EQ(Binder().CurrentPage(), 2);
    EXPECT_TRUE(Driver::IsShown("2 / 121"));
    EXPECT_FALSE(Pocket(0).GetObject().IsActive()); // page 2 holds nothing
    Do(kPreviousPage);
    Play().Wait(0.8f);
    ASSERT_EQ(Binder().CurrentPage(), 1);

    Play().Aim(Pocket(3).GetObject());
    Play().Wait(0.2f);
    Do(kTakeCard);
    Play().Wait(0.6f);
    ASSERT_EQ(Player().m_CurrentHoldingCard3dList.size(), 1u);
    EXPECT_EQ(CPlayerData::GetCardAmount(CardAt(3)), 1);
    ASSERT_EQ(CPlayerData::Data().m_HoldCardDataList.size(), 1u);
    EXPECT_EQ(CPlayerData::Data().m_HoldCardDataList[0], CardAt(3));

    Do(kCloseAlbum);
    Play().Wait(1);
    EXPECT_FALSE(Binder().IsShown());
    EXPECT_EQ(Player().m_CurrentGameState, EGameState::HoldingCardState);
}

INSTANTIATE_TEST_SUITE_P(Devices, BinderPlayTest,
                         testing::Values(Device::KeyboardAndMouse, Device::Touch, Device::Gamepad), DeviceName);

class BinderShapePlayTest : public PlayTest, public testing::WithParamInterface<Int2>
{
protected:
    BinderShapePlayTest()
    {
        Application::SetScreenSize(GetParam());
        Start("early");
    }
};

// Each pocket shows how many copies it holds, uncut and uncovered, and taking one out counts it down on the page.
TEST_P(BinderShapePlayTest, EveryPocketShowsItsCopyCount)
{
    CPlayerData::Data().m_CollectionSortingMethodIndexList.at(0) = static_cast<int>(ECollectionSortingType::Default);
    for (int pocket = 0; pocket < 12; ++pocket)
        CPlayerData::SetCard(BinderBook::Of(kBrinzolt).CardAt(pocket), pocket + 1);
    Play().PickUp(Device::KeyboardAndMouse);
    Play().Tap(kOpenAlbum.key);
    Play().WaitUntil(
        [] { return InteractionPlayerController::Instance()->m_CollectionBinderFlipAnimCtrl->IsBookOpen(); }, 2,
        "the binder to open");
    Play().Wait(1.2f);
    for (int copies = 1; copies <= 12; ++copies)
        EXPECT_TRUE(IsReadable(fmt::format("X {}", copies)));

    Play().Aim(InteractionPlayerController::Instance()
                   ->m_CollectionBinderFlipAnimCtrl->m_InteractableCard3dList.at(11)
                   ->GetObject());
    Play().Wait(0.2f);
    Play().Tap(kTakeCard.key);
    Play().Wait(0.6f);
    EXPECT_TRUE(IsReadable("X 11"));
    EXPECT_FALSE(Driver::IsShown("X 12"));
}

INSTANTIATE_TEST_SUITE_P(ScreenShapes, BinderShapePlayTest,
                         testing::Values(Int2(1024, 768), Int2(1280, 720), Int2(2400, 1080)),
                         [](const testing::TestParamInfo<Int2>& info) {
                             return fmt::format("{}x{}", info.param.x, info.param.y);
                         });

// A card in the hand survives quitting as itself, and goes back into the collection when the binder is opened.
TEST_F(BinderTest, HeldCardsOutliveAQuitAndGoBackIntoTheCollection)
{
    OwnFirstCreature(1);
    Open(Device::KeyboardAndMouse);
    for (const int pocket : {0, 7})
    {
        Play().Aim(Pocket(pocket).GetObject());
        Play().Wait(0.2f);
        Play().Tap(Key::Mouse1);
        Play().Wait(0.3f);
    }
    EXPECT_FALSE(Pocket(0).GetObject().IsActive()); // its last copy is in the hand
    Play().Tap(Key::C);
    Play().Wait(1);
    ASSERT_EQ(Player().m_CurrentHoldingCard3dList.size(), 2u);

    QuitAndContinue();
    ASSERT_EQ(Player().m_CurrentHoldingCard3dList.size(), 2u);
    EXPECT_EQ(Player().m_CurrentGameState, EGameState::HoldingCardState);
    EXPECT_EQ(Player().m_CurrentHoldingCard3dList[1]->GetCardUI()->m_CardUI->GetCardData(), CardAt(7));
    EXPECT_EQ(CPlayerData::GetCardAmount(CardAt(0)), 0);
    EXPECT_EQ(CPlayerData::GetCardAmount(CardAt(7)), 0);

    Open(Device::KeyboardAndMouse);
    EXPECT_TRUE(Player().m_CurrentHoldingCard3dList.empty());
    EXPECT_TRUE(CPlayerData::Data().m_HoldCardDataList.empty());
    EXPECT_EQ(CPlayerData::GetCardAmount(CardAt(0)), 1);
    EXPECT_EQ(CPlayerData::GetCardAmount(CardAt(7)), 1);
    EXPECT_TRUE(Pocket(0).GetObject().IsActive());
}

// A single copy in close-up leaves its pocket empty until it is back; putting the binder away during the close-up
// takes the card into the hand.
TEST_F(BinderTest, ACloseUpEmptiesTheLastCopysPocketAndClosingTakesTheCard)
{
    OwnFirstCreature(1);
    Open(Device::KeyboardAndMouse);
    const Object& face = Binder().m_BinderPageGrpList.at(0)->m_CardList.at(2)->GetObject();
    Play().Aim(Pocket(2).GetObject());
    Play().Wait(0.2f);
    Play().Tap(Key::Mouse0);
    Play().Wait(0.5f);
    ASSERT_TRUE(Binder().IsHoldingCardCloseUp());
    EXPECT_FALSE(face.IsActive());

    Play().Tap(Key::Mouse0);
    Play().WaitUntil([] { return !Binder().IsHoldingCardCloseUp(); }, 2, "the card to go back");
    EXPECT_TRUE(face.IsActive());
    EXPECT_EQ(CPlayerData::GetCardAmount(CardAt(2)), 1);

    Play().Aim(Pocket(2).GetObject());
    Play().Wait(0.2f);
    Play().Tap(Key::Mouse0);
    Play().Wait(0.5f);
    ASSERT_TRUE(Binder().IsHoldingCardCloseUp());
    Play().Tap(Key::C);
    Play().Wait(1);
    ASSERT_EQ(Player().m_CurrentHoldingCard3dList.size(), 1u);
    EXPECT_EQ(CPlayerData::GetCardAmount(CardAt(2)), 0);
    EXPECT_EQ(CPlayerData::Data().m_HoldCardDataList.at(0), CardAt(2));
}

// The hands hold so many cards; one more stays in the binder, and the player is told why.
TEST_F(BinderTest, ACardPastAFullHandStaysInTheBinder)
{
    OwnFirstCreature(2);
    Play().PickUp(Device::Gamepad);
    Open(Device::Gamepad);
    for (int pocket = 0; pocket <= InteractionPlayerController::kHandPlaces; ++pocket)
    {
        Play().Aim(Pocket(pocket).GetObject());
        Play().Wait(0.2f);
        Do(Device::Gamepad, kTakeCard);
        Play().Wait(0.6f);
    }
    EXPECT_EQ(Count(Player().m_CurrentHoldingCard3dList), InteractionPlayerController::kHandPlaces);
    EXPECT_EQ(CPlayerData::GetCardAmount(CardAt(InteractionPlayerController::kHandPlaces)), 2);
    ExpectToast(ENotEnoughResourceText::HandFull);
}

// On a touch screen a close-up rests the joystick, as a pack does; it comes back with the close-up's end, whether the
// card goes back into its pocket or the binder is put away.
TEST_F(BinderTest, TheRestingJoystickGoesWithTheCloseUp)
{
    OwnFirstCreature(2);
    Play().PickUp(Device::Touch);
    Open(Device::Touch);
    const Object& resting = *UIAssetsHolder::Existing()->jStaticButton;
    Shoot("binder-six-borders");
    const auto viewCard = [this] {
        Play().Aim(Pocket(5).GetObject());
        Play().Wait(0.2f);
        Do(Device::Touch, kViewCard);
        Play().Wait(0.5f);
        ASSERT_TRUE(Binder().IsHoldingCardCloseUp());
    };
    viewCard();
    EXPECT_TRUE(resting.IsActive());
    Shoot("binder-close-up");
    Do(Device::Touch, kPutCard);
    Play().WaitUntil([] { return !Binder().IsHoldingCardCloseUp(); }, 2, "the card to go back");
    Play().Wait(0.1f);
    EXPECT_FALSE(resting.IsActive());

    viewCard();
    EXPECT_TRUE(resting.IsActive());
    Do(Device::Touch, kCloseAlbum);
    Play().Wait(1);
    EXPECT_FALSE(Binder().IsShown());
    EXPECT_FALSE(resting.IsActive());
}

// The cards of a pack opened since the binder was last shown are sorted in when it is shown again.
TEST_F(BinderTest, CardsFromAPackAreSortedInWhenTheBinderIsNextShown)
{
    Open(Device::KeyboardAndMouse);
    ASSERT_EQ(Binder().SortingType(), ECollectionSortingType::Price);
    ASSERT_EQ(CPlayerData::GetCardAmount(CardAt(Binder().SortedIndexList().front())), 0);
    Play().Tap(Key::C);
    Play().Wait(1);

    Player().AddHoldItemToFront(
        ItemSpawnManager::SpawnItemAt(EItemType::BasicCardPack, Player().GetObject(), Player().GetObject()));
    Play().Tap(Key::R);
    Play().Wait(0.5f);
    Play().Send(KeyEvent{Key::Mouse0, true});
    const CardOpeningSequence& opening = *CardOpeningSequence::Existing();
    for (int frame = 0; frame < 60 * 30 && opening.IsActive(); ++frame)
        Play().Wait(1.0f / 60);
    Play().Send(KeyEvent{Key::Mouse0, false});
    ASSERT_FALSE(opening.IsActive());

    Open(Device::KeyboardAndMouse);
    EXPECT_GT(CPlayerData::GetCardAmount(CardAt(Binder().SortedIndexList().front())), 0);
}

// Choosing an expansion sorts it by its own stored order; closing the binder during the re-sort is ignored, so the
// player is still in album mode with the binder up once it has come back.
TEST_F(BinderTest, SwitchingExpansionUsesItsOwnOrderAndTheReSortCannotBeInterrupted)
{
    CPlayerData::Data().m_CollectionSortingMethodIndexList.at(3) = static_cast<int>(ECollectionSortingType::Default);
    Open(Device::KeyboardAndMouse);
    ASSERT_EQ(Binder().SortingType(), ECollectionSortingType::Price);
    Play().Tap(Key::R);
    Play().Wait(0.3f);
    ASSERT_TRUE(Player().m_CollectionBinderFlipAnimCtrl->m_CollectionBinderUI->IsSortAlbumScreenOpen());
    Play().Press("Mecha");
    Play().Wait(0.2f);
    ASSERT_TRUE(Binder().IsSorting());
    Play().Tap(Key::C);
    Play().Wait(1.5f);

    EXPECT_TRUE(Binder().IsShown());
    EXPECT_TRUE(Binder().IsBookOpen());
    EXPECT_EQ(Player().m_CurrentGameState, EGameState::ViewAlbumState);
    EXPECT_EQ(Binder().ShownExpansion(), ECardExpansionType::Mecha);
    EXPECT_EQ(Binder().SortingType(), ECollectionSortingType::Default);
    const std::vector<int>& order = Binder().SortedIndexList();
    EXPECT_TRUE(std::ranges::is_sorted(order));
    EXPECT_EQ(Count(order), BinderBook::Of(ECardExpansionType::Mecha).Size());

    // A sort order chosen is stored for the expansion shown.
    Play().Tap(Key::R);
    Play().Wait(0.3f);
    Play().Press("Most Copies");
    Play().Wait(1.5f);
    EXPECT_EQ(CPlayerData::Data().m_CollectionSortingMethodIndexList.at(3),
              static_cast<int>(ECollectionSortingType::Amount));
    EXPECT_EQ(CPlayerData::Data().m_CollectionSortingMethodIndexList.at(0),
              static_cast<int>(ECollectionSortingType::Price));
}

} // namespace
} // namespace foil
