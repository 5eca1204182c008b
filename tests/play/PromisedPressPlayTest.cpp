#include "cards/binder/BinderBook.h"
#include "cards/binder/CollectionBinderFlipAnimCtrl.h"
#include "cards/world/InteractableCard3d.h"
#include "economy/phone/PhoneManager.h"
#include "economy/restock/RestockManager.h"
#include "engine/scene/Scene.h"
#include "framework/state/CPlayerData.h"
#include "scenes/shop/place/FloorPlan.h"
#include "shopfloor/boxes/InteractablePackagingBox_Item.h"
#include "shopfloor/boxes/InteractableTrashBin.h"
#include "shopfloor/objects/ShelfManager.h"
#include "shopfloor/player/InteractionPlayerController.h"
#include "shopfloor/shelves/Shelf.h"
#include "shopfloor/shelves/ShelfCompartment.h"
#include "support/KeyHints.h"
#include "support/PlayTest.h"
#include "support/ShownText.h"

namespace foil
{
namespace
{

// Where the shop floor shows that something can be done, by an outline or a key hint, the press does it; where it
// cannot be done from here, nothing offers it, or a toast says why. Each case is played on every device.
constexpr Press kOpenAlbum{Key::C, PadButton::DpadDown, "Album"};
constexpr Press kTakeCardOut{Key::Mouse1, PadButton::LeftTrigger, "Take Card"};
constexpr Press kCloseAlbum{Key::C, PadButton::DpadDown, "Close Album"};
constexpr Press kPhone{Key::Tab, PadButton::DpadUp, "Phone"};
constexpr const char* kHandsFull = "Your hands are full";

class PromisedPressPlayTest : public PlayTest, public testing::WithParamInterface<Device>
{
protected:
    PromisedPressPlayTest()
    {
        Start("early");
        Play().PickUp(GetParam());
    }

    static InteractionPlayerController& Player() { return *InteractionPlayerController::Instance(); }
    void Do(const Press& press) { foil::Do(Play(), GetParam(), press); }

    static bool IsOutlined(const Object& object)
    {
        const Ref<InteractableObject> aimed = Player().m_CurrentRaycastObject;
        return aimed && &aimed->GetObject() == &object;
    }

    InteractablePackagingBox_Item& BoxAt(Vec3 place)
    {
        InteractablePackagingBox_Item& box = RestockManager::SpawnPackageBoxItem(EItemType::BasicCardPack, 32, false);
        box.GetObject().SetPosition(place);
        RunSeconds(0.5f);
        return box;
    }

    void TakeBox(InteractablePackagingBox_Item& box)
    {
        Play().Walk(box.GetObject());
        Do(kTakeBox);
        Play().Wait(0.5f);
        ASSERT_EQ(Player().GetHeldBox().Get(), &box);
    }

    // A card out of the album into the hand, and the album put away.
    void TakeACard()
    {
        const CardData card = BinderBook::Of(ECardExpansionType::Brinzolt).CardAt(0);
        CPlayerData::Data().m_CollectionSortingMethodIndexList.at(0) =
            static_cast<int>(ECollectionSortingType::Default);
        CPlayerData::SetCard(card, 2);
        CollectionBinderFlipAnimCtrl& binder = *Player().m_CollectionBinderFlipAnimCtrl;
        Do(kOpenAlbum);
        Play().WaitUntil([&] { return binder.IsBookOpen(); }, 2, "the binder to open");
        Play().Wait(1.2f);
        Play().Aim(binder.m_InteractableCard3dList.at(0)->GetObject());
        Play().Wait(0.2f);
        Do(kTakeCardOut);
        Play().Wait(0.6f);
        Do(kCloseAlbum);
        Play().Wait(1);
        ASSERT_EQ(Player().m_CurrentGameState, EGameState::HoldingCardState);
    }
};

// The bin takes only what is carried: empty hands see no outline and no hint there, from indoors or out.
TEST_P(PromisedPressPlayTest, TheBinOffersNothingToEmptyHandsAndTakesAHeldBox)
{
    Object& bin = Scene::Find<InteractableTrashBin>()->GetObject();
    for (const Vec3 spot : {Vec3{7.0f, 0, 9.5f}, Vec3{9.6f, 0, 9.5f}})
    {
        SCOPED_TRACE(testing::Message() << (spot.x < plan::kFront ? "indoors" : "outdoors"));
        Play().WalkTo(spot, 0.3f);
        Play().Aim(bin);
        Play().Step(3);
        EXPECT_FALSE(IsOutlined(bin));
        EXPECT_FALSE(FindShown("Throw Away")) << AllShownTexts();
    }

    InteractablePackagingBox_Item& box = BoxAt({6.0f, 0.2f, 8.0f});
    TakeBox(box);
    Play().WalkTo({7.0f, 0, 9.5f}, 0.3f);
    Play().Aim(bin);
    Play().Step(3);
    EXPECT_TRUE(IsOutlined(bin));
    Do(kBin);
    Play().WaitForText("Throw Box Away", 2); // it still holds goods, so the bin asks first
}

// A box still shut offers no goods to a shelf, only how to open it; once open, the same aim fills the shelf.
TEST_P(PromisedPressPlayTest, AShutBoxOffersToOpenAndAnOpenOneFillsTheShelf)
{
    InteractablePackagingBox_Item& box = BoxAt({6.4f, 0.2f, 6.6f});
    TakeBox(box);
    ShelfCompartment& compartment = *ShelfManager::Instance()->m_ShelfList.at(0)->m_ItemCompartmentList.at(1);
    const Vec3 middle = compartment.GetObject().Position();
    Play().WalkTo({middle.x + 2, 0, middle.z}, 0.2f);
    Play().Aim(compartment.GetObject());
    Play().Step(3);
    EXPECT_FALSE(FindShown("Put Item")) << AllShownTexts();
    ExpectReadable("Open Box");

    Do(kOpenBox);
    Play().Wait(1);
    Play().Aim(compartment.GetObject());
    Play().Step(3);
    ExpectReadable("Put Item");
    Hold(Play(), GetParam(), kPutItem, 1);
    EXPECT_GT(compartment.GetItemCount(), 0);
}

// Hands that hold a box cannot take another, nor bring out the phone or the album, and a press for them says so.
TEST_P(PromisedPressPlayTest, FullHandsSayWhyTheyCannotTakeABoxOrThePhone)
{
    InteractablePackagingBox_Item& other = BoxAt({6.4f, 0.2f, 5.4f});
    InteractablePackagingBox_Item& box = BoxAt({6.4f, 0.2f, 6.6f});
    TakeBox(box);
    Play().Aim(other.GetObject());
    Play().Step(3);
    Do(GetParam() == Device::Touch ? kUse : kTakeBox); // the touch screen's hands have one button for using
    Play().Step(3);
    ExpectToast(kHandsFull);
    EXPECT_EQ(Player().GetHeldBox().Get(), &box);

    for (const Press& press : {kPhone, kOpenAlbum})
    {
        SCOPED_TRACE(press.hint);
        Play().Wait(4); // the last toast goes
        Do(press);
        Play().Step(3);
        ExpectToast(kHandsFull);
        EXPECT_FALSE(PhoneManager::IsPhoneMode());
    }
}

TEST_P(PromisedPressPlayTest, ACardInTheHandSaysWhyThePhoneStaysAway)
{
    TakeACard();
    Do(kPhone);
    Play().Step(3);
    ExpectToast(kHandsFull);
    EXPECT_FALSE(PhoneManager::IsPhoneMode());
    EXPECT_EQ(Player().m_CurrentGameState, EGameState::HoldingCardState);
}

INSTANTIATE_TEST_SUITE_P(Devices, PromisedPressPlayTest,
                         testing::Values(Device::KeyboardAndMouse, Device::Gamepad, Device::Touch), DeviceName);

} // namespace
} // namespace foil
