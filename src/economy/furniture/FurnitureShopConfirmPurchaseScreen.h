#pragma once

#include "framework/screens/UIScreenBase.h"

namespace foil
{

namespace ui
{
class Image;
class Label;
} // namespace ui
class FurnitureShopUIScreen;

// Shows a piece of furniture before it is bought, over the furniture app.
class FurnitureShopConfirmPurchaseScreen : public UIScreenBase
{
public:
    Required<ui::Image> m_Image{*this, "m_Image"};
    Required<ui::Label> m_NameText{*this, "m_NameText"};
    Required<ui::Label> m_DescriptionText{*this, "m_DescriptionText"};
    Required<ui::Label> m_PriceText{*this, "m_PriceText"};

    void UpdateData(FurnitureShopUIScreen& furnitureShopUIScreen, int index);
    // Buys it when the coins suffice, and goes back to the list; otherwise says why not and stays.
    void OnPressConfirmCheckout();

    int GetIndex() const { return m_Index; }
    float GetTotalCost() const { return m_TotalCost; }

private:
    Ref<FurnitureShopUIScreen> m_FurnitureShopUIScreen;
    int m_Index = 0;
    float m_TotalCost = 0;
};

} // namespace foil
