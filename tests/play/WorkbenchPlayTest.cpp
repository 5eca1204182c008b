#include "cards/data/MonsterData.h"
#include "cards/pickers/CardRaritySelectScreen.h"
#include "cards/ui/CardUI.h"
#include "cards/workbench/WorkbenchUIScreen.h"
#include "cards/world/Card3dUIGroup.h"
#include "cards/world/Card3dUISpawner.h"
#include "cards/world/InteractableCard3d.h"
#include "engine/ui/Slider.h"
#include "framework/state/CPlayerData.h"
#include "framework/tables/InventoryBase.h"
#include "shopfloor/items/Item.h"
#include "shopfloor/objects/ShelfManager.h"
#include "shopfloor/player/InteractionPlayerController.h"
#include "shopfloor/shelves/Shelf.h"
#include "shopfloor/workbench/InteractableWorkbench.h"
#include "support/DevicePress.h"
#include "support/KeyHints.h"
#include "support/PlayTest.h"
#include "support/ShownText.h"
#include "ui/hud/NotEnoughResourceTextPopup.h"

namespace foil
{
namespace
{

using Reason = ENotEnoughResourceText;

constexpr auto kBrinzolt = ECardExpansionType::Brinzolt;
constexpr auto kDestiny = ECardExpansionType::Destiny;
constexpr float kCheap = 0.2f;
constexpr float kDear = 3;
constexpr Vec3 kBenchSpot{6.6f, 0, 9.9f};

class WorkbenchTest : public PlayTest
{
protected:
    WorkbenchTest()
    {
        Start("early");
        auto& bench = dynamic_cast<InteractableWorkbench&>(
            ShelfManager::Instance()->SpawnInteractableObject(EObjectType::Workbench));
        bench.GetObject().SetPose(kBenchSpot, kNoRotation);
        // Every card of both expansions is dear unless a test makes it cheap.
        for (const ECardExpansionType expansion : {kBrinzolt, kDestiny})
            for (int index = 0; index < CardCount(expansion); ++index)
                SetMarketPrice(index, expansion, kDear);
        RunSeconds(0.5f);
    }

    static int CardCount(ECardExpansionType expansion)
    {
        return Count(InventoryBase::GetShownMonsterList(expansion)) *
               CPlayerData::GetCardAmountPerMonsterType(expansion, true);
    }

    static void SetMarketPrice(int index, ECardExpansionType expansion, float price)
    {
        CPlayerData::SetCardGeneratedMarketPrice(index, expansion, false, price);
        CPlayerData::AddCardPricePercentChange(index, expansion, false,
                                               -CPlayerData::GetCardPricePercentChange(index, expansion, false));
    }

    // Copies of the card at that index, at that market price.
    static void Own(ECardExpansionType expansion, int index, int copies, float price = kCheap)
    {
        CPlayerData::SetCard(CPlayerData::GetCardData(index, expansion, false), copies);
        SetMarketPrice(index, expansion, price);
    }

    static int Owned(ECardExpansionType expansion, int index)
    {
        return CPlayerData::GetCardAmountByIndex(index, expansion, false);
    }

    static int OwnedInAll(ECardExpansionType expansion)
    {
        int total = 0;
        for (int index = 0; index < CardCount(expansion); ++index)
            total += Owned(expansion, index);
        return total;
    }

    static ERarity RarityOf(ECardExpansionType expansion, int index)
    {
        return InventoryBase::GetMonsterData(CPlayerData::GetCardData(index, expansion, false).monsterType)->Rarity;
    }

    static InteractionPlayerController& Player() { return *InteractionPlayerController::Instance(); }
    static WorkbenchUIScreen& Screen() { return *WorkbenchUIScreen::Existing(); }
    // The one placed, or after a load the one restored in its place.
    static InteractableWorkbench& Bench() { return *ShelfManager::Instance()->m_WorkbenchList.at(0); }

    void Use(Device device)
    {
        Play().PickUp(device);
        Play().Walk(Bench().GetObject());
        foil::Do(Play(), device, kUse);
        Play().WaitUntil([] { return Screen().IsScreenOpen(); }, 2, "the workbench screen");
        Play().Wait(0.6f); // the view turns to the bench
    }

    // A box packed and handed over: the cards have gone at once, the box comes five seconds later.
    void PackAndWait()
    {
        Play().Press("Pack 100 Cards");
        Play().Wait(0.2f);
        ASSERT_TRUE(Screen().IsWorkingOnTask());
        Play().WaitUntil([] { return !Screen().IsWorkingOnTask(); }, 6, "the packing to end");
        Play().Wait(0.3f);
    }

    void Shoot(std::string_view name)
    {
        if (const char* folder = std::getenv("FOILHOUSE_SHOTS"))
            Play().Shot(std::filesystem::path(folder) / fmt::format("{}.png", name));
    }

    static EItemType FrontHeldItem()
    {
        const RefList<Item>& hand = Player().m_HoldItemList;
        return hand.empty() ? EItemType::None : hand.front()->GetItemType();
    }
};

class WorkbenchPlayTest : public WorkbenchTest, public testing::WithParamInterface<Device>
{
protected:
    bool IsPad() const { return GetParam() == Device::Gamepad; }

    // The grid's rows count downward, against the stick's y.
    void StepDown(int rows)
    {
        for (int row = 0; row < std::abs(rows); ++row)
            Step(PadAxis::LeftY, rows > 0 ? -1.0f : 1.0f);
    }

    void Step(PadAxis axis, float push)
    {
        Play().Send(PadAxisEvent{axis, push});
        Play().Send(PadAxisEvent{axis, 0});
        RunFrames(2);
    }

    // A button of the screen: pressed where it is, or reached with the stick from the start of the grid.
    void Choose(std::string_view button, int rowsDown, int columnsRight)
    {
        if (!IsPad())
            return Play().Press(button);
        StepDown(rowsDown);
        for (int column = 0; column < columnsRight; ++column)
            Step(PadAxis::LeftX, 1);
        Play().Tap(PadButton::South);
    }

    // A slider, moved up from where it stands: a press near its right end, or the pad's stick once the slider has it.
    void RaiseSlider(ui::Slider& slider, int rowsDown)
    {
        if (!IsPad())
        {
            const Rect track = slider.m_Track->ScreenRect();
            const Vec2 point{Lerp(track.min.x, track.max.x, 0.8f), (track.min.y + track.max.y) / 2};
            if (GetParam() == Device::Touch)
                return Play().TapScreen(point);
            Play().MovePointer(point);
            return Play().Tap(Key::Mouse0);
        }
        StepDown(rowsDown);
        Play().Tap(PadButton::South);
        Play().Send(PadAxisEvent{PadAxis::LeftX, 1});
        Play().Wait(0.5f);
        Play().Send(PadAxisEvent{PadAxis::LeftX, 0});
        Play().Tap(PadButton::South);
        StepDown(-rowsDown);
    }
};

// The player picks Destiny and the rarity of its first creature, raises both limits, packs and is handed the box.
TEST_P(WorkbenchPlayTest, APlayerPacksSpareCardsIntoABulkBox)
{
    for (int index = 0; index < 12; ++index)
        Own(kDestiny, index, 30);
    Own(kBrinzolt, 0, 200); // another expansion, left alone
    const ERarity rarity = RarityOf(kDestiny, 0);
    // No key of the shop floor leaves the bench, so the screen's close button does.
    Use(GetParam());
    if (IsPad())
        Play().Tap(PadButton::East);
    else
        Play().Press("Close");
    Play().Wait(0.5f);
    EXPECT_FALSE(Screen().IsScreenOpen());
    EXPECT_FALSE(Player().IsInUIMode());
    Use(GetParam());
    EXPECT_TRUE(Driver::IsShown("Brinzolt"));
    EXPECT_TRUE(Driver::IsShown("Any Rarity"));
    Shoot(fmt::format("workbench-{}", DeviceName({GetParam(), 0})));

    Choose("Change", 0, 0);
    Play().Wait(0.3f);
    Choose("Destiny", 0, IsPad() ? 1 : 0);
    Play().Wait(0.3f);
    EXPECT_EQ(CPlayerData::Data().m_WorkbenchCardExpansionType, kDestiny);
    Choose("Choose", 0, 1);
    Play().Wait(0.3f);
    Choose(fmt::format("{}", rarity), 0, IsPad() ? ToInt(rarity) + 1 : 0);
    Play().Wait(0.3f);
    EXPECT_EQ(CPlayerData::Data().m_WorkbenchRarityLimit, rarity);
    EXPECT_FALSE(Driver::IsShown("Any Rarity"));

    if (IsPad())
        Step(PadAxis::LeftX, -1); // back to the first column
    RaiseSlider(*Screen().m_SliderPriceLimit, 1);
    RaiseSlider(*Screen().m_SliderMinCard, 2);
    const float priceLimit = CPlayerData::Data().m_WorkbenchPriceLimit;
    const int minimum = CPlayerData::Data().m_WorkbenchMinimumCardLimit;
    EXPECT_GT(priceLimit, 0.5f);
    EXPECT_GT(minimum, 4);
    ASSERT_LE(minimum, 20);

    if (IsPad())
        StepDown(3);
    const int before = OwnedInAll(kDestiny);
    if (IsPad())
        Play().Tap(PadButton::South);
    else
        Play().Press("Pack 100 Cards");
    Play().Wait(1.2f);
    ASSERT_TRUE(Screen().IsWorkingOnTask());
    EXPECT_EQ(OwnedInAll(kDestiny), before - WorkbenchUIScreen::kCardsPerBox);
    Shoot(fmt::format("workbench-packing-{}", DeviceName({GetParam(), 0})));
    Play().WaitUntil([] { return !Screen().IsWorkingOnTask(); }, 5, "the packing to end");
    Play().Wait(0.5f);

    EXPECT_FALSE(Screen().IsScreenOpen());
    EXPECT_EQ(FrontHeldItem(), EItemType::BulkBox_BrinzoltDestiny);
    EXPECT_EQ(Player().m_CurrentGameState, EGameState::HoldingItemState);
    EXPECT_EQ(Owned(kBrinzolt, 0), 200);
    for (int index = 0; index < 12; ++index)
        EXPECT_GE(Owned(kDestiny, index), minimum) << index;
}

INSTANTIATE_TEST_SUITE_P(Devices, WorkbenchPlayTest,
                         testing::Values(Device::KeyboardAndMouse, Device::Touch, Device::Gamepad), DeviceName);

// Exactly a box's worth of surplus: all of it goes and every card packed keeps the minimum. A card priced at the
// limit, one owned exactly the minimum number of times and a dear one are left alone; of five copies one goes.
TEST_F(WorkbenchTest, ExactlyABoxOfSurplusTakesItAllAndLeavesTheRest)
{
    for (int index = 0; index < 9; ++index)
        Own(kBrinzolt, index, 15); // 11 over the minimum of 4 each, 99 in all
    Own(kBrinzolt, 9, 5);          // and 1 more
    Own(kBrinzolt, 10, 40, 0.5f);  // at the limit
    Own(kBrinzolt, 11, 4);         // at the minimum
    Own(kBrinzolt, 12, 40, kDear);
    Use(Device::KeyboardAndMouse);
    ASSERT_FLOAT_EQ(CPlayerData::GetCardMarketPrice(10, kBrinzolt, false), 0.5f);
    ASSERT_EQ(CPlayerData::Data().m_WorkbenchMinimumCardLimit, 4);
    ASSERT_FLOAT_EQ(CPlayerData::Data().m_WorkbenchPriceLimit, 0.5f);

    PackAndWait();
    for (int index = 0; index < 10; ++index)
        EXPECT_EQ(Owned(kBrinzolt, index), 4) << index;
    EXPECT_EQ(Owned(kBrinzolt, 10), 40);
    EXPECT_EQ(Owned(kBrinzolt, 11), 4);
    EXPECT_EQ(Owned(kBrinzolt, 12), 40);
    EXPECT_EQ(FrontHeldItem(), EItemType::BulkBox_BrinzoltBase);
    EXPECT_EQ(Player().GetHoldItemCount(), 1);
    EXPECT_EQ(CPlayerData::Data().m_HoldItemTypeList, std::vector{EItemType::BulkBox_BrinzoltBase});
}

// The bench shows the cards being packed, one after another, and gives its faces back to the pool when it goes.
TEST_F(WorkbenchTest, TheBenchShowsTheCardsPackedAndGivesItsFacesBack)
{
    const auto lentFaces = [] {
        return std::ranges::count_if(Card3dUISpawner::Instance()->Pool(),
                                     [](const Ref<Card3dUIGroup>& face) { return face && face->IsActive(); });
    };
    Own(kBrinzolt, 3, 150);
    Use(Device::KeyboardAndMouse);
    Play().Press("Pack 100 Cards");
    Play().Wait(1.5f);
    const RefList<InteractableCard3d>& cards = Bench().m_InteractableCard3dList;
    ASSERT_EQ(cards.size(), 10u);
    for (const Ref<InteractableCard3d>& card : cards)
    {
        ASSERT_TRUE(card->GetCardUI());
        EXPECT_TRUE(card->GetCardUI()->GetObject().IsActiveInScene());
        EXPECT_EQ(card->GetCardUI()->m_CardUI->GetCardData(), CPlayerData::GetCardData(3, kBrinzolt, false));
    }
    Play().WaitUntil([] { return !Screen().IsScreenOpen(); }, 5, "the box");
    for (const Ref<InteractableCard3d>& card : cards)
        EXPECT_FALSE(card->GetCardUI()->GetObject().IsActiveInScene()) << "hidden once the bench is left";

    const auto lent = lentFaces();
    Bench().OnDestroyed();
    RunFrames(2);
    EXPECT_EQ(lentFaces(), lent - 10);
}

// Too few spare cards, or nowhere for the box to go: a notice, and nothing changes.
TEST_F(WorkbenchTest, ShortSurplusOrNoRoomRefusesAndChangesNothing)
{
    for (int index = 0; index < 9; ++index)
        Own(kBrinzolt, index, 15); // 99 spare
    Use(Device::KeyboardAndMouse);
    Play().Press("Pack 100 Cards");
    RunFrames(2);
    EXPECT_EQ(NotEnoughResourceTextPopup::CurrentReason(), Reason::NotEnoughCardForBundle);
    ExpectToast(Reason::NotEnoughCardForBundle);
    EXPECT_FALSE(Screen().IsWorkingOnTask());
    EXPECT_EQ(OwnedInAll(kBrinzolt), 9 * 15);

    Own(kBrinzolt, 20, 50);
    for (const Ref<Shelf>& shelf : RefList<Shelf>(ShelfManager::Instance()->m_ShelfList))
        shelf->OnDestroyed();
    RunFrames(2);
    Play().Press("Pack 100 Cards");
    RunFrames(2);
    EXPECT_EQ(NotEnoughResourceTextPopup::CurrentReason(), Reason::NoSpaceToStartBundle);
    ExpectToast(Reason::NoSpaceToStartBundle);
    EXPECT_FALSE(Screen().IsWorkingOnTask());
    EXPECT_EQ(OwnedInAll(kBrinzolt), 9 * 15 + 50);
}

// A minimum below zero, as a damaged save might hold, never counts copies that are not there.
TEST_F(WorkbenchTest, ANegativeMinimumPacksOnlyCardsOwned)
{
    for (int index = 0; index < CardCount(kBrinzolt); ++index)
        SetMarketPrice(index, kBrinzolt, kCheap);
    Own(kBrinzolt, 7, 150);
    Use(Device::KeyboardAndMouse);
    CPlayerData::Data().m_WorkbenchMinimumCardLimit = -3;
    const std::vector<WorkbenchUIScreen::Candidate> candidates = Screen().FindCandidates();
    ASSERT_EQ(candidates.size(), 1u);
    EXPECT_EQ(candidates[0].index, 7);
    EXPECT_EQ(candidates[0].surplus, 150);
}

// Quitting while the bench works keeps the box: the cards have left the collection and the box is in the saved hand.
// Meanwhile the screen cannot be closed.
TEST_F(WorkbenchTest, QuittingWhilePackingKeepsTheBox)
{
    Own(kBrinzolt, 0, 150);
    Use(Device::KeyboardAndMouse);
    Play().Press("Pack 100 Cards");
    Play().Wait(1);
    ASSERT_TRUE(Screen().IsWorkingOnTask());
    Play().Press("Close");
    Play().Tap(Key::Escape);
    RunFrames(2);
    EXPECT_TRUE(Screen().IsScreenOpen());

    QuitAndContinue();
    EXPECT_EQ(Owned(kBrinzolt, 0), 50);
    ASSERT_EQ(Player().GetHoldItemCount(), 1);
    EXPECT_EQ(FrontHeldItem(), EItemType::BulkBox_BrinzoltBase);
}

// The rarity filter is off whenever the shop is loaded, though the last rarity chosen is kept. While it is off the
// picker offers "any", so backing out of it keeps the filter off.
TEST_F(WorkbenchTest, TheRarityFilterStartsOffAndBackingOutKeepsItOff)
{
    const auto highlighted = [] {
        const RefList<Object>& lit = CardRaritySelectScreen::Existing()->m_BtnHighlightList;
        return static_cast<int>(std::ranges::find_if(lit, [](const Ref<Object>& mark) { return mark->IsActive(); }) -
                                lit.begin());
    };
    Use(Device::KeyboardAndMouse);
    Play().Press("Choose");
    Play().Wait(0.3f);
    Play().Press("Rare");
    Play().Wait(0.3f);
    EXPECT_TRUE(Driver::IsShown("Rare"));
    Play().Press("Choose");
    Play().Wait(0.3f);
    EXPECT_EQ(highlighted(), ToInt(ERarity::Rare) + 1);
    Play().Press("AnyRarity");
    Play().Wait(0.3f);
    EXPECT_TRUE(Driver::IsShown("Any Rarity"));

    Play().Press("Choose");
    Play().Wait(0.3f);
    EXPECT_EQ(highlighted(), 0);
    Play().Tap(Key::Escape); // back
    Play().Wait(0.3f);
    EXPECT_TRUE(Driver::IsShown("Any Rarity"));
    EXPECT_TRUE(Screen().IsScreenOpen()) << "the picker's back is not the screen's";

    Play().Press("Choose");
    Play().Wait(0.3f);
    Play().Press("Epic");
    Play().Wait(0.3f);
    Play().Tap(Key::Escape);
    Play().Wait(0.3f);
    EXPECT_FALSE(Screen().IsScreenOpen());
    QuitAndContinue();
    EXPECT_EQ(CPlayerData::Data().m_WorkbenchRarityLimit, ERarity::Epic);
    Use(Device::KeyboardAndMouse);
    EXPECT_TRUE(Driver::IsShown("Any Rarity"));
}

} // namespace
} // namespace foil
