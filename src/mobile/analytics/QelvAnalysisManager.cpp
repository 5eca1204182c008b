/*
 * Registers one analytics manager per run and gates its events with sendAnalytics. Starting up
 * requests the dependency check, whose callback can raise that flag, and builds two JSON entries
 * from the DeviceSettingsManager on the same object. A fetch runs separately: FetchRemoteSettings
 * leads to OnFetchCompleted, which has OnRemoteDataFetched copy the active values into remote_Data
 * and then raises OnRemoteConfigInitialized. The analytics type decides which advert reports go
 * out: ENGINE sends advert kinds, SDK_ANALYTICS sends paid impressions.
 */
#include "mobile/analytics/QelvAnalysisManager.h"

#include "engine/core/PerRun.h"
#include "engine/platform/Application.h"
#include "engine/services/Analytics.h"
#include "engine/storage/Json.h"
#include "engine/storage/StoredSettings.h"
#include "mobile/adverts/AdController.h"
#include "mobile/adverts/DeviceSettings.h"

#include <cmath>
#include <limits>

namespace foil
{

namespace
{

constexpr std::string_view kPlatformName = "local-mediation";

struct Registered
{
    Ref<QelvAnalysisManager> manager;
};

// A fetched number as a whole one, truncated toward zero; nothing for what no int can hold.
std::optional<int> ToInt(double number)
{
    // The bounds lie one past the int range because the fraction is cut off afterwards:
    // 2147483647.9 passes and becomes 2147483647, while 2147483648 is refused. The test has to
    // come before the cast, since casting a double outside the int range is undefined behaviour.
    // NaN and the infinities fail isfinite.
    if (!std::isfinite(number) || number >= static_cast<double>(std::numeric_limits<int>::max()) + 1 ||
        number <= static_cast<double>(std::numeric_limits<int>::min()) - 1)
        return std::nullopt;
    return static_cast<int>(std::trunc(number));
}

} // namespace

Ref<QelvAnalysisManager> QelvAnalysisManager::instance()
{
    const Ref<QelvAnalysisManager> manager = PerRun<Registered>().manager;
    // The error is only logged and the null reference is still returned, so callers have to test
    // the result.
    if (!manager)
        Log::Error("QelvAnalysisManager instance is null. Make sure the instance is initialized before accessing it.");
    return manager;
}

Ref<QelvAnalysisManager> QelvAnalysisManager::Existing()
{
    return PerRun<Registered>().manager;
}

void QelvAnalysisManager::OnCreate()
{
    Ref<QelvAnalysisManager>& registered = PerRun<Registered>().manager;
    // The first manager keeps the slot and a later duplicate destroys its own object. OnDestroy
    // compares before clearing, so the duplicate does not take the first one's registration with
    // it.
    if (registered && registered.Get() != this)
        return GetObject().Destroy();
    registered = *this;
}

void QelvAnalysisManager::OnDestroy()
{
    if (PerRun<Registered>().manager.Get() == this)
        PerRun<Registered>().manager = {};
}

void QelvAnalysisManager::OnStart()
{
    StartAnalytics();
    SetupPluginRemoteData();
}

void QelvAnalysisManager::StartAnalytics()
{
    services::Analytics& analytics = services::Analytics::Get();
    analytics.GrantConsent();
    Log::Info("Checking Dependencies");
    // The answer may arrive after this component is gone, so the callback tests its Ref before
    // touching members. Crash collection is switched on ahead of that test because it needs
    // nothing from the component.
    analytics.CheckDependencies([self = Ref<QelvAnalysisManager>(*this)](bool isAvailable) {
        services::Analytics::Get().SetCrashCollection(true);
        if (!self)
            return;
        if (isAvailable)
        {
            self->sendAnalytics = true;
            Log::Info("Analytics is ready");
        }
        else
            Log::Warning("Analytics could not be started; no events will be sent");
        // Raised on both outcomes, so listeners must read sendAnalytics to learn whether events
        // will go out.
        self->OnAnalyticsInitialized();
    });
}

void QelvAnalysisManager::SetupPluginRemoteData()
{
    const Ref<DeviceSettingsManager> device = GetObject().Get<DeviceSettingsManager>();
    if (!device)
        return;
    const std::string settings = device->AuthoredJson();
    // Filled in declaration order: name, type, number, string, boolean, JSON, callback. The
    // authored settings are the default JSON, and the callback hands the text the entry holds by
    // then to the device settings.
    remote_adsSettings = {
        "Device_Settings", DataType::JSON, 0, "", false, settings, [device](RemoteSettingEntry& entry) {
            Log::Info("{}",
                      AdConstants::Colorize("Android Ads Settings Fetched Sucessfully Data: " + entry.DefaultValue_Json,
                                            "green", true));
            if (device)
                device->deviceSettingsJson = entry.DefaultValue_Json;
        }};
    if (settings.empty())
        Log::Error("Json Devices Formatting Failed");
    else
        Log::Info("Defaul Device Json Settings {}", settings);

    const std::string lowEnd = Json::Write(device->_adsSettingsTemplate.lowEndDevices);
    remote_LowEndDevices = {"LowEndDevices", DataType::JSON, 0, "", false, lowEnd, [](RemoteSettingEntry& entry) {
                                Log::Info("Low End Devices Ads Settings Fetched Sucessfully Data: {}",
                                          entry.DefaultValue_Json);
                            }};
    if (lowEnd.empty())
        Log::Error("Json Low End Formatting Failed");
    else
        Log::Info("Defaul Low End Json Settings {}", lowEnd);
}

void QelvAnalysisManager::CustomEvent(const std::string& eventName)
{
    // Events that arrive before the dependency check succeeds are dropped, not queued. Unlike the
    // advert methods, this one does not look at analyticsType.
    if (!sendAnalytics)
        return;
    Log::Info("Event {}", eventName);
    try
    {
        services::Analytics::Get().LogEvent(eventName);
    }
    catch (const std::exception& error)
    {
        Log::Warning("{}", error.what());
    }
}

void QelvAnalysisManager::AdAnalysis(BannerAdTypes type)
{
    switch (type)
    {
    case BannerAdTypes::BANNER:
        return AdAnalysis(std::string("ad_banner"));
    case BannerAdTypes::ADAPTIVE:
        return AdAnalysis(std::string("ad_adaptive_banner"));
    case BannerAdTypes::NATIVE:
        return AdAnalysis(std::string("ad_native"));
    case BannerAdTypes::IDLE_NATIVE:
        return;
    }
}

void QelvAnalysisManager::AdAnalysis(AdType type)
{
    // Indexed by the numeric value of AdType, so the order has to follow the enumeration and a new
    // kind needs its name at the matching place. Value 0 gives ad_static and value 7 gives
    // ad_limited_interstitial.
    constexpr const char* kNames[] = {
        "ad_static",    "ad_interstitial", "ad_rewarded",          "ad_rewarded_interstitial",
        "ad_no_reward", "ad_app_open",     "ad_app_open_mediated", "ad_limited_interstitial"};
    AdAnalysis(std::string(kNames[static_cast<int>(type)]));
}

void QelvAnalysisManager::AdAnalysis(const std::string& adType)
{
    if (!sendAnalytics)
        return;
    if (analyticsType == AnalyticsType::NONE)
        return Log::Info("No analytics sent");
    // With the default SDK_ANALYTICS this method sends nothing. The application version is the
    // parameter's name and the advert kind its value.
    if (analyticsType == AnalyticsType::ENGINE)
        services::Analytics::Get().LogEngineEvent("Ads_Analysis", {{std::string(Application::Version()), adType}});
}

void QelvAnalysisManager::PaidAdAnalytics(const std::string& adString, const services::AdInfo& adInfo)
{
    if (!sendAnalytics)
        return;
    if (analyticsType == AnalyticsType::NONE)
        return Log::Info("No analytics sent");
    // One paid impression makes three reports: an analytics event, an attribution event with the
    // revenue as text, and an attribution revenue record.
    if (analyticsType != AnalyticsType::SDK_ANALYTICS)
        return;
    services::Analytics::Get().LogEvent("ad_impression", {{"ad_platform", std::string(kPlatformName)},
                                                          {"ad_source", adInfo.network},
                                                          {"ad_unit_name", adInfo.unit},
                                                          {"ad_format", adString},
                                                          {"value", adInfo.revenue},
                                                          {"currency", std::string("USD")}});
    Log::Info("ad_impression {} {}", adString, adInfo.revenue);
    services::Attribution::Get().LogEvent("paid_ad_impressions_new", {{"ad_platform", std::string(kPlatformName)},
                                                                      {"ad_source", adInfo.network},
                                                                      {"ad_unit_name", adInfo.unit},
                                                                      {"ad_format", adString},
                                                                      {"value", fmt::format("{}", adInfo.revenue)},
                                                                      {"currency", "USD"}});
    Log::Info("paid_ad_impressions_new {}", adString);
    services::Attribution::Get().LogAdRevenue(adInfo.network, std::string(kPlatformName), adInfo.revenue, "USD",
                                              {{"ad_unit_name", adInfo.unit}, {"ad_format", adString}});
}

void QelvAnalysisManager::FetchRemoteSettings()
{
    try
    {
        // The surrounding try covers what Fetch throws while it is being started; a completion
        // that runs later is covered by the try in OnFetchCompleted.
        services::RemoteConfig::Get().Fetch(
            0, [self = Ref<QelvAnalysisManager>(*this)](const services::FetchResult& result) {
                if (self)
                    self->OnFetchCompleted(result);
            });
    }
    catch (const std::exception& error)
    {
        Log::Warning("{}", error.what());
    }
}

void QelvAnalysisManager::OnFetchCompleted(const services::FetchResult& result)
{
    using Result = services::FetchResult;
    try
    {
        Log::Info("{}", result.task == Result::Task::Canceled  ? "Fetch canceled."
                        : result.task == Result::Task::Faulted ? "Fetch encountered an error."
                                                               : "Fetch completed successfully!");
        switch (result.status)
        {
        case Result::Status::Success:
            // Activation is requested first because the copy reads ActiveValues. The signal comes
            // last, so its listeners find the entries as the copy left them.
            services::RemoteConfig::Get().Activate(
                [](double fetchTime) { Log::Info("Remote data loaded and ready (last fetch time {}).", fetchTime); });
            OnRemoteDataFetched();
            OnRemoteConfigInitialized();
            break;
        case Result::Status::Failure:
            Log::Info("{}", AdConstants::Colorize("The remote settings could not be fetched", "red", true));
            // A failed fetch raises the signal too, so listeners can go on with the values the
            // entries already hold. A pending fetch raises nothing.
            OnRemoteConfigInitialized();
            if (result.reason == Result::Reason::Throttled)
                Log::Info("Fetch throttled until {}", result.throttledUntil);
            else if (result.reason == Result::Reason::Error)
                Log::Info("Fetch failed for unknown reason");
            break;
        case Result::Status::Pending:
            Log::Info("Latest Fetch call still pending.");
            break;
        }
    }
    catch (const std::exception& error)
    {
        Log::Warning("{}", error.what());
    }
}

void QelvAnalysisManager::OnRemoteDataFetched()
{
    const RemoteValues values = services::RemoteConfig::Get().ActiveValues();
    for (const auto& [key, value] : values)
        for (RemoteSettingEntry& entry : remote_Data)
        {
            // An entry matches when its name contains the key, not only when the two are equal, so
            // one key can fill several entries: Banner would fill both Banner and Show_Banner.
            if (entry.name.find(key) == std::string::npos)
                continue;
            switch (entry.type)
            {
            case DataType::NUMBER:
                // A number that no int holds is not copied, and ends the copy as an error would.
                if (const std::optional<int> whole = ToInt(value.number))
                    entry.DefaultValue_Number = *whole;
                else
                {
                    Log::Warning("The remote value {} is no whole number the game can use", key);
                    Log::Info("{}", AdConstants::Colorize("The remote settings were copied in part", "red", true));
                    // Entries copied before this point keep their new values, the rest keep the
                    // old ones, and AdController is not told. For example 3e9 ends the copy here,
                    // while 2.7 is stored as 2.
                    return;
                }
                break;
            case DataType::STRING:
                entry.DefaultValue_String = value.text;
                break;
            case DataType::JSON:
                entry.DefaultValue_Json = value.text;
                break;
            case DataType::BOOLEAN:
                entry.DefaultValue_Boolean = value.boolean;
                break;
            }
            // Called after the value is stored, because the callback reads it from the entry.
            if (entry.onFetched)
                entry.onFetched(entry);
        }
    if (const Ref<AdController> controller = AdController::Existing())
        controller->OnRemoteConfigCompleteFetching(values);
    Log::Info("{}", AdConstants::Colorize("The remote settings are copied", "green", true));
}

void QelvAnalysisManager::setAdValue(const std::string& key, const std::string& value)
{
    // getAdValue has to use the same prefix; a key that was never stored reads there as the text
    // 0.
    StoredSettings::SetString("tROAS" + key, value);
}

std::string QelvAnalysisManager::getAdValue(const std::string& key) const
{
    return StoredSettings::GetString("tROAS" + key, "0");
}

} // namespace foil
