#pragma once

#include "scenes/shop/place/Scenery.h"

namespace foil::place
{

// The flats over the shop, its neighbours, the terrace across the road and the houses that close the street's ends.
void BuildHouses(Object& parent, const Scenery& scenery);

// Where the houses across the road and at either end have their fronts.
inline constexpr float kTerraceFront = 21;
inline constexpr float kFirstCrossStreet = -21;
inline constexpr float kSecondCrossStreet = 42;

} // namespace foil::place
