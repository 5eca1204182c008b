/*
 * Looks up the pictures, names and price histories that price rows and charts display, with a
 * fallback where the data has none.
 */
#include "economy/prices/PriceRows.h"

#include "framework/state/CPlayerData.h"
#include "framework/tables/DataTables.h"
#include "framework/tables/InventoryBase.h"

namespace foil
{

namespace
{

TexturePtr Picture(const std::string& name)
{
    return name.empty() ? nullptr : Texture::Load(name);
}

} // namespace

ItemLook LookOf(EItemType itemType)
{
    const ItemData& item = InventoryBase::GetItemData(itemType);
    if (item.isHideItemUntilUnlocked)
    {
        // A hidden kind without a positive restock index counts as locked, just like one whose
        // licence is not unlocked.
        const int offer = InventoryBase::GetRestockDataIndex(itemType);
        if (offer <= 0 || !CPlayerData::GetIsItemLicenseUnlocked(offer))
            return {Picture(DataTables::Get().m_TextSO.m_QuestionMarkImage), "???"};
    }
    return {Picture(item.icon), item.GetName()};
}

const std::vector<float>& PastPercentChanges(EItemType itemType)
{
    static const std::vector<float> kNone;
    const std::vector<FloatList>& histories = CPlayerData::Data().m_ItemPricePercentPastChangeList;
    // The result refers to the player data itself or to the shared empty list, so callers must not
    // keep it across changes to the histories.
    return IsIndexOf(histories, ToInt(itemType)) ? histories[ToInt(itemType)].floatDataList : kNone;
}

std::string CardRowName(const CardData& card)
{
    const MonsterData* creature = InventoryBase::GetMonsterData(card.monsterType);
    return fmt::format("{} - {}", creature ? creature->GetName() : "", CPlayerData::GetFullCardTypeName(card, false));
}

} // namespace foil
