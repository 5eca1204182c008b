#pragma once

#include "engine/storage/Record.h"

#include <string>

namespace foil
{

// The profile of one worker for hire.
struct WorkerData
{
    std::string name; // shown as it is
    std::string icon;
    float restockSpeed = 0;        // seconds a step
    float checkoutSpeed = 0;       // likewise
    float walkSpeedMultiplier = 0; // the factor less 1
    float costPerDay = 0;
    float hiringCost = 0;
    float arriveEarlySpeedMin = 0; // the morning's speed-up less 1
    float arriveEarlySpeedMax = 0; // its upper end less 5
    int shopLevelRequired = 0;     // as shown to the player
    std::string description;       // a translation key
    bool goBackOnTime = false;     // leaves at the end of the day without finishing up

    // As the hiring card and the worker dialog show them.
    const std::string& GetName() const { return name; }
    std::string GetDescription() const;
    std::string GetRestockSpeedText() const;
    std::string GetCheckoutSpeedText() const;
    std::string GetSalaryCostText() const; // "$70.00/day"

    FOIL_RECORD(WorkerData, name, icon, restockSpeed, checkoutSpeed, walkSpeedMultiplier, costPerDay, hiringCost,
                arriveEarlySpeedMin, arriveEarlySpeedMax, shopLevelRequired, description, goBackOnTime);
};

} // namespace foil
