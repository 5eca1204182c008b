#include "drive/SavedShops.h"

#include "engine/storage/StoredSettings.h"
#include "framework/state/CPlayerData.h"
#include "shopfloor/objects/ShelfManager.h"
#include "shopfloor/shelves/Shelf.h"

namespace foil
{

namespace
{

void FinishTutorial()
{
    constexpr int kPastEveryTask = 99;
    StoredSettings::SetInt("EasyTutorial", 1);
    CPlayerData::Data().m_HasFinishedTutorial = true;
    CPlayerData::Data().m_TutorialIndex = kPastEveryTask;
    CPlayerData::Data().m_PlayerName = "Foilhouse"; // a finished guided day has named the shop
}

} // namespace

void SetUpEarlyShop()
{
    constexpr EItemType kPacks = EItemType::BasicCardPack;
    constexpr int kPackCount = 32;
    FinishTutorial();
    CPlayerData::Data().m_ShopLevel = 1;

    ShelfManager::Instance()->m_ShelfList.at(0)->m_ItemCompartmentList.at(0)->SpawnItem(kPacks, kPackCount, true);
    CPlayerData::UpdateAverageItemCost(kPacks, kPackCount, CPlayerData::GetItemCost(kPacks));
    CPlayerData::SetItemPrice(kPacks, CPlayerData::GetItemMarketPrice(kPacks));
}

} // namespace foil
