#pragma once

#include "engine/core/Enum.h"

namespace foil
{

// What a market move applies to. NoneCommonPackCard and the Random kinds resolve to one of the others.
FOIL_ENUM(EPriceChangeType, None = -1, CommonPackCard, RarePackCard, EpicPackCard, LegendPackCard, NoneCommonPackCard,
          RandomRarityPackCard, FireElement, EarthElement, WaterElement, WindElement, RandomElement, FirstEdition,
          SilverBorder, GoldBorder, ExBorder, FullArtBorder, RandomBorder, Foil, NonFoil, RandomEffect, Figurine,
          ExpansionBrinzolt);

} // namespace foil
