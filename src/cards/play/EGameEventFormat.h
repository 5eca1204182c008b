#pragma once

#include "engine/core/Enum.h"

namespace foil
{

// The formats of the play events that the shop can host. Saves hold these numbers.
FOIL_ENUM(EGameEventFormat, None = -1, Standard, Pauper, FireCup, EarthCup, WaterCup, WindCup, FirstEditionVintage,
          SilverBorder, GoldBorder, ExBorder, FullArtBorder, Foil, MAX);

} // namespace foil
