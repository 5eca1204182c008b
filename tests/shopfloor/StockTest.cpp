/*
 * Follows goods and their boxes between shelves, racks, save files and the player's hands. A box
 * spawned by RestockManager gives single goods to a shelf while it is open, and goes whole into a
 * rack's bay while it is shut. The save tests store or edit a record of the shop, load it and
 * check where the boxes ended up. Goods are counted over the whole shop, which already holds 32 at
 * the start.
 */
#include "economy/restock/RestockManager.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "framework/flow/CGameManager.h"
#include "framework/save/CSaveLoad.h"
#include "framework/state/CPlayerData.h"
#include "framework/tables/InventoryBase.h"
#include "shopfloor/Layers.h"
#include "shopfloor/boxes/InteractablePackagingBox_Item.h"
#include "shopfloor/boxes/InteractablePackagingBox_Shelf.h"
#include "shopfloor/items/ItemSpawnManager.h"
#include "shopfloor/objects/RefLists.h"
#include "shopfloor/objects/ShelfManager.h"
#include "shopfloor/player/InteractionPlayerController.h"
#include "shopfloor/shelves/Shelf.h"
#include "shopfloor/shelves/WarehouseShelf.h"
#include "shopfloor/tags/InteractablePriceTag.h"
#include "support/PlayTest.h"

namespace foil
{
namespace
{

using DeliveryBox = InteractablePackagingBox_Item;
using testing::ElementsAre;

constexpr EItemType kPacks = EItemType::BasicCardPack;
constexpr EItemType kDice = EItemType::D20DiceBox;

struct StockTest : PlayTest
{
    StockTest() { Start("early"); }

    static ShelfManager& Registry() { return *ShelfManager::Instance(); }
    static const RefList<DeliveryBox>& Boxes() { return RestockManager::Instance()->m_ItemPackagingBoxList; }
    static int GoodsInTheShop() { return ItemSpawnManager::Instance()->LentCount(); }

    // The cast is to a reference, so a spawned piece of another type throws instead of giving
    // null. Racks share x 14 and are kept apart by z alone.
    static WarehouseShelf& AddRack(float z)
    {
        auto& rack = dynamic_cast<WarehouseShelf&>(Registry().SpawnInteractableObject(EObjectType::WarehouseShelf));
        rack.GetObject().SetPosition({14, 0, z});
        rack.Init();
        return rack;
    }

    // The bay may refuse the box, which then stays outside it, so callers that expect a refusal
    // ask IsStored on the result.
    static DeliveryBox& Store(ShelfCompartment& bay, EItemType kind, int amount, bool isBig = false)
    {
        DeliveryBox& box = RestockManager::SpawnPackageBoxItem(kind, amount, isBig);
        box.DispenseItem(false, bay);
        return box;
    }
};

TEST_F(StockTest, AnOpenBoxTradesGoodsWithACompartmentAndItsLabelFollows)
{
    ShelfCompartment& compartment = *Registry().m_ShelfList[0]->m_ItemCompartmentList[1];
    const UI_PriceTag& label = *compartment.m_InteractablePriceTagList[0]->m_PriceTagUI;
    DeliveryBox& box = RestockManager::SpawnPackageBoxItem(kPacks, 99, true);
    EXPECT_EQ(box.m_ItemCompartment->GetItemCount(), 64);
    box.DispenseItem(false, compartment);
    EXPECT_EQ(compartment.GetItemCount(), 0) << "the box is shut";

    box.SetOpenCloseBox(true, false);
    // Each call moves at most one pack. The shelf takes 32 and the last 8 calls change nothing,
    // which leaves 32 in the box.
    for (int i = 0; i < 40; ++i)
        box.DispenseItem(false, compartment);
    CPlayerData::SetItemPrice(kPacks, 2.5f);
    RunSeconds(1);
    EXPECT_EQ(label.m_AmountText->Text(), "32");
    EXPECT_EQ(label.m_PriceText->Text(), "$2.50");
    // Child 31 is the 32nd place, counted from 0, where the last pack must have come to rest
    // within the second.
    EXPECT_LT(
        Distance(compartment.GetLastItem()->GetObject().Position(), compartment.m_PosListGrp->Child(31).Position()),
        1e-4f);

    for (int i = 0; i < 40; ++i)
        box.RemoveItemFromShelf(false, compartment);
    EXPECT_EQ(box.m_ItemCompartment->GetItemCount(), 64);
    // The emptied compartment still names packs, yet already lets another kind in.
    EXPECT_EQ(compartment.GetItemType(), kPacks) << "the label stays";
    EXPECT_EQ(compartment.CheckItemType(kDice), kDice);

    box.OnDestroyed();
    // The box took its 64 packs with it; the 32 left are those the shop started with.
    EXPECT_EQ(GoodsInTheShop(), 32);
}

// The shop holds thousands of goods: each holds only what it uses. Laying one on a counter makes its scan side.
TEST_F(StockTest, GoodsMakeASecondRendererOnlyForALookWithASecondMesh)
{
    Item& item = *RestockManager::SpawnPackageBoxItem(kPacks, 8, false).m_ItemCompartment->GetLastItem();
    EXPECT_EQ(item.GetObject().ChildCount(), 0);
    EXPECT_FALSE(item.m_MeshSecondary);
    EXPECT_FALSE(item.m_InteractableScanItem);

    // No shipped look has a second mesh; the dice are given one here.
    auto& dice = const_cast<ItemMeshData&>(InventoryBase::GetItemMeshData(kDice));
    // The dice's own mesh serves as the second one, so both renderers must report the same mesh
    // below.
    dice.meshSecondary = dice.mesh;
    dice.materialSecondary = dice.material;
    item.SetMesh(kDice);
    ASSERT_TRUE(item.m_MeshSecondary);
    EXPECT_TRUE(item.m_MeshSecondary->GetObject().IsActive());
    EXPECT_EQ(item.m_MeshSecondary->GetMesh(), item.m_Mesh->GetMesh());
    item.SetMesh(kPacks);
    // The second renderer is switched off, not removed, when the look no longer needs it.
    EXPECT_FALSE(item.m_MeshSecondary->GetObject().IsActive());
}

TEST_F(StockTest, ABayTakesOneKindAndSizeAndKeepsTheFullestFirst)
{
    ShelfCompartment& bay = *AddRack(10).GetWarehouseCompartment(0);
    EXPECT_FALSE(Store(bay, kPacks, 0).IsStored());
    // The first box stored settles the bay's kind and size: the big box of packs and the small box
    // of dice that follow are both turned away.
    DeliveryBox& light = Store(bay, kPacks, 5);
    EXPECT_FALSE(Store(bay, kPacks, 5, true).IsStored());
    EXPECT_FALSE(Store(bay, kDice, 5).IsStored());
    DeliveryBox& heavy = Store(bay, kPacks, 8);
    RunSeconds(1);
    EXPECT_THAT(bay.GetInteractablePackagingBoxList(), ElementsAre(&heavy, &light));
    // 5 and 8 packs: the label sums the goods, not the boxes.
    EXPECT_EQ(bay.m_InteractablePriceTagList[0]->m_PriceTagUI->m_AmountText->Text(), "13");
}

TEST_F(StockTest, QuittingKeepsBoxedRacksMovingShelvesAndOrdersOnTheirWay)
{
    WarehouseShelf& sold = AddRack(6);
    WarehouseShelf& rack = AddRack(10);
    Store(*sold.GetWarehouseCompartment(0), kPacks, 9);
    Store(*rack.GetWarehouseCompartment(1), kPacks, 7);
    RunSeconds(1);
    // Removing a rack removes the box stored in it, so its 9 packs are missing from the total
    // below.
    sold.OnDestroyed();
    rack.BoxUpObject(false);
    Registry().m_ShelfList[0]->StartMoveObject();
    // Quitting follows at once, while the three boxes are still due.
    RestockManager::SpawnPackageBoxItemMultipleFrame(InventoryBase::GetRestockData(0), 3);

    QuitAndContinue();
    // 32 from the start, 7 in the boxed rack and three ordered boxes of 32 make 135.
    EXPECT_EQ(GoodsInTheShop(), 32 + 7 + 3 * 32);
    EXPECT_TRUE(Registry().m_ShelfList.at(0)->GetIsBoxedUp());
    ASSERT_EQ(Registry().m_WarehouseShelfList.size(), 1u);
    EXPECT_TRUE(Registry().m_WarehouseShelfList[0]->GetIsBoxedUp());
    // A bay counts boxes, so this is the one box and not its 7 packs.
    EXPECT_EQ(Registry().m_WarehouseShelfList[0]->GetWarehouseCompartment(1)->GetItemCount(), 1);
}

TEST_F(StockTest, BoxesWithImpossibleRecordsLieLooseAndAMissingCounterIsDelivered)
{
    AddRack(10);
    Registry().SaveInteractableObjectData();
    CGameData game = CPlayerData::Data();
    // With the furniture list empty there is no cash counter, and the load must make up for it
    // with a boxed one.
    game.m_InteractableObjectSaveDataList.clear();
    // In turn: a rack of -1, a bay of -1, a count below zero, no kind together with a position
    // that is not a number, and a spot far under the floor. None of the five may be dropped on
    // loading.
    game.m_PackageBoxItemSaveDataList = {
        {.itemTypeAmount = {kPacks, 3}, .isStored = true, .storedWarehouseShelfIndex = -1, .pos = {10, 1, 3}},
        {.itemTypeAmount = {kPacks, 3}, .isStored = true, .storageCompartmentIndex = -1, .pos = {10, 1, 4}},
        {.itemTypeAmount = {kPacks, -5}, .isStored = true, .pos = {10, 1, 5}},
        {.itemTypeAmount = {EItemType::None, 7}, .pos = {NAN, 0, 0}},
        {.itemTypeAmount = {kPacks, 1}, .pos = {40, -30, 0}},
    };
    CSaveLoad::Save(game, CSaveLoad::kAutoSlot);
    CGameManager::Instance()->LoadMainLevelAsync(CGameManager::kShopScene, CGameManager::kSavedGame);
    WaitForLoadingScreen(Play());
    RunSeconds(7);

    ASSERT_EQ(Boxes().size(), 5u);
    for (const Ref<DeliveryBox>& box : Boxes())
    {
        EXPECT_TRUE(box->m_BoxCollider->IsLive() && !box->IsStored());
        // Allows heights from -0.4 to 1.0. A NaN fails as well, since it compares false with any
        // bound.
        EXPECT_NEAR(box->GetObject().Position().y, 0.3f, 0.7f);
    }
    EXPECT_EQ(RestockManager::Instance()->m_ShelfPackagingBoxList.at(0)->GetBoxedObjectType(),
              EObjectType::CashCounter);
}

// The player stands a step or two from the box, in the aisle before it or beside it, and looks at it: the aim, as the
// player's own rays find it, is on the box and offers to take it.
bool CanBeTaken(Driver& play, const DeliveryBox& box)
{
    const Vec3 target = box.m_BoxCollider->WorldBox().center;
    for (const Vec3 from : {Vec3(0, 0, -1.2f), Vec3(0, 0, -2.2f), Vec3(-2, 0, 0), Vec3(2, 0, 0)})
    {
        try
        {
            // WalkTo throws when the spot cannot be reached, and the next of the four is tried.
            play.WalkTo({target.x + from.x, 0, target.z + from.z}, 0.15f);
        }
        catch (const std::runtime_error&) // the next rack stands there
        {
            continue;
        }
        play.Aim(target);
        play.Step(2);
        const InteractionPlayerController& player = *InteractionPlayerController::Instance();
        if (player.GetAimedBox().Get() == &box && Driver::IsShown("Take Box"))
            return true;
    }
    return false;
}

// A box that a save put back loose into a bay, as when its rack's place in the list is lost, rests on the deck it
// stands on, with its physics on, and a player can see and take it.
TEST_F(StockTest, ABoxLeftLooseInAnyBayOfAnyRackRestsOnItsDeckWithinReach)
{
    using enum EObjectType;
    constexpr EObjectType kRacks[] = {WarehouseShelf, WarehouseShelfA, WarehouseShelfB, WarehouseShelfC};
    // The four racks spawned below do not reach this index.
    constexpr int kLostRack = 99;
    float z = -6; // out on the pavement, clear of the parked cars
    for (const EObjectType kind : kRacks)
    {
        // The enumerators brought in above include a WarehouseShelf that hides the class of that
        // name, so the class keyword is needed here.
        auto& rack = dynamic_cast<class WarehouseShelf&>(Registry().SpawnInteractableObject(kind));
        rack.GetObject().SetPose({14, 0, z}, kNoRotation);
        rack.Init();
        for (int bay = 0; rack.GetWarehouseCompartment(bay); ++bay)
            Store(*rack.GetWarehouseCompartment(bay), kPacks, 4);
        z += 5;
    }
    RunSeconds(2);
    // Had a box not been stored to begin with, finding it loose after the load would prove
    // nothing.
    ASSERT_TRUE(std::ranges::all_of(Boxes(), [](const Ref<DeliveryBox>& box) { return box->IsStored(); }));
    Registry().SaveInteractableObjectData();
    CGameData game = CPlayerData::Data();
    for (PackageBoxItemaveData& record : game.m_PackageBoxItemSaveDataList)
        record.storedWarehouseShelfIndex = kLostRack;
    CSaveLoad::Save(game, CSaveLoad::kAutoSlot);
    CGameManager::Instance()->LoadMainLevelAsync(CGameManager::kShopScene, CGameManager::kSavedGame);
    WaitForLoadingScreen(Play());
    RunSeconds(5);

    // The loop pairs box and record by index, so the counts must match first.
    ASSERT_EQ(Boxes().size(), game.m_PackageBoxItemSaveDataList.size());
    for (size_t i = 0; i < Boxes().size(); ++i)
    {
        const DeliveryBox& box = *Boxes()[i];
        const Vec3 saved = game.m_PackageBoxItemSaveDataList[i].pos.Data();
        SCOPED_TRACE(testing::Message() << "the box saved at " << saved.x << ", " << saved.y << ", " << saved.z);
        EXPECT_FALSE(box.IsStored());
        EXPECT_NEAR(box.GetObject().Position().y, saved.y, 0.05f) << "it did not stay on its deck";
        EXPECT_TRUE(CanBeTaken(Play(), box)) << "the player's aim does not reach it";
    }

    // And a click takes it into the hands.
    const DeliveryBox& first = *Boxes().front();
    // The loop left the player at the last box, so the aim is brought back to the first.
    ASSERT_TRUE(CanBeTaken(Play(), first));
    Play().Tap(Key::Mouse0);
    Play().Wait(0.5f);
    EXPECT_EQ(InteractionPlayerController::Instance()->GetHeldBox().Get(), &first);
}

} // namespace
} // namespace foil
