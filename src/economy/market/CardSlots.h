#pragma once

#include "cards/data/CardData.h"

#include <vector>

namespace foil
{

struct MonsterData;

// One place in an expansion's price list.
struct CardSlot
{
    ECardExpansionType expansion;
    int index;
    bool isDestiny;
    bool isFoil;
    int borderPosition; // always 0 for a Ghost card, although that is shown as full art
    const MonsterData& creature;
};

// The expansions that have a market, in the order it goes through them.
inline constexpr ECardExpansionType kTradedExpansions[] = {ECardExpansionType::Brinzolt, ECardExpansionType::Destiny,
                                                           ECardExpansionType::Ghost,    ECardExpansionType::FantasyRPG,
                                                           ECardExpansionType::Mecha,    ECardExpansionType::WorkCats};

// By index; for Ghost, the white cards and then the black ones.
std::vector<CardSlot> CardSlotsOf(ECardExpansionType expansion);

} // namespace foil
