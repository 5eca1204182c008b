#pragma once

#include "framework/screens/UIScreenBase.h"

namespace foil
{

namespace ui
{
class Image;
class Label;
} // namespace ui
class RestockItemPanelUI;
class RestockItemScreen;

// Asks how many boxes of an offer go into the cart.
class RestockItemAddToCartScreen : public UIScreenBase
{
public:
    Required<ui::Image> m_ItemImage{*this, "m_ItemImage"};
    Required<ui::Image> m_ItemImage2{*this, "m_ItemImage2"};
    Required<ui::Label> m_ItemNameText{*this, "m_ItemNameText"};
    Required<ui::Label> m_AmountText{*this, "m_AmountText"};
    Required<ui::Label> m_UnitPriceText{*this, "m_UnitPriceText"};
    Required<ui::Label> m_TotalPriceText{*this, "m_TotalPriceText"};
    Required<ui::Label> m_PurchaseBoxCountText{*this, "m_PurchaseBoxCountText"};
    Required<ui::Label> m_TotalCheckoutPriceText{*this, "m_TotalCheckoutPriceText"};

    // Copies the offer from its panel and starts at one box.
    void UpdateData(RestockItemScreen& restockItemScreen, int index);
    void OnPressAddCount();
    void OnPressMinusCount(); // not below 0
    void EvaluateTotalCheckoutPrice();
    void OnPressAddToCartForCheckout();
    int GetPurchaseBoxCount() const { return m_PurchaseBoxCount; }

    // The reward of the free-box video: a box of the first offer.
    static void WatchVideoPurchaseBox(RestockItemScreen& restockItemScreen);

private:
    Ref<RestockItemScreen> m_RestockItemScreen;
    Ref<RestockItemPanelUI> m_RestockItemPanelUI;
    int m_Index = 0;
    int m_PurchaseBoxCount = 1;
    float m_TotalCheckoutPrice = 0;
};

} // namespace foil
