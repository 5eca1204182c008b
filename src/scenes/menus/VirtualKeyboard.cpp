/*
 * Builds the on-screen keyboard: a dialog with an output line, four rows of character keys and a
 * last row of special keys. Each key is a button with a key component that receives its press, and
 * the screen holds the list of those components. Character keys carry their texts, and special
 * keys carry a flag instead. The sizes are worked out from one key size, so the rows line up.
 */
#include "scenes/menus/VirtualKeyboard.h"

#include "scenes/kit/Kit.h"
#include "scenes/kit/Navigation.h"
#include "scenes/kit/Screens.h"
#include "ui/text/VirtualKeyboardScreenUI.h"

namespace foil
{

namespace
{

using Screen = VirtualKeyboardScreenUI;

constexpr float kKeySize = 54;
// Two keys and the gap between them: 2 * 54 + 6 = 114.
constexpr float kWideKey = 2 * kKeySize + kit::kSmallGap;
constexpr float kSpaceBar = 4 * kKeySize + 3 * kit::kSmallGap;
// Ten keys, nine gaps and both margins: 540 + 54 + 48 = 642. The last row fills the same 594
// between the margins: 114 + 234 + 114 + 114 and three gaps of 6.
constexpr float kKeyboardWidth = 10 * kKeySize + 9 * kit::kSmallGap + 2 * kit::kMargin;
constexpr float kOutputFontSize = 28;

// Each row's keys, with the text the capital layer shows where it is not just the upper case.
struct KeyLabels
{
    const char* string;
    const char* altString = "";
};
using KeyRow = std::vector<KeyLabels>;

// Built on the first call and kept, so the reference stays valid. A row longer than ten keys would
// not fit kKeyboardWidth.
const std::vector<KeyRow>& CharacterRows()
{
    static const std::vector<KeyRow> rows = {
        {{"1", "!"},
         {"2", "@"},
         {"3", "#"},
         {"4", "$"},
         {"5", "%"},
         {"6", "&"},
         {"7", "*"},
         {"8", "("},
         {"9", ")"},
         {"0", "-"}},
        {{"q"}, {"w"}, {"e"}, {"r"}, {"t"}, {"y"}, {"u"}, {"i"}, {"o"}, {"p"}},
        {{"a"}, {"s"}, {"d"}, {"f"}, {"g"}, {"h"}, {"j"}, {"k"}, {"l"}, {"'", "\""}},
        {{"z"}, {"x"}, {"c"}, {"v"}, {"b"}, {"n"}, {"m"}, {",", ";"}, {".", ":"}, {"?", "/"}},
    };
    return rows;
}

VirtualKeyboardBtnKey& AddKey(ui::Node row, Screen& screen, std::string_view caption, float width,
                              kit::Style style = kit::Style::Plain)
{
    // Made without an action, because the key component that takes the press can only be added
    // once the button exists.
    ui::Button& button = kit::Button(row, caption, {}, style);
    button.GetBox().SetSize({width, kKeySize});
    auto& key = button.GetObject().Add<VirtualKeyboardBtnKey>();
    key.m_KeyText = kit::CaptionOf(button);
    key.m_KeyText->SetWraps(false);
    button.m_OnClick.Add(key, &VirtualKeyboardBtnKey::OnPressButton);
    screen.m_VirtualKeyboardBtnKeyList.push_back(key);
    return key;
}

ui::Node KeyRowNode(ui::Node parent)
{
    return kit::Row(parent, kit::kSmallGap, ui::Align::Center);
}

} // namespace

VirtualKeyboardScreenUI& BuildVirtualKeyboard(Object& parent)
{
    const Object::Wiring wiring;
    const ui::Node canvas = kit::ScreenCanvas(parent, "VirtualKeyboard", kit::kKeyboardOrder);
    Screen& screen = kit::AddScreen<Screen>(canvas, "Keyboard");
    screen.m_CloseIfScreenOpened = false;
    const ui::Node dialog = kit::Dialog(screen, "Keyboard", kit::Closing(screen), Icon::Keyboard, kKeyboardWidth);

    const ui::Node output = kit::Plate(dialog);
    output->SetHeight(kKeySize);
    screen.m_OutputShowText = kit::Text(output, {}, kit::Type::Light);
    screen.m_OutputShowText->SetFontSize(kOutputFontSize).SetWraps(false);
    kit::Grown(*screen.m_OutputShowText);

    for (const KeyRow& keys : CharacterRows())
    {
        const ui::Node row = KeyRowNode(dialog);
        for (const KeyLabels& labels : keys)
        {
            VirtualKeyboardBtnKey& key = AddKey(row, screen, labels.string, kKeySize);
            key.m_String = labels.string;
            key.m_AltString = labels.altString;
        }
    }

    const ui::Node last = KeyRowNode(dialog);
    // These four get no string; the flag tells the key component what a press means.
    AddKey(last, screen, "Shift", kWideKey).m_IsCapital = true;
    AddKey(last, screen, "Space", kSpaceBar).m_IsSpacebar = true;
    AddKey(last, screen, "Back", kWideKey).m_IsBack = true;
    AddKey(last, screen, "Done", kWideKey, kit::Style::Primary).m_IsDone = true;

    kit::PadGrid(screen);
    return screen;
}

} // namespace foil
