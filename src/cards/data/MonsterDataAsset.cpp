/*
 * Looks up creatures by type and card pictures by rarity, element or expansion. The picture lists
 * are indexed with the enum's number, so their order must follow the enum, and at() throws when a
 * list is too short.
 */
#include "cards/data/MonsterDataAsset.h"

#include <algorithm>

namespace foil
{

const MonsterData& MonsterDataAsset::GetMonsterData(std::string_view monsterType) const
{
    // Searches the base family alone, from the front, so the first of two rows with the same type
    // wins. The result refers into m_DataList and is valid only while that list is unchanged.
    const auto found = std::ranges::find(m_DataList, ParseEnum<EMonsterType>(monsterType), &MonsterData::MonsterType);
    return found == m_DataList.end() ? m_DataList.at(0) : *found;
}

Color MonsterDataAsset::GetRarityColor(ERarity rarity) const
{
    return m_RarityColor.at(ToInt(rarity));
}

std::string MonsterDataAsset::GetCardBorderSprite(ERarity rarity) const
{
    return m_CardBorderList.at(ToInt(rarity));
}

std::string MonsterDataAsset::GetCardBGSprite(EElementIndex element) const
{
    // None is answered before the lookup, so its number is never used as an index here.
    return element == EElementIndex::None ? "" : m_CardBGList.at(ToInt(element));
}

std::string MonsterDataAsset::GetCardFrontSprite(EElementIndex element) const
{
    return m_CardFrontImageList.at(ToInt(element));
}

std::string MonsterDataAsset::GetCardBackSprite(ECardExpansionType expansion) const
{
    return m_CardBackImageList.at(ToInt(expansion));
}

std::string MonsterDataAsset::GetCardFoilMaskSprite(ECardExpansionType expansion) const
{
    return m_CardFoilMaskImageList.at(ToInt(expansion));
}

} // namespace foil
