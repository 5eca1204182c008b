#pragma once

#include "engine/services/Services.h"

#include <memory>

// What the game asks of the device around it: whether the network is there, what kind of device it is, a native alert
// with one button, the store's review flow, and keeping the screen awake. The stand-in takes its answers from
// "device" and "network" in services.json; the network is there unless the file or a test says otherwise.
namespace foil::services
{

struct DeviceFacts
{
    std::string operatingSystem; // such as "Android OS 10 / API-29"
    int systemMemoryMegabytes = 0;
    int graphicsMemoryMegabytes = 0;
    float batteryLevel = -1; // 0 to 1; -1 when the device cannot tell
    std::string model;
    bool isPortrait = false;
};

class Device
{
public:
    static Device& Get();
    static void Use(std::unique_ptr<Device> device);
    virtual ~Device() = default;

    virtual bool IsReachable() const = 0;
    virtual void SetReachable(bool isReachable) = 0; // for a test or the driver: the network comes and goes
    virtual DeviceFacts Facts() const = 0;
    virtual void KeepAwake(bool isAwake) = 0;

    // One alert at a time, over everything, halting the game: a later one waits for the open one to close.
    // `closed` runs once, when its button is pressed.
    virtual void ShowAlert(const std::string& title, const std::string& message, std::function<void()> closed) = 0;

    // The store's review flow: a request that may fail, then the flow itself.
    virtual void RequestReview(std::function<void(bool hasFailed)> answer) = 0;
    virtual void LaunchReview(std::function<void()> finished) = 0;
};

} // namespace foil::services
