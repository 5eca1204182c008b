#pragma once

#include "framework/screens/UIElementBase.h"

namespace foil
{

namespace ui
{
class Image;
class Label;
} // namespace ui
class FurnitureShopUIScreen;

// One piece of the furniture catalogue on the furniture app, sold from its shop level.
class FurnitureShopPanelUI : public UIElementBase
{
public:
    Required<ui::Image> m_Image{*this, "m_Image"};
    Required<ui::Label> m_NameText{*this, "m_NameText"};
    Required<ui::Label> m_PriceText{*this, "m_PriceText"};
    Required<ui::Label> m_LevelRequirementText{*this, "m_LevelRequirementText"}; // its key holds "XXX"
    Required<Object> m_CompanyTitle{*this, "m_CompanyTitle"};                    // shown while it can be bought
    Required<Object> m_LockPurchaseBtn{*this, "m_LockPurchaseBtn"};

    void Init(FurnitureShopUIScreen& furnitureShopUIScreen, int index);
    // Asks to confirm the purchase. A piece above the shop's level ignores the press.
    void OnPressButton() override;

    int GetIndex() const { return m_Index; }

private:
    Ref<FurnitureShopUIScreen> m_FurnitureShopUIScreen;
    int m_Index = 0;
    int m_LevelRequired = 0;
    std::string m_LevelRequirementString;
};

} // namespace foil
