#pragma once

#include "cards/data/CardUISetting.h"
#include "cards/data/MonsterData.h"
#include "engine/core/Color.h"

namespace foil
{

// The card table, data/tables/cards.json. Pictures are asset names.
struct MonsterDataAsset
{
    // The order in which each expansion shows its creatures. It fixes the cards' places in a save: never reorder.
    std::vector<EMonsterType> m_ShownMonsterList;
    std::vector<EMonsterType> m_ShownGhostMonsterList;
    std::vector<EMonsterType> m_ShownMechaList;
    std::vector<EMonsterType> m_ShownFantasyRPGList;
    std::vector<EMonsterType> m_ShownWorkCatsList;

    // The creatures by family.
    std::vector<MonsterData> m_DataList;
    std::vector<MonsterData> m_MechaDataList;
    std::vector<MonsterData> m_FantasyRPGDataList;
    std::vector<MonsterData> m_WorkCatsDataList;
    std::vector<MonsterData> m_SpecialCardImageList;

    // By rarity.
    std::vector<Color> m_RarityColor;
    std::vector<std::string> m_CardBorderList;
    // By element.
    std::vector<std::string> m_CardBGList;
    std::vector<std::string> m_CardFrontImageList;
    // By expansion.
    std::vector<std::string> m_CardBackImageList;
    std::vector<std::string> m_CardFoilMaskImageList;
    std::vector<CardUISetting> m_CardUISettingList;

    std::vector<std::string> m_BrinzoltImageList;

    // A base creature by the name of its EMonsterType; the first one for an unknown name.
    const MonsterData& GetMonsterData(std::string_view monsterType) const;

    Color GetRarityColor(ERarity rarity) const;
    std::string GetCardBorderSprite(ERarity rarity) const;
    std::string GetCardBGSprite(EElementIndex element) const; // empty for None
    std::string GetCardFrontSprite(EElementIndex element) const;
    std::string GetCardBackSprite(ECardExpansionType expansion) const;
    std::string GetCardFoilMaskSprite(ECardExpansionType expansion) const;

    FOIL_RECORD(MonsterDataAsset, m_ShownMonsterList, m_ShownGhostMonsterList, m_ShownMechaList, m_ShownFantasyRPGList,
                m_ShownWorkCatsList, m_DataList, m_MechaDataList, m_FantasyRPGDataList, m_WorkCatsDataList,
                m_SpecialCardImageList, m_RarityColor, m_CardBorderList, m_CardBGList, m_CardFrontImageList,
                m_CardBackImageList, m_CardFoilMaskImageList, m_CardUISettingList, m_BrinzoltImageList);
};

} // namespace foil
