/*
 * Turns device settings into the advert switches of AdConstants. ApplyDeviceSettings takes JSON
 * text, or writes it from the authored template when there is none, and rebuilds the settings from
 * it. CheckDevice then picks the entries whose Android version matches the running system,
 * TestHardware compares memory, graphics memory and battery with their thresholds, and
 * SetAdsControl raises the low-end and limit marks and copies the switches that go with them. The
 * outcome is mirrored into display fields and the log.
 */
#include "mobile/adverts/DeviceSettings.h"

#include "engine/core/Log.h"
#include "engine/services/Device.h"
#include "engine/storage/Json.h"
#include "mobile/adverts/AdConstants.h"

#include <charconv>

namespace foil
{

namespace
{

// Indexed by the number of AndroidOS, so the order must follow the enumeration. CheckDevice looks
// for the text inside the system's name, so "Android OS 5.1" is also found in "Android OS 5.1.1".
// An empty name is skipped there.
constexpr const char* kAndroidNames[] = {"",
                                         "Android OS 5.0",
                                         "Android OS 5.1",
                                         "Android OS 6.0",
                                         "Android OS 7.0",
                                         "Android OS 7.1",
                                         "Android OS 8.0",
                                         "Android OS 8.1",
                                         "Android OS 9.0",
                                         "Android OS 10",
                                         "Android OS 11",
                                         "Android OS 12"};

// A name of the enumeration, or its number.
template <class E>
std::optional<E> ParseEnum(const std::string& text)
{
    // The name is tried first, then the whole text as a number: "3" passes if the enumeration has
    // a value 3, while "3x" or a number without a name gives nothing.
    if (const std::optional<int> named = NamesOf(E{}).ValueOf(text))
        return static_cast<E>(*named);
    int number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end != text.data() + text.size() || NamesOf(E{}).NameOf(number).empty())
        return std::nullopt;
    return static_cast<E>(number);
}

DeviceJson ToDocument(const DeviceHardwareSettings& hardware, std::string_view os)
{
    return {std::string(os), hardware, 20};
}

} // namespace

std::string DeviceSettingsManager::AuthoredJson() const
{
    const DeviceSettings& authored = _adsSettingsTemplate.deviceSettings;
    // Platform and versions are written as enumeration names, which ParseEnum reads back. The two
    // empty lists are filled by the loops below.
    DeviceSettingsJson document{std::string(NamesOf(DeviceType{}).NameOf(static_cast<int>(authored.platform))),
                                {},
                                {},
                                authored.allDevicesSettings,
                                authored.lowEndDeviceSettings,
                                authored.limitadsettings,
                                authored.lowMemorySettings};
    for (const AndroidDevice& device : authored.androidSettings)
        document.androidSettings.push_back(
            ToDocument(device.deviceHardware, NamesOf(AndroidOS{}).NameOf(static_cast<int>(device.os))));
    for (const IOSDevice& device : authored.iosSettings)
        document.iosSettings.push_back(
            ToDocument(device.deviceHardware, NamesOf(IOSOS{}).NameOf(static_cast<int>(device.os))));
    return Json::Write(document);
}

void DeviceSettingsManager::ApplyDeviceSettings()
{
    // Starting from the template on each call drops what an earlier call read. Text generated from
    // the template stays in deviceSettingsJson, so later calls read that same text.
    _adsSettings = _adsSettingsTemplate;
    if (deviceSettingsJson.empty())
        deviceSettingsJson = AuthoredJson();

    DeviceSettingsJson document;
    try
    {
        document = Json::Read<DeviceSettingsJson>(deviceSettingsJson);
    }
    catch (const std::exception& error)
    {
        return Log::Warning("The device settings cannot be read, so the switches stay as they are: {}", error.what());
    }

    DeviceSettings& settings = _adsSettings.deviceSettings;
    settings.platform = ParseEnum<DeviceType>(document.platform).value_or(DeviceType::Android);
    settings.androidSettings.clear();
    for (const DeviceJson& entry : document.androidSettings)
    {
        const std::optional<AndroidOS> os = ParseEnum<AndroidOS>(entry.os);
        if (!os)
        {
            Log::Warning("The device settings name no Android version \"{}\"", entry.os);
            continue;
        }
        AndroidDevice device{*os, entry.deviceHardware};
        // The battery threshold stands beside the hardware block in the JSON and replaces the one
        // inside it, so the entry's own value is what TestHardware compares.
        device.deviceHardware.threshold_BatteryLevel = entry.threshold_BatteryLevel;
        settings.androidSettings.push_back(device);
    }
    settings.iosSettings.clear();
    for (const DeviceJson& entry : document.iosSettings)
        if (const std::optional<IOSOS> os = ParseEnum<IOSOS>(entry.os))
        {
            IOSDevice device{*os, entry.deviceHardware};
            device.deviceHardware.threshold_BatteryLevel = entry.threshold_BatteryLevel;
            settings.iosSettings.push_back(device);
        }
    settings.allDevicesSettings = document.allDevicesSettings;
    settings.lowEndDeviceSettings = document.lowEndDeviceSettings;
    settings.limitadsettings = document.limitadsettings;
    settings.lowMemorySettings = document.lowMemorySettings;
    CheckDevice();
}

// A value past the end of the table yields an empty name instead of a read outside it, and
// CheckDevice then passes over the entry.
std::string DeviceSettingsManager::GetAndroidOSName(const AndroidDevice& device)
{
    const int os = static_cast<int>(device.os);
    return os >= 0 && os < static_cast<int>(std::size(kAndroidNames)) ? kAndroidNames[os] : "";
}

// Runs the three tests independently, so one device can hit several, and the switches copied last
// stay. A value equal to its threshold counts as a hit. The result tells CheckDevice whether the
// entries for any version are still needed.
bool DeviceSettingsManager::TestHardware(const AndroidDevice& device, const std::string& name)
{
    const services::DeviceFacts facts = services::Device::Get().Facts();
    const DeviceHardwareSettings& hardware = device.deviceHardware;
    currentAndroidDevice = device;
    bool hit = false;
    if (facts.systemMemoryMegabytes <= hardware.threshold_SystemMemory)
    {
        Log::Info("========== {} Has low Ram than threshold =============", name);
        SetAdsControl(hardware.onLowMemorySettings);
        hit = true;
    }
    if (facts.graphicsMemoryMegabytes <= hardware.threshold_GraphicsMemory)
    {
        Log::Info("========== {} Has low Graphics than threshold =============", name);
        SetAdsControl(hardware.onlowGraphicsMemorySettings);
        hit = true;
    }
    // The threshold is a percentage and the level a fraction: 20 becomes 0.2, so a level of 0.15
    // hits and 0.5 does not.
    if (facts.batteryLevel <= static_cast<float>(hardware.threshold_BatteryLevel) / 100)
    {
        Log::Info("========== {} Has low Battery than threshold =============", name);
        SetAdsControl(hardware.onLowBatterySettings);
        hit = true;
    }
    return hit;
}

void DeviceSettingsManager::CheckDevice()
{
    DeviceSettings& settings = _adsSettings.deviceSettings;
    settings.platform = DeviceType::Android;
    const std::string system = services::Device::Get().Facts().operatingSystem;
    bool hit = false;
    for (const AndroidDevice& device : settings.androidSettings)
    {
        const std::string name = GetAndroidOSName(device);
        if (name.empty() || system.find(name) == std::string::npos)
            continue;
        Log::Info("========== {} Detected =============", name);
        // The call comes first in the expression: with hit in front, a true value would
        // short-circuit and later matching entries would go untested.
        hit = TestHardware(device, name) || hit;
    }
    // The fallback hangs on a hit, not on a match: a version that was found but whose hardware
    // lies above its thresholds still goes on to the Any entries.
    if (!hit)
        for (const AndroidDevice& device : settings.androidSettings)
            if (device.os == AndroidOS::Any)
                TestHardware(device, "Any");

    const AdConstants& constants = AdConstants::Get();
    if (!(constants.isLowEndDevice && constants.limitAds))
        ApplyAllAdsSettings();
    ShowReadOnlyProperties();
}

// Leaves showSecondaryAppOpen and AdDelayReward as they are, and showAdaptiveBannerAd too when
// withAdaptive is false.
void DeviceSettingsManager::CopySwitches(const AdsControl& controls, bool withAdaptive)
{
    AdConstants& constants = AdConstants::Get();
    constants.showBannerAd = controls.banner;
    if (withAdaptive)
        constants.showAdaptiveBannerAd = controls.adaptiveBanner;
    constants.showNativeBannerAd = controls.native;
    constants.showStaticAd = controls.staticAd;
    constants.showInterstitialAd = controls.interstitialAd;
    constants.showRewardedAd = controls.RewardedAd;
    constants.showRewardedInterstitialAd = controls.RewardedInterstitialAd;
    constants.showMediatedAppOpen = controls.MediatedAppOpenAd;
    constants.adDelay = controls.AdDelay;
}

// Marks only rise here: once one is up, a later hit without marks still copies its set again. The
// limit set is copied second and wins where both apply: a banner on in the low-end set and off in
// the limit set ends up off.
void DeviceSettingsManager::SetAdsControl(const DeviceLowMemorySettings& marks)
{
    AdConstants& constants = AdConstants::Get();
    constants.isLowEndDevice = constants.isLowEndDevice || marks.lowEndDevice;
    constants.limitAds = constants.limitAds || marks.limitAds;
    if (constants.isLowEndDevice)
    {
        Log::Info("========== Applying Low End Settings =============");
        CopySwitches(_adsSettings.deviceSettings.lowEndDeviceSettings, true);
    }
    if (constants.limitAds)
    {
        Log::Info("========== Applying limit Ads Settings =============");
        CopySwitches(_adsSettings.deviceSettings.limitadsettings, true);
    }
}

void DeviceSettingsManager::ApplyAllAdsSettings()
{
    Log::Info("applying all settings");
    CopySwitches(_adsSettings.deviceSettings.allDevicesSettings, false);
    Log::Info("applied all settings");
}

// The copy runs one way, from AdConstants into the display fields. A switch changed later shows up
// in them after the next call.
void DeviceSettingsManager::ShowReadOnlyProperties()
{
    const AdConstants& constants = AdConstants::Get();
    showProperity = true;
    lowEndDeviceSettings = constants.isLowEndDevice;
    LimitAdsDeviceSettings = constants.limitAds;
    ShowBanner = constants.showBannerAd;
    ShowNativeBanner = constants.showNativeBannerAd;
    ShowStatic = constants.showStaticAd;
    ShowInterstitial = constants.showInterstitialAd;
    ShowRewarded = constants.showRewardedAd;
    ShowRewardedInterstitial = constants.showRewardedInterstitialAd;
    showAppOpenAd = constants.showMediatedAppOpen;
    Log::Info("<================ Current Ads Settings ================>\n"
              "Is Low End: {}\nIs Limit Ads: {}\nIs Low Memory Ads: {}\nShow Banner Ads: {}\n"
              "show Native Banner Ad: {}\nShow Static Ad: {}\nShow Interstitial Ad: {}\nShow Rewarded Ad: {}\n"
              "Show Rewarded Interstitial Ad: {}\nShow App Open Ad: {}\n<================ End ================>",
              constants.isLowEndDevice, constants.limitAds, false, constants.showBannerAd, constants.showNativeBannerAd,
              constants.showStaticAd, constants.showInterstitialAd, constants.showRewardedAd,
              constants.showRewardedInterstitialAd, constants.showMediatedAppOpen);
}

} // namespace foil
