#include "cards/data/MonsterData.h"
#include "cards/pickers/CardRaritySelectScreen.h"
#include "cards/ui/CardUI.h"
#include "cards/workbench/WorkbenchUIScreen.h"
#include "cards/world/Card3dUIGroup.h"
#include "cards/world/InteractableCard3d.h"
#include "engine/ui/Slider.h"
#include "framework/state/CPlayerData.h"
#include "framework/tables/InventoryBase.h"
#include "shopfloor/items/Item.h"
#include "shopfloor/objects/ShelfManager.h"
#include "shopfloor/player/InteractionPlayerController.h"
#include "shopfloor/workbench/InteractableWorkbench.h"
#include "support/DevicePress.h"
#include "support/PlayTest.h"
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

constexpr Press kUse{Key::Mouse0, PadButton::RightTrigger, "Use"};

class WorkbenchTest : public PlayTest
{
protected:
    WorkbenchTest()
    {
        Start("early");
        auto& bench = dynamic_cast<InteractableWorkbench&>(
            ShelfManager::Instance()->SpawnInteractableObject(EObjectType::Workbench));
        bench.GetObject().SetPose(kBenchSpot, kNoRotation);
        m_Bench = bench;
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
    InteractableWorkbench& Bench() { return *m_Bench; }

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

private:
    Ref<InteractableWorkbench> m_Bench;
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

} // namespace
} // namespace foil
