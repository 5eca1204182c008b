/*
 * Plays a remote configuration service from the "remote" part of services.json. Fetch loads values
 * into m_Fetched, Activate copies them to m_Active, and ActiveValues returns those. In the
 * "nextLaunch" mode Activate writes the fetched values to the stored settings instead, and the
 * constructor reads them back in the next run. Callbacks go through Later, so they arrive in a
 * later frame.
 */
#include "engine/services/RemoteConfig.h"

#include "engine/core/PerRun.h"
#include "engine/core/Time.h"
#include "engine/storage/DataFiles.h"
#include "engine/storage/StoredSettings.h"

#include <fmt/format.h>

#include <cstdlib>
#include <sstream>

namespace foil::services
{

namespace
{

// With "remote.activation" "nextLaunch", what a fetch brings is active only from the next launch on, as with a
// service whose activation lags; the values are carried over in the stored settings.
constexpr std::string_view kCarriedKey = "services.remote.fetched";

class LocalRemoteConfig final : public RemoteConfig
{
public:
    void Fetch(float cacheExpirationSeconds, std::function<void(const FetchResult&)> done) override
    {
        // A status that matches no branch below counts as success. The cache expiration is
        // journalled but does not affect the outcome.
        const std::string status = TextOr("remote.status", "success");
        Journal("remote", "fetch",
                {{"cacheExpiration", fmt::format("{}", cacheExpirationSeconds)}, {"status", status}});
        FetchResult result;
        result.fetchTime = Time::WallClock();
        if (status == "cancelled")
            result.task = FetchResult::Task::Canceled;
        else if (status == "error" || status == "throttled")
        {
            result.task = FetchResult::Task::Faulted;
            result.status = FetchResult::Status::Failure;
            result.reason = status == "error" ? FetchResult::Reason::Error : FetchResult::Reason::Throttled;
            // Set for "error" as well as "throttled"; without the key it lies 3600 seconds, one
            // hour, ahead.
            result.throttledUntil = Time::WallClock() + NumberOr("remote.throttleSeconds", 3600);
        }
        else if (status == "pending")
            result.status = FetchResult::Status::Pending;
        else
            m_Fetched = Entries("remote.values");
        // Captures a copy of the result, as the local is gone by the time the answer runs.
        Later([done = std::move(done), result] { done(result); });
        if (result.status == FetchResult::Status::Success && !IsLagging())
            m_Active = m_Fetched;
    }

    void Activate(std::function<void(double)> done) override
    {
        Journal("remote", "activate", {{"values", fmt::format("{}", m_Fetched.size())}});
        if (IsLagging())
        {
            // Three lines per value: key, text and kind as a number. A number 5 under "lives"
            // becomes "lives", "5", "1".
            std::string carried;
            for (const auto& [key, value] : m_Fetched)
                carried += key + '\n' + value.text + '\n' + std::to_string(static_cast<int>(value.kind)) + '\n';
            StoredSettings::SetString(kCarriedKey, carried);
        }
        else
            m_Active = m_Fetched;
        // The time passed on is that of the answer, not of the call.
        Later([done = std::move(done)] {
            if (done)
                done(Time::WallClock());
        });
    }

    std::vector<std::pair<std::string, Value>> ActiveValues() const override { return m_Active; }

    LocalRemoteConfig()
    {
        if (!IsLagging())
            return;
        // What the last launch fetched.
        std::istringstream lines(StoredSettings::GetString(kCarriedKey));
        // Takes three lines at a time and stops at the first incomplete group, so a cut-off tail
        // adds no value.
        for (std::string key, text, kind;
             std::getline(lines, key) && std::getline(lines, text) && std::getline(lines, kind);)
        {
            Value value;
            // These digits are the positions in Value::Kind, with Text as 0 and as the fallback.
            // Reordering that enum would misread values stored by an earlier run.
            value.kind = kind == "1" ? Value::Kind::Number : kind == "2" ? Value::Kind::Boolean : Value::Kind::Text;
            value.text = text;
            // Only text and kind are stored, so the number is parsed again; strtod gives 0 for
            // text it cannot read as a number.
            value.number = std::strtod(text.c_str(), nullptr);
            value.boolean = text == "true";
            m_Active.emplace_back(key, value);
        }
    }

private:
    // Looked up on each call, so a Reload changes the mode for later fetches and activations.
    static bool IsLagging() { return TextOr("remote.activation", "immediate") == "nextLaunch"; }

    std::vector<std::pair<std::string, Value>> m_Fetched;
    std::vector<std::pair<std::string, Value>> m_Active;
};

struct Installed
{
    std::unique_ptr<RemoteConfig> config = std::make_unique<LocalRemoteConfig>();
};

} // namespace

RemoteConfig& RemoteConfig::Get()
{
    return *PerRun<Installed>().config;
}

void RemoteConfig::Use(std::unique_ptr<RemoteConfig> config)
{
    PerRun<Installed>().config = std::move(config);
}

} // namespace foil::services
