#pragma once

#include "engine/core/Enum.h"
#include "engine/core/Signal.h"
#include "engine/scene/Object.h"
#include "engine/services/Adverts.h"
#include "engine/services/RemoteConfig.h"
#include "mobile/adverts/AdConstants.h"

// Starts analytics with consent granted, holds the remote setting entries that switch the advert calling points,
// fetches the remote configuration and copies what it brings into them, and sends custom events, advert kinds and
// advert revenue.
namespace foil
{

FOIL_ENUM(DataType, NUMBER, STRING, BOOLEAN, JSON);
FOIL_ENUM(AnalyticsType, ENGINE, SDK_ANALYTICS, SOCIAL_ANALYTICS, NONE);

struct RemoteSettingEntry
{
    std::string name;
    DataType type = DataType::BOOLEAN;
    int DefaultValue_Number = 0;
    std::string DefaultValue_String;
    bool DefaultValue_Boolean = false;
    std::string DefaultValue_Json;
    std::function<void(RemoteSettingEntry&)> onFetched;
};

class QelvAnalysisManager : public Component
{
public:
    static Ref<QelvAnalysisManager> instance();
    // Without an error when there is none: for the readers that may run before it exists.
    static Ref<QelvAnalysisManager> Existing();

    void CustomEvent(const std::string& eventName);
    void AdAnalysis(BannerAdTypes type);
    void AdAnalysis(AdType type);
    void AdAnalysis(const std::string& adType);
    void PaidAdAnalytics(const std::string& adString, const services::AdInfo& adInfo);
    void FetchRemoteSettings();
    void setAdValue(const std::string& key, const std::string& value);
    std::string getAdValue(const std::string& key) const;
    // Copies the values that are active now into the entries.
    void OnRemoteDataFetched();

    AnalyticsType analyticsType = AnalyticsType::SDK_ANALYTICS;
    std::vector<RemoteSettingEntry> remote_Data;
    RemoteSettingEntry remote_adsSettings;
    RemoteSettingEntry remote_LowEndDevices;
    Signal<> OnAnalyticsInitialized;
    Signal<> OnRemoteConfigInitialized;
    bool sendAnalytics = false;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;
    void StartAnalytics();
    void SetupPluginRemoteData();
    void OnFetchCompleted(const services::FetchResult& result);
};

} // namespace foil
