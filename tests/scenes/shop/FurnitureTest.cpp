/*
 * Takes the shop's furniture through its life in a running game: a piece is spawned on one free
 * patch of floor, moved, placed, measured, boxed up and removed before the next one comes. The
 * checks use paths from the shop's exit to where a customer stands, and rays from eye height. All
 * pieces share the floor patch and the tutorial totals, so a loop must clear its piece away and
 * compare totals by difference. The last two tests use the first shelf that the started shop
 * already has.
 */
#include "scenes/shop/furniture/Furniture.h"
#include "cards/binder/BinderBook.h"
#include "cards/shelves/CardShelf.h"
#include "cards/shelves/InteractableCardCompartment.h"
#include "cards/shelves/InteractableCardPriceTag.h"
#include "engine/nav/PathFinder.h"
#include "engine/physics/Physics.h"
#include "engine/render/Visual.h"
#include "framework/state/CPlayerData.h"
#include "framework/tables/DataTables.h"
#include "framework/tables/InventoryBase.h"
#include "scenes/shop/place/FloorPlan.h"
#include "shopfloor/Layers.h"
#include "shopfloor/boxes/InteractablePackagingBox_Shelf.h"
#include "shopfloor/items/Item.h"
#include "shopfloor/objects/ShelfManager.h"
#include "shopfloor/player/InteractionPlayerController.h"
#include "shopfloor/shelves/Shelf.h"
#include "shopfloor/tags/InteractablePriceTag.h"
#include "support/PlayTest.h"
#include "ui/tutorial/TutorialManager.h"

namespace foil
{
namespace
{

// An open patch of the starting shop.
constexpr Vec3 kFreeFloor{4.6f, 0, 7.4f};

struct FurnitureTest : PlayTest
{
    // Gives the value of the first record with this condition, or 0 when there is none, so a
    // caller can subtract two readings even for a task without a record.
    static float TaskTotal(ETutorialTaskCondition condition)
    {
        for (const TutorialData& record : CPlayerData::Data().m_TutorialDataList)
            if (record.tutorialTaskCondition == condition)
                return record.value;
        return 0;
    }

    FurnitureTest() { Start("early"); }

    static ShelfManager& Registry() { return *ShelfManager::Instance(); }

    // The position is set before Init, so Init finds the piece already at its place. Callers must
    // remove it again, since the next one lands on the same spot.
    static InteractableObject& Spawn(EObjectType kind)
    {
        InteractableObject& piece = Registry().SpawnInteractableObject(kind);
        piece.GetObject().SetPosition(kFreeFloor);
        piece.Init();
        return piece;
    }
};

TEST_F(FurnitureTest, EveryPieceForSaleHasATemplate)
{
    for (const FurniturePurchaseData& row : DataTables::Get().m_ObjectData_SO.m_FurniturePurchaseDataList)
    {
        EXPECT_TRUE(InventoryBase::GetSpawnInteractableObjectTemplate(row.objectType))
            << fmt::format("{}", row.objectType);
    }
}

// Each piece can be picked up, stands where there is room, is boxed up and is taken away again, and customers can
// reach every compartment that it sells from.
TEST_F(FurnitureTest, EveryPieceMovesStandsBoxesUpAndIsReachable)
{
    for (const ObjectData& row : FurnitureTemplates())
    {
        SCOPED_TRACE(fmt::format("{}", row.objectType));
        InteractableObject& piece = Spawn(row.objectType);
        ASSERT_TRUE(piece.m_MoveStateValidArea && piece.m_ShelfMoveStateValidArea && piece.m_BoxCollider);

        // A move is a sequence: start it, set the target, let frames run, ask whether the spot is
        // valid, and only then place the piece.
        piece.StartMoveObject();
        piece.SetTargetMovePosition(kFreeFloor);
        RunSeconds(1);
        EXPECT_TRUE(piece.IsPlacementValid());
        piece.PlaceMovedObject();
        EXPECT_TRUE(piece.IsValidObject());
        EXPECT_EQ(piece.GetObject().Position().y, 0);

        for (const Ref<ShelfCompartment>& compartment : piece.m_ItemCompartmentList)
        {
            ASSERT_TRUE(compartment->m_CustomerStandLoc);
            const Vec3 stand = compartment->m_CustomerStandLoc->Position();
            const Path path = FindPath(plan::kExitPoints[0].position, stand);
            EXPECT_FALSE(path.empty());
            // A path that is not empty may still end short of the goal, so its last point must lie
            // within 0.3 of the stand. The default Vec3 is there because back() on an empty vector
            // is undefined.
            EXPECT_LT(Distance(path.empty() ? Vec3() : path.back(), stand), 0.3f);
            // Only a compartment that takes goods and offers them for sale must have a price tag,
            // and then exactly one.
            if (compartment->m_CanPutItem && !compartment->m_ItemNotForSale)
            {
                EXPECT_EQ(compartment->m_InteractablePriceTagList.size(), 1u);
            }
        }

        piece.BoxUpObject(false);
        EXPECT_TRUE(piece.GetIsBoxedUp());
        ASSERT_TRUE(piece.GetPackagingBoxShelf());
        piece.GetPackagingBoxShelf()->OnDestroyed();
        RunFrames(2);
    }
}

// The player's body bumps into a piece's solids; at the height of the body, across the floor, nothing of the piece is
// drawn further out than they reach, but for labels and trim. Otherwise the player walks into it and sees its inside.
TEST_F(FurnitureTest, EveryPieceKeepsThePlayersBodyOutOfItsShape)
{
    constexpr float kBodyBottom = 0.22f; // what the body steps over
    constexpr float kBodyTop = 1.75f;
    constexpr float kTrim = 0.06f;
    for (const ObjectData& row : FurnitureTemplates())
    {
        SCOPED_TRACE(fmt::format("{}", row.objectType));
        InteractableObject& piece = Spawn(row.objectType);
        RunFrames(2);
        Bounds solid;
        // Joins the world-space boxes of the colliders that are not triggers and lie on a layer
        // solid to the player. The result is a single box, so a gap between two solids counts as
        // filled.
        for (const Ref<Collider>& collider : piece.GetObject().GetAllInChildren<Collider>())
            if (!collider->IsTrigger() && layers::kPlayerSolid.Has(collider->GetObject().GetLayer()))
                solid.Include(collider->WorldBox().GetBounds());
        ASSERT_FALSE(solid.IsEmpty());
        for (const Ref<Visual>& visual : piece.GetObject().GetAllInChildren<Visual>())
        {
            const Bounds drawn = visual->WorldBounds();
            // A shape wholly below or above the body is skipped. One that reaches into that band
            // is measured over its full width: a visual from y 0 to 0.3 counts, one from 0 to 0.2
            // does not.
            if (drawn.IsEmpty() || drawn.max.y < kBodyBottom || drawn.min.y > kBodyTop)
                continue;
            // How far the drawing sticks out on each axis, taking the worse of the two sides. With
            // solids from x -0.5 to 0.5 and a drawing from -0.53 to 0.52 that is 0.03, within the
            // trim allowed. A value below zero means it stays inside.
            const Vec3 beyond = glm::max(solid.min - drawn.min, drawn.max - solid.max);
            EXPECT_LE(std::max(beyond.x, beyond.z), kTrim) << visual->GetObject().Name();
        }
        piece.OnDestroyed();
        RunFrames(2);
    }
}

// A customer reaches every card slot, and a player standing there aims at the card before the furniture and at its
// tag before the card. Only the basic card table, set down, counts for the tutorial.
TEST_F(FurnitureTest, EveryCardSlotIsReachableAndAimedFirst)
{
    const CardData card = BinderBook::Of(ECardExpansionType::Brinzolt).CardAt(0);
    for (const ObjectData& row : FurnitureTemplates())
    {
        InteractableObject& piece = Spawn(row.objectType);
        const Ref<CardShelf> shelf = piece.GetObject().Get<CardShelf>();
        if (!shelf)
        {
            piece.OnDestroyed();
            continue;
        }
        SCOPED_TRACE(fmt::format("{}", row.objectType));
        // Read before the move, so the differences further down count this piece alone.
        const float placings = TaskTotal(ETutorialTaskCondition::BuyCardShelf);
        piece.StartMoveObject();
        piece.SetTargetMovePosition(kFreeFloor);
        RunSeconds(1);
        piece.PlaceMovedObject();
        ASSERT_TRUE(piece.IsValidObject());
        EXPECT_EQ(TaskTotal(ETutorialTaskCondition::BuyCardShelf) - placings,
                  row.objectType == EObjectType::CardShelf ? 1 : 0);
        shelf->LoadCardCompartment(std::vector<std::optional<CardData>>(shelf->GetCardCompartmentList().size(), card));
        RunFrames(30);

        for (const Ref<InteractableCardCompartment>& slot : shelf->GetCardCompartmentList())
        {
            ASSERT_TRUE(slot->m_CustomerStandLoc);
            const Vec3 stand = slot->m_CustomerStandLoc->Position();
            const Path path = FindPath(plan::kExitPoints[0].position, stand);
            EXPECT_FALSE(path.empty());
            EXPECT_LT(Distance(path.empty() ? Vec3() : path.back(), stand), 0.3f);

            const Vec3 eye = stand + kUp * 1.6f;
            const Vec3 cardMiddle = slot->m_PutCardLocation->Position();
            // Shop models are in the mask so that the furniture can get in the way: if it is hit
            // first, the object found is not this slot and the comparison fails.
            const auto atCard = Physics::Raycast({eye, Normalized(cardMiddle - eye)}, 3,
                                                 {layers::kShopModel, layers::kItemCompartment});
            ASSERT_TRUE(atCard);
            EXPECT_EQ(atCard->Get<InteractableCardCompartment>(), slot);
            const Object& tag = slot->m_InteractablePriceTagList.at(0)->GetObject();
            const auto atTag =
                Physics::Raycast({eye, Normalized(tag.Position() - eye)}, 3, {layers::kShopModel, Layer::UI});
            ASSERT_TRUE(atTag);
            EXPECT_EQ(atTag->Get<InteractableCardPriceTag>(), slot->m_InteractablePriceTagList.at(0));
        }
        piece.StartMoveObject();
        piece.BoxUpObject(false);
        // The total must be unchanged here: picking the table up and boxing it neither counts a
        // second placing nor takes the first one back.
        EXPECT_EQ(TaskTotal(ETutorialTaskCondition::BuyCardShelf) - placings,
                  row.objectType == EObjectType::CardShelf ? 1 : 0);
        piece.GetPackagingBoxShelf()->OnDestroyed();
        RunFrames(2);
    }
}

TEST_F(FurnitureTest, AShelfCompartmentHoldsThirtyTwoPacksAndIsAimedBeforeTheShelf)
{
    Shelf& shelf = *Registry().m_ShelfList.at(0);
    ShelfCompartment& compartment = *shelf.m_ItemCompartmentList.at(2);
    // Asks for 99 to show that the compartment stops at its own 32 places.
    compartment.SpawnItem(EItemType::BasicCardPack, 99, true);
    EXPECT_EQ(compartment.GetItemCount(), 32);

    // Straight at the middle of the compartment, from where a player would stand.
    const Vec3 middle = compartment.GetObject().Position() + kUp * 0.1f;
    // The shelf's forward points away from the player, so going back against it gives a spot 1.2
    // in front of the goods.
    const Vec3 eye = middle - shelf.GetObject().Forward() * 1.2f;
    const auto hit =
        Physics::Raycast({eye, Normalized(middle - eye)}, 3, {layers::kShopModel, layers::kItemCompartment, Layer::UI});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->Get<ShelfCompartment>(), &compartment);
}

TEST_F(FurnitureTest, FromAfarAFullShelfDrawsFewerRowsOfGoodsButAlwaysItsFrontRow)
{
    Shelf& shelf = *Registry().m_ShelfList.at(0);
    ShelfCompartment& compartment = *shelf.m_ItemCompartmentList.at(2);
    compartment.SpawnItem(EItemType::BasicCardPack, 99, true);
    const RefList<Item>& items = compartment.GetStoredItemList();
    // Puts the player the given distance in front of the shelf, runs one frame so that the drawing
    // can adapt, and counts the packs whose mesh is still enabled.
    const auto drawnFrom = [&](float metres) {
        InteractionPlayerController::Existing()->TeleportTo(shelf.GetObject().Position() -
                                                            shelf.GetObject().Forward() * metres);
        RunFrames(1);
        return std::ranges::count_if(items, [](const Ref<Item>& item) { return item->m_Mesh->IsEnabled(); });
    };
    EXPECT_EQ(drawnFrom(2), 32);
    // With four packs to a row, 32 packs are eight rows; 16 drawn are four rows and 12 are three.
    EXPECT_EQ(drawnFrom(9), 16);
    EXPECT_EQ(drawnFrom(15), 12);
    // The count does not tell which packs are drawn; the first four in the list are the front row.
    EXPECT_TRUE(std::ranges::all_of(items.begin(), items.begin() + 4,
                                    [](const Ref<Item>& item) { return item->m_Mesh->IsEnabled(); }));
    EXPECT_EQ(drawnFrom(2), 32);
}

} // namespace
} // namespace foil
