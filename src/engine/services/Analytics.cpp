/*
 * Stands in for the analytics and attribution services by turning calls into journal entries made
 * of named text fields. Separate channels keep the sources apart, such as "analytics" for game
 * events and "engineAnalytics" for engine ones. Only CheckDependencies reports back, through
 * Later. Get hands out whichever implementation Installed holds, and Use replaces it.
 */
#include "engine/services/Analytics.h"

#include "engine/core/PerRun.h"

#include <fmt/format.h>

namespace foil::services
{

namespace
{

std::string Text(const decltype(Parameter::value)& value)
{
    return std::visit(
        [](const auto& each) -> std::string {
            // Strings pass unchanged, and other types are formatted, so the number 3 becomes "3".
            if constexpr (std::is_same_v<std::decay_t<decltype(each)>, std::string>)
                return each;
            else
                return fmt::format("{}", each);
        },
        value);
}

Fields ToFields(std::string name, const Parameters& parameters)
{
    Fields fields{{"name", std::move(name)}};
    // The prefix keeps a parameter called "name" apart from the event's own name: it is written as
    // "p.name".
    for (const Parameter& parameter : parameters)
        fields.emplace_back("p." + parameter.name, Text(parameter.value));
    return fields;
}

class LocalAnalytics final : public Analytics
{
public:
    void GrantConsent() override { Journal("analytics", "consent", {{"granted", "all"}}); }

    // "analytics.dependencies" is "available", "unavailable" or "slow" (answers after "analytics.slowSeconds").
    void CheckDependencies(std::function<void(bool)> answer) override
    {
        const std::string status = TextOr("analytics.dependencies", "available");
        // "slow" only delays the answer, by 10 seconds unless scripted; it still answers true,
        // since "unavailable" alone gives false.
        const float wait = status == "slow" ? static_cast<float>(NumberOr("analytics.slowSeconds", 10)) : 0;
        Journal("analytics", "checkDependencies", {{"status", status}});
        Later(
            [answer = std::move(answer), isAvailable = status != "unavailable"] {
                Journal("analytics", "dependencies", {{"available", isAvailable ? "true" : "false"}});
                // Called without a check, so the caller must pass a callable function.
                answer(isAvailable);
            },
            wait);
    }

    void SetCrashCollection(bool isOn) override
    {
        Journal("analytics", "crashCollection", {{"on", isOn ? "true" : "false"}});
    }

    void LogEvent(const std::string& name, const Parameters& parameters) override
    {
        Journal("analytics", "event", ToFields(name, parameters));
    }

    void LogEngineEvent(const std::string& name, const Parameters& parameters) override
    {
        Journal("engineAnalytics", "event", ToFields(name, parameters));
    }
};

class LocalAttribution final : public Attribution
{
public:
    void LogEvent(const std::string& name, const std::vector<std::pair<std::string, std::string>>& values) override
    {
        Fields fields{{"name", name}};
        // Prefixed for the same reason as in ToFields: a value called "name" becomes "v.name".
        for (const auto& [key, value] : values)
            fields.emplace_back("v." + key, value);
        Journal("attribution", "event", fields);
    }

    void LogAdRevenue(const std::string& network, const std::string& mediation, double revenue,
                      const std::string& currency,
                      const std::vector<std::pair<std::string, std::string>>& extras) override
    {
        Fields fields{{"network", network},
                      {"mediation", mediation},
                      {"revenue", fmt::format("{}", revenue)},
                      {"currency", currency}};
        // An extra called "currency" becomes "x.currency" and leaves the fixed field readable.
        for (const auto& [key, value] : extras)
            fields.emplace_back("x." + key, value);
        Journal("attribution", "adRevenue", fields);
    }

    // The key is a secret: the journal only says whether there was one.
    void Connect(const std::string& key, const std::string& store) override
    {
        Journal("attribution2", "connect", {{"hasKey", key.empty() ? "false" : "true"}, {"store", store}});
    }

    void FollowAdImpressions() override { Journal("attribution2", "followImpressions"); }
};

// Both local services exist from the start, so Get works without Use, and replacing one leaves the
// other in place.
struct Installed
{
    std::unique_ptr<Analytics> analytics = std::make_unique<LocalAnalytics>();
    std::unique_ptr<Attribution> attribution = std::make_unique<LocalAttribution>();
};

} // namespace

Analytics& Analytics::Get()
{
    return *PerRun<Installed>().analytics;
}

void Analytics::Use(std::unique_ptr<Analytics> analytics)
{
    // The previous implementation is destroyed here, so a reference from an earlier Get must not
    // be kept across this call. A null pointer would break the next Get.
    PerRun<Installed>().analytics = std::move(analytics);
}

Attribution& Attribution::Get()
{
    return *PerRun<Installed>().attribution;
}

void Attribution::Use(std::unique_ptr<Attribution> attribution)
{
    PerRun<Installed>().attribution = std::move(attribution);
}

} // namespace foil::services
