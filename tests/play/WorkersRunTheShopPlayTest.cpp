#include "customers/checkout/InteractableCashierCounter.h"
#include "customers/visit/Customer.h"
#include "customers/visit/CustomerManager.h"
#include "customers/workers/HireWorkerScreen.h"
#include "customers/workers/Worker.h"
#include "customers/workers/WorkerInteractUIScreen.h"
#include "customers/workers/WorkerManager.h"
#include "economy/phone/PhoneManager.h"
#include "economy/report/EndOfDayReportScreen.h"
#include "economy/restock/RestockManager.h"
#include "framework/events/CEventManager.h"
#include "framework/state/CPlayerData.h"
#include "shopfloor/boxes/InteractablePackagingBox_Item.h"
#include "shopfloor/daylight/LightManager.h"
#include "shopfloor/items/Item.h"
#include "shopfloor/objects/ShelfManager.h"
#include "shopfloor/player/InteractionPlayerController.h"
#include "shopfloor/shelves/Shelf.h"
#include "support/DevicePress.h"
#include "support/PlayTest.h"
#include "support/Staff.h"

namespace foil
{
namespace
{

constexpr EItemType kPacks = EItemType::BasicCardPack; // the kind the starting shelf is labelled for
constexpr int kDays = 10;
constexpr int kBoxesADay = 2;
constexpr int kPacksInBox = 16;
constexpr float kDaySpeed = 6; // game minutes a second

// Ten days of a shop that its workers run: one at the counter and two restocking from the morning's deliveries, while
// the player only orders stock, opens the shop and saves now and then.
class WorkersRunTheShopPlayTest : public PlayTest
{
protected:
    WorkersRunTheShopPlayTest()
    {
        Start("early");
        Game().m_ShopLevel = 60;
        CEventManager::QueueEvent(CEventPlayer_SetCoin{100000});
        RunFrames(2);
    }

    static CGameData& Game() { return CPlayerData::Data(); }
    static Worker& Pooled(int index) { return staff::Pooled(index); }
    static InteractableCashierCounter& Counter() { return *ShelfManager::Instance()->m_CashierCounterList.at(0); }

    void HireAndInstruct(int index, EWorkerTask task)
    {
        staff::GiveTask(staff::Hire(Play(), index), task, true);
        RunFrames(2);
    }

    // The morning's order, booked into the stock as the restock app books it.
    void Deliver()
    {
        for (int box = 0; box < kBoxesADay; ++box)
        {
            RestockManager::SpawnPackageBoxItem(kPacks, kPacksInBox, false);
            CPlayerData::UpdateAverageItemCost(kPacks, kPacksInBox, CPlayerData::GetItemCost(kPacks));
            m_Bought += kPacksInBox;
        }
    }

    // Packs that the shop holds: on shelves, in boxes anywhere, and in the bags of customers who have not paid yet.
    static int PacksOnHand()
    {
        int count = 0;
        for (const Ref<Shelf>& shelf : ShelfManager::Instance()->m_ShelfList)
            for (const Ref<ShelfCompartment>& compartment : shelf->m_ItemCompartmentList)
                if (compartment->GetItemType() == kPacks)
                    count += compartment->GetItemCount();
        for (const Ref<InteractablePackagingBox_Item>& box : RestockManager::Instance()->m_ItemPackagingBoxList)
            if (box && box->GetItemType() == kPacks)
                count += box->m_ItemCompartment->GetItemCount();
        return count + PacksInBags();
    }

    static int PacksInBags()
    {
        int count = 0;
        for (const Ref<Customer>& customer : CustomerManager::Instance()->GetCustomerList())
            if (customer && customer->GetObject().IsActive() && !customer->HasCheckedOut())
                for (const Ref<Item>& item : customer->GetItemInBagList())
                    if (item && item->GetItemType() == kPacks)
                        ++count;
        return count;
    }

    static int PacksSold()
    {
        int sold = Game().m_GameReportDataCollect.itemAmountSold;
        for (const GameReportDataCollect& day : Game().m_GameReportDataCollectPastList)
            sold += day.itemAmountSold;
        return sold;
    }

    void RunTheDay(int day)
    {
        Game().m_IsShopOpen = true;
        Game().m_IsShopOnceOpen = true;
        LightManager::Existing()->m_TimerLerpSpeed = kDaySpeed;
        // A save in the middle of the errands, continued at once.
        if (day % 3 == 1)
        {
            RunSeconds(40);
            const int before = PacksOnHand();
            QuitAndContinue();
            RunSeconds(1);
            EXPECT_EQ(PacksOnHand(), before) << "the save on day " << day;
            LightManager::Existing()->m_TimerLerpSpeed = kDaySpeed;
        }
        Play().WaitUntil(LightManager::GetHasDayEnded, 400, "the end of the day");
    }

    // After closing the last customers pay and leave, the counter empties and the workers go home.
    void CloseUp(int day)
    {
        Game().m_IsShopOpen = false;
        Play().WaitUntil([] { return !CustomerManager::Instance()->HasCustomerInShop(); }, 240, "an empty shop");
        Play().WaitUntil([] { return Counter().GetCustomerInQueueCount() == 0; }, 60, "an empty queue");
        Play().WaitUntil(
            [] {
                const RefList<Worker>& workers = WorkerManager::Instance()->GetWorkerList();
                return std::ranges::none_of(workers, [](const Ref<Worker>& worker) { return worker->IsActive(); });
            },
            120, "the workers at home");
        EXPECT_EQ(Counter().GetCashierCounterState(), ECashierCounterState::Idle) << "day " << day;
        EXPECT_FALSE(Counter().GetCurrentWorker()) << "day " << day;
    }

    void StartNextDay()
    {
        m_Removed += PacksInBags(); // unpaid goods go back to nowhere when the day changes
        Play().Tap(Key::Return);
        Play().WaitForText("Next Day", 10);
        Play().Tap(Key::Return);
        Play().WaitUntil([] { return !EndOfDayReportScreen::Existing()->IsLoadingNextDay(); }, 10, "the morning");
        RunFrames(3);
    }

    int m_Bought = 0;
    int m_Removed = 0;
};

TEST_F(WorkersRunTheShopPlayTest, TenDaysPassWithNobodyStuckAndEveryPackAccountedFor)
{
    m_Bought = PacksOnHand();                      // the starting shelf's
    HireAndInstruct(4, EWorkerTask::ManCounter);   // Tomas, who serves the last customers
    HireAndInstruct(5, EWorkerTask::RestockShelf); // Wren, who finishes her box
    HireAndInstruct(7, EWorkerTask::RestockShelf);

    for (int day = 0; day < kDays; ++day)
    {
        SCOPED_TRACE(testing::Message() << "day " << day);
        Deliver();
        RunTheDay(day);
        CloseUp(day);
        EXPECT_EQ(m_Bought, PacksSold() + PacksOnHand() + m_Removed);
        StartNextDay();
        ASSERT_EQ(Game().m_CurrentDay, day + 1);
        for (const int index : {4, 5, 7})
            EXPECT_TRUE(Pooled(index).IsActive()) << "worker " << index << " stayed at home";
    }
    EXPECT_GT(PacksSold(), kDays * 4) << "the shop hardly sold";
    EXPECT_EQ(Pooled(4).GetTask(), EWorkerTask::ManCounter);
    EXPECT_EQ(Pooled(5).GetTask(), EWorkerTask::RestockShelf);
}

// The player walks up to a worker, clicks it and gives it the restock task, on each device.
class WorkerTalkPlayTest : public WorkersRunTheShopPlayTest, public testing::WithParamInterface<Device>
{
protected:
    WorkerTalkPlayTest() { Play().PickUp(GetParam()); }

    // A button of the open dialog: clicked, tapped, or reached by the pad's stick and pressed.
    void Choose(std::string_view button, int padStepsRight)
    {
        if (GetParam() == Device::Gamepad)
        {
            for (int step = 0; step < padStepsRight; ++step)
            {
                Play().Send(PadAxisEvent{PadAxis::LeftX, 1});
                Play().Send(PadAxisEvent{PadAxis::LeftX, 0});
            }
            Play().Tap(PadButton::South);
        }
        else
            Play().Press(button);
        RunSeconds(0.3f);
    }
};

TEST_P(WorkerTalkPlayTest, APlayerGivesAWorkerTheRestockTask)
{
    constexpr Press kUse{Key::Mouse0, PadButton::RightTrigger, "Use"};
    HireWorkerScreen& app = *PhoneManager::Instance()->m_HireWorkerScreen;
    app.OpenScreen();
    app.m_HireWorkerPanelUIList.at(0)->OnPressHireButton();
    app.CloseScreen();
    Worker& worker = Pooled(0);
    Play().WaitUntil([&] { return worker.IsExclaimationShown(); }, 60, "the worker at its rest point");

    const Object& body = worker.GetObject();
    Play().WalkTo(body.Position() + body.Forward() * 1.6f, 0.3f);
    Play().Aim(worker.m_PlayerLookAtTarget->Position() - kUp * 0.4f);
    Do(Play(), GetParam(), kUse);
    RunSeconds(0.5f);
    ASSERT_TRUE(WorkerInteractUIScreen::Instance()->IsScreenOpen());
    EXPECT_TRUE(worker.IsPausingAction());
    EXPECT_TRUE(Driver::IsShown("Milo"));

    Choose("Restock", 2);
    ASSERT_TRUE(WorkerInteractUIScreen::Instance()->m_WorkerOptionUIScreen->IsScreenOpen());
    Choose("Fill Any", 1);
    EXPECT_EQ(worker.GetTask(), EWorkerTask::RestockShelf);
    EXPECT_TRUE(worker.IsFillShelfWithoutLabel());
    EXPECT_FALSE(worker.IsPausingAction());
    RunSeconds(0.5f);
    EXPECT_FALSE(InteractionPlayerController::Instance()->IsInUIMode());
}

INSTANTIATE_TEST_SUITE_P(EveryDevice, WorkerTalkPlayTest,
                         testing::Values(Device::KeyboardAndMouse, Device::Touch, Device::Gamepad), DeviceName);

} // namespace
} // namespace foil
