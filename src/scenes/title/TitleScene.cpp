/*
 * Puts the title scene together: the services, the shop as a backdrop, and over it a canvas with
 * the menu and two hidden questions, followed by the save slot and settings screens. The
 * TitleScreen component is created before the interface, because the buttons are bound to its
 * methods and the builders store in its fields the parts it has to reach later. Nothing here
 * reacts to a press; control passes straight from a button to TitleScreen.
 */
#include "scenes/title/TitleScene.h"

#include "mobile/calling/AdCallingGamePlayMenu.h"
#include "scenes/kit/Screens.h"
#include "scenes/menus/SaveSlots.h"
#include "scenes/menus/Settings.h"
#include "scenes/run/Branding.h"
#include "scenes/run/MobileServices.h"
#include "scenes/run/RunServices.h"
#include "scenes/shop/place/Place.h"
#include "ui/menus/TitleScreen.h"
#include "ui/widgets/ScreenRatioScaler.h"

namespace foil
{

namespace
{

using kit::Style;

constexpr float kMenuWidth = 320;
constexpr float kLogoWidth = 440;
constexpr float kShadeWidth = 640;

// A question that is hidden until it is asked. The first answer backs out.
ui::Node BuildQuestion(ui::Node canvas, const char* title, const char* question,
                       const std::vector<kit::ButtonChoice>& answers)
{
    ui::Node screen = kit::Screen(canvas, title);
    ui::Node dialog = kit::Dialog(screen, title);
    kit::Text(dialog, question);
    // The first button of the row is the one given to the pad grid, so a controller is pointed at
    // the answer that changes nothing. There has to be at least one answer, as front() on an empty
    // list is undefined.
    kit::PadGrid(screen, kit::ButtonRow(dialog, answers).front());
    screen.GetObject().SetActive(false);
    return screen;
}

void BuildMenu(ui::Node screen, TitleScreen& title)
{
    // The menu keeps to the left, on a shade, and leaves the shop front in view.
    ui::Node side = kit::Columns(screen);
    side->Fill();
    ui::Node fade = side.AddChild("Fade");
    fade->SetWidth(kShadeWidth);
    // The second colour is the same scrim at zero alpha, so the shade melts into the view instead
    // of ending in an edge. It is 200 units wider than the logo to have room for that.
    fade.Add<ui::Panel>(kit::kScrim).SetGradient(kit::kScrim.WithAlpha(0), true);

    ui::Node column = kit::Pin(kit::Column(screen, kit::kMargin, ui::Align::Center), ui::kMiddleLeft);
    // On a squarer screen it steps back a little, so that the shop still shows beside it.
    column.Add<ScreenRatioScaler>().m_Transform = column.GetObject();
    BuildLogo(column, kLogoWidth);
    // The buttons have a column of their own, so they can be narrower than the logo, 320 against
    // 440, and the pad grid below covers them alone.
    ui::Node menu = kit::Column(column);
    menu->SetWidth(kMenuWidth);
    kit::MenuButton(menu, "New Game", {title, &TitleScreen::OnPressStartGame}, Style::Primary, Icon::Store);
    // This goes to OnPressLoadGame directly, while "Load Game" below opens the screen for choosing
    // a slot.
    kit::MenuButton(menu, "Continue", {title, &TitleScreen::OnPressLoadGame}, Style::Plain, Icon::Play);
    title.m_LoadGameButton =
        kit::MenuButton(menu, "Load Game", {title, &TitleScreen::OpenLoadGameSlotScreen}, Style::Plain, Icon::Folder);
    kit::MenuButton(menu, "Settings", {title, &TitleScreen::OnPressSetting}, Style::Plain, Icon::Settings);
    title.m_CommunityButton =
        kit::MenuButton(menu, "Community", {title, &TitleScreen::OnPressCommunityBtn}, Style::Quiet, Icon::Heart)
            .GetObject();
    kit::MenuButton(menu, "Quit", {title, &TitleScreen::QuitButtonClicked}, Style::Plain, Icon::Power);

    title.m_ControllerScreenUIExtension = kit::PadGrid(menu);

    // The text is empty here; TitleScreen holds the label to fill it in.
    title.m_VersionText = kit::Text(screen, {}, kit::Type::Light);
    kit::Pin(*title.m_VersionText, ui::kBottomRight);
}

} // namespace

void BuildTitleScene()
{
    BuildRunServices();
    BuildPlaceBackdrop();

    Object& root = Object::Create("Title");
    TitleScreen& title = root.Add<TitleScreen>();
    ui::Node canvas = kit::ScreenCanvas(root, "Canvas");
    // The menu and the questions are siblings on one canvas, so a question can be shown or hidden
    // without touching the menu.
    ui::Node menu = canvas.AddChild("Menu");
    menu->Fill();
    BuildMenu(menu, title);

    // Both questions list the harmless answer first, as BuildQuestion expects; swapping the two
    // would hand the pad the one that overwrites or quits.
    title.m_ConfirmOverwriteSaveScreen =
        BuildQuestion(canvas, "Start a new shop?",
                      "Your current shop moves to a free save slot. If there is none, it will be overwritten.",
                      {{"Cancel", title, &TitleScreen::OnPressCloseOverwrite},
                       {"Start", title, &TitleScreen::OnPressConfirmOverwrite, Style::Primary}});
    title.quitPanel = BuildQuestion(
        canvas, "Quit the game?", "Your shop will be waiting for you.",
        {{"No", title, &TitleScreen::QuitButtonNoClicked}, {"Yes", title, &TitleScreen::OnPressQuit, Style::Danger}});
    BuildSaveSlotScreen(root).Add<BannerActivation>();
    BuildSettingScreen(root).Add<BannerActivation>();
    BuildTitleCallingPoints(root);
}

} // namespace foil
