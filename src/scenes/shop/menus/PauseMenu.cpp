/*
 * Builds the pause menu's objects in code and connects them to one PauseScreen component. A single
 * canvas carries that component and two sibling screens: the menu itself and the question asked
 * before quitting. Both are switched off once built, and the PauseScreen receives a reference to
 * each. It is added to the canvas before either screen is filled, because the buttons bind to its
 * member functions.
 */
#include "scenes/shop/menus/PauseMenu.h"

#include "scenes/kit/Kit.h"
#include "scenes/kit/Navigation.h"
#include "ui/menus/PauseScreen.h"

namespace foil
{

namespace
{

using kit::Style;

constexpr float kMenuWidth = 360;

// The result goes into quitPanel already switched off. As it hangs from the canvas and not from
// the menu's screen, either one can be shown while the other is hidden.
Object& BuildQuitQuestion(ui::Node canvas, PauseScreen& pause)
{
    const ui::Node screen = kit::Screen(canvas, "QuitQuestion");
    const ui::Node dialog = kit::Dialog(screen, "Quit the game?", {}, Icon::Power);
    kit::Text(dialog, "Your shop is saved as you leave, and will be waiting for you.");
    const RefList<ui::Button> answers =
        kit::ButtonRow(dialog, {{"No", pause, &PauseScreen::QuitButtonNoClicked},
                                {"Quit", pause, &PauseScreen::OnPressQuit, Style::Danger, Icon::Power}});
    // Answers come in the order of the row, so the front one is "No": the grid is handed the
    // harmless answer, and swapping the row would hand it Quit.
    kit::PadGrid(screen, answers.front());
    screen.GetObject().SetActive(false);
    return screen.GetObject();
}

} // namespace

void BuildPauseMenu(Object& parent)
{
    const Object::Wiring wiring;
    const ui::Node canvas = kit::ScreenCanvas(parent, "PauseMenu", kit::kMenuOrder);
    auto& pause = canvas.Add<PauseScreen>();
    const ui::Node screen = kit::Screen(canvas, "Paused");
    pause.m_ScreenGrp = screen.GetObject();
    kit::Backdrop(screen);

    // Closing the dialog and pressing Resume share one handler, so both ways back run the same
    // code.
    const ui::Node column =
        kit::Dialog(screen, "Paused", {pause, &PauseScreen::OnPressResume}, Icon::Pause, kMenuWidth);
    kit::MenuButton(column, "Resume", {pause, &PauseScreen::OnPressResume}, Style::Primary, Icon::Play);
    kit::MenuButton(column, "Settings", {pause, &PauseScreen::OnPressSetting}, Style::Plain, Icon::Settings);
    kit::MenuButton(column, "Save Game", {pause, &PauseScreen::OpenSaveGameSlotScreen}, Style::Plain,
                    Icon::ContentSave);
    kit::MenuButton(column, "Load Game", {pause, &PauseScreen::OpenLoadGameSlotScreen}, Style::Plain, Icon::Folder);
    kit::MenuButton(column, "Title Screen", {pause, &PauseScreen::OnPressBackMenu}, Style::Plain, Icon::Home);
    kit::MenuButton(column, "Quit", {pause, &PauseScreen::QuitButtonClicked}, Style::Plain, Icon::Power);
    pause.m_ControllerScreenUIExtension = kit::PadGrid(screen);

    // In the dialog, under its buttons: in the screen's corner it would run into the key hints behind the backdrop.
    pause.m_VersionText = kit::CenteredText(column, {}, kit::Type::Caption);
    screen.GetObject().SetActive(false);
    pause.quitPanel = BuildQuitQuestion(canvas, pause);
}

} // namespace foil
