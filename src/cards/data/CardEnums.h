#pragma once

#include "engine/core/Enum.h"

namespace foil
{

// Saves hold the numbers of these three.
FOIL_ENUM(ECardExpansionType, None = -1, Brinzolt, Destiny, Ghost, Mecha, FantasyRPG, WorkCats, Snacks, MAX);
FOIL_ENUM(ERarity, None = -1, Common, Rare, Epic, Legendary, SuperLegend);
FOIL_ENUM(ECardBorderType, Base, FirstEdition, Silver, Gold, EX, FullArt);

// The names of rarities, elements and roles are also their translation keys.
FOIL_ENUM(EElementIndex, None = -1, Fire, Earth, Water, Wind, Destiny, Champion, GhostWhite, GhostBlack, Mecha,
          FantasyRPG, WorkCats, Snacks, SnacksMono, SnacksImport);
FOIL_ENUM(EMonsterRole, PhysicalAttacker, Defender, Support, Healer, MagicalAttacker, AllRounder, Disruptor);

FOIL_ENUM(ECollectionPackType, None = -1, BasicCardPack, RareCardPack, EpicCardPack, LegendaryCardPack,
          DestinyBasicCardPack, DestinyRareCardPack, DestinyEpicCardPack, DestinyLegendaryCardPack, GhostPack,
          MechaPack, FantasyRPGPack, WorkCatsPack, SnacksPack, SnacksMonoPack, SnacksImportPack, MAX);

} // namespace foil
