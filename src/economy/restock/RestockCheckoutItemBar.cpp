/*
 * Turns a cart line into prices and texts, and passes its buttons on to the restock screen. The
 * bar never changes its own count; a new one arrives through UpdateData.
 */
#include "economy/restock/RestockCheckoutItemBar.h"

#include "economy/restock/RestockItemScreen.h"
#include "economy/restock/RestockManager.h"
#include "engine/ui/Label.h"
#include "framework/state/CPlayerData.h"
#include "framework/state/GameInstance.h"
#include "framework/tables/InventoryBase.h"

namespace foil
{

void RestockCheckoutItemBar::UpdateData(int index, int boxCount)
{
    m_Index = index;
    m_BoxCount = boxCount;
    const RestockData& row = InventoryBase::GetRestockData(index);
    m_ItemType = row.itemType;
    const int perBox = RestockManager::GetMaxItemCountInBox(row.itemType, row.isBigBox);
    // With 8 items in a box, 3 boxes make 24 units, and at 1.50 each the line costs 36.
    m_TotalItemUnitCount = perBox * boxCount;
    m_UnitPrice = CPlayerData::GetItemCost(row.itemType);
    m_TotalPrice = m_UnitPrice * static_cast<float>(m_TotalItemUnitCount);

    m_ItemNameText->SetText(fmt::format("{} ({})", InventoryBase::GetItemData(row.itemType).GetName(), perBox));
    m_AmountText->SetText(fmt::to_string(boxCount));
    m_UnitPriceText->SetText(GameInstance::GetPriceString(m_UnitPrice));
    m_TotalPriceText->SetText(GameInstance::GetPriceString(m_TotalPrice));
}

void RestockCheckoutItemBar::OnPressAddItem()
{
    m_RestockItemScreen->AddToCartForCheckout(m_Index, 1);
}

void RestockCheckoutItemBar::OnPressRemoveItem()
{
    m_RestockItemScreen->RemoveFromCartForCheckout(m_Index, 1);
}

void RestockCheckoutItemBar::OnPressClearItem()
{
    // Removing the full count brings the line to 0 boxes, at which the cart drops it.
    m_RestockItemScreen->RemoveFromCartForCheckout(m_Index, m_BoxCount);
}

} // namespace foil
