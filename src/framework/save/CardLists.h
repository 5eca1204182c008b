#pragma once

#include "framework/save/CGameData.h"

namespace foil
{

// The four lists of a save that hold one set of cards.
struct CardLists
{
    ECardExpansionType expansion;
    bool isDimension; // tells the two Ghost sets apart
    std::vector<int> CGameData::*counts;
    std::vector<bool> CGameData::*collected;
    std::vector<float> CGameData::*prices;
    std::vector<MarketPrice> CGameData::*market;
};

// Snacks has no lists. The two Ghost sets have each other's market list, and the save format keeps it so.
inline constexpr CardLists kCardLists[] = {
    {ECardExpansionType::Brinzolt, false, &CGameData::m_CardCollectedList, &CGameData::m_IsCardCollectedList,
     &CGameData::m_CardPriceSetList, &CGameData::m_GenCardMarketPriceList},
    {ECardExpansionType::Destiny, false, &CGameData::m_CardCollectedListDestiny,
     &CGameData::m_IsCardCollectedListDestiny, &CGameData::m_CardPriceSetListDestiny,
     &CGameData::m_GenCardMarketPriceListDestiny},
    {ECardExpansionType::Ghost, false, &CGameData::m_CardCollectedListGhost, &CGameData::m_IsCardCollectedListGhost,
     &CGameData::m_CardPriceSetListGhost, &CGameData::m_GenCardMarketPriceListGhostBlack},
    {ECardExpansionType::Ghost, true, &CGameData::m_CardCollectedListGhostBlack,
     &CGameData::m_IsCardCollectedListGhostBlack, &CGameData::m_CardPriceSetListGhostBlack,
     &CGameData::m_GenCardMarketPriceListGhost},
    {ECardExpansionType::Mecha, false, &CGameData::m_CardCollectedListMecha, &CGameData::m_IsCardCollectedListMecha,
     &CGameData::m_CardPriceSetListMecha, &CGameData::m_GenCardMarketPriceListMecha},
    {ECardExpansionType::FantasyRPG, false, &CGameData::m_CardCollectedListFantasyRPG,
     &CGameData::m_IsCardCollectedListFantasyRPG, &CGameData::m_CardPriceSetListFantasyRPG,
     &CGameData::m_GenCardMarketPriceListFantasyRPG},
    {ECardExpansionType::WorkCats, false, &CGameData::m_CardCollectedListWorkCats,
     &CGameData::m_IsCardCollectedListWorkCats, &CGameData::m_CardPriceSetListWorkCats,
     &CGameData::m_GenCardMarketPriceListWorkCats},
};

} // namespace foil
