/*
 * Defines how card indexes are laid out, in both directions: CardSlotsOf lists the slots and
 * CardOfSlot reads a card back from an index. A creature takes a run of slots, its plain borders
 * first and then the same borders in foil, so a change to one function needs the same change in
 * the other.
 */
#include "economy/market/CardSlots.h"

#include "framework/state/CPlayerData.h"
#include "framework/tables/InventoryBase.h"

namespace foil
{

std::vector<CardSlot> CardSlotsOf(ECardExpansionType expansion)
{
    const int borders = CPlayerData::GetCardAmountPerMonsterType(expansion, false);
    const int halves = expansion == ECardExpansionType::Ghost ? 2 : 1;

    std::vector<CardSlot> slots;
    for (int half = 0; half < halves; ++half)
    {
        // Starts again for the second Ghost half, so there an index names a card only together
        // with isDestiny.
        int index = 0;
        for (const EMonsterType type : InventoryBase::GetShownMonsterList(expansion))
        {
            const MonsterData& creature = *InventoryBase::GetMonsterData(type);
            for (int place = 0; place < 2 * borders; ++place)
                slots.push_back({expansion, index++, half == 1, place >= borders, place % borders, creature});
        }
    }
    return slots;
}

CardData CardOfSlot(int cardIndex, ECardExpansionType expansion, bool isDestiny)
{
    // With 6 borders, index 20 has border 20 % 6 = 2 and is foil, as 20 % 12 = 8 is at least 6.
    const int borders = CPlayerData::GetCardAmountPerMonsterType(expansion, false);
    return {.expansionType = expansion,
            .monsterType = CPlayerData::GetMonsterTypeFromCardSaveIndex(cardIndex, expansion),
            .borderType = static_cast<ECardBorderType>(cardIndex % borders),
            .isFoil = cardIndex % (2 * borders) >= borders,
            .isDestiny = isDestiny};
}

} // namespace foil
