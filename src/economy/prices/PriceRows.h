#pragma once

#include "cards/data/CardData.h"
#include "engine/render/Texture.h"
#include "shopfloor/items/EItemType.h"

// What the price list and the chart show of an item kind or a card.
namespace foil
{

// A kind that stays hidden until its licence is bought shows a question mark and "???".
struct ItemLook
{
    TexturePtr icon;
    std::string name;
};
ItemLook LookOf(EItemType itemType);

// The kind's daily market moves, oldest first; the last is today's.
const std::vector<float>& PastPercentChanges(EItemType itemType);

// The creature's name and what kind of card it is.
std::string CardRowName(const CardData& card);

} // namespace foil
