#pragma once

#include "framework/screens/UIElementBase.h"

namespace foil
{

namespace ui
{
class Label;
}
class ExpansionShopUIScreen;

// One room for sale on the expansion app. Rooms of a kind are sold in order, each from a shop level.
class ExpansionShopPanelUI : public UIElementBase
{
public:
    Required<ui::Label> m_NameText{*this, "m_NameText"};
    Required<ui::Label> m_PriceText{*this, "m_PriceText"};
    Required<ui::Label> m_LevelRequirementText{*this, "m_LevelRequirementText"}; // its key holds "XXX"
    Required<Object> m_LockPurchaseBtn{*this, "m_LockPurchaseBtn"};
    Required<Object> m_PurchasedBtn{*this, "m_PurchasedBtn"};
    RefList<Object> m_ShopB_EnableList; // shown on warehouse rooms only

    // The shown level that a room needs.
    static int GetShopRoomLevelRequired(int index);
    static int GetWarehouseRoomLevelRequired(int index);

    void Init(ExpansionShopUIScreen& expansionShopUIScreen, int index, bool isShopB);
    // Buys the room, or says why not.
    void OnPressButton() override;

    int GetIndex() const { return m_Index; }
    int GetLevelRequired() const { return m_LevelRequired; }
    float GetUpgradeCost() const { return m_UpgradeCost; }
    bool IsUnlockPreviousFirst() const { return m_UnlockPreviousFirst; }

private:
    int BoughtCount() const;

    Ref<ExpansionShopUIScreen> m_ExpansionShopUIScreen;
    bool m_UnlockPreviousFirst = false;
    bool m_IsShopB = false;
    int m_Index = 0;
    int m_LevelRequired = 0;
    float m_UpgradeCost = 0;
    std::string m_LevelRequirementString;
};

} // namespace foil
