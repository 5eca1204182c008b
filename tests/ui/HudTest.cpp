/*
 * Plays the opening shop and checks the on-screen display through the events that feed it. A test
 * queues events or writes the player's data, lets game time run, and then reads labels, colours
 * and active flags from the live screen. Writing the data alone is not relied on to redraw
 * anything, so an event follows each such write. The fixture has to load the level first, because
 * Hud() dereferences the existing screen without a check.
 */
#include "engine/ui/Graphic.h"
#include "engine/ui/Group.h"
#include "engine/ui/Label.h"
#include "framework/events/CEventManager.h"
#include "framework/state/CPlayerData.h"
#include "shopfloor/hints/InputTooltipUI.h"
#include "shopfloor/touch/UIAssetsHolder.h"
#include "support/PlayTest.h"
#include "ui/hud/GameUIScreen.h"

namespace foil
{
namespace
{

struct HudTest : PlayTest
{
    HudTest() { Start("early"); }

    static GameUIScreen& Hud() { return *GameUIScreen::Existing(); }
    static bool IsUp(const Ref<Object>& popup) { return popup->IsActive(); }

    // The popup's text at each tick of a clock that starts when the events are queued.
    std::vector<std::string> Watch(const ui::Label& label, const Ref<Object>& popup, std::vector<float> ticks)
    {
        // Ticks are absolute times in ascending order, and each step runs only the difference:
        // 0.1, 1.1 and 2.1 become runs of 0.1, 1 and 1 seconds. A popup that is down is noted as
        // an empty string, whatever its label still holds.
        std::vector<std::string> seen;
        float now = 0;
        for (const float tick : ticks)
        {
            RunSeconds(tick - now);
            now = tick;
            seen.push_back(IsUp(popup) ? label.Text() : "");
        }
        return seen;
    }
};

TEST_F(HudTest, CoinPopupsFollowEachOtherASecondApartAndTheLastStaysTwo)
{
    for (const float coins : {1.0f, 2.0f, 3.0f})
        CEventManager::QueueEvent(CEventPlayer_AddCoin{coins});
    // The popups begin at about 0, 1 and 2 seconds. The last is still up at 3.9 and gone at 4.3,
    // which brackets its two seconds.
    EXPECT_THAT(Watch(*Hud().m_AddMoneyText, Hud().m_AddMoneyPopup, {0.1f, 1.1f, 2.1f, 3.9f, 4.3f}),
                testing::ElementsAre("+$1.00", "+$2.00", "+$3.00", "+$3.00", ""));
    // The three gains make 6, so the level has to start with 1000 coins for this total.
    EXPECT_EQ(Hud().m_CoinText->Text(), "$1006.00");
}

TEST_F(HudTest, ALossIsShownInItsColourAndSoIsATotalBelowNothing)
{
    CEventManager::QueueEvent(CEventPlayer_ReduceCoin{12.5f});
    RunSeconds(0.1f);
    EXPECT_EQ(Hud().m_AddMoneyText->Text(), "-$12.50");
    EXPECT_EQ(Hud().m_AddMoneyText->GetColor(), Hud().m_ReduceMoneyColor);
    // The loss colours only the popup. The total is still above zero, so it keeps the colour of a
    // gain.
    EXPECT_EQ(Hud().m_CoinText->GetColor(), Hud().m_AddMoneyColor);

    CEventManager::QueueEvent(CEventPlayer_SetCoin{-5});
    RunSeconds(0.1f);
    // In a total the minus sign follows the currency sign, while in the popup above it comes
    // first.
    EXPECT_EQ(Hud().m_CoinText->Text(), "$-5.00");
    EXPECT_EQ(Hud().m_CoinText->GetColor(), Hud().m_ReduceMoneyColor);
}

TEST_F(HudTest, ExperienceOfNothingShowsNoPopupButTakesItsSecond)
{
    // Both are queued together, so the 7 can appear only once the turn of the 0 is over: nothing
    // at 0.1 seconds, "+7 xp" at 1.1.
    CEventManager::QueueEvent(CEventPlayer_AddShopExp{0});
    CEventManager::QueueEvent(CEventPlayer_AddShopExp{7});
    EXPECT_THAT(Watch(*Hud().m_AddShopExpText, Hud().m_AddShopExpPopup, {0.1f, 1.1f}),
                testing::ElementsAre("", "+7 xp"));
    EXPECT_EQ(Hud().m_ShopEXPText->Text(), fmt::format("7/{} XP", CPlayerData::GetExpRequiredToLevelUp()));
}

TEST_F(HudTest, TheOneDayHiringButtonComesWithTheThirdLevel)
{
    const Object& hire = *UIAssetsHolder::Existing()->watchVideoHiringOneDay;
    // Levels are stored from zero, so a stored 2 reads "Shop Level 3". Going back to 1 checks that
    // the button is also taken away again.
    for (const auto& [level, isShown] : {std::pair{1, false}, {2, true}, {1, false}})
    {
        CPlayerData::Data().m_ShopLevel = level;
        // The level was written straight into the data, and this event makes the display read it.
        CEventManager::QueueEvent(CEventPlayer_SetShopExp{0});
        RunSeconds(0.1f);
        EXPECT_EQ(hire.IsActive(), isShown) << level;
        EXPECT_EQ(Hud().m_ShopLevelText->Text(), fmt::format("Shop Level {}", level + 1));
    }
}

TEST_F(HudTest, TheDaysEndBringsThePromptAndTheNextDayTakesItAway)
{
    const Object& prompt = *Hud().m_PressEnterGoNextDayIndicator;
    EXPECT_FALSE(prompt.IsActive());
    CEventManager::QueueEvent(CEventPlayer_OnDayEnded{});
    RunSeconds(0.1f);
    EXPECT_TRUE(prompt.IsActive());
    EXPECT_EQ(Hud().m_GoNextDayText->Text(), "Press Enter to start next day");
    // Changing device while the prompt is up has to change the key it names, without another
    // event.
    Play().PickUp(Device::Gamepad);
    RunSeconds(0.1f);
    EXPECT_EQ(Hud().m_GoNextDayText->Text(), "Press R3 to start next day");

    // Days are stored from zero too, so 4 is shown as "Day 5".
    CPlayerData::Data().m_CurrentDay = 4;
    CEventManager::QueueEvent(CEventPlayer_OnDayStarted{});
    RunSeconds(0.1f);
    EXPECT_FALSE(prompt.IsActive());
    EXPECT_EQ(Hud().m_DayText->Text(), "Day 5");
}

TEST_F(HudTest, ItFadesOutAndInWithinHalfASecond)
{
    const ui::Group& group = *Hud().m_CanvasGrp;
    GameUIScreen::SetGameUIVisible(false);
    // A quarter of a second lands inside the fade, and the further 0.3 seconds carry it past the
    // half-second mark.
    RunSeconds(0.25f);
    EXPECT_GT(group.Opacity(), 0);
    EXPECT_LT(group.Opacity(), 1);
    RunSeconds(0.3f);
    EXPECT_EQ(group.Opacity(), 0);
    GameUIScreen::SetGameUIVisible(false);
    RunSeconds(0.1f);
    EXPECT_EQ(group.Opacity(), 0) << "hiding it again does nothing";
    GameUIScreen::SetGameUIVisible(true);
    RunSeconds(0.55f);
    EXPECT_EQ(group.Opacity(), 1);
}

TEST_F(HudTest, HiddenKeyHintsComeBackOnlyIfThePhoneHintWasShown)
{
    InputTooltipUI& phone = *Hud().m_PhoneTooltipUI;
    InputTooltipUI& album = *Hud().m_AlbumTooltipUI;
    for (const bool wasShown : {false, true})
    {
        phone.SetActive(wasShown);
        // The album hint is on in both rounds, yet it returns only in the round where the phone
        // hint was on. The phone's state decides for both.
        album.SetActive(true);
        GameUIScreen::HideToolTip();
        EXPECT_FALSE(phone.GetObject().IsActive() || album.GetObject().IsActive());
        GameUIScreen::ResetToolTipVisibility();
        EXPECT_EQ(phone.GetObject().IsActive(), wasShown);
        EXPECT_EQ(album.GetObject().IsActive(), wasShown);
    }
}

} // namespace
} // namespace foil
