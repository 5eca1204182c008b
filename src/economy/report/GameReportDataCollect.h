#pragma once

#include "engine/storage/Record.h"

namespace foil
{

// The counters of the day report, for one day or for the whole game.
struct GameReportDataCollect
{
    // Customers, progress and sales.
    int customerVisited = 0;
    int checkoutCount = 0;
    int customerDisatisfied = 0;
    int customerBoughtItem = 0;
    int customerBoughtCard = 0;
    int customerPlayed = 0;
    int storeExpGained = 0;
    int storeLevelGained = 0;
    int itemAmountSold = 0;
    int cardAmountSold = 0;
    float totalPlayTableTime = 0; // minutes of the day clock

    // Money. Costs are negative.
    float totalItemEarning = 0;
    float totalCardEarning = 0;
    float totalPlayTableEarning = 0;
    float supplyCost = 0;
    float upgradeCost = 0;
    float employeeCost = 0;
    float rentCost = 0;
    float billCost = 0;

    // The player's own work.
    int cardPackOpened = 0;
    int smellyCustomerCleaned = 0;
    int manualCheckoutCount = 0;

    void CopyData(const GameReportDataCollect& data) { *this = data; }
    void ResetData() { *this = {}; }

    FOIL_RECORD(GameReportDataCollect, customerVisited, checkoutCount, customerDisatisfied, customerBoughtItem,
                customerBoughtCard, customerPlayed, storeExpGained, storeLevelGained, itemAmountSold, cardAmountSold,
                totalPlayTableTime, totalItemEarning, totalCardEarning, totalPlayTableEarning, supplyCost, upgradeCost,
                employeeCost, rentCost, billCost, cardPackOpened, smellyCustomerCleaned, manualCheckoutCount);
};

} // namespace foil
