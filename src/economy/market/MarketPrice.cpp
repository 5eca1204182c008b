/*
 * Turns a card's generated base price and a percentage move into whole cents: a base of 10 at -25
 * percent gives 7.5.
 */
#include "economy/market/MarketPrice.h"

#include "engine/core/Math.h"

namespace foil
{

float RoundToCents(float amount)
{
    return Round(amount * 100) / 100;
}

float MarketPrice::GetMarketPrice() const
{
    return GetMarketPriceCustomPercent(pricePercentChangeList);
}

float MarketPrice::GetMarketPriceCustomPercent(float percent) const
{
    return RoundToCents(generatedMarketPrice * (percent / 100 + 1));
}

} // namespace foil
