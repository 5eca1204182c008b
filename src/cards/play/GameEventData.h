#pragma once

#include "cards/play/EGameEventFormat.h"
#include "economy/market/EPriceChangeType.h"
#include "engine/storage/Record.h"

#include <string>

namespace foil
{

// The table row of one play-event format.
struct GameEventData
{
    std::string name; // a translation key
    EGameEventFormat format = EGameEventFormat::Standard;
    int unlockPlayCountRequired = 0; // table games played in the shop
    int hostEventCost = 0;           // a day
    float baseFee = 0;               // an hour
    float marketPriceMinPercent = 0;
    float marketPriceMaxPercent = 0;

    // The market moves that hosting it can cause.
    EPriceChangeType positivePriceChangeType{};
    EPriceChangeType negativePriceChangeType{};

    std::string GetName() const;

    FOIL_RECORD(GameEventData, name, format, unlockPlayCountRequired, hostEventCost, baseFee, marketPriceMinPercent,
                marketPriceMaxPercent, positivePriceChangeType, negativePriceChangeType);
};

} // namespace foil
