#pragma once

#include "cards/data/CardEnums.h"
#include "cards/data/EMonsterType.h"
#include "engine/core/Math.h"
#include "engine/storage/Record.h"

#include <string>
#include <vector>

namespace foil
{

// The figures printed on a card. They have no effect on the shop.
struct Stats
{
    int HP = 0;
    int Strength = 0;
    int Magic = 0;
    int Vitality = 0;
    int Spirit = 0;
    int Speed = 0;

    FOIL_RECORD(Stats, HP, Strength, Magic, Vitality, Spirit, Speed);
};

// The table row of one creature.
struct MonsterData
{
    std::string Name; // a translation key
    std::string ArtistName;
    std::string Description; // a translation key, in which "XXX", "YYY" and "ZZZ" stand for EffectAmount
    Vec3 EffectAmount{0};
    EElementIndex ElementIndex = EElementIndex::Fire;
    ERarity Rarity = ERarity::Common;
    EMonsterType MonsterType = EMonsterType::None;
    EMonsterType NextEvolution = EMonsterType::None;
    EMonsterType PreviousEvolution = EMonsterType::None;
    std::vector<EMonsterRole> Roles;
    Stats BaseStats;
    std::string Icon; // empty when the art is streamed
    std::string GhostIcon;

    // Texts in the player's language.
    std::string GetName() const;
    std::string GetArtistName() const;
    std::string GetDescription() const;
    std::string GetRarityName() const;
    std::string GetElementName() const;
    std::string GetRoleName() const;

    // The art's asset name, and what the art is called on the server. A special card has the expansion None.
    std::string GetIcon(ECardExpansionType expansion) const;
    std::string GetStreamedIconName(ECardExpansionType expansion) const;

    FOIL_RECORD(MonsterData, Name, ArtistName, Description, EffectAmount, ElementIndex, Rarity, MonsterType,
                NextEvolution, PreviousEvolution, Roles, BaseStats, Icon, GhostIcon);
};

} // namespace foil
