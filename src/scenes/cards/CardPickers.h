#pragma once

#include "cards/data/CardEnums.h"
#include "engine/scene/Object.h"

#include <span>

namespace foil
{

// The expansions that have market prices and a place in the collection: all but Snacks.
inline constexpr ECardExpansionType kCollectedExpansions[] = {
    ECardExpansionType::Brinzolt, ECardExpansionType::Destiny,    ECardExpansionType::Ghost,
    ECardExpansionType::Mecha,    ECardExpansionType::FantasyRPG, ECardExpansionType::WorkCats};
// The rarities that creatures have.
inline constexpr ERarity kCollectedRarities[] = {ERarity::Common, ERarity::Rare, ERarity::Epic, ERarity::Legendary};

// The popups that ask for an expansion and for a rarity, each with a button for every value given. A screen opens them
// with CardExpansionSelectScreen::OpenScreen and CardRaritySelectScreen::OpenScreen and hears their answer events.
void BuildCardExpansionSelectScreen(Object& parent, std::span<const ECardExpansionType> choices = kCollectedExpansions);
// The first button stands for any rarity.
void BuildCardRaritySelectScreen(Object& parent, std::span<const ERarity> choices = kCollectedRarities);

} // namespace foil
