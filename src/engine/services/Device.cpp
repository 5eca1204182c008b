/*
 * Answers questions about the device from services.json, journals requests, and draws alerts as
 * overlays. Alerts pass through a queue: ShowAlert appends, OpenNext takes the front one and
 * registers a tick that waits for the press, and that tick opens the next. Review callbacks go
 * through Later, so they run in a later frame than the call.
 */
#include "engine/services/Device.h"

#include "engine/core/PerRun.h"
#include "engine/services/Overlay.h"

#include <deque>

namespace foil::services
{

namespace
{

class LocalDevice final : public Device
{
public:
    bool IsReachable() const override { return m_IsReachable; }

    void SetReachable(bool isReachable) override
    {
        // The exchange hands back the old state, so repeating the current one writes no line.
        if (std::exchange(m_IsReachable, isReachable) != isReachable)
            Journal("device", "reachability", {{"reachable", isReachable ? "true" : "false"}});
    }

    DeviceFacts Facts() const override
    {
        return {TextOr("device.operatingSystem", "Desktop"),
                static_cast<int>(NumberOr("device.systemMemory", 8192)),
                static_cast<int>(NumberOr("device.graphicsMemory", 2048)),
                static_cast<float>(NumberOr("device.battery", -1)),
                TextOr("device.model", "Desktop"),
                FlagOr("device.portrait", false)};
    }

    void KeepAwake(bool isAwake) override { Journal("device", "keepAwake", {{"on", isAwake ? "true" : "false"}}); }

    void ShowAlert(const std::string& title, const std::string& message, std::function<void()> closed) override
    {
        Journal("device", "alert", {{"title", title}});
        m_Waiting.push_back({title, message, std::move(closed)});
        // With an alert already up, the new one stays queued until the tick in OpenNext reaches
        // it.
        if (!m_Open)
            OpenNext();
    }

    // "device.review" is "ok" or "error".
    void RequestReview(std::function<void(bool)> answer) override
    {
        // Settled when asked, not when answered; a text other than "error" counts as success.
        const bool hasFailed = TextOr("device.review", "ok") == "error";
        Journal("review", "request", {{"failed", hasFailed ? "true" : "false"}});
        Later([answer = std::move(answer), hasFailed] { answer(hasFailed); });
    }

    void LaunchReview(std::function<void()> finished) override
    {
        Journal("review", "launch");
        Later([finished = std::move(finished)] {
            Journal("review", "finished");
            if (finished)
                finished();
        });
    }

    LocalDevice() : m_IsReachable(FlagOr("network.reachable", true)) {}

private:
    struct Alert
    {
        std::string title;
        std::string message;
        std::function<void()> closed;
    };

    void OpenNext()
    {
        if (m_Waiting.empty())
            return;
        // Moved out before the pop, which destroys the front element.
        m_Current = std::move(m_Waiting.front());
        m_Waiting.pop_front();
        m_Open = std::make_unique<Overlay>("Alert", m_Current.title, m_Current.message, false);
        m_Open->ButtonText().SetPlainText("OK");
        EveryFrame([this] {
            if (!m_Open || !m_Open->WasPressed())
                return static_cast<bool>(m_Open);
            // Closed before the callback runs, so a callback that shows another alert finds none
            // open and opens the next at once.
            m_Open.reset();
            Journal("device", "alertClosed", {{"title", m_Current.title}});
            // Held in a local, because such a nested opening overwrites m_Current while the
            // callback is still running.
            if (const std::function<void()> closed = std::move(m_Current.closed))
                closed();
            // If the callback has opened an alert, that one has its own tick, and opening another
            // here would replace it.
            if (!m_Open)
                OpenNext();
            return false;
        });
    }

    bool m_IsReachable = true;
    std::deque<Alert> m_Waiting;
    Alert m_Current;
    std::unique_ptr<Overlay> m_Open;
};

struct Installed
{
    std::unique_ptr<Device> device = std::make_unique<LocalDevice>();
};

} // namespace

Device& Device::Get()
{
    return *PerRun<Installed>().device;
}

void Device::Use(std::unique_ptr<Device> device)
{
    // Destroys the previous device, so references kept from Get end here.
    PerRun<Installed>().device = std::move(device);
}

} // namespace foil::services
