#pragma once

namespace foil
{

// Draws the base cost and market price of every kind of goods and every card that has none yet, and starts a new
// game's price histories. From then on only the percentages move.
void GenerateMarketPrices();

} // namespace foil
