#pragma once

#include "framework/singletons/CSingleton.h"
#include "framework/state/EMoneyCurrencyType.h"
#include "framework/tables/DataTables.h"
#include "shopfloor/objects/ObjectData.h"

namespace foil
{

// Finds rows in the game's tables. Rows last the whole run, and pictures and materials are asset names. A search gives
// the first match or nothing; a look-up by position throws when the table has no such row.
class InventoryBase : public CSingleton<InventoryBase>
{
public:
    // Goods and play events. None gives an empty row.
    static const ItemData& GetItemData(EItemType itemType);
    static const ItemMeshData& GetItemMeshData(EItemType itemType);
    static const GameEventData& GetGameEventData(EGameEventFormat format);

    // The restock catalogue.
    static const RestockData& GetRestockData(int index);
    static std::vector<RestockData> GetRestockDataUsingItemType(EItemType itemType);
    static int GetRestockDataIndex(EItemType itemType); // -1 when it is not on offer
    // What customers may wish for at a level as shown to the player, once for each offer.
    static std::vector<EItemType> GetUnlockableItemTypeAtShopLevel(int shownLevel);

    // Furniture. Only the templates need an InventoryBase in the scene; an unknown kind gives an empty one.
    static Template<InteractableObject> GetSpawnInteractableObjectTemplate(EObjectType objectType);
    static const FurniturePurchaseData& GetFurniturePurchaseData(int index);
    static const FurniturePurchaseData* GetFurniturePurchaseData(EObjectType objectType);

    // Cards and packs.
    static const std::vector<EMonsterType>& GetShownMonsterList(ECardExpansionType expansion);
    static const MonsterData* GetMonsterData(EMonsterType monsterType);
    static std::string GetSpecialCardImage(EMonsterType monsterType);
    static const CardUISetting& GetCardUISetting(ECardExpansionType expansion);
    static ECardExpansionType GetCardExpansionType(ECollectionPackType packType);
    static ECollectionPackType ItemTypeToCollectionPackType(EItemType itemType); // a box gives the packs in it

    // Translated texts and shared pictures.
    static std::string GetPriceChangeTypeText(EPriceChangeType priceChangeType, bool isIncrease);
    static std::string GetCardExpansionName(ECardExpansionType expansion);
    static const std::string& GetCurrencyMaterial(EMoneyCurrencyType currency);
    static const std::string& GetQuestionMarkSprite();

    // Filled by the shop's scene.
    std::vector<ObjectData> m_ObjectDataList;
};

} // namespace foil
