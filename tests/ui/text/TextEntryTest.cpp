/*
 * Enters text in two ways: on the drawn keyboard that a gamepad opens over a field, and through
 * the line-by-line system input. The first composes a string of its own and hands it to the price
 * field on "Done", which ends the edit as typing would. The second has no field and reports the
 * finished line as an event. The fixture therefore records the field's finished edits, and a
 * listening component records the events.
 */
#include "economy/prices/SetItemPriceScreen.h"
#include "framework/events/CEventManager.h"
#include "framework/screens/ControllerButton.h"
#include "framework/screens/ControllerScreenUIExtManager.h"
#include "support/PlayTest.h"
#include "ui/text/TouchKeyboardManager.h"
#include "ui/text/VirtualKeyboardScreenUI.h"

namespace foil
{
namespace
{

struct TextEntryTest : PlayTest
{
    TextEntryTest()
    {
        Start("early");
        SetItemPriceScreen::Existing()->OpenScreen(EItemType::BasicCardPack);
        RunFrames(2);
        m_Field = SetItemPriceScreen::Existing()->m_SetPriceInput;
        // Keeps each finished edit as it was handed over, before the dialog rewrites the field:
        // "42.5" here, "42.50" in the field.
        m_Field->m_OnEndEdit.Add(*m_Field, [this](const std::string& text) { m_EndEdits.push_back(text); });
    }

    static VirtualKeyboardScreenUI& Keyboard()
    {
        return *ControllerScreenUIExtManager::Instance()->m_VirtualKeyboardScreenUI;
    }

    // What the player sees being composed, without the cursor.
    static std::string Composed()
    {
        std::string shown = Keyboard().m_OutputShowText->Text();
        // Cuts at the last bar, so "42|" gives "42". When the text ends in a colour tag, the
        // eleven characters before the bar are dropped as well. Without a bar the whole text comes
        // back.
        return shown.substr(0, shown.rfind('|') - (shown.ends_with("</color>") ? 11 : 0));
    }

    // Opens the keyboard as the gamepad does, by confirming on the field.
    void OpenByPad()
    {
        Play().PickUp(Device::Gamepad);
        m_Field->GetObject().Get<ControllerButton>()->OnPressConfirm();
        RunFrames(2);
        ASSERT_TRUE(Keyboard().IsScreenOpen());
    }

    Ref<ui::TextField> m_Field;
    std::vector<std::string> m_EndEdits;
};

TEST_F(TextEntryTest, TheGamepadsKeyboardTypesIntoTheFieldAsIfTypedThere)
{
    // The keyboard has to start from the field's own text: "4" and the keys 2, . and 5 make
    // "42.5".
    m_Field->SetText("4");
    OpenByPad();
    EXPECT_EQ(Composed(), "4");
    Play().Press("2");
    Play().Press(".");
    Play().Press("5");
    Play().Press("Done");
    EXPECT_FALSE(Keyboard().IsScreenOpen());
    ASSERT_EQ(m_EndEdits, std::vector<std::string>{"42.5"});
    EXPECT_EQ(m_Field->Text(), "42.50") << "the dialog took it as a typed price";
    EXPECT_TRUE(SetItemPriceScreen::Existing()->IsScreenOpen()) << "the dialog is still there to confirm";

    // Done on nothing still ends the edit, with nothing.
    m_Field->SetText({});
    OpenByPad();
    Play().Press("Done");
    EXPECT_EQ(m_EndEdits.back(), "");
}

TEST_F(TextEntryTest, KeysFollowTheCapitalLayerAndTheLengthLimit)
{
    m_Field->SetText({});
    OpenByPad();
    VirtualKeyboardScreenUI& keyboard = Keyboard();
    Play().Press("q");
    // The layer stays on until Shift is pressed again, so Q, ! and Space are all typed in it.
    Play().Press("Shift");
    EXPECT_TRUE(keyboard.m_IsAltActive);
    Play().Press("Q");     // a letter in upper case
    Play().Press("!");     // the 1 key's own alternate
    Play().Press("Space"); // the special keys keep their names
    Play().Press("Shift");
    Play().Press("1");
    EXPECT_EQ(Composed(), "qQ! 1");

    // Five characters are there already, so 25 of the 40 fit and the rest are ignored. A space is
    // refused at the limit too. Back then takes one x, leaving 24.
    for (int i = 0; i < 40; ++i)
        keyboard.OnPressButton("x");
    EXPECT_EQ(keyboard.m_CurrentString.size(), 30u);
    keyboard.OnPressSpaceKey();
    EXPECT_EQ(keyboard.m_CurrentString.size(), 30u);
    Play().Press("Back");
    EXPECT_EQ(keyboard.m_CurrentString, "qQ! 1" + std::string(24, 'x'));

    // The cursor blinks once a second without shifting the text.
    const std::string before = keyboard.m_OutputShowText->Text();
    Play().Wait(1.1f);
    EXPECT_NE(keyboard.m_OutputShowText->Text(), before);
    EXPECT_EQ(Composed(), keyboard.m_CurrentString);
}

struct Heard : Component
{
    std::vector<std::string> texts;
    // The handler takes the event itself, so its type need not be named here.
    void OnEnable() override { CEventManager::AddListener(*this, &Heard::OnText); }
    void OnText(const CEventPlayer_WaitForKeyboardInput& event) { texts.push_back(event.m_Text); }
};

TEST_F(TextEntryTest, TheSystemKeyboardReportsTheLineTyped)
{
    Heard& heard = Object::Create("Ears").Add<Heard>();
    ASSERT_TRUE(TouchKeyboardManager::StartInput("my_shop", 0, false));
    EXPECT_FALSE(TouchKeyboardManager::StartInput("again", 0, false)) << "one line at a time";
    // Backspace removes the last character, leaving "my_shop,here". The check then turns the
    // underscore and the comma into spaces.
    Play().Send(TextEvent{",here`"});
    Play().Tap(Key::Backspace);
    Play().Tap(Key::Return);
    RunFrames(2);
    ASSERT_EQ(heard.texts, std::vector<std::string>{"my shop here"});
    EXPECT_FALSE(TouchKeyboardManager::IsWaitingInput());

    // Without the check the text is kept as typed; a cancelled one sends nothing.
    ASSERT_TRUE(TouchKeyboardManager::StartInput("a_b", 0, false, false));
    Play().Tap(Key::Return);
    RunFrames(2);
    EXPECT_EQ(heard.texts.back(), "a_b");
    ASSERT_TRUE(TouchKeyboardManager::StartInput("gone", 0, false));
    TouchKeyboardManager::CancelInput();
    // Return after a cancel has no line to finish, so the count stays at two.
    Play().Tap(Key::Return);
    RunFrames(2);
    EXPECT_EQ(heard.texts.size(), 2u);
}

} // namespace
} // namespace foil
