#pragma once

#include "engine/services/Services.h"

#include <memory>
#include <string>
#include <variant>
#include <vector>

// Analytics and attribution: named events with ordered, typed parameters; a dependency check that says whether the
// service can be used; crash reporting; advert revenue. The stand-ins write it all to the journal and nothing else.
namespace foil::services
{

struct Parameter
{
    std::string name;
    std::variant<std::string, double, long long> value;
};
using Parameters = std::vector<Parameter>;

class Analytics
{
public:
    static Analytics& Get();
    static void Use(std::unique_ptr<Analytics> analytics);
    virtual ~Analytics() = default;

    // Advert storage, analytics storage, advert user data, advert personalisation.
    virtual void GrantConsent() = 0;
    // Answers whether the service can be used: at once, after a while, or never, as services.json says.
    virtual void CheckDependencies(std::function<void(bool isAvailable)> answer) = 0;
    virtual void SetCrashCollection(bool isOn) = 0;
    virtual void LogEvent(const std::string& name, const Parameters& parameters = {}) = 0;
    // The engine's own analytics service.
    virtual void LogEngineEvent(const std::string& name, const Parameters& parameters) = 0;
};

// Installs and attribution: events with text values, and advert revenue. Two services of this kind run: one that
// the game feeds, and one that follows the mediation's impressions by itself once connected.
class Attribution
{
public:
    static Attribution& Get();
    static void Use(std::unique_ptr<Attribution> attribution);
    virtual ~Attribution() = default;

    virtual void LogEvent(const std::string& name, const std::vector<std::pair<std::string, std::string>>& values) = 0;
    virtual void LogAdRevenue(const std::string& network, const std::string& mediation, double revenue,
                              const std::string& currency,
                              const std::vector<std::pair<std::string, std::string>>& extras) = 0;
    // The second service: started with its key, it follows the advert impressions from then on.
    virtual void Connect(const std::string& key, const std::string& store) = 0;
    virtual void FollowAdImpressions() = 0;
};

} // namespace foil::services
