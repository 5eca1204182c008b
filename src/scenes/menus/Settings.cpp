/*
 * Builds the settings window with its four tabbed pages, and beside it the question about unsaved
 * key bindings. Toggles, sliders and dropdowns take their first value from the game manager, later
 * write straight into its fields through member pointers, and then tell the screen that a run
 * setting changed. Tab, language and binding buttons go to the screen's own methods instead. The
 * pages, highlights and binding rows are handed to the screen as they are built, and the window
 * and the question are switched off at the end. The game manager must therefore exist before the
 * build starts.
 */
#include "scenes/menus/Settings.h"

#include "engine/text/Localization.h"
#include "framework/events/CEventManager.h"
#include "framework/flow/CGameManager.h"
#include "mobile/calling/AdCallingGamePlayMenu.h"
#include "scenes/kit/Kit.h"
#include "scenes/kit/Navigation.h"
#include "scenes/shop/player/PlayerPanels.h"
#include "ui/menus/SettingScreen.h"

namespace foil
{

namespace
{

// The language in use is marked among the language buttons, when the page opens and whenever it changes.
class MarksLanguageInUse : public Component
{
public:
    // Each mark with the code of the language it stands for. The codes are views, so their text
    // must outlive this component.
    std::vector<std::pair<Ref<Object>, std::string_view>> m_Marks;

private:
    // Nothing here runs per frame: marks change only on enabling and on the language event.
    void OnCreate() override { SetWantsFrames(false); }
    void OnEnable() override
    {
        // The listener is gone while the page is disabled, so a change made in that time is caught
        // up here.
        Mark();
        CEventManager::AddListener<CEventPlayer_OnLanguageChanged>(*this, &MarksLanguageInUse::Mark);
    }
    // Matches the listener added in OnEnable, so opening the page repeatedly does not leave
    // several behind.
    void OnDisable() override { CEventManager::RemoveListeners(*this); }

    void Mark()
    {
        // Visits the whole list rather than stopping at a match, because the mark of the previous
        // language has to be hidden too. A mark whose object is gone is skipped.
        for (const auto& [mark, code] : m_Marks)
            if (mark)
                mark->SetActive(Localization::Language() == code);
    }
};

using Screen = SettingScreen;
using Base = EGameBaseKey;
using kit::Style;

// Comes to 41; the save slots use 42.
constexpr int kSettingsOrder = kit::kMenuOrder + 1; // over the pause menu, under the save slots

// One line of the binding tables below. A row without a second key keeps None, which is also
// KeybindRow's default.
struct BindingRow
{
    const char* caption;
    Base baseKey;
    Base secondary = Base::None;
};

// The base key says which action a row changes, not which key is bound to it now: "Open Box" is
// Base::E here and in the gamepad table alike. The order is the order on the page, three to a
// line, so these 18 rows fill six lines.
constexpr BindingRow kKeyboardRows[] = {
    {"Use", Base::LeftMouseClick, Base::LeftMouseHold},
    {"Take", Base::RightMouseClick, Base::RightMouseHold},
    {"Open Box", Base::E},
    {"Move", Base::Q},
    {"Throw", Base::F},
    {"Open Pack", Base::R},
    {"Rotate Left", Base::RotateL},
    {"Rotate Right", Base::RotateR},
    {"Move Forward", Base::W},
    {"Move Backward", Base::S},
    {"Move Left", Base::A},
    {"Move Right", Base::D},
    {"Jump", Base::Spacebar},
    {"Sprint", Base::Shift},
    {"Card Album", Base::C},
    {"Phone", Base::Tab},
    {"Next Day", Base::Enter},
    {"Pause", Base::Escape},
};

// Leaves out the four walking directions and adds Confirm and Back, which makes 16 rows. An action
// in both tables must keep the same base key.
constexpr BindingRow kGamepadRows[] = {
    {"Use", Base::LeftMouseClick, Base::LeftMouseHold},
    {"Take", Base::RightMouseClick, Base::RightMouseHold},
    {"Open Box", Base::E},
    {"Move", Base::Q},
    {"Throw", Base::F},
    {"Open Pack", Base::R},
    {"Rotate Left", Base::RotateL},
    {"Rotate Right", Base::RotateR},
    {"Jump", Base::Spacebar},
    {"Sprint", Base::Shift},
    {"Card Album", Base::C},
    {"Phone", Base::Tab},
    {"Next Day", Base::Enter},
    {"Pause", Base::Escape},
    {"Confirm", Base::JStick_Confirm},
    {"Back", Base::JStick_Cancel},
};

// The name passed, and the language's own name.
constexpr std::pair<const char*, const char*> kLanguages[] = {
    {"English", "English"},  {"Germany", "Deutsch"},      {"France", "Français"},
    {"Spanish", "Español"},  {"Portuguese", "Português"}, {"Italian", "Italiano"},
    {"Dutch", "Nederlands"}, {"Russian", "Русский"},      {"Japanese", "日本語"},
    {"Korean", "한국어"},    {"ChineseS", "简体中文"},    {"ChineseT", "繁體中文"},
    {"Thai", "ไทย"},         {"Hindi", "हिन्दी"},          {"Arabic", "العربية"},
};

// Dereferences the instance unchecked, so the game manager has to exist while the menu is built
// and whenever one of its controls changes.
CGameManager& Game()
{
    return *CGameManager::Instance();
}

// A toggle on a run setting of the game manager.
void Setting(ui::Node page, Screen& screen, std::string_view caption, bool CGameManager::*setting,
             bool isInverted = false)
{
    // The handler keeps the member pointer, not the value, so it writes to whichever game manager
    // is current at that moment. It holds the screen by reference, so the screen must outlive it.
    ui::Toggle& toggle = kit::ToggleRow(page, caption, {screen, [&screen, setting, isInverted](bool isOn) {
                                                            // Comparing with isInverted flips the value only
                                                            // when that is true. "Use a Gamepad" switched on
                                                            // stores true != true, so m_DisableController
                                                            // becomes false; reading false back gives false !=
                                                            // true, and the toggle shows on.
                                                            Game().*setting = isOn != isInverted;
                                                            screen.OnRunSettingChanged();
                                                        }});
    // Set silently, so that filling in the starting state does not count as a change by the
    // player.
    toggle.SetOnSilently((Game().*setting) != isInverted);
}

void Setting(ui::Node page, Screen& screen, std::string_view caption, float CGameManager::*setting)
{
    // The slider's value is stored as it comes, with no conversion, so the field has to be kept in
    // the slider's own range.
    ui::Slider& slider = kit::SliderRow(page, caption, {screen, [&screen, setting](float value) {
                                                            Game().*setting = value;
                                                            screen.OnRunSettingChanged();
                                                        }});
    slider.SetValueSilently(Game().*setting);
}

// A dropdown whose option index is the stored value. The options must be listed in the order of
// the values they stand for: picking "Medium" under Quality stores 1. Inserting an option in the
// middle would change the meaning of values already stored. The casts let the field be an enum or
// a plain integer.
template <class Value>
void Choice(ui::Node page, Screen& screen, std::string_view caption, Value CGameManager::*setting,
            std::vector<std::string> options)
{
    ui::Dropdown& dropdown =
        kit::DropdownRow(page, caption, std::move(options), {screen, [&screen, setting](int index) {
                                                                 Game().*setting = static_cast<Value>(index);
                                                                 screen.OnRunSettingChanged();
                                                             }});
    // The stored value is used as an index, so it has to lie within the options.
    dropdown.SetValueSilently(static_cast<int>(Game().*setting));
}

ui::Node AddPage(ui::Node body, std::string name)
{
    const ui::Node page = kit::Grown(kit::Column(body, kit::kSmallGap));
    page.GetObject().SetName(std::move(name));
    return page;
}

// Sound and sensitivity on the left, how the game plays on the right.
void BuildGamePage(ui::Node body, Screen& screen)
{
    // Made without AddPage, since this page needs two columns side by side. The object registered
    // with the screen is the one that holds both, so they show and hide together.
    const ui::Node sides = kit::Grown(kit::Columns(body));
    sides.GetObject().SetName("Game");
    screen.m_GameSettingScreen = sides.GetObject();
    BuildSensitivityPanel(kit::Grown(kit::Column(sides, kit::kSmallGap)));
    const ui::Node page = kit::Grown(kit::Column(sides, kit::kSmallGap));
    Setting(page, screen, "Invert Look", &CGameManager::m_InvertedMouse);
    Setting(page, screen, "Keep Labels on Empty Shelves", &CGameManager::m_LockItemLabel);
    Setting(page, screen, "Stand Still at the Counter", &CGameManager::m_CashierLockMovement);
    Setting(page, screen, "Pack Opening Speed", &CGameManager::m_OpenPackSpeedSlider);
    Setting(page, screen, "Go On to the Next Card", &CGameManager::m_OpenPacAutoNextCard);
    // The field says "disable" while the caption says "use", hence the inversion.
    Setting(page, screen, "Use a Gamepad", &CGameManager::m_DisableController, true);
}

void BuildDisplayPage(ui::Node body, Screen& screen)
{
    const ui::Node page = AddPage(body, "Display");
    screen.m_DisplaySettingScreen = page.GetObject();
    // The position in this list is what gets stored: Dollar is 0 and Yuan is 4.
    Choice(page, screen, "Currency", &CGameManager::m_CurrencyType, {"Dollar", "Euro", "Yen", "Pound", "Yuan"});
    Choice(page, screen, "Quality", &CGameManager::m_QualitySettingIndex, {"High", "Medium", "Low"});
    Setting(page, screen, "Field of View", &CGameManager::m_CameraFOVSlider);
    // Inverted as well: switching it on stores false in m_IsTurnVSyncOff.
    Setting(page, screen, "Vertical Sync", &CGameManager::m_IsTurnVSyncOff, true);
    Setting(page, screen, "Key Hints", &CGameManager::m_EnableTooltip);
    Choice(page, screen, "Crosshair Colour", &CGameManager::m_CenterDotColorIndex,
           {"White", "Gold", "Green", "Red", "Blue"});
    Setting(page, screen, "Crosshair Size", &CGameManager::m_CenterDotSizeSlider);
    Setting(page, screen, "Crosshair Outline", &CGameManager::m_CenterDotHasOutline);
}

void BuildLanguagePage(ui::Node body, Screen& screen)
{
    const ui::Node page = AddPage(body, "Language");
    screen.m_LanguageScreen = page.GetObject();
    // Fifteen languages in three columns make five full lines.
    const ui::Node grid = kit::Grid(page, 3);
    // Sits on the page object itself, so its OnEnable runs when the screen shows this page.
    auto& marks = page.GetObject().Add<MarksLanguageInUse>();
    for (const auto& [name, ownName] : kLanguages)
    {
        // On the title a language pick is also an advert's calling point.
        ui::Button& button =
            kit::Button(grid, {}, {screen, [&screen, name] {
                                       // The captured name is a pointer to a string literal, so it
                                       // stays valid after the loop. The language is chosen first,
                                       // and the advert call follows only if a title instance
                                       // exists.
                                       screen.OnPressLanguageSelect(name);
                                       if (const Ref<AdCallingMainMenu> title = AdCallingMainMenu::instance())
                                           title->LanguageButtonAd();
                                   }});
        button.GetObject().SetName(name);
        // Players look for their language by its own name, so that is the caption, while the
        // object and the selection call use the first name of the pair.
        kit::CaptionOf(button).SetPlainText(ownName);
        // A child that covers the button with a clear fill and a border 3 wide, so switching it on
        // or off leaves the caption alone.
        const ui::Node mark = ui::Node(button.GetObject()).AddChild("InUse");
        mark->Fill();
        mark.Add<ui::Panel>(kClear, kit::kRadius).SetBorder(kit::kAccent, 3);
        // The code comes from the same name that the button passes on, so the mark and the choice
        // cannot drift apart.
        marks.m_Marks.emplace_back(mark.GetObject(), Screen::LanguageCodeOf(name));
    }
}

void BuildBindingList(ui::Node page, Screen& screen, bool isGamepad, std::span<const BindingRow> rows)
{
    const ui::Node grid = kit::Grid(page, 3, kit::kSmallGap);
    grid.GetObject().SetName(isGamepad ? "GamepadBindings" : "KeyboardBindings");
    // Both devices share one list: the keyboard's 18 rows are added first, then the gamepad's 16.
    // The grid built here is then registered as that device's page, for the screen to switch
    // between.
    for (const BindingRow& row : rows)
        screen.m_KeybindSettingList.emplace_back(
            kit::KeybindRow(grid, row.caption, isGamepad, row.baseKey, row.secondary));
    (isGamepad ? screen.m_KeybindControllerScreen : screen.m_KeybindKeyboardScreen) = grid.GetObject();
}

void BuildBindingPage(ui::Node body, Screen& screen)
{
    const ui::Node page = AddPage(body, "Controls");
    screen.m_KeybindScreen = page.GetObject();
    // Index 0 is the keyboard because it is the first caption. The highlights are read in that
    // order below, so all three places change together.
    const kit::TabStrip tabs = kit::Tabs(page, {"Keyboard", "Gamepad"}, {screen, [&screen](int index) {
                                                                             index == 0
                                                                                 ? screen.OnPressKeybindKeyboard()
                                                                                 : screen.OnPressKeybindController();
                                                                         }});
    screen.m_KeybindKeyboardHighlight = tabs.highlights[0];
    screen.m_KeybindControllerHighlight = tabs.highlights[1];
    BuildBindingList(page, screen, false, kKeyboardRows);
    BuildBindingList(page, screen, true, kGamepadRows);
    // Added to the page rather than to either list, so the buttons stay in place when the device
    // tab changes.
    kit::ButtonRow(page, {{"Reset", screen, &Screen::OnPressResetKeybind, Style::Plain, Icon::Refresh},
                          {"Undo", screen, &Screen::OnPressUndoKeybind, Style::Plain, Icon::Undo},
                          {"Save", screen, &Screen::OnPressSaveKeybind, Style::Primary, Icon::ContentSave}});
}

void BuildKeepQuestion(ui::Node canvas, Screen& screen)
{
    // Placed on the canvas beside the settings window, not inside it, so it has its own active
    // state and its own gamepad grid.
    const ui::Node question = kit::Screen(canvas, "KeepBindings");
    const ui::Node dialog = kit::Dialog(question, "Keep the new keys?", {}, Icon::Keyboard);
    kit::Text(dialog, "You changed some key bindings and did not save them.");
    const RefList<ui::Button> answers =
        kit::ButtonRow(dialog, {{"Discard", screen, &Screen::OnPressCancelKeybindChange},
                                {"Keep", screen, &Screen::OnPressConfirmKeybindChange, Style::Primary, Icon::Check}});
    // The dialog has no close action, so back is given to the first answer: on a gamepad it means
    // Discard, not Keep.
    screen.m_KeybindChangesConfirmScreenUIExtension = kit::PadGrid(question, answers.front());
    question.GetObject().SetActive(false);
    screen.m_KeybindChangesConfirmScreen = question.GetObject();
}

} // namespace

Object& BuildSettingScreen(Object& parent)
{
    // Lives until the function returns, so it spans the whole build.
    const Object::Wiring wiring;
    const ui::Node canvas = kit::ScreenCanvas(parent, "Settings", kSettingsOrder);
    auto& screen = canvas.Add<Screen>();
    const ui::Node root = kit::Screen(canvas, "SettingsMenu");
    screen.m_ScreenGrp = root.GetObject();
    const ui::Node body = kit::Window(root, "Settings", {screen, &Screen::OnPressClose}, Icon::Settings);
    const kit::TabStrip pages =
        kit::Tabs(body, {"Game", "Display", "Language", "Controls"}, {screen, [&screen](int index) {
                                                                          // The captions above must stand in the order of the
                                                                          // page constants. Controls has no case of its own:
                                                                          // it is what remains after the three named pages.
                                                                          switch (index)
                                                                          {
                                                                          case Screen::kGamePage:
                                                                              return screen.OnPressGameSetting();
                                                                          case Screen::kDisplayPage:
                                                                              return screen.OnPressDisplaySetting();
                                                                          case Screen::kLanguagePage:
                                                                              return screen.OnPressLanguage();
                                                                          default:
                                                                              return screen.OnPressKeybindSetting();
                                                                          }
                                                                      }});
    // In caption order, so highlight 0 belongs to Game and 3 to Controls.
    screen.m_SubSettingBtnHighlight = pages.highlights;
    BuildGamePage(body, screen);
    BuildDisplayPage(body, screen);
    BuildLanguagePage(body, screen);
    BuildBindingPage(body, screen);
    // Called once all four pages are built, because the grid takes in hidden controls too. The
    // question is built later and gets a separate grid.
    screen.m_ControllerScreenUIExtension = kit::PadGrid(root);
    root.GetObject().SetActive(false);
    BuildKeepQuestion(canvas, screen);
    return root.GetObject();
}

} // namespace foil
