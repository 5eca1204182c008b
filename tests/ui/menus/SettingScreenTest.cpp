/*
 * Drives the settings pages from the pause menu and checks which changes are kept, which are
 * dropped and which are announced to the rest of the game. Key changes stay pending until they are
 * kept, discarded or reset, and the menu does not close while they are. A listening component
 * counts the announcements, so a missing or doubled event shows up as a wrong number.
 */
#include "ui/menus/SettingScreen.h"

#include "engine/text/Localization.h"
#include "framework/events/CEventManager.h"
#include "framework/flow/CGameManager.h"
#include "shopfloor/input/InputManager.h"
#include "support/PlayTest.h"
#include "ui/menus/PauseScreen.h"

namespace foil
{
namespace
{

// Counts events from the moment it is enabled. The handlers take no argument, so the event type is
// named when each is registered.
struct Heard : Component
{
    int keybinds = 0;
    int languages = 0;
    int currencies = 0;
    void OnEnable() override
    {
        CEventManager::AddListener<CEventPlayer_OnKeybindChanged>(*this, &Heard::OnKeybinds);
        CEventManager::AddListener<CEventPlayer_OnLanguageChanged>(*this, &Heard::OnLanguage);
        CEventManager::AddListener<CEventPlayer_OnMoneyCurrencyUpdated>(*this, &Heard::OnCurrency);
    }
    void OnKeybinds() { ++keybinds; }
    void OnLanguage() { ++languages; }
    void OnCurrency() { ++currencies; }
};

struct SettingScreenTest : PlayTest
{
    SettingScreenTest()
    {
        Start("early");
        // Added before the settings open, so the counts cover everything the pages announce.
        m_Heard = Object::Create("Ears").Add<Heard>();
        PauseScreen::OpenScreen();
        RunFrames(2);
        Play().Press("Settings");
        RunFrames(2);
    }

    static SettingScreen& Settings() { return *SettingScreen::Existing(); }

    // Rebinds the throw key to K, as a player does on the key-binding page.
    void RebindThrow()
    {
        Play().Press("Controls");
        Play().Press("Throw");
        // Pressing "Throw" makes the page wait for a key, and the next one tapped becomes the
        // binding.
        Play().Tap(Key::K);
        RunFrames(2);
        // A failed ASSERT leaves only this helper, and the calling test carries on.
        ASSERT_TRUE(InputManager::HasKeybindChanges());
    }

    Ref<Heard> m_Heard;
};

TEST_F(SettingScreenTest, ChangedKeysAreKeptOrDiscardedBeforeTheMenuCloses)
{
    RebindThrow();
    Play().Tap(Key::Escape);
    RunFrames(2);
    EXPECT_TRUE(Settings().m_KeybindChangesConfirmScreen->IsActive());
    Play().Press("Keep");
    RunFrames(2);
    EXPECT_FALSE(InputManager::HasKeybindChanges());
    // The throw action is looked up under EGameBaseKey::F, whatever key is bound to it.
    EXPECT_EQ(InputManager::GetBaseKeycodeBind(EGameBaseKey::F), Key::K);
    EXPECT_EQ(m_Heard->keybinds, 1);
    Play().Tap(Key::Escape);
    RunFrames(2);
    EXPECT_FALSE(SettingScreen::IsOpen());
    EXPECT_TRUE(PauseScreen::IsOpen()) << "one layer at a time";

    // Discarding brings the saved keys back, so the menu can close.
    Play().Press("Settings");
    RunFrames(2);
    Play().Press("Controls");
    Play().Press("Throw");
    Play().Tap(Key::J);
    RunFrames(2);
    // The pending J turns this close into the question. After "Discard" the binding is K again,
    // the key kept earlier, not the default.
    SettingScreen::CloseScreen();
    Play().Press("Discard");
    RunFrames(2);
    EXPECT_EQ(InputManager::GetBaseKeycodeBind(EGameBaseKey::F), Key::K);
    SettingScreen::CloseScreen();
    EXPECT_FALSE(SettingScreen::IsOpen());
}

TEST_F(SettingScreenTest, ResettingTellsTheHintsAndTheLanguageAndCurrencyAreAnnounced)
{
    RebindThrow();
    Play().Press("Reset");
    RunFrames(2);
    EXPECT_EQ(InputManager::GetBaseKeycodeBind(EGameBaseKey::F), Key::F);
    // One announcement, for the reset: the pending change to K was not announced.
    EXPECT_EQ(m_Heard->keybinds, 1);

    Play().Press("Language");
    Play().Press("Germany");
    // A language that does not exist leaves German in place, but the choice still counts as an
    // announcement, hence two below.
    Settings().OnPressLanguageSelect("Klingon");
    RunFrames(2);
    EXPECT_EQ(Localization::Language(), "de");
    EXPECT_EQ(m_Heard->languages, 2);

    // Set directly, without an announcement. Closing the settings is what reports the currency,
    // and it does so once.
    CGameManager::Instance()->m_CurrencyType = EMoneyCurrencyType::Yen;
    SettingScreen::CloseScreen();
    RunFrames(2);
    EXPECT_EQ(m_Heard->currencies, 1);
}

} // namespace
} // namespace foil
