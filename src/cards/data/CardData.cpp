/*
 * Finds the border a card shows by asking CPlayerData, and checks that its expansion, creature and
 * border are all existing values.
 */
#include "cards/data/CardData.h"

#include "framework/state/CPlayerData.h"

namespace foil
{

ECardBorderType CardData::GetCardBorderType() const
{
    return CPlayerData::GetCardBorderType(ToInt(borderType), expansionType);
}

bool CardData::IsValid() const
{
    const bool hasExpansion = expansionType > ECardExpansionType::None && expansionType < ECardExpansionType::MAX;
    return hasExpansion && IsCreature(monsterType) && IsDeclared(borderType);
}

} // namespace foil
