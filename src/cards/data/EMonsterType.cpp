/*
 * Accepts a number only if it is declared and marks no band: EarlyPlayer at -1 passes, MAX_MECHA
 * fails.
 */
#include "cards/data/EMonsterType.h"

#include <algorithm>

namespace foil
{

bool IsCreature(EMonsterType monsterType)
{
    using enum EMonsterType;
    constexpr EMonsterType kMarkers[] = {
        None, MAX, START_MECHA, MAX_MECHA, START_FANTASYRPG, MAX_FANTASYRPG, START_WORKCATS, MAX_WORKCATS};
    return IsDeclared(monsterType) && std::ranges::count(kMarkers, monsterType) == 0;
}

} // namespace foil
