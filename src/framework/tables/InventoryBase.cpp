/*
 * Answers look-ups in the tables of DataTables, and in the scene's own list of object templates.
 * Most go through one of two helpers: RowOrEmpty takes an enum value as a position, FindRow
 * searches a field for the first match. References and pointers returned here point into the
 * tables themselves, so no caller owns them. The rest turn one enum into another, or pick the list
 * that belongs to an expansion or creature.
 */
#include "framework/tables/InventoryBase.h"

#include "engine/text/Localization.h"

namespace foil
{

namespace
{

const StockItemDataAsset& Items()
{
    return DataTables::Get().m_StockItemData_SO;
}

const MonsterDataAsset& Cards()
{
    return DataTables::Get().m_MonsterData_SO;
}

const std::vector<FurniturePurchaseData>& Furniture()
{
    return DataTables::Get().m_ObjectData_SO.m_FurniturePurchaseDataList;
}

const TextDataAsset& Texts()
{
    return DataTables::Get().m_TextSO;
}

// None is tested before the value is used as a position, and gets a default row. That row is
// static, so the reference stays good after the return. Any other value without a row makes at()
// throw.
template <class Row, class Kind>
const Row& RowOrEmpty(const std::vector<Row>& rows, Kind kind)
{
    static const Row kEmpty;
    return kind == Kind::None ? kEmpty : rows.at(ToInt(kind));
}

// Gives a pointer into the list passed in, or null when nothing matches. It must be given a list
// that outlives the call, never a temporary.
template <class Row, class Value>
const Row* FindRow(const std::vector<Row>& rows, Value Row::*field, Value wanted)
{
    const auto found = std::ranges::find(rows, wanted, field);
    return found == rows.end() ? nullptr : &*found;
}

// Picks the list by the range the value falls in. The limits must be tested in rising order: a
// value above MAX and up to MAX_MECHA is a mecha, and what is past the last limit is a work cat.
// None is dealt with by GetMonsterData before it gets here.
const std::vector<MonsterData>& FamilyOf(EMonsterType monsterType)
{
    if (monsterType <= EMonsterType::MAX)
        return Cards().m_DataList;
    if (monsterType <= EMonsterType::MAX_MECHA)
        return Cards().m_MechaDataList;
    return monsterType <= EMonsterType::MAX_FANTASYRPG ? Cards().m_FantasyRPGDataList : Cards().m_WorkCatsDataList;
}

} // namespace

const ItemData& InventoryBase::GetItemData(EItemType itemType)
{
    return RowOrEmpty(Items().m_ItemDataList, itemType);
}

const ItemMeshData& InventoryBase::GetItemMeshData(EItemType itemType)
{
    return RowOrEmpty(Items().m_ItemMeshDataList, itemType);
}

const GameEventData& InventoryBase::GetGameEventData(EGameEventFormat format)
{
    return RowOrEmpty(Items().m_GameEventDataList, format);
}

// A negative index throws as well, since it becomes a huge unsigned position.
const RestockData& InventoryBase::GetRestockData(int index)
{
    return Items().m_RestockDataList.at(index);
}

// Gives copies of all the offers for the kind, in catalogue order, and an empty list when there
// are none. GetRestockDataIndex gives only the first.
std::vector<RestockData> InventoryBase::GetRestockDataUsingItemType(EItemType itemType)
{
    std::vector<RestockData> offers;
    for (const RestockData& offer : Items().m_RestockDataList)
        if (offer.itemType == itemType)
            offers.push_back(offer);
    return offers;
}

int InventoryBase::GetRestockDataIndex(EItemType itemType)
{
    const RestockData* offer = FindRow(Items().m_RestockDataList, &RestockData::itemType, itemType);
    // FindRow points into this same list, so the distance from its start is the position: the
    // fourth row gives 3.
    return offer ? static_cast<int>(offer - Items().m_RestockDataList.data()) : -1;
}

// The level needed is included: an offer that requires level 5 is in the list from 5 on. Offers
// hidden until unlocked are left out at every level.
std::vector<EItemType> InventoryBase::GetUnlockableItemTypeAtShopLevel(int shownLevel)
{
    std::vector<EItemType> kinds;
    for (const RestockData& offer : Items().m_RestockDataList)
        if (!offer.isHideItemUntilUnlocked && offer.licenseShopLevelRequired <= shownLevel)
            kinds.push_back(offer.itemType);
    return kinds;
}

Template<InteractableObject> InventoryBase::GetSpawnInteractableObjectTemplate(EObjectType objectType)
{
    // Not Instance(): one made here would be empty, and would outlast the scene and hide the shop's own.
    const ObjectData* row = FindRow(Existing()->m_ObjectDataList, &ObjectData::objectType, objectType);
    return row ? row->spawnTemplate : Template<InteractableObject>();
}

const FurniturePurchaseData& InventoryBase::GetFurniturePurchaseData(int index)
{
    return Furniture().at(index);
}

const FurniturePurchaseData* InventoryBase::GetFurniturePurchaseData(EObjectType objectType)
{
    return FindRow(Furniture(), &FurniturePurchaseData::objectType, objectType);
}

// Brinzolt and Destiny share the default list, and so does any value not named here, None
// included.
const std::vector<EMonsterType>& InventoryBase::GetShownMonsterList(ECardExpansionType expansion)
{
    switch (expansion)
    {
    case ECardExpansionType::Ghost:
        return Cards().m_ShownGhostMonsterList;
    case ECardExpansionType::Mecha:
        return Cards().m_ShownMechaList;
    case ECardExpansionType::FantasyRPG:
        return Cards().m_ShownFantasyRPGList;
    case ECardExpansionType::WorkCats:
        return Cards().m_ShownWorkCatsList;
    default:
        return Cards().m_ShownMonsterList;
    }
}

const MonsterData* InventoryBase::GetMonsterData(EMonsterType monsterType)
{
    if (monsterType == EMonsterType::None)
        return nullptr;
    return FindRow(FamilyOf(monsterType), &MonsterData::MonsterType, monsterType);
}

// Gives an empty name when there is no row. None never gets a picture, even if a row is marked
// with it.
std::string InventoryBase::GetSpecialCardImage(EMonsterType monsterType)
{
    const MonsterData* row = FindRow(Cards().m_SpecialCardImageList, &MonsterData::MonsterType, monsterType);
    return row && monsterType != EMonsterType::None ? row->GetIcon(ECardExpansionType::None) : "";
}

const CardUISetting& InventoryBase::GetCardUISetting(ECardExpansionType expansion)
{
    return Cards().m_CardUISettingList.at(ToInt(expansion));
}

// The array goes by the pack's value, so its order must follow ECollectionPackType: 3 gives
// Brinzolt, 4 Destiny and 8 Ghost. A value outside its twelve entries gives None.
ECardExpansionType InventoryBase::GetCardExpansionType(ECollectionPackType packType)
{
    using enum ECardExpansionType;
    constexpr ECardExpansionType kByPack[] = {Brinzolt, Brinzolt, Brinzolt, Brinzolt, Destiny,    Destiny,
                                              Destiny,  Destiny,  Ghost,    Mecha,    FantasyRPG, WorkCats};
    return IsIndexOf(kByPack, ToInt(packType)) ? kByPack[ToInt(packType)] : None;
}

// Works by arithmetic on the enum values, so the order of EItemType matters. Before GhostPack,
// pack and box share a half: 6 and 7 both give 3. From GhostPack on there are no pairs, and the
// distance from it is carried over: two places after it gives two places after the pack type of
// that name.
ECollectionPackType InventoryBase::ItemTypeToCollectionPackType(EItemType itemType)
{
    if (itemType < EItemType::BasicCardPack || itemType > EItemType::WorkCatsPack)
        return ECollectionPackType::None;
    if (itemType < EItemType::GhostPack)
        return static_cast<ECollectionPackType>(ToInt(itemType) / 2); // packs and their boxes alternate
    const int afterGhost = ToInt(itemType) - ToInt(EItemType::GhostPack);
    return static_cast<ECollectionPackType>(ToInt(ECollectionPackType::GhostPack) + afterGhost);
}

std::string InventoryBase::GetPriceChangeTypeText(EPriceChangeType priceChangeType, bool isIncrease)
{
    const auto* row =
        FindRow(Texts().m_PriceChangeTypeTextList, &PriceChangeTypeText::priceChangeType, priceChangeType);
    return row ? row->GetName(isIncrease) : Localization::Translate("No effect on card pack price.");
}

// The table holds translation keys, so the name is translated at each call. The check at load made
// sure of a key for each expansion.
std::string InventoryBase::GetCardExpansionName(ECardExpansionType expansion)
{
    return Localization::Translate(Texts().m_CardExpansionNameList.at(ToInt(expansion)));
}

const std::string& InventoryBase::GetCurrencyMaterial(EMoneyCurrencyType currency)
{
    return Texts().m_CurrencyMaterialList.at(ToInt(currency));
}

const std::string& InventoryBase::GetQuestionMarkSprite()
{
    return Texts().m_QuestionMarkImage;
}

} // namespace foil
