#pragma once

#include "economy/expansion/ExpansionShopPanelUI.h"
#include "framework/screens/GenericSliderScreen.h"

namespace foil
{

// The expansion app: one tab sells the shop's rooms, the other the warehouse and then its rooms.
class ExpansionShopUIScreen : public GenericSliderScreen
{
public:
    static constexpr int kShopRoomCount = 20;
    static constexpr int kWarehouseRoomCount = 8;

    RefList<ExpansionShopPanelUI> m_ExpansionShopPanelUIList; // at least as many as the shop's rooms

    // The warehouse itself.
    int m_ShopB_UnlockLevelRequired = 15; // shown level
    float m_ShopB_UnlockPrice = 5000;
    Required<ui::Label> m_ShopB_PriceText{*this, "m_ShopB_PriceText"};
    Required<ui::Label> m_ShopB_LevelRequirementText{*this, "m_ShopB_LevelRequirementText"}; // its key holds "XXX"
    Required<Object> m_ShopB_LockPurchaseBtn{*this, "m_ShopB_LockPurchaseBtn"};
    Required<Object> m_ShopB_UnlockGrp{*this, "m_ShopB_UnlockGrp"};

    // The tabs.
    Required<Object> m_ShopA_HighlightBtn{*this, "m_ShopA_HighlightBtn"};
    Required<Object> m_ShopB_HighlightBtn{*this, "m_ShopB_HighlightBtn"};

    void OnPressShopSubButton(bool isShopB);
    void OnPressTab(int index) { OnPressShopSubButton(index == 1); }
    void OnPressUnlockShopB();
    // Buys the next room of the kind on the chosen tab; the index is not used.
    void EvaluateCartCheckout(float totalCost, int index, bool isShopB);
    void OnPressPanelUIButton(int /*index*/) {}
    void EvaluateShopPanelUI();
    bool IsShopB() const { return m_IsShopB; }

protected:
    void Init() override;
    void OnOpenScreen() override;

private:
    void ShowWarehouseOffer();
    void PaidForExpansion(float price);
    Sequence DelaySaveShopFloor();

    bool m_IsShopB = false;
    std::string m_LevelRequirementString;
};

} // namespace foil
