/*
 * Drives the furniture shop screen from opening to purchase, by button presses, direct handler
 * calls and a gamepad. The fixture starts a saved game, builds the screen on the phone's area and
 * keeps a reference to it. A purchase passes from a catalogue row to the confirmation screen, and
 * its outcome is read back from the shared player data and from the boxes found in the scene.
 * Coins travel through the event queue, so frames have to run before a result is checked.
 */
#include "economy/furniture/FurnitureShopUIScreen.h"
#include "engine/input/InputEvent.h"
#include "engine/ui/Label.h"
#include "framework/events/CEventManager.h"
#include "framework/state/CPlayerData.h"
#include "scenes/apps/Apps.h"
#include "shopfloor/boxes/InteractablePackagingBox_Shelf.h"
#include "support/PhoneArea.h"
#include "support/PlayTest.h"
#include "support/ShownText.h"
#include "ui/hud/NotEnoughResourceTextPopup.h"

namespace foil
{
namespace
{

// Rows of the catalogue.
constexpr int kSmallShelf = 0;  // from level 1, for 120
constexpr int kStorageRack = 5; // from level 4, for 250
constexpr int kWorkbench = 7;   // from level 6, for 600

struct FurnitureShopTest : PlayTest
{
    // The comma operator puts Start before the screen is built, inside the initialiser, because a
    // reference member cannot be set later in the body.
    FurnitureShopTest() : m_Shop((Start("early"), BuildFurnitureShopScreen(PhoneArea()))) { RunFrames(2); }

    static CGameData& Game() { return CPlayerData::Data(); }
    FurnitureShopPanelUI& Panel(int row) { return *m_Shop.m_FurnitureShopPanelUIList.at(row); }
    FurnitureShopConfirmPurchaseScreen& Confirmation() { return *m_Shop.m_ConfirmPurchaseScreen; }

    void OpenAt(int shownLevel, float coins)
    {
        // The stored level counts from zero: OpenAt(6, ...) stores 5 and the rows treat it as
        // level 6.
        Game().m_ShopLevel = shownLevel - 1;
        CEventManager::QueueEvent(CEventPlayer_SetCoin{coins});
        // A test may call this twice with the shop still open, so it is closed first and the rows
        // are set up again for the new level.
        m_Shop.CloseScreen();
        m_Shop.OpenScreen();
        RunFrames(3);
    }

    // Counts the shelf boxes in the whole scene, so a test compares with a count taken beforehand.
    static int BoxedFurniture() { return Count(Scene::FindAll<InteractablePackagingBox_Shelf>()); }

    FurnitureShopUIScreen& m_Shop;
};

TEST_F(FurnitureShopTest, APieceFromTheShopsLevelArrivesBoxedAndIsBooked)
{
    // Exactly the price of the small shelf, so the purchase must succeed and leave 0 coins.
    OpenAt(1, 120);
    EXPECT_EQ(Count(m_Shop.m_FurnitureShopPanelUIList), FurnitureShopUIScreen::GetCatalogueCount());
    EXPECT_TRUE(Panel(kSmallShelf).m_CompanyTitle->IsActive());
    EXPECT_FALSE(Panel(kSmallShelf).m_LockPurchaseBtn->IsActive());
    const int boxes = BoxedFurniture();
    const int exp = Game().m_GameReportDataCollect.storeExpGained;

    Play().Press("Small Shelf");
    RunFrames(2);
    ASSERT_TRUE(Confirmation().IsScreenOpen());
    EXPECT_EQ(Confirmation().m_PriceText->Text(), "$120.00");
    Play().Press("Buy");
    RunFrames(3);

    EXPECT_FALSE(Confirmation().IsScreenOpen());
    EXPECT_TRUE(m_Shop.IsScreenOpen()); // back on the list
    EXPECT_EQ(Game().m_CoinAmount, 0);
    EXPECT_EQ(BoxedFurniture(), boxes + 1);
    // Spending is booked as a negative amount, in the day's report and in the permanent one alike.
    EXPECT_EQ(Game().m_GameReportDataCollect.upgradeCost, -120);
    EXPECT_EQ(Game().m_GameReportDataCollectPermanent.upgradeCost, -120);
    EXPECT_EQ(Game().m_GameReportDataCollect.storeExpGained, exp + 5); // at least 5

    // A second piece gets a box of its own.
    Game().m_ShopLevel = 3;
    // The stored level 3 is shown level 4, just enough for the storage rack.
    CEventManager::QueueEvent(CEventPlayer_SetCoin{1000});
    RunFrames(2);
    m_Shop.OnPressPanelUIButton(kStorageRack);
    Confirmation().OnPressConfirmCheckout();
    RunFrames(3);
    EXPECT_EQ(BoxedFurniture(), boxes + 2);
}

TEST_F(FurnitureShopTest, APieceAboveTheLevelIgnoresPressesAndShortCoinsKeepTheQuestionOpen)
{
    // One level and one coin short. The level is tested first, then OpenAt(6, 599) lifts it and
    // leaves the missing coin as the sole obstacle.
    OpenAt(5, 599);
    EXPECT_TRUE(Panel(kWorkbench).m_LockPurchaseBtn->IsActive());
    EXPECT_FALSE(Panel(kWorkbench).m_CompanyTitle->IsActive());
    EXPECT_EQ(Panel(kWorkbench).m_LevelRequirementText->Text(), "Requires Level 6");
    Panel(kWorkbench).OnPressButton();
    RunFrames(2);
    EXPECT_FALSE(Confirmation().IsScreenOpen());
    EXPECT_EQ(NotEnoughResourceTextPopup::CurrentReason(), ENotEnoughResourceText::None); // silent

    OpenAt(6, 599);
    EXPECT_FALSE(Panel(kWorkbench).m_LevelRequirementText->GetObject().IsActive());
    Panel(kWorkbench).OnPressButton();
    RunFrames(2);
    ASSERT_TRUE(Confirmation().IsScreenOpen());
    Confirmation().OnPressConfirmCheckout();
    RunFrames(2);
    EXPECT_EQ(NotEnoughResourceTextPopup::CurrentReason(), ENotEnoughResourceText::Money);
    ExpectToast(ENotEnoughResourceText::Money);
    EXPECT_TRUE(Confirmation().IsScreenOpen());
    EXPECT_EQ(Game().m_CoinAmount, 599);

    Play().Press("Cancel");
    RunFrames(2);
    EXPECT_FALSE(Confirmation().IsScreenOpen());
    EXPECT_TRUE(m_Shop.IsScreenOpen());
}

TEST_F(FurnitureShopTest, AGamepadChoosesAPieceAndBacksOutOneScreenAtATime)
{
    Play().Send(PadPlugEvent{true});
    OpenAt(1, 1000);
    Play().Tap(PadButton::South);
    RunFrames(2);
    ASSERT_TRUE(Confirmation().IsScreenOpen());
    // South was pressed without moving first, so opening the shop with a pad plugged in must
    // already have chosen the first row.
    EXPECT_EQ(Confirmation().GetIndex(), kSmallShelf);

    Play().Tap(PadButton::East);
    RunFrames(2);
    EXPECT_FALSE(Confirmation().IsScreenOpen());
    EXPECT_TRUE(m_Shop.IsScreenOpen());
    Play().Tap(PadButton::East);
    RunFrames(2);
    EXPECT_FALSE(m_Shop.IsScreenOpen());
    EXPECT_EQ(Game().m_CoinAmount, 1000);
}

} // namespace
} // namespace foil
