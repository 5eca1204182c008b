/*
 * Plays everyday shop work through simulated input, then reads the game's own state to see that it
 * took effect. The first suite repeats its tests on three devices; Do and Answer hide the device,
 * so the test bodies stay the same for all of them. Two smaller fixtures need no device parameter:
 * one quits and continues a game with goods in hand and a machine half moved, the other follows a
 * finger across the look pad. All start from the "early" game and place their things at fixed
 * spots in it, so they depend on what that game holds.
 */
#include "economy/restock/RestockManager.h"
#include "engine/render/Camera.h"
#include "engine/ui/TouchPad.h"
#include "framework/state/CPlayerData.h"
#include "shopfloor/boxes/InteractablePackagingBox_Item.h"
#include "shopfloor/boxes/InteractablePackagingBox_Shelf.h"
#include "shopfloor/cleanser/InteractableAutoCleanser.h"
#include "shopfloor/daylight/LightManager.h"
#include "shopfloor/input/TouchDragUI.h"
#include "shopfloor/items/ItemSpawnManager.h"
#include "shopfloor/objects/ShelfManager.h"
#include "shopfloor/player/DashedLine.h"
#include "shopfloor/player/InteractionPlayerController.h"
#include "shopfloor/shelves/Shelf.h"
#include "shopfloor/shelves/WarehouseShelf.h"
#include "shopfloor/signs/InteractableLightSwitch.h"
#include "shopfloor/signs/InteractableOpenCloseSign.h"
#include "support/DevicePress.h"
#include "support/KeyHints.h"
#include "support/PlayTest.h"

namespace foil
{
namespace
{

constexpr EItemType kPacks = EItemType::BasicCardPack;

constexpr Press kThrow{Key::F, PadButton::East, "Throw"};
constexpr Press kRotate{Key::X, PadButton::DpadRight, "Rotate Right"};

class ShopFloorPlayTest : public PlayTest, public testing::WithParamInterface<Device>
{
protected:
    ShopFloorPlayTest()
    {
        Start("early");
        Play().PickUp(GetParam());
    }

    void Do(const Press& press) { foil::Do(Play(), GetParam(), press); }

    // A dialog's answers stand in a row after Cancel, which the pad selects first.
    void Answer(std::string_view answer)
    {
        if (GetParam() != Device::Gamepad)
            return Play().Press(answer);
        // One push of the stick moves the selection one step right from Cancel, and letting it
        // return to 0 ends the push. The answer's text is not used on the pad, so this works only
        // where the wanted answer stands next to Cancel.
        Play().Send(PadAxisEvent{PadAxis::LeftX, 1});
        Play().Send(PadAxisEvent{PadAxis::LeftX, 0});
        Play().Tap(PadButton::South);
    }

    static InteractionPlayerController& Player() { return *InteractionPlayerController::Instance(); }
    static ShelfManager& Registry() { return *ShelfManager::Instance(); }
    static bool IsHoldingBox() { return Player().m_CurrentGameState == EGameState::HoldingBoxState; }
    static float Yaw(const Object& object) { return EulerAngles(object.Rotation()).y; }
};

TEST_P(ShopFloorPlayTest, APlayerUnpacksABoxOntoAShelfAndThrowsItAway)
{
    InteractablePackagingBox_Item& box = RestockManager::SpawnPackageBoxItem(kPacks, 32, false);
    box.GetObject().SetPosition({6.4f, 0.2f, 6.6f});
    // Gives the box time to come to rest, so that the player walks to where it will stay.
    RunSeconds(1);

    Play().Walk(box.GetObject());
    Do(kTakeBox);
    ASSERT_TRUE(IsHoldingBox());
    Do(kOpenBox);
    RunSeconds(1);
    EXPECT_TRUE(box.IsBoxOpened());

    // The exact count of 5 below relies on this compartment being empty at the start.
    ShelfCompartment& compartment = *Registry().m_ShelfList.at(0)->m_ItemCompartmentList.at(1);
    Play().Walk(compartment.GetObject());
    for (int i = 0; i < 5; ++i)
        Do(kPutItem);
    RunSeconds(1);
    // Each press moves one pack, so five presses leave 32 - 5 = 27 in the box. Checking both ends
    // shows that no pack is lost or doubled on the way.
    EXPECT_EQ(compartment.GetItemCount(), 5);
    EXPECT_EQ(box.m_ItemCompartment->GetItemCount(), 27);

    const Vec3 before = box.GetObject().Position();
    Do(kThrow);
    RunSeconds(1.5f);
    EXPECT_FALSE(IsHoldingBox());
    EXPECT_GT(Distance(box.GetObject().Position(), before), 0.5f);
}

TEST_P(ShopFloorPlayTest, APlayerMovesTurnsBoxesUpAndSellsTheShelf)
{
    Shelf& shelf = *Registry().m_ShelfList.at(0);
    Play().Walk(shelf.GetObject());
    Do(kMove);
    ASSERT_TRUE(shelf.GetIsMovingObject());
    EXPECT_FALSE(Scene::FindAll<DashedLine>().empty()) << "the doorways to keep clear are marked";

    const float yaw = Yaw(shelf.GetObject());
    Do(kRotate);
    RunFrames(2);
    // Adding 360 before the remainder keeps the difference positive when the turn passes the end
    // of the circle: from 350 to 5 degrees gives 5 - 350 + 360 = 15.
    EXPECT_NEAR(std::fmod(Yaw(shelf.GetObject()) - yaw + 360, 360), 15, 0.5f);
    Play().Aim(Vec3(3.3f, 0, 6.4f)); // a little further into the room
    RunSeconds(0.5f);
    Do(kPlace);
    RunFrames(2);
    EXPECT_FALSE(shelf.GetIsMovingObject());
    EXPECT_TRUE(shelf.IsValidObject());
    EXPECT_TRUE(Scene::FindAll<DashedLine>().empty());

    // The shelf was just put down, and boxing up is done here to furniture being moved, so it is
    // picked up once more.
    Do(kMove);
    Do(kBoxUp);
    RunFrames(2);
    EXPECT_TRUE(shelf.GetIsBoxedUp());
    EXPECT_TRUE(IsHoldingBox());

    const float coins = CPlayerData::Data().m_CoinAmount;
    Do(kSell);
    RunFrames(3);
    Answer("Sell It");
    RunSeconds(0.5f);
    EXPECT_GT(CPlayerData::Data().m_CoinAmount, coins);
    // An empty list means that the started game has just this one shelf. The shelf has been sold
    // by now, so the reference to it must not be used from here on.
    EXPECT_TRUE(Registry().m_ShelfList.empty());
    EXPECT_FALSE(IsHoldingBox());
}

TEST_P(ShopFloorPlayTest, APlayerSwitchesTheLightsAndOpensTheShopForTheDay)
{
    auto& lights = *Scene::Find<InteractableLightSwitch>();
    Play().Walk(lights.GetObject());
    // The earlier state is kept and compared, so the test holds whether the game starts with the
    // lights on or off.
    const bool wasOn = LightManager::Instance()->IsShopLightOn();
    Do(kUse);
    RunFrames(2);
    EXPECT_NE(LightManager::Instance()->IsShopLightOn(), wasOn);

    auto& sign = *Scene::Find<InteractableOpenCloseSign>();
    Play().Walk(sign.GetObject());
    Do(kUse);
    RunSeconds(1);
    EXPECT_TRUE(CPlayerData::Data().m_IsShopOpen);
    // 785 seconds of play, thirteen minutes and five seconds over, by which time the opened day
    // must have run out.
    Play().Wait(13 * 60 + 5);
    EXPECT_TRUE(LightManager::GetHasDayEnded());
}

TEST_P(ShopFloorPlayTest, APlayerStoresABoxBinsAnotherAndFillsACleanser)
{
    // The registry hands back a general object. A cast to a reference throws if the wrong kind was
    // spawned, so the test stops here and not at some later, puzzling check.
    auto& rack = dynamic_cast<WarehouseShelf&>(Registry().SpawnInteractableObject(EObjectType::WarehouseShelf));
    rack.GetObject().SetPose({6.6f, 0, 9.8f}, kNoRotation);
    auto& cleanser =
        dynamic_cast<InteractableAutoCleanser&>(Registry().SpawnInteractableObject(EObjectType::AutoCleanser1));
    cleanser.GetObject().SetPose({4.2f, 0, 5.2f}, Euler(0, 90, 0));
    InteractablePackagingBox_Item& stock = RestockManager::SpawnPackageBoxItem(kPacks, 20, false);
    stock.GetObject().SetPosition({6.4f, 0.2f, 6.6f});
    InteractablePackagingBox_Item& deodorant = RestockManager::SpawnPackageBoxItem(EItemType::Deodorant, 4, false);
    deodorant.GetObject().SetPosition({5.4f, 0.2f, 6.2f});
    // Kept beside the plain reference because the bin destroys the box: this one then tests as
    // false, while the plain reference may no longer be used.
    const Ref<InteractablePackagingBox_Item> deodorantBox = deodorant;
    // Counted after both boxes are spawned. Storing a box in the rack keeps its entry, so only the
    // binned one is missing at the end, which gives boxCount - 1.
    const std::size_t boxCount = RestockManager::Instance()->m_ItemPackagingBoxList.size();
    RunSeconds(1);

    Play().Walk(stock.GetObject());
    Do(kTakeBox);
    Play().Walk(rack.GetWarehouseCompartment(0)->GetObject());
    Do(kStoreBox);
    RunSeconds(1);
    EXPECT_TRUE(stock.IsStored());
    EXPECT_FALSE(IsHoldingBox());

    Play().Walk(deodorant.GetObject());
    Do(kTakeBox);
    Play().Walk(cleanser.GetObject());
    // Two of the four cans go in, one for each press. The other two stay in the box, which makes
    // the bin ask before it takes it.
    Do(kRefill);
    Do(kRefill);
    RunSeconds(0.5f);
    EXPECT_EQ(cleanser.GetItemCount(), 2);
    EXPECT_FALSE(cleanser.IsNeedRefill());

    // The two cans left are lost with the box, so the bin asks first.
    Play().Walk(*Scene::FindObject("TrashBin"));
    Do(kBin);
    RunFrames(3);
    // The box must still be in the hands while the question stands; only the answer gives it up.
    EXPECT_TRUE(IsHoldingBox());
    Answer("Discard");
    RunSeconds(0.5f);
    EXPECT_FALSE(IsHoldingBox());
    EXPECT_FALSE(deodorantBox) << "the box is gone";
    EXPECT_EQ(RestockManager::Instance()->m_ItemPackagingBoxList.size(), boxCount - 1) << "and so is its entry";
}

INSTANTIATE_TEST_SUITE_P(EveryDevice, ShopFloorPlayTest,
                         testing::Values(Device::KeyboardAndMouse, Device::Touch, Device::Gamepad), DeviceName);

} // namespace
} // namespace foil

namespace foil
{
namespace
{

// A plain fixture without a device, since what matters here is the state that is saved and
// restored.
struct QuittingTest : PlayTest
{
    QuittingTest() { Start("early"); }
};

// Whatever is in the hands, and furniture caught half-way through a move, comes back once and only once.
TEST_F(QuittingTest, NothingInTheHandsOrOnTheMoveIsLostOrDoubled)
{
    ShelfManager& registry = *ShelfManager::Instance();
    ShelfCompartment& stocked = *registry.m_ShelfList.at(0)->m_ItemCompartmentList.at(0);
    Play().Walk(stocked.GetObject());
    // Holding the button down takes goods one after another. How many come in 0.6 seconds is not
    // fixed here, so the count is read afterwards, and at least two are required for the check to
    // mean something.
    Play().Send(KeyEvent{Key::Mouse1, true});
    Play().Wait(0.6f);
    Play().Send(KeyEvent{Key::Mouse1, false});
    const int held = InteractionPlayerController::Instance()->GetHoldItemCount();
    ASSERT_GE(held, 2);

    auto& cleanser =
        dynamic_cast<InteractableAutoCleanser&>(registry.SpawnInteractableObject(EObjectType::AutoCleanser2));
    cleanser.GetObject().SetPosition({4.2f, 0, 5.2f});
    cleanser.Init();
    for (const float content : {1.0f, 0.4f})
    {
        Item& can = ItemSpawnManager::SpawnItemAt(EItemType::Deodorant, cleanser.GetObject(), cleanser.GetObject());
        can.m_ItemContentFill = content;
        cleanser.AddItem(can, true);
    }
    // The move is started and never finished, so the quit catches the cleanser half-way with its
    // two cans inside.
    cleanser.StartMoveObject();
    RunSeconds(1);
    // Counted with everything in place: goods on the shelves, in the hands and in the cleanser.
    // The same number after continuing shows that none was lost or spawned twice.
    const int goods = ItemSpawnManager::Instance()->LentCount();

    QuitAndContinue();
    // Everything is looked up afresh from here, because the references taken above belong to the
    // game that was quit.
    EXPECT_EQ(InteractionPlayerController::Instance()->GetHoldItemCount(), held);
    // The compartment starts with 32 packs, so with 3 in the hands, for instance, 29 must be back
    // on the shelf.
    EXPECT_EQ(ShelfManager::Instance()->m_ShelfList.at(0)->m_ItemCompartmentList.at(0)->GetItemCount(), 32 - held);
    ASSERT_EQ(ShelfManager::Instance()->m_AutoCleanserList.size(), 1u);
    const InteractableAutoCleanser& restored = *ShelfManager::Instance()->m_AutoCleanserList[0];
    EXPECT_EQ(restored.GetItemCount(), 2);
    EXPECT_EQ(ItemSpawnManager::Instance()->LentCount(), goods);
}

} // namespace
} // namespace foil

namespace foil
{
namespace
{

struct TouchDragTest : PlayTest
{
    TouchDragTest()
    {
        Start("early");
        Play().PickUp(Device::Touch);
        // Lets some frames pass after the change to touch before a test looks for the look pad.
        Play().Wait(0.1f);
    }
};

// A drag across the look pad is marked from where the finger went down to where it is now, until it lifts.
TEST_F(TouchDragTest, ADragOnTheLookPadIsMarkedUntilTheFingerLifts)
{
    // The same number in all three events makes them one finger's drag.
    constexpr int kFinger = 4;
    const Vec2 from = Scene::Find<ui::TouchPad>()->ScreenRect().Center() + Vec2(80, 40);
    // The drag is 130 pixels long, far more than the 2 pixels allowed below, so one mark cannot
    // pass for the other.
    const Vec2 to = from + Vec2(120, -50);
    Play().Send(TouchEvent{kFinger, TouchEvent::Kind::Down, from});
    Play().Send(TouchEvent{kFinger, TouchEvent::Kind::Move, to});
    RunFrames(2);

    const Ref<TouchDragUI> marks = Scene::Find<TouchDragUI>();
    ASSERT_TRUE(marks);
    ASSERT_TRUE(marks->m_StartDragIconGrp->IsActive());
    EXPECT_TRUE(marks->m_LineRendererIcon->IsActive());
    const Camera& camera = *Camera::Main();
    // The marks have places in the world, so they are projected through the camera, and the depth
    // dropped, before they are compared with the finger's screen points.
    const auto onScreen = [&camera](const Object& mark) { return Vec2(camera.WorldToScreen(mark.Position())); };
    EXPECT_LT(glm::length(onScreen(*marks->m_StartDragIconGrp) - from), 2.0f) << "the view turned, the mark did not";
    EXPECT_LT(glm::length(onScreen(*marks->m_CurrentDragIconImage) - to), 2.0f);

    // The lift comes at the last point of the drag, so the marks vanish because the finger left
    // and not because it moved.
    Play().Send(TouchEvent{kFinger, TouchEvent::Kind::Up, to});
    RunFrames(2);
    EXPECT_FALSE(marks->m_StartDragIconGrp->IsActive());
    EXPECT_FALSE(marks->m_CurrentDragIconImage->IsActive());
}

} // namespace
} // namespace foil
