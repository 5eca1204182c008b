/*
 * Provokes refusals in a running shop and checks that the right line of text pops up, once, and
 * goes away again. One fixture supplies the device in hand, the spawning of furniture and the
 * holding of boxes. Its own tests call the popup directly to check timing and fit. The derived
 * fixture instead plays out each refusal through real presses, one table row per test, so a row
 * passes only if the whole path from press to line works.
 */
#include "customers/CheckoutFixture.h"
#include "economy/restock/RestockManager.h"
#include "engine/platform/Application.h"
#include "engine/text/Localization.h"
#include "framework/state/CPlayerData.h"
#include "scenes/shop/player/Notices.h"
#include "shopfloor/boxes/InteractablePackagingBox_Item.h"
#include "shopfloor/cleanser/InteractableAutoCleanser.h"
#include "shopfloor/items/ItemSpawnManager.h"
#include "shopfloor/objects/ShelfManager.h"
#include "shopfloor/player/InteractionPlayerController.h"
#include "shopfloor/shelves/Shelf.h"
#include "shopfloor/shelves/WarehouseShelf.h"
#include "shopfloor/signs/InteractableOpenCloseSign.h"
#include "shopfloor/workbench/InteractableWorkbench.h"
#include "support/DevicePress.h"
#include "support/KeyHints.h"
#include "support/ShownText.h"
#include "ui/hud/NotEnoughResourceTextPopup.h"
#include "ui/tutorial/TutorialHandler.h"

namespace foil
{
namespace
{

using enum Device;

constexpr EItemType kPacks = EItemType::BasicCardPack;
constexpr EItemType kDice = EItemType::D20DiceBox;
constexpr EItemType kCans = EItemType::Deodorant;

// The workbench borrows the rack's spot, which works because no case spawns both.
constexpr Vec3 kBoxSpot{6.4f, 0.2f, 6.6f};
constexpr Vec3 kRackSpot{6.6f, 0, 9.8f};
constexpr Vec3 kMachineSpot{4.2f, 0, 5.2f};

constexpr Press kPhone{Key::Tab, PadButton::DpadUp, "Phone"};

class ToastTest : public CheckoutTest
{
protected:
    ToastTest() { Start("early"); }

    // Call before the first press: the driver's device and m_Device have to agree, since Do and
    // Hold press with m_Device.
    void Use(Device device)
    {
        m_Device = device;
        Play().PickUp(device);
    }
    // The qualified name is needed, as the member hides the free function of the same name.
    void Do(const Press& press) { foil::Do(Play(), m_Device, press); }

    static ShelfManager& Registry() { return *ShelfManager::Instance(); }
    // The starting shelf: its first compartment holds the shop's packs, its second nothing.
    static ShelfCompartment& Stocked() { return *Registry().m_ShelfList.at(0)->m_ItemCompartmentList.at(0); }
    static ShelfCompartment& Empty() { return *Registry().m_ShelfList.at(0)->m_ItemCompartmentList.at(1); }
    template <class T>
    static T& Spawn(EObjectType type, Vec3 at, Quat rotation = kNoRotation)
    {
        // A cast to a reference throws when the spawned type is not T, so a mismatched pair of
        // enum and class stops the test here.
        auto& furniture = dynamic_cast<T&>(Registry().SpawnInteractableObject(type));
        furniture.GetObject().SetPose(at, rotation);
        return furniture;
    }

    // A delivered box in the hands, opened when asked.
    InteractablePackagingBox_Item& HoldBox(EItemType kind, int count, bool isOpen, bool isBig = false)
    {
        // A count of 0 gives an empty box. Getting hold of it walks the player to kBoxSpot, so
        // callers walk to their target afterwards, not before.
        InteractablePackagingBox_Item& box = RestockManager::SpawnPackageBoxItem(kind, count, isBig);
        box.GetObject().SetPosition(kBoxSpot);
        RunSeconds(1);
        Play().Walk(box.GetObject());
        Do(kTakeBox);
        if (isOpen)
        {
            Do(kOpenBox);
            RunSeconds(1);
        }
        return box;
    }

    // Takes packs off the stocked shelf for a while, a handful and more.
    void TakePacksFor(float seconds)
    {
        Play().Walk(Stocked().GetObject());
        Hold(Play(), m_Device, kTakeItem, seconds);
    }

    // Leaves the boxed counter in the player's hands, ready to be binned or sold. The move has to
    // come first, because the boxing up is done to furniture that is being moved.
    void BoxUpTheCounter()
    {
        Play().Walk(Counter().GetObject());
        Do(kMove);
        Do(kBoxUp);
        RunFrames(2);
    }

    Device m_Device = KeyboardAndMouse;
};

// The same reason within two seconds is one line; later, or after another reason, it is a line of its own.
TEST_F(ToastTest, AReasonIsNotRepeatedWithinTwoSecondsButLinesStackUpToThree)
{
    using enum ENotEnoughResourceText;
    // The wait comes before the request, so each number is the gap since the previous one, plus
    // the two frames that let the line appear.
    const auto refuse = [this](ENotEnoughResourceText reason, float after) {
        RunSeconds(after);
        NotEnoughResourceTextPopup::ShowText(reason);
        RunFrames(2);
    };
    constexpr const char* kMoney = "Not enough money";
    // The third request comes about 2.1 seconds after the first but only 1.1 after the second. Its
    // new line therefore also shows that a swallowed repeat does not start the two seconds afresh.
    refuse(Money, 0);
    refuse(Money, 1);
    EXPECT_EQ(CountShown(kMoney), 1);
    refuse(Money, 1.1f);
    EXPECT_EQ(CountShown(kMoney), 2) << "a second line below the first, which is still up";
    RunSeconds(kToastSeconds);
    EXPECT_EQ(CountShown(kMoney), 0);

    // The line from the first request was still up after 2.1 seconds, so the wait of kToastSeconds
    // has outlasted the two-second rule and money counts as new. The full hands in between make
    // the third request new as well, and the three lines are now all taken.
    refuse(Money, 0);
    refuse(HandFull, 0);
    refuse(Money, 0);
    EXPECT_EQ(CountShown(kMoney), 2);
    for (const char* line : {kMoney, "Your hands are full"})
        ExpectToast(line);

    // With every line taken the reason is dropped, and stays dropped for its two seconds though lines come free.
    constexpr const char* kEmpty = "This shelf is empty";
    // At 1.5 seconds the three lines are still up, so this one is dropped. The next try comes 2.6
    // seconds after they appeared, when they are gone, but only 1.1 after the dropped one, so it
    // stays silent. The last comes 2.1 after the dropped one and shows.
    refuse(ShelfNoItem, 1.5f);
    EXPECT_FALSE(FindShown(kEmpty));
    refuse(ShelfNoItem, 1.1f);
    EXPECT_EQ(CountShown(kMoney), 0) << "the lines have gone";
    EXPECT_FALSE(FindShown(kEmpty));
    refuse(ShelfNoItem, 1);
    ExpectToast(kEmpty);
}

// Every reason's line, in every language and at the narrowest and widest screens, is read whole.
TEST_F(ToastTest, EveryLineFitsInEveryLanguageAndScreen)
{
    NotEnoughResourceTextPopup& toast = *NotEnoughResourceTextPopup::Existing();
    for (const Int2& size : {Int2(1280, 720), Int2(960, 720), Int2(1680, 720)})
        for (const std::string_view language : Localization::kLanguages)
        {
            Application::SetScreenSize(size);
            Localization::SetLanguage(language);
            // The index serves both as the enum value and as the place in m_StringList, so the two
            // have to keep the same order.
            for (int reason = 0; reason < Count(toast.m_StringList); ++reason)
            {
                SCOPED_TRACE(testing::Message() << language << " at " << size.x << " wide");
                // Neighbouring requests differ in reason, also when the next language starts again
                // from the first, so the two-second rule swallows none of them.
                NotEnoughResourceTextPopup::ShowText(static_cast<ENotEnoughResourceText>(reason));
                RunFrames(2);
                ExpectToast(toast.m_StringList[reason]);
                for (const Ref<Object>& shown : toast.m_ShowTextObjectList) // free the lines for the next reason
                    shown->SetActive(false);
            }
        }
}

// Declared ahead because the two types need each other: a row points to a method of the fixture,
// and the fixture takes the row as its parameter.
class RefusalToastTest;

// A refusal, on the device that a player is likeliest to meet it with.
struct Refusal
{
    // Becomes the end of the test's name, so it must be unique in the table and made of letters,
    // digits or underscores.
    const char* name;
    Device device;
    void (RefusalToastTest::*act)();
    const char* toast;
};

class RefusalToastTest : public ToastTest, public testing::WithParamInterface<Refusal>
{
public: // the cases are told in the table
    void TakeFromAnEmptyShelf()
    {
        Play().Walk(Empty().GetObject());
        Do(kTakeItem);
    }

    void TakeAPackMoreThanTheHandsHold()
    {
        TakePacksFor(3); // one every few frames, so more than the hands hold
    }

    // Holding an opened box of these goods, the press at a compartment of the shelf.
    void WithAnOpenBoxAt(EItemType kind, int count, ShelfCompartment& compartment, const Press& press)
    {
        HoldBox(kind, count, true);
        Play().Walk(compartment.GetObject());
        Do(press);
    }

    // The four packs settle what the compartment holds, so the dice are refused for their kind
    // while there is still room.
    void UnpackOntoAShelfOfAnotherItem()
    {
        Empty().SpawnItem(kPacks, 4, true);
        WithAnOpenBoxAt(kDice, 8, Empty(), kPutItem);
    }

    void UnpackOntoAFullShelf()
    {
        // Checks that the starting shelf really is full, without which the press would just
        // unpack. A failed ASSERT leaves only this method, so the test body still goes on to look
        // for the toast.
        ASSERT_FALSE(Stocked().HasEnoughSlot());
        WithAnOpenBoxAt(kPacks, 32, Stocked(), kPutItem);
    }

    void UnpackAnEmptyBox() { WithAnOpenBoxAt(kPacks, 0, Empty(), kPutItem); }
    void TakeBackIntoAFullBox() { WithAnOpenBoxAt(kPacks, 32, Stocked(), kTakeItem); }
    void TakeBackIntoABoxOfAnotherItem() { WithAnOpenBoxAt(kDice, 4, Stocked(), kTakeItem); }

    void StoreAnEmptyBox()
    {
        auto& rack = Spawn<WarehouseShelf>(EObjectType::WarehouseShelf, kRackSpot);
        HoldBox(kPacks, 0, false);
        Play().Walk(rack.GetWarehouseCompartment(0)->GetObject());
        Do(kStoreBox);
    }

    // The small box has to be in the bay first, since it is what settles the size there. The
    // second that follows lets it leave the hands before the big one is fetched.
    void StoreABigBoxWithSmallOnes()
    {
        auto& rack = Spawn<WarehouseShelf>(EObjectType::WarehouseShelf, kRackSpot);
        ShelfCompartment& bay = *rack.GetWarehouseCompartment(0);
        HoldBox(kPacks, 32, false);
        Play().Walk(bay.GetObject());
        Do(kStoreBox);
        RunSeconds(1);
        HoldBox(kPacks, 64, false, true);
        Play().Walk(bay.GetObject());
        Do(kStoreBox);
    }

    // The pack is carried loose, not in a box, which is what the rack refuses.
    void PutPacksOnARack()
    {
        auto& rack = Spawn<WarehouseShelf>(EObjectType::WarehouseShelf, kRackSpot);
        Play().Walk(Stocked().GetObject());
        Do(kTakeItem);
        Play().Walk(rack.GetWarehouseCompartment(0)->GetObject());
        Do(kPutItem);
    }

    void RefillTheCleanserWithPacks()
    {
        auto& cleanser = Spawn<InteractableAutoCleanser>(EObjectType::AutoCleanser1, kMachineSpot, Euler(0, 90, 0));
        HoldBox(kPacks, 8, true);
        Play().Walk(cleanser.GetObject());
        Do(kRefill);
    }

    // Filling until HasEnoughSlot says no keeps the case independent of how many cans the machine
    // takes. The box holds the right goods, so lack of room is the only reason left to refuse.
    void RefillAFullCleanser()
    {
        auto& cleanser = Spawn<InteractableAutoCleanser>(EObjectType::AutoCleanser1, kMachineSpot, Euler(0, 90, 0));
        cleanser.Init();
        while (cleanser.HasEnoughSlot())
            cleanser.AddItem(ItemSpawnManager::SpawnItemAt(kCans, cleanser.GetObject(), cleanser.GetObject()), true);
        HoldBox(kCans, 4, true);
        Play().Walk(cleanser.GetObject());
        Do(kRefill);
    }

    void SwitchOnAnEmptyCleanser()
    {
        auto& cleanser = Spawn<InteractableAutoCleanser>(EObjectType::AutoCleanser1, kMachineSpot, Euler(0, 90, 0));
        RunSeconds(1);
        Play().Walk(cleanser.GetObject());
        Do(kUse);
    }

    void PutPacksOnTheWorkbench()
    {
        auto& bench = Spawn<InteractableWorkbench>(EObjectType::Workbench, kRackSpot);
        HoldBox(kPacks, 8, true);
        Play().Walk(bench.GetObject());
        Do(kPutItem);
    }

    // The progress is put back only after the walk, right before the press, so the sign is used
    // with the shop at level 0 and the tutorial still at its box step.
    void OpenBeforeTheShopIsReady()
    {
        Play().Walk(Scene::Find<InteractableOpenCloseSign>()->GetObject());
        CPlayerData::Data().m_TutorialIndex = TutorialHandler::kBoxPosition;
        CPlayerData::Data().m_ShopLevel = 0;
        Do(kUse);
    }

    void BinTheLastCounter()
    {
        BoxUpTheCounter();
        Play().Walk(*Scene::FindObject("TrashBin"));
        Do(kBin);
    }

    // Selling needs no walk, unlike binning: it is done from wherever the counter was boxed up.
    void SellTheLastCounter()
    {
        BoxUpTheCounter();
        Do(kSell);
    }

    // Goes through the phone's own buttons in order, with nothing put in the cart. The pauses give
    // each page time to come up before the next press.
    void PayForAnEmptyCart()
    {
        Do(kPhone);
        Play().Wait(1);
        for (const char* button : {"Restock", "Cart", "Pay"})
        {
            Play().Press(button);
            Play().Wait(0.5f);
        }
    }

    // The goods laid out stand for a customer being served, which is what blocks the move.
    void MoveTheCounterWithAQueue()
    {
        LayGoods({{kPacks, 5}});
        Play().Walk(Counter().GetObject());
        Do(kMove);
    }
};

// The device is picked up before the act, because the act's presses depend on it.
TEST_P(RefusalToastTest, TheToastSaysWhyForItsTimeAndGoes)
{
    const Refusal& refusal = GetParam();
    Use(refusal.device);
    (this->*refusal.act)();
    RunFrames(3);
    ExpectToastThenGone(Play(), refusal.toast);
}

using T = RefusalToastTest;
// Each row runs as one test on its one device, not on all three. A new refusal needs a public
// method above and a row here.
const Refusal kRefusals[] = {
    {"EmptyShelf", KeyboardAndMouse, &T::TakeFromAnEmptyShelf, "This shelf is empty"},
    {"HandsFull", Gamepad, &T::TakeAPackMoreThanTheHandsHold, "Your hands are full"},
    {"ShelfOfAnotherItem", Touch, &T::UnpackOntoAShelfOfAnotherItem, "This shelf holds a different item"},
    {"FullShelf", KeyboardAndMouse, &T::UnpackOntoAFullShelf, "This shelf is full"},
    {"EmptyBox", Gamepad, &T::UnpackAnEmptyBox, "The box is empty"},
    {"FullBox", KeyboardAndMouse, &T::TakeBackIntoAFullBox, "The box is full"},
    {"BoxOfAnotherItem", Gamepad, &T::TakeBackIntoABoxOfAnotherItem, "The box holds a different item"},
    {"StoringAnEmptyBox", Touch, &T::StoreAnEmptyBox, "An empty box cannot be stored"},
    {"MixingBoxSizes", KeyboardAndMouse, &T::StoreABigBoxWithSmallOnes, "Big and small boxes cannot share a bay"},
    {"PacksOnARack", Gamepad, &T::PutPacksOnARack, "This rack only takes whole boxes"},
    {"PacksInTheCleanser", Touch, &T::RefillTheCleanserWithPacks, "The cleanser only takes spray cans"},
    {"FullCleanser", KeyboardAndMouse, &T::RefillAFullCleanser, "There is no room for more"},
    {"EmptyCleanser", Gamepad, &T::SwitchOnAnEmptyCleanser, "The cleanser needs a refill"},
    {"PacksOnTheWorkbench", KeyboardAndMouse, &T::PutPacksOnTheWorkbench, "The workbench only takes bulk boxes"},
    {"OpeningTooSoon", KeyboardAndMouse, &T::OpenBeforeTheShopIsReady, "The shop is not ready to open yet"},
    {"BinningTheLastCounter", KeyboardAndMouse, &T::BinTheLastCounter, "The shop needs at least one counter"},
    {"SellingTheLastCounter", Gamepad, &T::SellTheLastCounter, "You cannot sell your last counter"},
    {"PayingForAnEmptyCart", Touch, &T::PayForAnEmptyCart, "Your cart is empty"},
    {"MovingTheCounterWithAQueue", Touch, &T::MoveTheCounterWithAQueue, "Serve the queue before moving the counter"},
};

INSTANTIATE_TEST_SUITE_P(Refusals, RefusalToastTest, testing::ValuesIn(kRefusals),
                         [](const testing::TestParamInfo<Refusal>& info) { return info.param.name; });

} // namespace
} // namespace foil
