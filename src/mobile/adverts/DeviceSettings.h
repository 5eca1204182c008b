#pragma once

#include "engine/core/Enum.h"
#include "engine/scene/Object.h"
#include "engine/storage/Record.h"

#include <optional>
#include <string>
#include <vector>

// Per-device advert settings: before the advert service starts, a weak device (little memory, little graphics memory,
// a low battery) can be marked low-end or limited and get switches of its own. The rules are a JSON document with one
// block of thresholds per operating-system version and four sets of switches.
namespace foil
{

FOIL_ENUM(DeviceType, Android, Ios);
FOIL_ENUM(AndroidOS, Any, Android_5_0, Android_5_1, Android_6_0, Android_7_0, Android_7_1, Android_8_0, Android_8_1,
          Android_9_0, Android_10, Android_11, Android_12);
FOIL_ENUM(IOSOS, Any, IOS_11, IOS_12, IOS_13, IOS_14, IOS_15, IOS_16);

struct DeviceLowMemorySettings
{
    bool lowEndDevice = false;
    bool limitAds = false;

    FOIL_RECORD(DeviceLowMemorySettings, lowEndDevice, limitAds);
};

struct DeviceHardwareSettings
{
    int threshold_SystemMemory = 2048; // megabytes
    DeviceLowMemorySettings onLowMemorySettings;
    int threshold_GraphicsMemory = 512;
    DeviceLowMemorySettings onlowGraphicsMemorySettings;
    int threshold_BatteryLevel = 0; // percent
    DeviceLowMemorySettings onLowBatterySettings;

    FOIL_RECORD(DeviceHardwareSettings, threshold_SystemMemory, onLowMemorySettings, threshold_GraphicsMemory,
                onlowGraphicsMemorySettings, threshold_BatteryLevel, onLowBatterySettings);
};

struct AndroidDevice
{
    AndroidOS os = AndroidOS::Any;
    DeviceHardwareSettings deviceHardware;

    FOIL_RECORD(AndroidDevice, os, deviceHardware);
};

struct IOSDevice
{
    IOSOS os = IOSOS::Any;
    DeviceHardwareSettings deviceHardware;

    FOIL_RECORD(IOSDevice, os, deviceHardware);
};

// One set of switches.
struct AdsControl
{
    int AdDelay = 0;
    int firstAppOpenAdSession = 0;
    bool showAppOpenAfterEveryAd = false;
    bool banner = false;
    bool adaptiveBanner = false;
    bool native = false;
    bool staticAd = false;
    bool interstitialAd = false;
    bool RewardedAd = false;
    bool RewardedInterstitialAd = false;
    bool MediatedAppOpenAd = false;
    bool SecondaryAppOpenAd = false;

    FOIL_RECORD(AdsControl, AdDelay, firstAppOpenAdSession, showAppOpenAfterEveryAd, banner, adaptiveBanner, native,
                staticAd, interstitialAd, RewardedAd, RewardedInterstitialAd, MediatedAppOpenAd, SecondaryAppOpenAd);
};

struct DeviceSettings
{
    DeviceType platform = DeviceType::Android;
    std::vector<AndroidDevice> androidSettings;
    std::vector<IOSDevice> iosSettings;
    AdsControl allDevicesSettings;
    AdsControl lowEndDeviceSettings;
    AdsControl limitadsettings;
    AdsControl lowMemorySettings;

    FOIL_RECORD(DeviceSettings, platform, androidSettings, iosSettings, allDevicesSettings, lowEndDeviceSettings,
                limitadsettings, lowMemorySettings);
};

struct LowEndDevicesRoot
{
    std::vector<std::string> Devices{"Vivo 2007", "OPPO CPH1853"};

    FOIL_RECORD(LowEndDevicesRoot, Devices);
};

// What the scene authors.
struct AdsSettings
{
    DeviceSettings deviceSettings;
    LowEndDevicesRoot lowEndDevices;
};

// The document, as it is written and fetched: enumerations as names or numbers.
struct DeviceJson
{
    std::string os;
    DeviceHardwareSettings deviceHardware;
    int threshold_BatteryLevel = 20;

    FOIL_RECORD(DeviceJson, os, deviceHardware, threshold_BatteryLevel);
};

struct DeviceSettingsJson
{
    std::string platform;
    std::vector<DeviceJson> androidSettings;
    std::vector<DeviceJson> iosSettings;
    AdsControl allDevicesSettings;
    AdsControl lowEndDeviceSettings;
    AdsControl limitadsettings;
    AdsControl lowMemorySettings;

    FOIL_RECORD(DeviceSettingsJson, platform, androidSettings, iosSettings, allDevicesSettings, lowEndDeviceSettings,
                limitadsettings, lowMemorySettings);
};

class DeviceSettingsManager : public Component
{
public:
    // Matches this device and sets AdConstants' switches; run by the advert controller's start.
    void ApplyDeviceSettings();
    void CheckDevice();
    void SetAdsControl(const DeviceLowMemorySettings& marks);
    void ApplyAllAdsSettings();
    void ShowReadOnlyProperties();
    static std::string GetAndroidOSName(const AndroidDevice& device);
    // The authored settings as the document, with enumerations by name.
    std::string AuthoredJson() const;

    AdsSettings _adsSettingsTemplate;
    AdsSettings _adsSettings;
    std::string deviceSettingsJson; // empty: the authored settings
    std::optional<AndroidDevice> currentAndroidDevice;
    bool showProperity = false;
    bool lowEndDeviceSettings = false;
    bool LimitAdsDeviceSettings = false;
    bool ShowBanner = false;
    bool ShowNativeBanner = false;
    bool ShowStatic = false;
    bool ShowInterstitial = false;
    bool ShowRewarded = false;
    bool ShowRewardedInterstitial = false;
    bool showAppOpenAd = false;

private:
    // Tests one entry's hardware; true when any test hit.
    bool TestHardware(const AndroidDevice& device, const std::string& name);
    void CopySwitches(const AdsControl& controls, bool withAdaptive);
};

} // namespace foil
