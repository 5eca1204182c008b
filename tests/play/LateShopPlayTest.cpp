/*
 * Runs the late shop and checks that it is stocked and staffed, that its workers take up their
 * tasks, that its furniture stands apart in the right rooms, and that customers can walk to
 * shelves, showcases and tables. The fixture starts the shop in its constructor, so a test body
 * can go straight to the furniture lists of the one ShelfManager. Placement is judged on flat
 * floor rectangles, reach by asking the path finder. Two tests let game time run and judge what
 * happens meanwhile; the others look at the shop as the start leaves it.
 */
#include "cards/binder/BinderBook.h"
#include "cards/play/InteractablePlayTable.h"
#include "cards/shelves/CardShelf.h"
#include "cards/shelves/InteractableCardCompartment.h"
#include "customers/checkout/InteractableCashierCounter.h"
#include "customers/workers/Worker.h"
#include "customers/workers/WorkerManager.h"
#include "engine/nav/PathFinder.h"
#include "engine/physics/OrientedBox.h"
#include "framework/state/CPlayerData.h"
#include "play/bots/ShopWatch.h"
#include "scenes/shop/place/FloorPlan.h"
#include "shopfloor/objects/RefLists.h"
#include "shopfloor/objects/ShelfManager.h"
#include "shopfloor/shelves/Shelf.h"
#include "shopfloor/shelves/WarehouseShelf.h"
#include "support/PlayTest.h"

namespace foil
{
namespace
{

// The late shop as the driver starts it, saved and continued from the title.
struct LateShopTest : PlayTest
{
    LateShopTest() { Start("late"); }

    static ShelfManager& Registry() { return *ShelfManager::Instance(); }

    // Appends without clearing, so calls for lists of different piece types build up one list of
    // their common base. The pointers own nothing and hold only while the pieces live.
    template <class Piece>
    static void AddEach(const RefList<Piece>& pieces, std::vector<const InteractableObject*>& all)
    {
        for (const Ref<Piece>& piece : pieces)
            all.push_back(&*piece);
    }

    // A further kind of furniture has to be added here too, or the placement test never looks at
    // it.
    static std::vector<const InteractableObject*> EveryPiece()
    {
        std::vector<const InteractableObject*> all;
        AddEach(Registry().m_ShelfList, all);
        AddEach(Registry().m_WarehouseShelfList, all);
        AddEach(Registry().m_CardShelfList, all);
        AddEach(Registry().m_CashierCounterList, all);
        AddEach(Registry().m_PlayTableList, all);
        return all;
    }

    // Its footprint on the floor, a centimetre in from each side so that neighbours may touch.
    static Rect FloorOf(const InteractableObject& piece)
    {
        // Two pieces sharing an edge at 1, spanning 0 to 1 and 1 to 2, shrink to 0.01 to 0.99 and
        // 1.01 to 1.99, and so do not overlap.
        constexpr float kTouching = 0.01f;
        const Bounds box = OrientedBox::Of(*piece.m_MoveStateValidArea, {}, Vec3(1)).GetBounds();
        // The rectangle's y holds the world's z; height is dropped.
        return {{box.min.x + kTouching, box.min.z + kTouching}, {box.max.x - kTouching, box.max.z - kTouching}};
    }

    // Half a wall's thickness is taken off each side of the outer rectangle, so a piece has to
    // stay clear of the wall and not just inside the room's outline.
    static bool IsWithin(const Rect& inner, const Rect& outer)
    {
        const float wall = plan::kWallThickness / 2;
        return inner.min.x >= outer.min.x + wall && inner.min.y >= outer.min.y + wall &&
               inner.max.x <= outer.max.x - wall && inner.max.y <= outer.max.y - wall;
    }

    static bool Overlap(const Rect& a, const Rect& b)
    {
        // Both axes must overlap, and the comparisons are strict: rectangles that only share an
        // edge are apart.
        return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
    }
};

TEST_F(LateShopTest, HoldsAMonthOfTrade)
{
    const CGameData& game = CPlayerData::Data();
    EXPECT_EQ(game.m_UnlockRoomCount, plan::kShopRooms);
    EXPECT_EQ(game.m_UnlockWarehouseRoomCount, plan::kWarehouseRooms);
    EXPECT_EQ(game.m_GameReportDataCollectPastList.size(), size_t{CGameData::kHistoryDays});
    EXPECT_GE(game.m_ItemPricePercentPastChangeList.at(0).floatDataList.size(), size_t{CGameData::kHistoryDays});
    EXPECT_EQ(WorkerManager::Instance()->GetActiveWorkerCount(), WorkerManager::GetWorkerDataCount());
    EXPECT_EQ(Registry().GetCashierCounterCount(), 4);
    EXPECT_EQ(Registry().m_PlayTableList.size(), 8u);

    EXPECT_GE(Registry().m_ShelfList.size(), 60u);
    int goods = 0;
    for (const Ref<Shelf>& shelf : Registry().m_ShelfList)
        for (const Ref<ShelfCompartment>& compartment : shelf->m_ItemCompartmentList)
            goods += compartment->GetItemCount();
    EXPECT_GE(goods, 5000);

    // No count of bays is asked for: the loop ends at the first bay for which the rack gives null.
    for (const Ref<WarehouseShelf>& rack : Registry().m_WarehouseShelfList)
        for (int bay = 0; rack->GetWarehouseCompartment(bay); ++bay)
            EXPECT_FALSE(rack->GetWarehouseCompartment(bay)->HasEnoughSlot()) << rack->GetObject().Name() << bay;

    int shelvedCards = 0;
    for (const Ref<CardShelf>& shelf : Registry().m_CardShelfList)
        for (const Ref<InteractableCardCompartment>& slot : shelf->GetCardCompartmentList())
            shelvedCards += slot->GetCardData() ? 1 : 0;
    EXPECT_GE(shelvedCards, 200);

    for (int expansion = 0; expansion < ToInt(ECardExpansionType::MAX); ++expansion)
    {
        const auto kind = static_cast<ECardExpansionType>(expansion);
        // Skipped before the binder check below, which would otherwise demand cards of an
        // expansion that has none.
        if (CPlayerData::GetCardCollectedList(kind, false).empty())
            continue; // not collected
        const BinderBook book = BinderBook::Of(kind);
        // Every place in the binder needs at least one card. ASSERT leaves the whole test at the
        // first gap, so one incomplete binder does not print a line for each missing card.
        for (int index = 0; index < book.Size(); ++index)
            ASSERT_GT(book.CountAt(index), 0) << expansion << " " << index;
    }
}

// Its workers are at work: one behind each counter, the others on the shelves.
TEST_F(LateShopTest, AWorkerMansEachCounterAndTheRestRestock)
{
    constexpr float kLongestWalk = 60;
    const auto isManned = [](const InteractableCashierCounter& counter) { return counter.IsMannedByNPC(); };
    Play().WaitUntil([&] { return Count(Where(Registry().m_CashierCounterList, isManned)) == 4; }, kLongestWalk,
                     "a worker at every counter");
    const auto isRestocking = [](const Worker& worker) { return worker.GetTask() == EWorkerTask::RestockShelf; };
    // Looked at once, right after the wait: by the time the fourth counter is manned, all the
    // other workers must already be restocking.
    EXPECT_EQ(Count(Where(WorkerManager::Instance()->GetWorkerList(), isRestocking)),
              WorkerManager::GetWorkerDataCount() - 4);
}

// The shop at its busiest, with customers at the shelves, in the queues of four counters standing side by side and
// at the tables, and workers behind the counters and restocking among them: nobody who stands still stands in
// somebody else.
TEST_F(LateShopTest, NobodyWhoStandsStillStandsInAnother)
{
    constexpr float kPlayed = 600;
    constexpr float kLookEvery = 0.5f;
    CPlayerData::Data().m_IsShopOpen = true;
    ShopWatch watch;
    std::vector<std::string> overlaps;
    // 600 s in steps of 0.5 s makes 1200 looks. Half a second is exact in a float, so the sum does
    // not drift.
    for (float played = 0; played < kPlayed; played += kLookEvery)
    {
        RunSeconds(kLookEvery);
        watch.Look();
        // Other kinds of problem are dropped here. The match is on the message's wording, so this
        // text and the one ShopWatch writes must change together.
        for (std::string& problem : watch.TakeProblems())
            if (problem.find("in each other") != std::string::npos)
                overlaps.push_back(fmt::format("after {:.0f} s, {}", played, problem));
    }
    EXPECT_THAT(overlaps, testing::IsEmpty());
}

TEST_F(LateShopTest, EveryPieceStandsInItsRoomsClearOfTheOthers)
{
    for (const Ref<InteractablePlayTable>& table : Registry().m_PlayTableList)
        for (int seat = 0; seat < table->GetMaxSeatCount(); ++seat)
            EXPECT_TRUE(table->GetStandLoc(seat, true)) << table->GetObject().Name() << " seat " << seat;

    const std::vector<const InteractableObject*> pieces = EveryPiece();
    for (size_t i = 0; i < pieces.size(); ++i)
    {
        const InteractableObject& piece = *pieces[i];
        const Rect floor = FloorOf(piece);
        // A piece must fit wholly in one of the two rectangles; one straddling the line between
        // them counts as in neither.
        const bool isInShop = IsWithin(floor, plan::kStartingShop) || IsWithin(floor, plan::kShopWing);
        const bool isInStoreroom = IsWithin(floor, plan::kWarehouse) || IsWithin(floor, plan::kWarehouseWing);
        // The common list has lost the piece types, so the cast tells racks, which belong in the
        // storeroom, from everything else, which belongs in the shop.
        const bool isRack = dynamic_cast<const WarehouseShelf*>(&piece) != nullptr;
        EXPECT_TRUE(isRack ? isInStoreroom : isInShop) << piece.GetObject().Name();
        // Starting at i + 1 compares each pair once and never a piece with itself.
        for (size_t j = i + 1; j < pieces.size(); ++j)
            EXPECT_FALSE(Overlap(floor, FloorOf(*pieces[j])))
                << piece.GetObject().Name() << " and " << pieces[j]->GetObject().Name();
    }
}

// A customer who comes in at the door can walk up to every compartment of every shelf and showcase, and to every seat
// of the play tables; the racks are reached from the storeroom door.
TEST_F(LateShopTest, CustomersReachEveryShelfAndSeatFromTheDoor)
{
    constexpr float kCloseEnough = 0.3f;
    const Vec3 door = plan::kEntrance - Vec3(1, 0, 0);
    // ASSERT inside the lambda returns from the lambda only, so one unreachable spot is reported
    // and the remaining ones are still tried.
    const auto expectReached = [&](Vec3 from, const Ref<Object>& spot, const std::string& what) {
        ASSERT_TRUE(spot) << what;
        const Path path = FindPath(from, spot->Position());
        ASSERT_FALSE(path.empty()) << what;
        // Multiplying by (1, 0, 1) leaves height out: a path ending at (2, 0, 3) for a spot at
        // (2.1, 0.5, 3) is 0.1 away, not 0.51.
        EXPECT_LT(Distance(path.back() * Vec3(1, 0, 1), spot->Position() * Vec3(1, 0, 1)), kCloseEnough) << what;
    };
    for (const Ref<Shelf>& shelf : Registry().m_ShelfList)
        for (const Ref<ShelfCompartment>& compartment : shelf->m_ItemCompartmentList)
            expectReached(door, compartment->m_CustomerStandLoc, shelf->GetObject().Name());
    for (const Ref<CardShelf>& shelf : Registry().m_CardShelfList)
        for (const Ref<InteractableCardCompartment>& slot : shelf->GetCardCompartmentList())
            expectReached(door, slot->m_CustomerStandLoc, shelf->GetObject().Name());
    for (const Ref<InteractablePlayTable>& table : Registry().m_PlayTableList)
        for (int seat = 0; seat < table->GetMaxSeatCount(); ++seat)
            expectReached(door, table->GetStandLoc(seat, true), table->GetObject().Name());
}

} // namespace
} // namespace foil
