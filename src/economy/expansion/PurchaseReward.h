#pragma once

#include <cmath>

namespace foil
{

// The shop experience that buying rooms and furniture brings: a point for every hundred coins, within bounds.
inline int GetPurchaseShopExp(float price)
{
    constexpr int kLeast = 5;
    constexpr int kMost = 100;
    const int points = static_cast<int>(std::nearbyint(price / 100)); // halves go to the even side
    return points < kLeast ? kLeast : points > kMost ? kMost : points;
}

} // namespace foil
