/*
 * Builds the phone: a modelled body under the player's hands, a canvas on its face with the home
 * screen, and the apps as panels over the game's own screen. BuildPhone makes the PhoneManager
 * first, gives it the two poses and the model, and then fills in the home screen and the apps. The
 * home screen has to come before the apps, as the restock app is handed a reference to it. Presses
 * on the home screen's buttons go to UI_PhoneScreen, while the app screens themselves are kept by
 * the PhoneManager.
 */
#include "scenes/shop/phone/Phone.h"

#include "cards/play/SetGameEventScreen.h"
#include "customers/workers/HireWorkerScreen.h"
#include "economy/bills/RentBillScreen.h"
#include "economy/expansion/ExpansionShopUIScreen.h"
#include "economy/furniture/FurnitureShopUIScreen.h"
#include "economy/phone/PhoneManager.h"
#include "economy/phone/UI_PhoneScreen.h"
#include "economy/prices/CheckPriceScreen.h"
#include "economy/restock/RestockItemScreen.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "mobile/calling/AdCallingGamePlayMenu.h"
#include "scenes/apps/Apps.h"
#include "scenes/kit/Screens.h"
#include "scenes/shop/phone/RestockApp.h"
#include "scenes/shop/prices/PriceList.h"
#include "shopfloor/input/RaycasterManager.h"

namespace foil
{

namespace
{

// Metres, from the eye. It rests below the view and comes up to fill most of it.
constexpr Vec2 kBodySize{0.11f, 0.22f};
constexpr float kBodyDepth = 0.012f;
constexpr float kBezel = 0.005f;
constexpr float kDistance = 0.38f;
constexpr Vec3 kUpPose{0, -0.004f, kDistance};
// At the same depth as the raised pose, so the way between them is a straight rise of 0.296 m.
constexpr Vec3 kDownPose{0, -0.3f, kDistance};

// UI units on its face.
constexpr Vec2 kFaceSize{330, 660};
constexpr float kFaceRadius = 34;
constexpr float kClockFontSize = 54;
constexpr Vec2 kNotchSize{84, 22};
constexpr Vec2 kBatterySize{34, 16};

constexpr Color kCase = Rgb(0x2B2238);
constexpr Color kFrame = Rgb(0x8C7BA8);
constexpr Color kWallpaperTop = Rgb(0x3A2C5C);
constexpr Color kWallpaperBottom = Rgb(0x12968C);

MeshPtr PhoneBody()
{
    MeshBuilder body;
    body.Paint(kFrame).Gloss(0.7f).Extrude({}, RoundedOutline(kBodySize, 0.016f, 5), kBodyDepth, 0.003f);
    // The case is 3 mm smaller each way than the frame, 0.107 by 0.217, and sits 0.5 mm nearer the
    // eye, which is towards negative z. The frame thus shows as a rim around it, and their front
    // faces don't share a plane.
    body.Paint(kCase).Gloss(0.4f).Extrude({0, 0, -0.0005f}, RoundedOutline(kBodySize - 0.003f, 0.015f, 5), kBodyDepth,
                                          0.002f);
    // The camera on its back.
    body.Paint(Rgb(0x14101C))
        .Gloss(0.9f)
        .Cylinder({-0.03f, 0.085f, kBodyDepth / 2}, {-0.03f, 0.085f, kBodyDepth / 2 + 0.002f}, 0.008f);
    return body.Build();
}

ui::Node Wallpaper(ui::Node face)
{
    const ui::Node paper = face.AddChild("Wallpaper");
    paper->Fill();
    paper.Add<ui::Panel>(kWallpaperBottom, kFaceRadius).SetGradient(kWallpaperTop);
    // Only the first entry names std::tuple. It fixes the element type of the list, and the braces
    // of the others convert to it, so it has to stay spelled out on whichever entry comes first.
    for (const auto& [at, size, alpha] :
         {std::tuple{Vec2{-90, 170}, 260.0f, 0.08f}, {Vec2{120, -40}, 200.0f, 0.06f}, {Vec2{-60, -250}, 150.0f, 0.07f}})
    {
        const ui::Node glow = paper.AddChild("Glow");
        glow->Place(ui::kCenter, at).SetSize(Vec2(size));
        glow.Add<ui::Panel>(kWhite.WithAlpha(alpha), ui::kRound);
    }
    return paper;
}

// Returns the inner bar and not the shell, as the bar is what the home screen keeps. The inset of
// 3 on each side leaves it 28 by 10 inside the 34 by 16 shell.
ui::Graphic& Battery(ui::Node row)
{
    const ui::Node shell = row.AddChild("Battery");
    shell->SetSize(kBatterySize);
    shell.Add<ui::Panel>(kClear, 4).SetBorder(kit::kLightInk, 2);
    const ui::Node fill = shell.AddChild("Fill");
    fill->Fill(3);
    return fill.Add<ui::Panel>(kit::kLightInk, 2);
}

void StatusBar(ui::Node screen, UI_PhoneScreen& home)
{
    const ui::Node bar = screen.AddChild("StatusBar");
    bar->Span({ui::kTopLeft, ui::kTopRight}).SetHeight(kit::kMargin + kit::kGap).SetOffset({0, -kit::kSmallGap});
    bar.Add<ui::Layout>(ui::Flow::Row, kit::kSmallGap, ui::Insets(kit::kMargin, 0)).AlignAcross(ui::Align::Center);
    kit::Text(bar, "Foilhouse", kit::Type::Light).SetFontSize(kit::kAppCaptionSize).SetWraps(false);
    // Takes up the slack in the row, which pushes the battery to the right edge.
    kit::Spacer(bar);
    home.m_BatteryFill = Battery(bar);

    // A child of the screen and not of the bar, so the bar's row layout doesn't move it from the
    // middle.
    const ui::Node notch = screen.AddChild("Notch");
    notch->Place(ui::kTop, {0, -kit::kSmallGap - 2}).SetSize(kNotchSize);
    notch.Add<ui::Panel>(Rgb(0x0E0B14), ui::kRound);
}

// Both texts start empty; the home screen gets the labels and with them the job of filling them
// in.
void ClockWidget(ui::Node column, UI_PhoneScreen& home)
{
    home.m_TimeText = kit::CenteredText(column, {}, kit::Type::Banner).SetFontSize(kClockFontSize).SetWraps(false);
    home.m_TimeText->GetObject().SetName("PhoneClock");
    home.m_DayText = kit::CenteredText(column, {}, kit::Type::Light).SetWraps(false);
    home.m_DayText->GetObject().SetName("PhoneDay");
}

// One app on the home screen. The press is a member function pointer without an object, which lets
// the table be constant; AppGrid pairs it with the home screen.
struct App
{
    const char* key;
    const char* picture;
    void (UI_PhoneScreen::*press)();
};

// The order here is the order of the tiles and of m_PhoneButtonList. Eight apps and the tile that
// puts the phone away fill three rows of three, so one more app would start a fourth row.
constexpr App kApps[] = {
    {"Restock", "apps/Restock", &UI_PhoneScreen::OnPressBuyProductBtn},
    {"Furniture", "apps/Furniture", &UI_PhoneScreen::OnPressBuyFurnitureBtn},
    {"Expansion", "apps/Expansion", &UI_PhoneScreen::OnPressExpandShopBtn},
    {"Events", "apps/Events", &UI_PhoneScreen::OnPressManageEventBtn},
    {"Hiring", "apps/Hiring", &UI_PhoneScreen::OnPressHireWorkerBtn},
    {"Prices", "apps/Prices", &UI_PhoneScreen::OnPressCheckPriceScreenBtn},
    {"Bills", "apps/Bills", &UI_PhoneScreen::OnPressRentBillBtn},
    {"Settings", "apps/Settings", &UI_PhoneScreen::OnPressSettingBtn},
};

void AppGrid(ui::Node column, UI_PhoneScreen& home)
{
    const ui::Node grid = kit::Grid(column, 3, kit::kMargin);
    for (const App& app : kApps)
    {
        ui::Button& button = kit::AppButton(grid, app.key, Texture::Load(app.picture), {home, app.press});
        home.m_PhoneButtonList.push_back(button);
        // Bills is the one app with a badge. It is recognised by its handler, so moving it within
        // the table does no harm, but giving it another handler would lose the badge.
        if (app.press != &UI_PhoneScreen::OnPressRentBillBtn)
            continue;
        ui::Label& badge = kit::Badge(button, "!", kit::kBad);
        // The badge call returns the label, whose parent is the pill around it. The pill is what
        // is placed and switched, so that the mark and its background come and go together.
        const ui::Node pill = *badge.GetObject().Parent();
        pill->Float().Place(ui::kTopRight, {-kit::kSmallGap, 0});
        home.m_RentBillNotification = pill.GetObject();
        pill.GetObject().SetActive(false);
    }
    // The ninth puts the phone away.
    const ui::Button& away = kit::AppButton(grid, "Put Away", {}, {home, &UI_PhoneScreen::OnPressExitPhoneMode});
    // This button is given no picture, so a dark tile with an arrow is drawn inside its "Picture"
    // object, which must exist under that name. It is also left out of m_PhoneButtonList, which
    // holds just the apps of the table.
    const ui::Node tile = away.GetObject().FindDescendant("Picture")->AddChild("Tile");
    tile->Fill();
    tile.Add<ui::Panel>(kit::kNight.WithAlpha(0.7f), kit::kLargeRadius).SetBorder(kWhite.WithAlpha(0.25f), 2);
    const ui::Node arrow = kit::Symbol(tile, Icon::ChevronDown, kit::kLightInk, kit::kAppIconSize / 2).GetObject();
    arrow->Place(ui::kCenter);
}

void BuildHomeScreen(Object& model, PhoneManager& phone)
{
    // The canvas lies 0.8 mm in front of the body's half depth, at -0.0068, while the case is
    // shifted by only 0.5 mm. That keeps the picture clear of the surface behind it.
    Object& display = model.AddChild("Display", {0, 0, -kBodyDepth / 2 - 0.0008f});
    display.SetLayer(Layer::UI);
    // The 330 units across are laid over 0.11 - 2 * 0.005 = 0.10 m. At the same scale the 660
    // units down come to 0.20 m, which leaves 5 mm of body at the sides and 10 mm at either end.
    auto& canvas = display.Add<ui::Canvas>(kFaceSize, kBodySize.x - 2 * kBezel);
    canvas.SetRaycastEnabled(true);
    canvas.m_Sharpness = 2;
    const ui::Node face = display;
    face->Clip();
    Wallpaper(face);

    auto& home = kit::AddScreen<UI_PhoneScreen>(face, "Home");
    StatusBar(home, home);
    const ui::Node column = kit::Column(home, kit::kGap, ui::Align::Center);
    column->Span({ui::kTopLeft, ui::kTopRight}).SetOffset({0, -3 * kit::kMargin - kit::kGap});
    ClockWidget(column, home);
    kit::Spacer(column);
    const ui::Node apps = home.GetObject().AddChild("Apps");
    apps->Place(ui::kBottom, {0, kit::kMargin + kit::kGap});
    apps.Add<ui::Layout>(ui::Flow::Column);
    AppGrid(apps, home);
    // Has to follow AppGrid, since it finds the button by the name given there. Renaming "Put
    // Away" in one place alone would leave nothing to find here.
    kit::PadGrid(home, *home.GetObject().FindDescendant("Put Away")->Get<ui::Button>());
    phone.m_UI_PhoneScreen = home;
    Object& guard = model.AddChild("BannerGuard");
    guard.SetActive(false);
    // Added only after the guard is switched off, so the component begins life on an inactive
    // object.
    guard.Add<BannerActivation>();
    home.m_BannerGuard = guard;
}

// The room an app takes on the screen: a tall panel in the middle, with the world on either side. It keeps clear of
// the money, level and task panels down the left and of the clock on the right, which stay in view while buying.
ui::Node AppArea(Object& apps, std::string name)
{
    constexpr Vec2 kLargestApp{760, 1000};
    constexpr float kClearOfHud = 340; // in from either side
    const ui::Node canvas = kit::ScreenCanvas(apps, std::move(name), kit::kScreenOrder);
    const ui::Node area = canvas.AddChild("Area");
    // The margins apply first and the largest size caps what is left: a canvas 1920 wide leaves
    // 1240, cut to 760, while one 1280 wide leaves 600, which is used in full.
    area->Fill({kClearOfHud, kit::kMargin}).SetMaxSize(kLargestApp);
    return area;
}

} // namespace

void BuildPhone(Object& hands, Object& interface)
{
    const Object::Wiring wiring;
    auto& phone = interface.AddChild("Phone").Add<PhoneManager>();
    phone.m_StartPos = hands.AddChild("PhoneDown", kDownPose);
    phone.m_EndPos = hands.AddChild("PhoneUp", kUpPose);
    // Starts in the same pose as the PhoneDown marker, so the phone is out of view from the
    // beginning.
    Object& model = hands.AddChild("PhoneModel", kDownPose);
    model.Add<MeshRenderer>(PhoneBody()).m_CastsShadow = false;
    phone.m_PhoneGrp = model;
    BuildHomeScreen(model, phone);
    // The apps' lists are dragged by finger, which must not press what the drag starts on.
    Object& apps = interface.AddChild("PhoneApps");
    apps.Add<RaycasterManager>();
    // Reads the home screen that BuildHomeScreen has just stored, so it can't move above that
    // call. This app makes its own canvas, where the others are each given an AppArea.
    phone.m_RestockItemScreen = BuildRestockApp(apps, *phone.m_UI_PhoneScreen);
    phone.m_FurnitureShopUIScreen = BuildFurnitureShopScreen(AppArea(apps, "FurnitureApp"));
    phone.m_ExpandShopUIScreen = BuildExpansionShopScreen(AppArea(apps, "ExpansionApp"));
    phone.m_RentBillScreen = BuildRentBillScreen(AppArea(apps, "BillsApp"));
    phone.m_CheckPriceScreen = BuildCheckPriceScreen(AppArea(apps, "PricesApp"));
    phone.m_SetGameEventUIScreen = BuildSetGameEventScreen(AppArea(apps, "EventsApp"));
    phone.m_HireWorkerScreen = BuildHireWorkerScreen(AppArea(apps, "HiringApp"));
}

} // namespace foil
