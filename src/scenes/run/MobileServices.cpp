/*
 * Puts together the run's mobile services and the objects in the title and shop that call on them.
 * The services sit on one object that is built once and kept across scenes; there the start of
 * analytics sets off both the adverts and the fetch of remote settings. The rate prompt is handed
 * over as two templates, one for each orientation, and its stars are drawn in code. The shop's
 * countdown and the advert kiosk are wired here too, with the kiosk's trigger zone telling its
 * handler when the player comes and goes.
 */
#include "scenes/run/MobileServices.h"

#include "engine/physics/TriggerZone.h"
#include "engine/services/Services.h"
#include "mobile/adverts/AdController.h"
#include "mobile/adverts/DeviceSettings.h"
#include "mobile/analytics/QelvAnalysisManager.h"
#include "mobile/analytics/SessionAnalytics.h"
#include "mobile/calling/AdCallingGamePlayMenu.h"
#include "mobile/calling/MyGlobalAdsHandler.h"
#include "mobile/calling/NativeAdExitHandler.h"
#include "mobile/guard/InternetAvailability.h"
#include "scenes/kit/Kit.h"
#include "scenes/kit/Navigation.h"
#include "shopfloor/Layers.h"

namespace foil
{

namespace
{

constexpr int kRateDialogOrder = kit::kAlertOrder;
constexpr float kStarSize = 56;

// The remote setting entries, read by their place in the list. No name contains another.
std::vector<RemoteSettingEntry> RemoteEntries()
{
    // A flag keeps its default in the boolean field and a number in the integer field; the fields
    // for the other types stay empty or zero.
    const auto flag = [](const char* name) { return RemoteSettingEntry{name, DataType::BOOLEAN, 0, "", true, ""}; };
    const auto number = [](const char* name, int value) {
        return RemoteSettingEntry{name, DataType::NUMBER, value, "", false, ""};
    };
    // Because entries are read by place, a new one belongs at the end: put in the middle, it would
    // shift each later entry onto the wrong setting.
    return {flag("title_play_ad"),       flag("title_continue_ad"), flag("title_language_ad"),
            flag("pause_open_ad"),       flag("pause_back_ad"),     number("ingame_interval", 300),
            flag("counter_exit_ad"),     flag("phone_exit_ad"),     flag("checkout_ad"),
            number("checkout_every", 5), flag("next_day_ad"),       flag("pack_opening_ad"),
            flag("table_game_ad"),       flag("pause_mrec"),        flag("next_day_mrec"),
            flag("back_to_title_mrec"),  flag("new_game_mrec"),     flag("slot_load_mrec"),
            number("delay_window", 30),  flag("standard_banner"),   {"community_link", DataType::STRING}};
}

// The two rewarded kinds stay on whatever isOn says, so Switches(60, false) gives a device
// rewarded adverts and nothing else, with a delay of 60.
AdsControl Switches(int delay, bool isOn)
{
    AdsControl controls;
    controls.AdDelay = delay;
    controls.banner = controls.adaptiveBanner = controls.native = controls.staticAd = isOn;
    controls.interstitialAd = controls.MediatedAppOpenAd = controls.SecondaryAppOpenAd = isOn;
    controls.RewardedAd = controls.RewardedInterstitialAd = true;
    return controls;
}

// Every device gets everything; a weak one marked both low-end and limited keeps rewarded videos only.
AdsSettings AuthoredAdsSettings()
{
    AdsSettings settings;
    DeviceSettings& device = settings.deviceSettings;
    // One description of a weak device serves both Android entries below, so a changed threshold
    // applies to the two alike.
    DeviceHardwareSettings weak;
    weak.onLowMemorySettings.lowEndDevice = true;
    weak.onlowGraphicsMemorySettings.lowEndDevice = true;
    weak.threshold_BatteryLevel = 20;
    weak.onLowBatterySettings.limitAds = true;
    device.androidSettings = {{AndroidOS::Any, weak}, {AndroidOS::Android_8_0, weak}};
    device.allDevicesSettings = Switches(1, true);
    device.lowEndDeviceSettings = Switches(30, true);
    // This has to follow the line above, which replaces the whole set and turns native adverts on.
    device.lowEndDeviceSettings.native = false;
    device.limitadsettings = Switches(60, false);
    device.lowMemorySettings = Switches(30, true);
    return settings;
}

// A five-pointed star, filled or drawn as an outline.
TexturePtr StarPicture(bool isFilled)
{
    constexpr int kSize = 96;
    Bitmap picture(kSize, kSize);
    // Both pictures have the same shape and differ in colour alone, so a star that is swapped for
    // the other keeps its place and size.
    const Color fill = isFilled ? kit::kGold : kit::kLine;
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x)
        {
            // Takes the pixel's centre to a square from -1 to 1 with the star's middle at 0:
            // column 0 gives 0.5 / 96 * 2 - 1, about -0.99.
            const Vec2 p = (Vec2(x, y) + 0.5f) / static_cast<float>(kSize) * 2.0f - 1.0f;
            // Picture rows run downwards, so y is negated: the angle is 0 straight up and grows
            // clockwise, which puts one point of the star at the top.
            const float angle = std::atan2(p.x, -p.y);
            // The edge's distance from the middle swings five times round.
            const float sector = std::fmod(angle + 2 * kPi, 2 * kPi / 5) - kPi / 5;
            // At a point, such as angle 0, sector is -pi/5, the share is 0 and the edge lies at
            // 0.95. Halfway to the next point, at pi/5, sector is 0, the share is 1 and the edge
            // falls to 0.42. The test against 1 keeps rounding from taking the share below 0.
            const float reach =
                Lerp(0.95f, 0.42f, std::abs(sector) / (kPi / 5) < 1 ? 1 - std::abs(sector) / (kPi / 5) : 0);
            const float distance = glm::length(p);
            if (distance < reach)
                picture.At(x, y) = ToPixel(fill);
        }
    return Texture::FromBitmap(std::move(picture));
}

// Gives back a name and the steps that build the dialog, so nothing is made until the template is
// used. The two orientations differ in name and width, the upright one being 0.7 as wide.
Template<NativeAndroidRateDialogListener> RateDialog(bool isPortrait)
{
    return {isPortrait ? "PotraitNativeAndroidRateDialogMenu" : "NativeAndroidRateDialogMenu",
            [isPortrait](Object& root) -> NativeAndroidRateDialogListener& {
                const ui::Node canvas = kit::ScreenCanvas(root, "Canvas", kRateDialogOrder);
                auto& dialog = root.Add<NativeAndroidRateDialogListener>();
                dialog.passiveStar = StarPicture(false);
                dialog.activeStar = StarPicture(true);
                const ui::Node column = kit::Dialog(canvas, "Rate the Game", {}, Icon::Star,
                                                    isPortrait ? kit::kDialogWidth * 0.7f : kit::kDialogWidth);
                // The title starts empty, for the dialog to fill in.
                dialog.title = kit::CenteredText(column, {}, kit::Type::Title);
                kit::CenteredText(column, "How many stars would you give it?");
                const ui::Node row = kit::Row(column, kit::kSmallGap, ui::Align::Center);
                RefList<ui::Button> starButtons;
                for (int rating = 1; rating <= 5; ++rating)
                {
                    const ui::Node star = row.AddChild(std::to_string(rating));
                    star->SetSize(Vec2(kStarSize));
                    auto& button = star.Add<ui::Button>();
                    auto& image = star.Add<ui::Image>(dialog.passiveStar);
                    // The press hands over the star's object, which tells the dialog which star it
                    // was. The capture refers to the object itself, since the node variable is
                    // gone once this turn of the loop ends.
                    button.m_OnClick.Add(dialog, [&dialog, &star = star.GetObject()] { dialog.starsClicked(star); });
                    button.SetLook([&image](ui::ControlState state) {
                        image.SetColor(state == ui::ControlState::Hovered ? Rgb(0xFFE7B0) : kWhite);
                    });
                    // Images go in by rising rating, so index 0 is one star and index 4 is five.
                    dialog.stars.push_back(image);
                    starButtons.push_back(button);
                }
                const ui::Node thanks = kit::Well(column);
                kit::CenteredText(thanks, "Thank you! Would you say so in the store too?", kit::Type::Strong);
                dialog.finalPanel = thanks.GetObject();
                const RefList<ui::Button> buttons =
                    kit::ButtonRow(column, {{"Later", dialog, &NativeAndroidRateDialogListener::laterBtnClicked},
                                            {"Rate", dialog, &NativeAndroidRateDialogListener::rateInStoreClicked,
                                             kit::Style::Primary, Icon::Star}});
                // These indexes follow the order of the row above: swapping Later and Rate there
                // means swapping them here, and B on the gamepad uses the first as well.
                dialog.exitButton = buttons[0];
                dialog.rateButton = buttons[1];
                // The gamepad walks the stars, then the two buttons; B is Later.
                dialog.m_ControllerScreenUIExtension = kit::PadGrid(canvas, buttons[0]);
                return dialog;
            }};
}

} // namespace

// May be called again without harm: once an advert controller exists, it returns before making
// anything.
void BuildMobileServices()
{
    if (AdController::Existing())
        return;
    const Object::Wiring wiring;
    Object& root = Object::Create("Services");
    // Outliving the scene is what lets the check above find the controller when a later scene
    // calls this.
    root.KeepAcrossScenes();
    auto& device = root.Add<DeviceSettingsManager>();
    device._adsSettingsTemplate = AuthoredAdsSettings();
    auto& controller = root.Add<AdController>();
    controller.bannerPosition = services::AdPosition::BottomCenter;
    controller.NativeBannerPos = services::AdPosition::TopRight;
    controller.showBannerOnIntialization = false;
    controller.shouldResetIntersititialTimeOnReward = true;
    auto& analytics = root.Add<QelvAnalysisManager>();
    analytics.analyticsType = AnalyticsType::SDK_ANALYTICS;
    analytics.remote_Data = RemoteEntries();
    // Nothing else starts these: they follow the analytics start.
    analytics.OnAnalyticsInitialized.Add(controller, &AdController::StartAdController);
    // Fetching waits for the same event as the adverts, by which time the list of entries has been
    // set.
    analytics.OnAnalyticsInitialized.Add(analytics, &QelvAnalysisManager::FetchRemoteSettings);
    root.Add<MyGlobalAdsHandler>();
    root.Add<QelvSessionAnalyticsManager>().m_IsMarkOn.fill(true);
    root.Add<AttributionSdkInitializer>();
    auto& guard = root.Add<InternetAvailabilityTestScript>();
    guard.timeScaleActive = true;
    guard.isPause = false;
    auto& listener = root.Add<PluginCallbacksTest>();
    // The listener gets both orientations, so either dialog can be made from it later.
    listener.PotraitNativeAndroidRateDialogMenu = RateDialog(true);
    listener.NativeAndroidRateDialogMenu = RateDialog(false);
}

// Adds the shop's calling points with the countdown that they show. The number's text starts
// empty, and the canvas is handed over whole so that plate, caption and number can be shown or
// hidden together.
AdCallingGamePlayMenu& BuildShopCallingPoints(Object& root)
{
    const Object::Wiring wiring;
    auto& points = root.Add<AdCallingGamePlayMenu>();
    const ui::Node canvas = kit::ScreenCanvas(root, "Countdown", kit::kHudOrder);
    const ui::Node plate = kit::Pin(kit::Plate(canvas, ui::Flow::Column), ui::kTop, 3 * kit::kMargin);
    kit::CenteredText(plate, "An advert starts in", kit::Type::Light);
    points.countingtext = kit::CenteredText(plate, {}, kit::Type::Banner);
    points.countdownCanvas = canvas.GetObject();
    return points;
}

// The title has no countdown of its own, so the component alone is enough.
void BuildTitleCallingPoints(Object& root)
{
    root.Add<AdCallingMainMenu>();
}

// The zone and both handlers sit on the kiosk and the board is its child, so position and yaw
// place and turn them together.
void BuildNativeAdKiosk(Object& parent, Vec3 position, float yaw, std::vector<TexturePtr> pictures)
{
    const Object::Wiring wiring;
    Object& kiosk = parent.AddChild("NativeAd", position, Euler(0, yaw, 0));
    auto& panel = kiosk.Add<NativeAdPanel>();
    panel.m_HousePictures = std::move(pictures);

    Object& board = kiosk.AddChild("Board", {0, 1.6f, 0});
    board.SetLayer(Layer::UI);
    board.Add<ui::Canvas>(Vec2(400, 300), 1.0f);
    const ui::Node face = board;
    face.Add<ui::Panel>(kit::kNight, kit::kRadius).SetBorder(kit::kGold, 6);
    const ui::Node picture = face.AddChild("Picture");
    picture->Fill(24);
    // The picture starts without a texture. Contain shows all of whatever is set later, without
    // cropping, inside a margin of 24.
    panel.m_Picture = picture.Add<ui::Image>(TexturePtr(), ui::Scaling::Contain);
    const ui::Label& tag = kit::Badge(face, "Advert", kit::kGold);
    // The badge call returns its label, so the label's parent is what gets pinned to the corner.
    kit::Pin(*tag.GetObject().Parent(), ui::kTopRight, 10);
    panel.m_Panel = board;

    auto& exit = kiosk.Add<NativeAdExitHandler>();
    exit.nativeAdHolder = panel;
    auto& zone = kiosk.Add<TriggerZone>(Vec3(3, 2.5f, 3), layers::kPlayer);
    // The layer narrows what the zone looks for, and the tag then picks out the player among
    // colliders on that layer.
    zone.m_OnEnter.Add(exit, [&exit](Collider& collider) {
        if (collider.GetObject().Tag() == "Player")
            exit.OnPlayerEnter();
    });
    // Leaving uses the same test as entering, so a collider that was ignored on the way in cannot
    // end the player's visit.
    zone.m_OnExit.Add(exit, [&exit](Collider& collider) {
        if (collider.GetObject().Tag() == "Player")
            exit.OnPlayerExit();
    });
}

} // namespace foil
