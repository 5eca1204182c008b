/*
 * Plays through the life of hired staff in a running shop: hiring and its refusals, resting,
 * manning the counter, restocking, firing, saving and the change of day. The fixture starts a shop
 * with plenty of money and a high level. Tests then hire a worker, give it a task and let frames
 * run until a condition holds or a limit is reached. Results are read from the shared player data
 * and the manager singletons, so a test that counts packs or boxes compares with a count taken
 * earlier in the same test. Changes sent through the event queue need frames to run before they
 * are checked.
 */
#include "customers/workers/Worker.h"
#include "customers/checkout/InteractableCashierCounter.h"
#include "customers/workers/HireWorkerScreen.h"
#include "customers/workers/WorkerCollider.h"
#include "customers/workers/WorkerInteractUIScreen.h"
#include "customers/workers/WorkerManager.h"
#include "economy/phone/PhoneManager.h"
#include "economy/report/EndOfDayReportScreen.h"
#include "economy/restock/RestockManager.h"
#include "engine/ui/Label.h"
#include "framework/events/CEventManager.h"
#include "framework/state/CPlayerData.h"
#include "shopfloor/boxes/InteractablePackagingBox_Item.h"
#include "shopfloor/daylight/LightManager.h"
#include "shopfloor/objects/ShelfManager.h"
#include "shopfloor/player/InteractionPlayerController.h"
#include "shopfloor/shelves/Shelf.h"
#include "shopfloor/shelves/WarehouseShelf.h"
#include "support/PlayTest.h"
#include "support/ShownText.h"
#include "support/Staff.h"
#include "ui/hud/NotEnoughResourceTextPopup.h"

namespace foil
{
namespace
{

constexpr EItemType kPacks = EItemType::BasicCardPack; // what the starting shelf sells

// The starting shop with money and a level at which every worker can be hired.
class WorkerTest : public PlayTest
{
protected:
    // The stored level is one below the level shown, so 60 plays as level 61. The coin amount goes
    // through the event queue, which is why two frames run before a test body starts.
    WorkerTest()
    {
        Start("early");
        Game().m_ShopLevel = 60;
        CEventManager::QueueEvent(CEventPlayer_SetCoin{50000});
        RunFrames(2);
    }

    static CGameData& Game() { return CPlayerData::Data(); }
    static WorkerManager& Workers() { return *WorkerManager::Instance(); }
    static Worker& Pooled(int index) { return staff::Pooled(index); }
    static HireWorkerScreen& HiringApp() { return *PhoneManager::Instance()->m_HireWorkerScreen; }
    static HireWorkerPanelUI& Card(int index) { return staff::HiringCard(index); }
    Worker& Hire(int index) { return staff::Hire(Play(), index); }
    // A worker reports the fillAny choice back through IsFillShelfWithoutLabel(), which the
    // restocking tests check after giving the task and again after a reload.
    static void GiveTask(Worker& worker, EWorkerTask task, bool fillAny = false)
    {
        staff::GiveTask(worker, task, fillAny);
    }

    static Shelf& StartingShelf() { return *ShelfManager::Instance()->m_ShelfList.at(0); }

    // Packs anywhere in the shop: on shelves and in boxes, whether loose, carried or stored.
    static int PacksInShop()
    {
        int count = 0;
        for (const Ref<Shelf>& shelf : ShelfManager::Instance()->m_ShelfList)
            for (const Ref<ShelfCompartment>& compartment : shelf->m_ItemCompartmentList)
                if (compartment->GetItemType() == kPacks)
                    count += compartment->GetItemCount();
        // Entries in the box list can be empty references, so each is tested before its item type
        // is read.
        for (const Ref<InteractablePackagingBox_Item>& box : RestockManager::Instance()->m_ItemPackagingBoxList)
            if (box && box->GetItemType() == kPacks)
                count += box->m_ItemCompartment->GetItemCount();
        return count;
    }

    // Subtraction works because PacksInBoxes() filters boxes exactly as PacksInShop() does. With
    // 40 packs in the shop and 16 of them in boxes, 24 are on shelves. A box in a worker's hands
    // still counts as boxed.
    static int PacksOnShelves() { return PacksInShop() - PacksInBoxes(); }
    static int PacksInBoxes()
    {
        int count = 0;
        for (const Ref<InteractablePackagingBox_Item>& box : RestockManager::Instance()->m_ItemPackagingBoxList)
            if (box && box->GetItemType() == kPacks)
                count += box->m_ItemCompartment->GetItemCount();
        return count;
    }

    // Boxes count here whatever they contain, unlike in PacksInBoxes(), so an empty box is
    // included until it has been binned.
    static int BoxCount() { return Count(RestockManager::Instance()->m_ItemPackagingBoxList); }

    // Call this once the day is over. The first Return brings up the report and the second
    // confirms "Next Day", so the wait between them keeps the second press from coming too early.
    // The loading flag must clear before the morning can be inspected.
    void StartNextDay()
    {
        Play().Tap(Key::Return);
        Play().WaitForText("Next Day", 10);
        Play().Tap(Key::Return);
        Play().WaitUntil([] { return !EndOfDayReportScreen::Existing()->IsLoadingNextDay(); }, 10, "the morning");
        RunFrames(3);
    }
};

TEST_F(WorkerTest, HiringCardsFollowTheLevelTheMoneyAndTheHiredFlag)
{
    Game().m_ShopLevel = 4; // shown as 5: Milo needs 5, Priya 9
    HireWorkerPanelUI& milo = Card(0);
    HireWorkerPanelUI& priya = Card(1);
    EXPECT_TRUE(milo.m_PurchaseBtn->IsActive());
    EXPECT_FALSE(milo.m_LevelRequirementText->GetObject().IsActive());
    EXPECT_FALSE(priya.m_PurchaseBtn->IsActive());
    EXPECT_TRUE(priya.m_LockPurchaseBtn->IsActive());
    EXPECT_EQ(priya.m_LevelRequirementText->Text(), "Requires Level 9");

    // The handler is called directly although the purchase button is hidden, so the level check
    // inside it is tested apart from what the card shows.
    priya.OnPressHireButton();
    RunFrames(2);
    EXPECT_FALSE(CPlayerData::GetIsWorkerHired(1));
    ExpectToast(ENotEnoughResourceText::ShopLevelNotEnough);

    // One hundredth short of the fee must be refused, and the exact fee must be accepted further
    // down. Together they pin the limit from both sides.
    const float fee = WorkerManager::GetWorkerData(0).hiringCost;
    CEventManager::QueueEvent(CEventPlayer_SetCoin{fee - 0.01f});
    RunFrames(2);
    milo.OnPressHireButton();
    RunFrames(2);
    EXPECT_FALSE(CPlayerData::GetIsWorkerHired(0));
    ExpectToast(ENotEnoughResourceText::Money);

    // The event replaces the balance and does not add to it. With a fee of 100, the balance goes
    // from 99.99 to 100, and hiring then leaves exactly 0.
    CEventManager::QueueEvent(CEventPlayer_SetCoin{fee});
    RunFrames(2);
    milo.OnPressHireButton();
    RunFrames(2);
    EXPECT_TRUE(CPlayerData::GetIsWorkerHired(0));
    EXPECT_EQ(Game().m_CoinAmount, 0);
    // Wages and fees enter the day's report as negative amounts. Matching a single fee also shows
    // that the two refused attempts booked nothing.
    EXPECT_FLOAT_EQ(Game().m_GameReportDataCollect.employeeCost, -fee);
    EXPECT_TRUE(milo.m_HiredText->IsActive());
    EXPECT_FALSE(milo.m_PurchaseBtn->IsActive());
    EXPECT_TRUE(Pooled(0).IsActive());

    milo.OnPressHireButton(); // hired already: nothing more is charged
    RunFrames(2);
    EXPECT_EQ(Game().m_CoinAmount, 0);
}

TEST_F(WorkerTest, ARestingWorkerWaitsAtItsSpotWithAMarkerUntilGivenATask)
{
    Worker& worker = Hire(0);
    RunFrames(1);
    EXPECT_EQ(worker.GetState(), EWorkerState::WalkingToRestOutside); // planned on its first frame
    Play().WaitUntil([&] { return worker.IsExclaimationShown(); }, 40, "the rest point");
    EXPECT_LT(Distance(worker.GetObject().Position(), Workers().GetWorkerRestPoint(0)->Position()), 0.3f);

    // Pressing the worker pauses it, hides its marker and puts the player in UI mode within the
    // same call, so no frame is run before the checks.
    worker.OnMousePress();
    EXPECT_TRUE(worker.IsPausingAction());
    EXPECT_TRUE(InteractionPlayerController::Instance()->IsInUIMode());
    EXPECT_FALSE(worker.IsExclaimationShown());
    WorkerInteractUIScreen::Instance()->OnPressCancel();
    EXPECT_FALSE(worker.IsPausingAction());
    EXPECT_TRUE(worker.IsExclaimationShown());
    // Cancelling restores the marker and the worker's action at once, but leaving UI mode is given
    // half a second.
    RunSeconds(0.5f);
    EXPECT_FALSE(InteractionPlayerController::Instance()->IsInUIMode());

    GiveTask(worker, EWorkerTask::ManCounter);
    EXPECT_FALSE(worker.IsExclaimationShown());
    EXPECT_EQ(worker.GetLastTask(), EWorkerTask::ManCounter);
}

TEST_F(WorkerTest, ACashierMansTheFreeCounterAndYieldsItToThePlayer)
{
    Worker& worker = Hire(1);
    GiveTask(worker, EWorkerTask::ManCounter);
    InteractableCashierCounter& counter = *ShelfManager::Instance()->m_CashierCounterList.at(0);
    Play().WaitUntil([&] { return counter.IsMannedByNPC(); }, 40, "the counter");
    EXPECT_EQ(worker.GetState(), EWorkerState::ManningCounter);
    // The link is checked from both ends: the counter names this worker, and the worker is in the
    // manning state and stands at the counter's position.
    EXPECT_EQ(counter.GetCurrentWorker().Get(), &worker);
    EXPECT_LT(Distance(worker.GetObject().Position(), counter.m_LockPlayerPos->Position()), 0.3f);

    // The player takes over here. The counter must let go of the worker inside this call, before
    // another frame runs.
    counter.OnMouseButtonUp();
    EXPECT_FALSE(counter.IsMannedByNPC());
    EXPECT_FALSE(counter.GetCurrentWorker());
    EXPECT_NE(worker.GetState(), EWorkerState::ManningCounter);
    // Once the player leaves, the worker goes back to the counter without being given the task
    // again.
    counter.OnPressEsc();
    Play().WaitUntil([&] { return counter.IsMannedByNPC(); }, 60, "the counter again");
}

TEST_F(WorkerTest, ARestockerFillsShelvesFromABoxAndBinsTheEmptyBox)
{
    const int before = PacksInShop();
    RestockManager::SpawnPackageBoxItem(kPacks, 16, false);
    RunFrames(2);
    // Counted after the spawn, so the new box is included. If this gives 3, the wait below ends
    // when 2 remain, which means that a box has been binned.
    const int boxes = BoxCount();
    Worker& worker = Hire(3);
    GiveTask(worker, EWorkerTask::RestockShelf, true);
    EXPECT_TRUE(worker.IsFillShelfWithoutLabel());

    Play().WaitUntil([&] { return BoxCount() < boxes; }, 240, "the box in the bin");
    // Both totals being equal leaves no packs in boxes. The first check rules out lost or doubled
    // packs, the second rules out packs still waiting in a box.
    EXPECT_EQ(PacksInShop(), before + 16);
    EXPECT_EQ(PacksOnShelves(), before + 16);
    EXPECT_FALSE(worker.GetCurrentHoldItemBox());
}

// Every moment of the errand is a save: continuing it loses and doubles nothing.
TEST_F(WorkerTest, SavingAtAnyMomentOfAnErrandKeepsEveryPack)
{
    RestockManager::SpawnPackageBoxItem(kPacks, 16, false);
    RunFrames(2);
    const int total = PacksInShop();
    Worker& worker = Hire(3);
    GiveTask(worker, EWorkerTask::RestockShelf, true);
    Play().WaitUntil([&] { return static_cast<bool>(worker.GetCurrentHoldItemBox()); }, 60, "the box in hand");
    // Waiting here splits the packs between the shelf and the box in hand, the state in which a
    // save could most easily drop or repeat some.
    RunSeconds(4); // part of it on the shelf

    QuitAndContinue();
    RunSeconds(1);
    // A lower count would mean that the carried box was lost; a higher one, that packs already
    // shelved came back in the box too. The worker is looked up again through Pooled(3) because
    // the earlier reference belongs to the session before the reload.
    EXPECT_EQ(PacksInShop(), total);
    ASSERT_TRUE(Pooled(3).IsActive());
    EXPECT_EQ(Pooled(3).GetTask(), EWorkerTask::RestockShelf);
    EXPECT_TRUE(Pooled(3).IsFillShelfWithoutLabel());
    Play().WaitUntil([] { return PacksInBoxes() == 0; }, 240, "the rest on the shelf");
    EXPECT_EQ(PacksInShop(), total);
}

TEST_F(WorkerTest, TheSalaryCountsHiredWorkersOnlyAndDropsWhenOneIsFired)
{
    Hire(0);
    Hire(1);
    Worker& gus = Hire(2);
    // A one-day worker joins the three permanent ones, yet the expected sum below leaves it out.
    Workers().WatchVideoWorkHiringFunc();
    RunFrames(2);
    const float expected = WorkerManager::GetWorkerData(0).costPerDay + WorkerManager::GetWorkerData(1).costPerDay +
                           WorkerManager::GetWorkerData(2).costPerDay;
    EXPECT_FLOAT_EQ(Workers().GetTotalSalaryCost(), expected);

    GiveTask(gus, EWorkerTask::Rest);
    gus.OnMousePress();
    WorkerInteractUIScreen::Instance()->OnPressFire();
    EXPECT_FALSE(CPlayerData::GetIsWorkerHired(2));
    // The bill drops as soon as the worker is fired, while the worker itself stays active until it
    // has walked out.
    EXPECT_FLOAT_EQ(Workers().GetTotalSalaryCost(), expected - WorkerManager::GetWorkerData(2).costPerDay);
    Play().WaitUntil([&] { return !gus.IsActive(); }, 60, "Gus out of the door");
}

TEST_F(WorkerTest, TheOneDayWorkerWorksFastIsNotSavedAndLeavesNothingBehindAtNight)
{
    Workers().WatchVideoWorkHiringFunc();
    RunFrames(2);
    ASSERT_TRUE(Workers().HasTemporaryWorker());
    // A second one-day hire is refused while the first is still present.
    Workers().OnPressHireForADay();
    RunFrames(2);
    ExpectToast(ENotEnoughResourceText::AlreadyPurchased);
    // The one-day worker is appended behind the permanent ones, so it is the last entry in the
    // list.
    Worker& helper = *Workers().GetWorkerList().back();
    EXPECT_TRUE(helper.TemporaryWorker);
    EXPECT_EQ(helper.m_ScanItemTime, 1);
    EXPECT_EQ(helper.m_RestockTime, 1);
    Workers().SaveWorkerData();
    // The worker list is one longer than the worker data at this point, but the saved list must
    // keep the length of the data.
    EXPECT_EQ(Count(Game().m_WorkerSaveDataList), WorkerManager::GetWorkerDataCount());

    // At closing time it is carrying a box, holds the counter and is talking to the player.
    RestockManager::SpawnPackageBoxItem(kPacks, 8, false);
    RunFrames(2);
    GiveTask(helper, EWorkerTask::RestockShelf, true);
    Play().WaitUntil([&] { return static_cast<bool>(helper.GetCurrentHoldItemBox()); }, 60, "the box in hand");
    // A counted reference is kept because the helper is gone after closing time and can no longer
    // be asked for its box.
    const Ref<InteractablePackagingBox_Item> box = helper.GetCurrentHoldItemBox();
    // Opening the conversation while the box is in hand makes closing time end both: the box has
    // to be released and the screen closed with the player back in control.
    helper.OnMousePress();
    RunToClosingTime();
    RunFrames(2);

    EXPECT_FALSE(Workers().HasTemporaryWorker());
    ASSERT_TRUE(box);
    EXPECT_FALSE(box->IsHeld());
    EXPECT_FALSE(WorkerInteractUIScreen::Instance()->IsScreenOpen());
    EXPECT_FALSE(InteractionPlayerController::Instance()->IsInUIMode());
    EXPECT_EQ(Count(Workers().GetWorkerList()), WorkerManager::GetWorkerDataCount());
}

// With every shelf full a restocker stores the loose box on an empty rack bay, and takes it back to a shelf that
// empties.
TEST_F(WorkerTest, ARestockerStoresABoxOnARackAndFetchesItBackForTheShelf)
{
    for (const Ref<ShelfCompartment>& compartment : StartingShelf().m_ItemCompartmentList)
        compartment->SpawnItem(kPacks, 1000, true); // as many as fit
    // Casting to a reference throws if another type was spawned, so the test stops here and does
    // not go on with a null rack.
    auto& rack =
        dynamic_cast<WarehouseShelf&>(ShelfManager::Instance()->SpawnInteractableObject(EObjectType::WarehouseShelf));
    rack.GetObject().SetPose({6.6f, 0, 9.8f}, kNoRotation);
    InteractablePackagingBox_Item& box = RestockManager::SpawnPackageBoxItem(kPacks, 16, false);
    // The reference can tell when the box no longer exists, which the waiting condition below
    // tests before it asks anything of the box.
    const Ref<InteractablePackagingBox_Item> stock = box;
    RunSeconds(1);
    Worker& worker = Hire(5);
    GiveTask(worker, EWorkerTask::RestockShelf, true);

    Play().WaitUntil([&] { return stock && stock->IsStored() && !worker.GetCurrentHoldItemBox(); }, 120,
                     "the box on the rack");
    EXPECT_EQ(stock->GetBoxStoredCompartment()->GetWarehouseShelf().Get(), &rack);
    // No shelf had room, so all 16 packs must still be in the box.
    EXPECT_EQ(stock->m_ItemCompartment->GetItemCount(), 16);

    ShelfCompartment& emptied = *StartingShelf().m_ItemCompartmentList.at(0);
    emptied.DisableAllItem();
    Play().WaitUntil([&] { return emptied.GetItemCount() > 0; }, 120, "the shelf filled from the rack");
}

// A worker called away at the start of a day drops what it carries, where it stands.
TEST_F(WorkerTest, AWorkerSentHomeByTheMorningLetsGoOfItsBox)
{
    RestockManager::SpawnPackageBoxItem(kPacks, 16, false);
    RunFrames(2);
    const int total = PacksInShop();
    Worker& worker = Hire(5);
    GiveTask(worker, EWorkerTask::RestockShelf, true);
    Play().WaitUntil([&] { return static_cast<bool>(worker.GetCurrentHoldItemBox()); }, 60, "the box in hand");
    const Ref<InteractablePackagingBox_Item> box = worker.GetCurrentHoldItemBox();
    // The morning event is sent in the middle of the errand, without a night before it, so the
    // worker is called away with the box still in hand.
    CEventManager::QueueEvent(CEventPlayer_OnDayStarted{});
    RunFrames(2);
    ASSERT_TRUE(box);
    EXPECT_FALSE(box->IsHeld());
    EXPECT_LT(box->GetObject().Position().x, 100); // not carried off out of sight
    EXPECT_EQ(PacksInShop(), total);
    Play().WaitUntil([&] { return PacksInBoxes() == 0; }, 240, "the box emptied after all");
}

// Firing the one-day worker ends its day and frees its own place alone; it never reaches a bill.
TEST_F(WorkerTest, FiringTheOneDayWorkerLeavesThePermanentOnesHired)
{
    Worker& milo = Hire(0);
    // Indexes start at 0, so the count is also the first index behind the permanent workers. With
    // eight of them, numbered 0 to 7, the helper gets 8.
    const int last = WorkerManager::GetWorkerDataCount();
    Workers().WatchVideoWorkHiringFunc();
    RunFrames(2);
    Worker& helper = *Workers().GetWorkerList().back();
    ASSERT_EQ(helper.m_WorkerIndex, last);
    const float salary = Workers().GetTotalSalaryCost();
    // Only Milo's daily cost is due although the helper is working too.
    EXPECT_FLOAT_EQ(salary, WorkerManager::GetWorkerData(0).costPerDay);

    helper.OnMousePress();
    WorkerInteractUIScreen::Instance()->OnPressFire();
    EXPECT_TRUE(CPlayerData::GetIsWorkerHired(0));
    EXPECT_FALSE(CPlayerData::GetIsWorkerHired(last));
    RunToClosingTime();
    RunFrames(2);
    EXPECT_FALSE(Workers().HasTemporaryWorker());
    EXPECT_TRUE(CPlayerData::GetIsWorkerHired(0));
    EXPECT_FLOAT_EQ(Workers().GetTotalSalaryCost(), salary);
    // Closing time has just passed, so Milo may still be in the shop or already be heading home.
    // Either is accepted.
    EXPECT_TRUE(milo.IsActive() || milo.GetTask() == EWorkerTask::GoBackHome);
}

TEST_F(WorkerTest, WorkersGoHomeAtNightAndResumeTheirTaskInTheMorningEvenAfterALateSave)
{
    Worker& noor = Hire(3); // leaves on time
    GiveTask(noor, EWorkerTask::ManCounter);
    Worker& gus = Hire(2);
    GiveTask(gus, EWorkerTask::RestockShelf, true);
    RunSeconds(3);
    RunToClosingTime();
    Play().WaitUntil([&] { return !noor.IsActive() && !gus.IsActive(); }, 90, "both at home");

    // Both workers are already home, but their records must hold the daytime task and not the walk
    // home, or the morning would have nothing to resume.
    Workers().SaveWorkerData();
    EXPECT_EQ(Game().m_WorkerSaveDataList.at(3).workerTask, EWorkerTask::ManCounter);
    EXPECT_EQ(Game().m_WorkerSaveDataList.at(2).workerTask, EWorkerTask::RestockShelf);
    QuitAndContinue();
    RunSeconds(1);
    EXPECT_FALSE(Pooled(3).IsActive()); // nobody comes in after closing
    StartNextDay();
    RunSeconds(1);
    ASSERT_TRUE(Pooled(3).IsActive());
    EXPECT_EQ(Pooled(3).GetTask(), EWorkerTask::ManCounter);
    EXPECT_EQ(Pooled(2).GetTask(), EWorkerTask::RestockShelf);
    EXPECT_TRUE(Pooled(2).IsFillShelfWithoutLabel());
}

TEST_F(WorkerTest, AStrangeRecordIsReadAsRestAndAFarAwayOneStartsAtTheStreet)
{
    Hire(0);
    Hire(1);
    // Saving first gives complete records, so each worker differs from a normal load only in the
    // fields changed below.
    Workers().SaveWorkerData();
    Game().m_WorkerSaveDataList.at(0).workerTask = static_cast<EWorkerTask>(42);
    Game().m_WorkerSaveDataList.at(1).pos.SetData({10000, 10000, 10000});
    Game().m_WorkerSaveDataList.at(1).workerTask = EWorkerTask::ManCounter;
    Pooled(0).LoadWorkerSaveData(Game().m_WorkerSaveDataList.at(0));
    Pooled(1).LoadWorkerSaveData(Game().m_WorkerSaveDataList.at(1));
    EXPECT_EQ(Pooled(0).GetTask(), EWorkerTask::Rest);
    // Only the position is replaced for this worker; its task is kept. The limit of 100 below is
    // far under the stored 10000, so a position taken over unchanged would fail.
    EXPECT_EQ(Pooled(1).GetTask(), EWorkerTask::ManCounter);
    EXPECT_LT(Pooled(1).GetObject().Position().x, 100);
    // Lets both workers run for a while on what they loaded, so a bad state that shows up only in
    // their updates is met as well.
    RunSeconds(1);
}

} // namespace
} // namespace foil
