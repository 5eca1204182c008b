/*
 * Shows a single cart line and keeps the numbers behind its texts, which the checkout screen reads
 * back to add up the order and to update average costs. The values are those of the last
 * UpdateData call.
 */
#pragma once

#include "framework/screens/UIElementBase.h"
#include "shopfloor/items/EItemType.h"

namespace foil
{

namespace ui
{
class Label;
}
class RestockItemScreen;

// One line of the restock cart: the boxes of one offer, with buttons for one more, one fewer and none.
class RestockCheckoutItemBar : public UIElementBase
{
public:
    Required<ui::Label> m_ItemNameText{*this, "m_ItemNameText"};
    Required<ui::Label> m_AmountText{*this, "m_AmountText"};
    Required<ui::Label> m_UnitPriceText{*this, "m_UnitPriceText"};
    Required<ui::Label> m_TotalPriceText{*this, "m_TotalPriceText"};

    // Has to run before a button is pressed, because the handlers go through this reference.
    void Init(RestockItemScreen& restockItemScreen) { m_RestockItemScreen = restockItemScreen; }
    void UpdateData(int index, int boxCount);
    void OnPressAddItem();
    void OnPressRemoveItem();
    void OnPressClearItem();

    int GetIndex() const { return m_Index; }
    float GetUnitPrice() const { return m_UnitPrice; }
    float GetTotalPrice() const { return m_TotalPrice; }
    int GetBoxCount() const { return m_BoxCount; }
    int GetTotalUnit() const { return m_TotalItemUnitCount; }
    EItemType GetItemType() const { return m_ItemType; }

private:
    Ref<RestockItemScreen> m_RestockItemScreen;
    // The catalogue row, not the bar's position in the list.
    int m_Index = 0;
    int m_BoxCount = 0;
    // Items in all boxes of the line together.
    int m_TotalItemUnitCount = 0;
    float m_UnitPrice = 0; // of one item
    float m_TotalPrice = 0;
    EItemType m_ItemType = EItemType::None;
};

} // namespace foil
