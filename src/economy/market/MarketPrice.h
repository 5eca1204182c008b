#pragma once

#include "engine/storage/Record.h"

#include <vector>

namespace foil
{

// Halves go to the even cent.
float RoundToCents(float amount);

// What the market pays for one card.
struct MarketPrice
{
    float generatedMarketPrice = 0;
    float pricePercentChangeList = 0;              // today's move in percent: one value, despite its name
    std::vector<float> pastPricePercentChangeList; // by day, oldest first

    // In whole cents, at today's move or at another.
    float GetMarketPrice() const;
    float GetMarketPriceCustomPercent(float percent) const;

    FOIL_RECORD(MarketPrice, generatedMarketPrice, pricePercentChangeList, pastPricePercentChangeList);
};

} // namespace foil
