#pragma once

#include "framework/state/GameInstance.h"

// Sums at the counter are formed in the display currency, as the cashier sees them, and kept in dollars.
namespace foil::checkout
{

// Dollars shown in the display currency, to the hundredth.
inline float Conv(float dollars)
{
    return GameInstance::GetConvertedCurrencyPrice(dollars);
}

inline float Rate()
{
    return GameInstance::GetCurrencyConversionRate();
}

// To the fraction of a dollar that the display currency can still tell apart, halves to even.
inline float RoundD(float dollars)
{
    const float divide = GameInstance::GetCurrencyRoundDivideAmount();
    return Round(dollars * divide) / divide;
}

// Adds shown amounts and brings the sum back to dollars.
inline float Sum(float a, float b)
{
    return RoundD((Conv(a) + Conv(b)) / Rate());
}

} // namespace foil::checkout
