/*
 * Reports how long a run has lasted and connects the attribution service. At each mark that is on,
 * the ticker calls SendAnalytics, updates currentMinutes and raises the mark's signal, in that
 * order. The signals are kept outside the component, so a listener can connect before one exists.
 */
#include "mobile/analytics/SessionAnalytics.h"

#include "engine/core/PerRun.h"
#include "engine/services/Analytics.h"
#include "mobile/analytics/QelvAnalysisManager.h"

namespace foil
{

namespace
{

// The last mark in seconds, 20 * 60; a longer mark in kMinutes needs a larger value here.
constexpr int kLastSecond = 1200;
constexpr float kFirstWait = 0.5f;

struct Registered
{
    Ref<QelvSessionAnalyticsManager> manager;
    std::array<Signal<>, QelvSessionAnalyticsManager::kMarks> marks;
};

} // namespace

Ref<QelvSessionAnalyticsManager> QelvSessionAnalyticsManager::Instance()
{
    return PerRun<Registered>().manager;
}

Signal<>& QelvSessionAnalyticsManager::MinuteEvent(int mark)
{
    // The argument is an index into kMinutes, not a number of minutes: 5 is the ten-minute mark.
    // An index outside 0 to 7 makes at() throw.
    return PerRun<Registered>().marks.at(static_cast<size_t>(mark));
}

void QelvSessionAnalyticsManager::OnCreate()
{
    PerRun<Registered>().manager = *this;
}

// Counts real seconds, so that time standing still in a menu does not hold the marks back.
Sequence QelvSessionAnalyticsManager::Ticker()
{
    co_await RealSeconds(kFirstWait);
    currentMinutes = 0;
    // Tested once, after the first wait; with no analytics manager by then, this ticker raises no
    // mark at all.
    if (!QelvAnalysisManager::Existing())
        co_return;
    for (int counter = 0; counter <= kLastSecond; ++counter)
    {
        co_await RealSeconds(1);
        for (int mark = 0; mark < kMarks; ++mark)
        {
            if (counter != kMinutes[mark] * 60 || !m_IsMarkOn[mark])
                continue;
            SendAnalytics(fmt::format("Session_{}_Minutes", kMinutes[mark]));
            currentMinutes = kMinutes[mark];
            MinuteEvent(mark)();
        }
    }
}

void QelvSessionAnalyticsManager::SendAnalytics(const std::string& eventName)
{
    const Ref<QelvAnalysisManager> analytics = QelvAnalysisManager::Existing();
    if (!analytics || !analytics->sendAnalytics)
        return;
    services::Attribution::Get().LogEvent("SESSION", {{"SESSION", eventName}});
    Log::Info("Qelv_{}", eventName);
    try
    {
        services::Analytics::Get().LogEvent(eventName);
    }
    catch (const std::exception& error)
    {
        Log::Warning("{}", error.what());
    }
}

void AttributionSdkInitializer::OnCreate()
{
    // A key already set on the component wins over the one from the service settings.
    if (attributionKey.empty())
        attributionKey = services::TextOr("attribution.key", "");
}

void AttributionSdkInitializer::AttributionConnect()
{
    services::Attribution& attribution = services::Attribution::Get();
    attribution.Connect(attributionKey, "local");
    attribution.FollowAdImpressions();
}

} // namespace foil
