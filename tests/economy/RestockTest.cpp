/*
 * Covers ordering stock, from the cart's own bookkeeping to boxes standing in the shop. The first
 * two tests use the cart and the fee rule alone; the rest raise the phone and open the restock
 * app. An order goes from the add dialog to the cart and the checkout, which takes the coins,
 * books the cost and experience, and starts the delivery. The tests read the cart through the app,
 * and coins and boxes through the shared game state, so coins set by event need frames before they
 * count.
 */
#include "economy/phone/PhoneManager.h"
#include "economy/phone/UI_PhoneScreen.h"
#include "economy/restock/RestockCheckoutItemBar.h"
#include "economy/restock/RestockItemAddToCartScreen.h"
#include "economy/restock/RestockItemCheckoutScreen.h"
#include "economy/restock/RestockItemPanelUI.h"
#include "economy/restock/RestockItemScreen.h"
#include "economy/restock/RestockManager.h"
#include "framework/events/CEventManager.h"
#include "framework/flow/CGameManager.h"
#include "framework/save/CSaveLoad.h"
#include "framework/state/CPlayerData.h"
#include "framework/tables/InventoryBase.h"
#include "shopfloor/boxes/InteractablePackagingBox_Item.h"
#include "support/PlayTest.h"
#include "support/ShownText.h"
#include "ui/hud/NotEnoughResourceTextPopup.h"

namespace foil
{
namespace
{

using Reason = ENotEnoughResourceText;
using testing::ElementsAre;
using testing::FieldsAre;

TEST(RestockCartTest, ANewLineTakesTheSlotFreedLast)
{
    RestockCart cart;
    for (const int index : {10, 11, 12, 13})
        cart.Add(index, 1);
    // Taking 11 away frees slot 1, and asking for five of 13, which has one, removes that line and
    // frees slot 3. The return value says whether the line is gone.
    EXPECT_TRUE(cart.Remove(11, 1));
    EXPECT_FALSE(cart.Remove(12, 0)) << "no boxes taken, none left at 0";
    EXPECT_TRUE(cart.Remove(13, 5));
    cart.Add(20, 2);
    cart.Add(21, 3);
    cart.Add(22, 4);
    cart.Add(10, 6);
    EXPECT_THAT(cart.Lines(),
                ElementsAre(FieldsAre(10, 7), FieldsAre(21, 3), FieldsAre(12, 1), FieldsAre(20, 2), FieldsAre(22, 4)));
    cart.Clear();
    cart.Add(30, 1);
    EXPECT_THAT(cart.Lines(), ElementsAre(FieldsAre(30, 1)));
}

TEST(RestockCartTest, TheDeliveryFeeIsTwoABoxFromFiveToAThousand)
{
    // One box would cost 2 but is raised to 5, three cost 6, and 600 would cost 1200 but stop at
    // 1000. An empty cart pays nothing, not the minimum.
    for (const auto& [boxes, fee] :
         {std::pair{0, 0.0f}, {1, 5.0f}, {2, 5.0f}, {3, 6.0f}, {10, 20.0f}, {500, 1000.0f}, {600, 1000.0f}})
        EXPECT_EQ(RestockItemCheckoutScreen::GetDeliveryFee(boxes), fee) << boxes;
}

struct RestockTest : PlayTest
{
    RestockTest()
    {
        m_WithAdverts = true; // the nightly rate prompt and the videos are part of it
        Start("early");
        Play().Tap(Key::Tab);
        RunSeconds(0.5f);
        Play().Press("Restock");
        RunSeconds(0.3f);
    }

    static RestockItemScreen& App() { return *PhoneManager::Existing()->m_RestockItemScreen; }
    static RestockItemCheckoutScreen& Cart() { return *App().m_RestockItemCheckoutScreen; }
    static CGameData& Game() { return CPlayerData::Data(); }
    static int BoxesInTheShop() { return Count(RestockManager::Instance()->m_ItemPackagingBoxList); }
    // The argument is a position in the cart, not a catalogue index, and at() throws if there is
    // no such line.
    static int BoxCountOf(int line) { return App().GetCart().Lines().at(line).boxCount; }

    // The checkout screen has a fixed set of bars, one to a cart line, so their number is the
    // limit.
    static int CartLimit() { return Count(Cart().m_RestockCheckoutItemBarUIList); }
    static void FillTheCart()
    {
        // An index that is already in the cart gains a box and takes no new line.
        for (int index = 0; index < CartLimit(); ++index)
            App().AddToCartForCheckout(index, 1);
    }

    void SetCoins(float coins)
    {
        CEventManager::QueueEvent(CEventPlayer_SetCoin{coins});
        RunFrames(2);
    }

    // The dialog opens with one box chosen, so Order(1) puts two in the cart and Order(0) one.
    void Order(int boxesBeyondOne)
    {
        Play().Press("Add");
        RunSeconds(0.3f);
        for (int i = 0; i < boxesBeyondOne; ++i)
            Play().Press("Plus");
        Play().Press("Add to Cart");
        RunSeconds(0.3f);
    }

    // Checks both the recorded reason and the message on screen, then waits, so that refusals can
    // be checked one after another.
    void ExpectRefused(Reason reason)
    {
        EXPECT_EQ(NotEnoughResourceTextPopup::CurrentReason(), reason);
        ExpectToast(reason);
        RunSeconds(2.5f); // the same reason again would not be shown
    }
};

TEST_F(RestockTest, APaidCartComesAsBoxesThatASaveKeepsEvenBeforeTheyAllArrive)
{
    int before = BoxesInTheShop();
    SetCoins(100000);
    Order(1);
    // With the two boxes from the dialog this makes 150, so the delivery fee below is 150 * 2 =
    // 300.
    App().AddToCartForCheckout(0, 148);
    Play().Press("Cart");
    RunSeconds(0.3f);
    const float total = Cart().GetTotalCost();
    EXPECT_NEAR(total, App().GetTotalCost() + 300, 0.01f);
    Play().Press("Pay");
    RunSeconds(0.5f);

    EXPECT_NEAR(Game().m_CoinAmount, 100000 - total, 0.01f);
    EXPECT_NEAR(Game().m_GameReportDataCollect.supplyCost, -total, 0.01f);
    // Five points a box make 750. One level's requirement has been taken off, because the order
    // raised the shop a level.
    EXPECT_EQ(Game().m_ShopExpPoint, 5 * 150 - CPlayerData::GetExpRequiredToLevelUpAtLevel(1));
    EXPECT_EQ(App().GetCart().LineCount(), 0);
    EXPECT_FALSE(App().m_CartNotification->IsActive());
    EXPECT_FALSE(Cart().IsScreenOpen());
    EXPECT_TRUE(Play().IsShown("Put Away")) << "the phone's home is back";

    // The shop's records are rebuilt a second on, while boxes are still coming, and a save may come at any time.
    for (const float wait : {0.55f, 6.0f})
    {
        RunSeconds(wait);
        // Ties each pass to its moment: the first falls in the middle of the delivery, the second
        // after its end.
        ASSERT_EQ(RestockManager::Instance()->IsDelivering(), wait < 1);
        ASSERT_TRUE(CGameManager::Instance()->SaveGameData(true));
        const std::optional<CGameData> saved = CSaveLoad::Load(CSaveLoad::kAutoSlot);
        ASSERT_TRUE(saved);
        // The save is read back from the slot and must hold as many boxes as the shop lists,
        // including those still on their way.
        EXPECT_EQ(Count(saved->m_PackageBoxItemSaveDataList), BoxesInTheShop()) << wait;
        EXPECT_EQ(BoxesInTheShop(), before + 150);
        // Orders again while the first delivery is still running, so the second pass also checks
        // that overlapping orders lose no box.
        App().AddToCartForCheckout(0, 150);
        Cart().OnPressConfirmCheckout();
        before += 150;
    }
}

TEST_F(RestockTest, EveryRefusalShowsItsReasonAndChangesNothing)
{
    Play().Press("Add");
    RunSeconds(0.3f);
    Play().Press("Minus");
    // The first press goes from one box to none, and the second must stay there and not go below
    // zero.
    Play().Press("Minus");
    EXPECT_EQ(App().m_RestockItemAddToCartScreen->GetPurchaseBoxCount(), 0);
    Play().Press("Add to Cart");
    EXPECT_TRUE(App().m_RestockItemAddToCartScreen->IsScreenOpen()) << "no boxes, no line";
    Play().Press("Close");
    RunSeconds(0.3f);
    EXPECT_EQ(App().GetCart().LineCount(), 0);

    Play().Press("Cart");
    RunSeconds(0.3f);
    Play().Press("Pay");
    ExpectRefused(Reason::NothingInCart);

    App().AddToCartForCheckout(0, 3);
    // Ten coins do not even cover the goods and the fee of 6 for three boxes, so the refusal must
    // leave coins, cart and screen as they were.
    SetCoins(10);
    Play().Press("Pay");
    ExpectRefused(Reason::Money);
    EXPECT_EQ(Game().m_CoinAmount, 10);
    EXPECT_EQ(BoxCountOf(0), 3);
    EXPECT_TRUE(Cart().IsScreenOpen());

    // A full cart takes no more boxes from the dialog, even for a line it has; the line's own button still adds.
    Play().Press("Close");
    RunSeconds(0.3f);
    // Index 0 already has three boxes, so filling the cart makes them four, and the refused order
    // must leave it at four.
    FillTheCart();
    Order(0);
    ExpectRefused(Reason::CartTooManyItem);
    EXPECT_EQ(BoxCountOf(0), 4);
    Cart().m_RestockCheckoutItemBarUIList.front()->OnPressAddItem();
    EXPECT_EQ(BoxCountOf(0), 5);
}

TEST_F(RestockTest, ALicenceIsBoughtFromItsLevelOnAndShowsTheOfferAtOnce)
{
    RestockItemPanelUI& small = *App().GetRestockItemPanelUI(2); // a box of packs: level 1, 100 coins
    RestockItemPanelUI& big = *App().GetRestockItemPanelUI(3);   // level 4
    // Makes sure the lookup gave the expected panels, or the level and price checks below would
    // test the wrong licences.
    ASSERT_EQ(small.GetIndex(), 2);
    ASSERT_EQ(big.GetIndex(), 3);
    big.OnPressPurchaseButton();
    ExpectRefused(Reason::ShopLevelNotEnough);
    EXPECT_FALSE(CPlayerData::GetIsItemLicenseUnlocked(3));

    // One coin short first, then exactly the price, to pin down the edge of the comparison.
    SetCoins(99);
    small.OnPressPurchaseButton();
    ExpectRefused(Reason::Money);
    SetCoins(100);
    small.OnPressPurchaseButton();
    RunFrames(2);
    EXPECT_TRUE(CPlayerData::GetIsItemLicenseUnlocked(2));
    EXPECT_EQ(Game().m_CoinAmount, 0) << "exactly the price is enough";
    EXPECT_EQ(Game().m_GameReportDataCollect.upgradeCost, -100);
    // The panel changes from the licence to the offer without the app being opened again.
    EXPECT_TRUE(small.m_UIGrp->IsActive());
    EXPECT_FALSE(small.m_LicenseUIGrp->IsActive());
}

TEST_F(RestockTest, TheFreeBoxVideoBringsOneBoxAndLeavesTheCartAlone)
{
    // With no line free in the cart, the gift can arrive only if it goes past the cart.
    FillTheCart();
    const int before = BoxesInTheShop();
    // It comes only for a video watched to the end.
    Play().Press("Free Box");
    RunSeconds(1);
    // Leaving early closes the video without a reward, which the unchanged box count confirms.
    Play().Press("Skip");
    RunSeconds(1.5f);
    EXPECT_EQ(BoxesInTheShop(), before);
    RunSeconds(2);
    Play().Press("Free Box");
    // Long enough for the video to play out, after which it is left with Close and not Skip.
    RunSeconds(6);
    Play().Press("Close");
    RunSeconds(1.5f);
    EXPECT_EQ(BoxesInTheShop(), before + 1);
    EXPECT_EQ(Game().m_CoinAmount, 1000);
    EXPECT_EQ(App().GetCart().LineCount(), CartLimit());
    // The newest box is last in the list, and it must hold the item of the first catalogue entry.
    EXPECT_EQ(RestockManager::Instance()->m_ItemPackagingBoxList.back()->m_ItemCompartment->GetItemType(),
              InventoryBase::GetRestockData(0).itemType);
}

TEST_F(RestockTest, TheCartGoesDownWithThePhoneAndItsCloseButtonReturnsToTheCatalogue)
{
    App().AddToCartForCheckout(0, 1);
    Play().Press("Cart");
    RunSeconds(0.3f);
    Play().Press("Close");
    RunSeconds(0.3f);
    EXPECT_TRUE(App().IsScreenOpen());
    EXPECT_FALSE(PhoneManager::CanClosePhone()) << "the catalogue is the phone's app again";
    // Changing the page shows that the catalogue takes presses again after the cart has closed
    // over it.
    Play().Press("Everything");
    RunSeconds(0.3f);
    EXPECT_EQ(App().GetPageIndex(), 3);

    Play().Press("Cart");
    RunSeconds(0.3f);
    // Unlike the Close button, Escape in the cart does not go back to the catalogue: one press
    // takes the cart and the phone down together.
    Play().Tap(Key::Escape);
    RunSeconds(0.5f);
    EXPECT_FALSE(PhoneManager::IsPhoneMode());
    EXPECT_FALSE(Cart().IsScreenOpen());
    EXPECT_EQ(BoxCountOf(0), 1) << "the cart lasts";
}

} // namespace
} // namespace foil
