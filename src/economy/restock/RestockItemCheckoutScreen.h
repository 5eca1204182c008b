#pragma once

#include "economy/restock/RestockCart.h"
#include "framework/screens/GenericSliderScreen.h"

namespace foil
{

namespace ui
{
class Label;
}
class RestockCheckoutItemBar;
class RestockItemScreen;

// The restock cart: its lines, the goods, the delivery fee and the total, and the button that pays for it all.
class RestockItemCheckoutScreen : public GenericSliderScreen
{
public:
    RefList<RestockCheckoutItemBar> m_RestockCheckoutItemBarUIList; // as many as the cart may have lines
    Required<ui::Label> m_SubtotalText{*this, "m_SubtotalText"};
    Required<ui::Label> m_DeliveryFeeText{*this, "m_DeliveryFeeText"};
    Required<ui::Label> m_TotalPriceText{*this, "m_TotalPriceText"};
    Required<RestockItemScreen> m_RestockItemScreen{*this, "m_RestockItemScreen"};

    static float GetDeliveryFee(int boxCount);

    void UpdateData(RestockItemScreen& restockItemScreen, const RestockCart& cartItemList, bool hasItemRemoved);
    void OnPressConfirmCheckout();
    // The reward of the free-box video, a second after it: one box of the first offer, free, on its way.
    void SpawnWatchVideoPurchasedBox();
    // Back to the catalogue, which opens again in the phone.
    void OnclosePressed();
    void AddTabBtn();
    float GetTotalCost() const { return m_TotalCost; }

protected:
    void OnCreate() override;

private:
    Sequence DelayAddTabBtn();

    float m_TotalCost = 0; // with the delivery fee
};

} // namespace foil
