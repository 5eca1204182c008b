#pragma once

#include "engine/services/Services.h"

#include <memory>

// Remote configuration: named values fetched from afar, then activated. The stand-in's values, and how its fetch
// ends, come from "remote" in services.json; without the file a fetch succeeds with no values.
namespace foil::services
{

struct FetchResult
{
    enum class Task
    {
        Completed,
        Canceled,
        Faulted,
    };
    enum class Status
    {
        Success,
        Failure,
        Pending,
    };
    enum class Reason
    {
        Invalid,
        Throttled,
        Error,
    };
    Task task = Task::Completed;
    Status status = Status::Success;
    Reason reason = Reason::Invalid;
    double throttledUntil = 0; // wall-clock seconds
    double fetchTime = 0;
};

class RemoteConfig
{
public:
    static RemoteConfig& Get();
    static void Use(std::unique_ptr<RemoteConfig> config);
    virtual ~RemoteConfig() = default;

    virtual void Fetch(float cacheExpirationSeconds, std::function<void(const FetchResult&)> done) = 0;
    virtual void Activate(std::function<void(double fetchTime)> done) = 0;
    // What is active now, in the service's order.
    virtual std::vector<std::pair<std::string, Value>> ActiveValues() const = 0;
};

} // namespace foil::services
