#pragma once

#include "cards/data/CardEnums.h"
#include "cards/data/EMonsterType.h"
#include "engine/storage/Record.h"

namespace foil
{

// Which card this is.
struct CardData
{
    ECardExpansionType expansionType = ECardExpansionType::Brinzolt;
    EMonsterType monsterType = EMonsterType::None;
    ECardBorderType borderType = ECardBorderType::Base; // as stored: always Base on a Ghost card
    bool isFoil = false;
    bool isDestiny = false; // on a Ghost card: the black variant
    bool isChampionCard = false;
    bool isNew = false;

    // The border that is shown: FullArt on every Ghost card.
    ECardBorderType GetCardBorderType() const;
    // Whether the expansion, creature and border exist. A card from a file may fail this.
    bool IsValid() const;
    bool operator==(const CardData&) const = default;

    FOIL_RECORD(CardData, expansionType, monsterType, borderType, isFoil, isDestiny, isChampionCard, isNew);
};

} // namespace foil
