#pragma once

#include "engine/core/Enum.h"

namespace foil
{

// The kinds of goods. Up to GhostPack, every pack is followed by the box of eight of it. Saves hold these numbers.
FOIL_ENUM(EItemType, None = -1, BasicCardPack, BasicCardBox, RareCardPack, RareCardBox, EpicCardPack, EpicCardBox,
          LegendaryCardPack, LegendaryCardBox, DestinyBasicCardPack, DestinyBasicCardBox, DestinyRareCardPack,
          DestinyRareCardBox, DestinyEpicCardPack, DestinyEpicCardBox, DestinyLegendaryCardPack,
          DestinyLegendaryCardBox, GhostPack, MechaPack, FantasyRPGPack, WorkCatsPack, SnacksPack, SnacksMonoPack,
          SnacksImportPack, Deodorant, DeckBox1, DeckBox2, DeckBox3, DeckBox4, BinderBook, D20DiceBox, D20DiceBox2,
          D20DiceBox3, D20DiceBox4, Toy_PiggyA, Toy_GolemA, Toy_StarfishA, Toy_BatA, BulkBox_BrinzoltBase,
          BulkBox_BrinzoltDestiny, Toy_PiggyB, Toy_PiggyC, Toy_PiggyD, Toy_GolemB, Toy_GolemC, Toy_GolemD,
          Toy_StarfishB, Toy_StarfishC, Toy_StarfishD, Toy_BatB, Toy_BatC, Toy_BatD, Toy_Beetle, Toy_FoxB, Toy_Mascot,
          BinderBookPremium, PreconDeck_Fire, PreconDeck_Earth, PreconDeck_Water, PreconDeck_Wind,
          PreconDeck_FireDestiny, PreconDeck_EarthDestiny, PreconDeck_WaterDestiny, PreconDeck_WindDestiny,
          CardSleeve_Clear, CardSleeve_Brinzolt, CardSleeve_Fire, CardSleeve_Earth, CardSleeve_Water, CardSleeve_Wind,
          Playmat1, Playmat2, Playmat2b, Playmat3, Playmat4, Playmat5, Playmat6, Playmat7, Playmat8, Playmat9,
          Playmat10, Playmat11, Playmat12, Playmat13, Playmat14, Max);

// True for real goods: not None, Max or a stray number.
constexpr bool IsItemKind(EItemType itemType)
{
    return itemType > EItemType::None && itemType < EItemType::Max;
}

} // namespace foil
