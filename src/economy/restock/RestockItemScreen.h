#pragma once

#include "economy/restock/RestockCart.h"
#include "framework/screens/GenericSliderScreen.h"

namespace foil
{

namespace ui
{
class Label;
}
class RestockItemAddToCartScreen;
class RestockItemCheckoutScreen;
class RestockItemPanelUI;
class UI_PhoneScreen;

// The restock app: a catalogue in four pages of box offers, each to be licensed once and then ordered by the box. It
// keeps the cart, which outlives closing the app, and pays for it: the boxes then come to the delivery points.
class RestockItemScreen : public GenericSliderScreen
{
public:
    static constexpr int kPageCount = 4; // goods, accessories, figurines, everything

    RefList<RestockItemPanelUI> m_RestockItemPanelUIList; // enough for the longest page
    RefList<Object> m_PageButtonHighlightList;
    Required<RestockItemAddToCartScreen> m_RestockItemAddToCartScreen{*this, "m_RestockItemAddToCartScreen"};
    Required<RestockItemCheckoutScreen> m_RestockItemCheckoutScreen{*this, "m_RestockItemCheckoutScreen"};
    Required<ui::Label> m_TotalCostText{*this, "m_TotalCostText"};
    Required<ui::Label> m_TotalCartItemCountText{*this, "m_TotalCartItemCountText"};
    Required<Object> m_CartNotification{*this, "m_CartNotification"};
    Ref<UI_PhoneScreen> phoneScreen;

    // The catalogue rows that a page shows, in order.
    static std::vector<int> GetPageRestockDataIndexList(int pageIndex);

    // Pages and offers.
    void EvaluateRestockItemPanelUI(int pageIndex);
    void OnPressChangePageButton(int index);
    void OnPressAddToCartButton(int index);
    Ref<RestockItemPanelUI> GetRestockItemPanelUI(int index) const;
    int GetPageIndex() const { return m_PageIndex; }

    // The cart.
    bool HasEnoughCartSlot() const;
    void AddToCartForCheckout(int index, int boxCount);
    void RemoveFromCartForCheckout(int index, int boxCount);
    void UpdateCartTotalCost(float cost, int count);
    const RestockCart& GetCart() const { return m_CartItemList; }
    float GetTotalCost() const { return m_TotalCost; }

    // Paying, and the free box of the video.
    void OnPressCheckoutButton();
    void EvaluateCartCheckout(float totalCost);
    void WatchVideoToGetBox();
    void WatchVideoInit();
    void StartDelaySaveShelfData() { Run(DelaySaveShelfData()); }

    // Closing. The cart goes down with the phone, and comes back to the catalogue in it.
    void OnCloseScreenPressed();
    void OnPhoneLowered();
    void ReopenInPhone();

protected:
    void OnCreate() override;
    void Init() override;
    void OnOpenScreen() override;

private:
    Sequence DelaySaveShelfData();
    Sequence DelayRemoveTabHint();
    void HideUnusedPanels();

    int m_PageIndex = -1;
    float m_TotalCost = 0; // of the goods alone
    RestockCart m_CartItemList;
    std::vector<int> m_CurrentRestockDataIndexList;
};

} // namespace foil
