/*
 * Checks the buying of shop and warehouse rooms on the phone's expansion screen: required levels,
 * prices, experience, refusals and scrolling. The fixture builds and opens the screen, SetShop
 * puts the player at a level with a sum of coins, and the tests then press buttons by their text
 * as a player would. Results are read from the player's data and the panels. One list of panels
 * serves both tabs, so what a panel shows depends on the tab opened last.
 */
#include "economy/expansion/ExpansionShopUIScreen.h"
#include "economy/expansion/PurchaseReward.h"
#include "engine/input/InputEvent.h"
#include "engine/ui/Inspect.h"
#include "engine/ui/Label.h"
#include "framework/events/CEventManager.h"
#include "framework/state/CPlayerData.h"
#include "scenes/apps/Apps.h"
#include "support/PhoneArea.h"
#include "support/PlayTest.h"
#include "support/ShownText.h"
#include "ui/hud/NotEnoughResourceTextPopup.h"

namespace foil
{
namespace
{

using enum ENotEnoughResourceText;

struct ExpansionTest : PlayTest
{
    ExpansionTest() : m_Rooms((Start("early"), BuildExpansionShopScreen(PhoneArea())))
    {
        RunFrames(2);
        m_Rooms.OpenScreen();
        RunFrames(2);
    }

    static CGameData& Game() { return CPlayerData::Data(); }
    ExpansionShopPanelUI& Panel(int index) { return *m_Rooms.m_ExpansionShopPanelUIList.at(index); }

    void SetShop(int shownLevel, float coins)
    {
        // The level is stored from 0 but shown from 1: a shown level of 2 is stored as 1.
        Game().m_ShopLevel = shownLevel - 1;
        CEventManager::QueueEvent(CEventPlayer_SetCoin{coins});
        RunFrames(2);
        // Presses the button of the tab that is already open, which redraws its panels for the new
        // level and coins without changing tabs. It has to follow the frames that deliver the
        // coins.
        m_Rooms.OnPressShopSubButton(m_Rooms.IsShopB());
        RunFrames(2);
    }

    // Presses as a player does, and expects the refusal and nothing else.
    void ExpectRefused(std::string_view what, ENotEnoughResourceText reason)
    {
        SCOPED_TRACE(what);
        const float coins = Game().m_CoinAmount;
        const int rooms = Game().m_UnlockRoomCount;
        const bool hasWarehouse = Game().m_IsWarehouseRoomUnlocked;
        RunSeconds(2.1f); // the toast drops the same reason within two seconds
        Play().Press(what);
        RunFrames(3);
        EXPECT_EQ(NotEnoughResourceTextPopup::CurrentReason(), reason);
        ExpectToast(reason);
        EXPECT_EQ(Game().m_CoinAmount, coins);
        EXPECT_EQ(Game().m_UnlockRoomCount, rooms);
        EXPECT_EQ(Game().m_IsWarehouseRoomUnlocked, hasWarehouse);
        // Expects zero rather than an unchanged value, so a test that has bought something must
        // clear upgradeCost before it calls this.
        EXPECT_EQ(Game().m_GameReportDataCollect.upgradeCost, 0);
    }

    ExpansionShopUIScreen& m_Rooms;
};

TEST_F(ExpansionTest, RoomsAskForRisingLevelsAndPricesAndGiveAHundredthAsExperience)
{
    const int kShopLevels[] = {2, 3, 5, 7, 11, 13, 15, 17, 21, 23, 25, 27, 31, 33, 35, 37, 41, 43, 45, 47};
    const int kWarehouseLevels[] = {20, 25, 30, 35, 50, 55, 60, 65};
    // The loops run to the screen's room counts, so the tables above must grow with them: 20 shop
    // rooms and 8 warehouse rooms.
    for (int i = 0; i < ExpansionShopUIScreen::kShopRoomCount; ++i)
        EXPECT_EQ(ExpansionShopPanelUI::GetShopRoomLevelRequired(i), kShopLevels[i]) << i;
    for (int i = 0; i < ExpansionShopUIScreen::kWarehouseRoomCount; ++i)
        EXPECT_EQ(ExpansionShopPanelUI::GetWarehouseRoomLevelRequired(i), kWarehouseLevels[i]) << i;
    // A hundredth of the price, held between 5 and 100, with halves rounded to the even number:
    // 300 gives 3 and so 5, 1050 gives 10.5 and so 10, 1350 gives 13.5 and so 14, and 20000 stops
    // at 100.
    for (const auto [price, exp] : {std::pair{300.0f, 5},
                                    {1050.0f, 10},
                                    {1350.0f, 14},
                                    {250.0f, 5},
                                    {2500.0f, 25},
                                    {5000.0f, 50},
                                    {20000.0f, 100}})
        EXPECT_EQ(GetPurchaseShopExp(price), exp) << price;

    SetShop(2, 1000);
    EXPECT_FALSE(Panel(0).m_LockPurchaseBtn->IsActive());
    EXPECT_FALSE(Panel(0).m_LevelRequirementText->GetObject().IsActive());
    EXPECT_EQ(Panel(0).m_PriceText->Text(), "$300.00");
    EXPECT_TRUE(Panel(1).m_LockPurchaseBtn->IsActive());
    EXPECT_EQ(Panel(1).m_LevelRequirementText->Text(), "Requires Level 3");
    EXPECT_EQ(Panel(19).m_NameText->Text(), "Shop Expansion 20");
    EXPECT_EQ(Panel(19).m_PriceText->Text(), "$6000.00");
}

TEST_F(ExpansionTest, EveryRefusalShowsItsToastThroughTheLocksAndChangesNothing)
{
    SetShop(2, 299.99f);
    ExpectRefused("Shop Expansion 1", Money);
    // Room 2 needs level 3, so the level is too low here as well. The earlier room is the reason
    // shown, which means that it takes precedence over the level.
    ExpectRefused("Shop Expansion 2", UnlockPreviousRoomExpansionFirst);
    SetShop(50, 100000);
    ExpectRefused("Shop Expansion 3", UnlockPreviousRoomExpansionFirst); // whatever the level and coins

    m_Rooms.OnPressShopSubButton(true);
    // The warehouse asks for level 15 and 5000 coins; each of the two attempts falls short in just
    // one of them.
    SetShop(14, 100000);
    ExpectRefused("Buy", ShopLevelNotEnough);
    SetShop(15, 4999);
    ExpectRefused("Buy", Money);

    SetShop(4, 100000);
    m_Rooms.OnPressShopSubButton(false);
    Play().Press("Shop Expansion 1");
    RunFrames(3);
    ASSERT_EQ(Game().m_UnlockRoomCount, 1);
    Game().m_GameReportDataCollect.upgradeCost = 0;
    ExpectRefused("Shop Expansion 1", AlreadyPurchased);
    // With room 1 owned, the level is now what stops room 2, as the coins are plenty.
    SetShop(2, 100000);
    ExpectRefused("Shop Expansion 2", ShopLevelNotEnough);
}

TEST_F(ExpansionTest, BuyingTheWarehouseOpensItsTabOfRoomsAndBooksThePrice)
{
    m_Rooms.OnPressShopSubButton(true);
    SetShop(15, 5000);
    // Taken before the purchase, so that only its own gain is measured: a hundredth of 5000 is 50.
    const int exp = Game().m_GameReportDataCollect.storeExpGained;
    EXPECT_TRUE(m_Rooms.m_ShopB_UnlockGrp->IsActive());
    EXPECT_FALSE(Panel(0).IsActive()); // no rooms before the warehouse
    Play().Press("Buy");
    RunFrames(3);

    EXPECT_TRUE(Game().m_IsWarehouseRoomUnlocked);
    EXPECT_EQ(Game().m_CoinAmount, 0);
    EXPECT_EQ(Game().m_GameReportDataCollect.upgradeCost, -5000);
    EXPECT_EQ(Game().m_GameReportDataCollectPermanent.upgradeCost, -5000);
    EXPECT_EQ(Game().m_GameReportDataCollect.storeExpGained, exp + 50);
    EXPECT_TRUE(m_Rooms.IsShopB());
    EXPECT_TRUE(m_Rooms.m_ShopB_HighlightBtn->IsActive());
    EXPECT_FALSE(m_Rooms.m_ShopB_UnlockGrp->IsActive());
    // The warehouse has fewer rooms than the shared list has panels, so those from index 8 on must
    // be hidden.
    for (int i = 0; i < Count(m_Rooms.m_ExpansionShopPanelUIList); ++i)
        EXPECT_EQ(Panel(i).IsActive(), i < ExpansionShopUIScreen::kWarehouseRoomCount) << i;
    EXPECT_EQ(Panel(0).GetLevelRequired(), 20);
    EXPECT_EQ(Panel(0).m_PriceText->Text(), "$1000.00");
    EXPECT_TRUE(Panel(0).m_ShopB_EnableList.front()->IsActive());

    SetShop(20, 1000);
    Play().Press("Shop Expansion 1");
    RunFrames(3);
    EXPECT_EQ(Game().m_UnlockWarehouseRoomCount, 1);
    EXPECT_EQ(Game().m_UnlockRoomCount, 0);
    // The day's cost adds up over purchases: 5000 for the warehouse and 1000 for its first room.
    EXPECT_EQ(Game().m_GameReportDataCollect.upgradeCost, -6000);
    EXPECT_TRUE(Panel(0).m_PurchasedBtn->IsActive());
}

TEST_F(ExpansionTest, TheListScrollsDownToTheLastRoomOfItsTab)
{
    const auto scrollToTheEnd = [this] {
        // The pointer is put over the list first, so that the wheel events land on it.
        Play().MovePointer(ui::FindPressPoint("Shop Expansion 1"));
        // Sends a fixed 120 wheel units rather than watching for the end, then waits a second for
        // the list to come to rest. The last row has to be in view, since ExpectRefused presses it
        // by its text.
        for (int i = 0; i < 40; ++i)
        {
            Play().Send(WheelEvent{-3});
            RunFrames(2);
        }
        RunSeconds(1);
    };
    scrollToTheEnd();
    ExpectRefused("Shop Expansion 20", UnlockPreviousRoomExpansionFirst);

    // Set directly rather than bought, so upgradeCost stays 0 as ExpectRefused demands.
    Game().m_IsWarehouseRoomUnlocked = true;
    m_Rooms.OnPressShopSubButton(true);
    RunSeconds(0.5f);
    scrollToTheEnd();
    ExpectRefused("Shop Expansion 8", UnlockPreviousRoomExpansionFirst);
    EXPECT_FALSE(Driver::IsShown("Shop Expansion 9"));
}

} // namespace
} // namespace foil
