/*
 * Starts at the title screen and checks the ways off it: a new game, the quit question and the
 * community link. Save slots are filled before the level starts, so that the screen finds them
 * there. A slot is recognised by the day of the shop in it, which shows where each shop ended up
 * after a new game.
 */
#include "ui/menus/TitleScreen.h"
#include "engine/platform/Application.h"
#include "framework/flow/CGameManager.h"
#include "framework/flow/LoadingScreen.h"
#include "framework/save/CSaveLoad.h"
#include "framework/state/CPlayerData.h"
#include "support/PlayTest.h"

namespace foil
{
namespace
{

class TitleScreenTest : public PlayTest
{
protected:
    static void PutInSlot(int slot, int day)
    {
        CGameData game = CGameData::NewGame();
        game.m_CurrentDay = day;
        CSaveLoad::Save(game, slot);
    }

    static int DayInSlot(int slot)
    {
        // -1 stands for an empty slot, because 0 is a real value: the day of a new shop.
        return CSaveLoad::HasSaveFile(slot) ? CSaveLoad::GetLoadSavedSlotData(slot).daysPassed : -1;
    }

    static bool IsInShop() { return Scene::CurrentName() == CGameManager::kShopScene; }
};

TEST_F(TitleScreenTest, ANewGameOverASavedShopAsksFirstAndKeepsTheOldShopInAFreeSlot)
{
    // Slot 0 holds the shop to be replaced and slot 1 is taken, so slot 2 is the first free one.
    // Afterwards day 7 has moved to slot 2 and day 3 is still in slot 1.
    PutInSlot(0, 7);
    PutInSlot(1, 3);
    Start("title");
    Play().Press("New Game");
    ASSERT_TRUE(Driver::IsShown("Start a new shop?"));
    Play().Press("Cancel");
    EXPECT_FALSE(Driver::IsShown("Start a new shop?"));
    // Cancelling must not have made the copy already.
    EXPECT_EQ(DayInSlot(2), -1);

    Play().Press("New Game");
    Play().Press("Start");
    WaitForLoadingScreen(Play());
    EXPECT_TRUE(IsInShop());
    EXPECT_EQ(CPlayerData::Data().m_CurrentDay, 0);
    EXPECT_EQ(DayInSlot(1), 3);
    EXPECT_EQ(DayInSlot(2), 7);
}

TEST_F(TitleScreenTest, TheMenuAnswersTouchAndThePad)
{
    Start("title");
    // Touch has to raise and dismiss the question before the pad is picked up, so both devices
    // work on the same menu in turn.
    Play().PickUp(Device::Touch);
    Play().Press("Quit");
    ASSERT_TRUE(Driver::IsShown("Quit the game?"));
    Play().Press("No");
    EXPECT_FALSE(Driver::IsShown("Quit the game?"));

    // The pad starts on New Game; a second press while the level opens changes nothing.
    Play().PickUp(Device::Gamepad);
    Play().Tap(PadButton::South);
    Play().Tap(PadButton::South);
    WaitForLoadingScreen(Play());
    EXPECT_TRUE(IsInShop());
    EXPECT_FALSE(LoadingScreen::IsShown());
}

TEST_F(TitleScreenTest, TheCommunityLinkOpensOnlyAsASafeWebLink)
{
    Start("title");
    EXPECT_FALSE(Driver::IsShown("Community")) << "no link, no button";
    TitleScreen& title = *Scene::FindAll<TitleScreen>().front();
    struct Case
    {
        const char* url;
        bool isOpened;
    };
    // Only an https address with a host and nothing after a space is opened. A refused address
    // leaves the last opened link as it was, so the accepted case comes first and stays there to
    // compare with.
    for (const Case& test :
         {Case{"https://example.org/shop", true}, Case{"http://example.org", false}, Case{"file:///etc/passwd", false},
          Case{"https://a.org/ ; rm -rf ~", false}, Case{"https://", false}, Case{"", false}})
    {
        title.CommunityUrl = test.url;
        // Called directly, as the button is hidden when the level starts without a link.
        title.OnPressCommunityBtn();
        EXPECT_EQ(Application::LastOpenedLink() == test.url, test.isOpened) << test.url;
    }
}

} // namespace
} // namespace foil
