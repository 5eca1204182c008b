#pragma once

#include "framework/screens/UIElementBase.h"
#include "shopfloor/items/EItemType.h"

namespace foil
{

namespace ui
{
class Image;
class Label;
} // namespace ui
class ClipPlayer;
class RestockItemScreen;

// One offer of the restock catalogue. Until its licence is bought it shows the licence's price and the level it needs;
// after that the box, what it holds and what it costs.
class RestockItemPanelUI : public UIElementBase
{
public:
    // The offer.
    Required<ui::Image> m_ItemImage{*this, "m_ItemImage"};
    Required<ui::Image> m_ItemImage2{*this, "m_ItemImage2"}; // a second one stands for a big box
    Required<ui::Label> m_ItemNameText{*this, "m_ItemNameText"};
    Required<ui::Label> m_AmountText{*this, "m_AmountText"};
    Required<ui::Label> m_UnitPriceText{*this, "m_UnitPriceText"};
    Required<ui::Label> m_TotalPriceText{*this, "m_TotalPriceText"};
    Required<ClipPlayer> m_PopupAnim{*this, "m_PopupAnim"}; // when the licence is bought

    // Its licence.
    Required<ui::Image> m_ItemImageB{*this, "m_ItemImageB"};
    Required<ui::Image> m_ItemImage2B{*this, "m_ItemImage2B"};
    Required<ui::Label> m_ItemNameTextB{*this, "m_ItemNameTextB"};
    Required<ui::Label> m_LicensePriceText{*this, "m_LicensePriceText"};
    Required<ui::Label> m_LevelRequirementText{*this, "m_LevelRequirementText"};
    Required<Object> m_LockPurchaseBtn{*this, "m_LockPurchaseBtn"};
    Required<Object> m_LicenseUIGrp{*this, "m_LicenseUIGrp"};
    std::string m_LevelRequirementString; // a key whose XXX is the level

    void Init(RestockItemScreen& restockItemScreen, int index);
    void OnPressButton() override;
    void OnPressPurchaseButton();

    float GetTotalPrice() const { return m_TotalPrice; }
    int GetIndex() const { return m_Index; }
    int GetAmount() const { return m_Amount; }
    float GetUnitPrice() const { return m_UnitPrice; }
    EItemType GetItemType() const { return m_ItemType; }

private:
    void ShowLicence(bool isHidden);
    void ShowOffer(bool isShown);

    Ref<RestockItemScreen> m_RestockItemScreen;
    int m_Index = 0;
    int m_Amount = 0; // items in a box
    int m_LevelRequired = 0;
    float m_UnitPrice = 0;
    float m_TotalPrice = 0; // of a box
    float m_LicensePrice = 0;
    EItemType m_ItemType = EItemType::None;
};

} // namespace foil
