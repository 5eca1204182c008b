/*
 * Lets the player choose a number of boxes for an offer and puts them into the cart. UpdateData
 * takes pictures and texts from the offer's panel and keeps the panel, whose price each later
 * change of the count is multiplied with.
 */
#include "economy/restock/RestockItemAddToCartScreen.h"

#include "economy/restock/RestockItemPanelUI.h"
#include "economy/restock/RestockItemScreen.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "framework/state/GameInstance.h"
#include "ui/hud/NotEnoughResourceTextPopup.h"
#include "ui/tutorial/TutorialHandler.h"

namespace foil
{

void RestockItemAddToCartScreen::UpdateData(RestockItemScreen& restockItemScreen, int index)
{
    m_RestockItemScreen = restockItemScreen;
    m_Index = index;
    const RestockItemPanelUI& panel = *(m_RestockItemPanelUI = restockItemScreen.GetRestockItemPanelUI(index));
    m_ItemImage->SetTexture(panel.m_ItemImage->GetTexture());
    m_ItemImage2->SetTexture(panel.m_ItemImage2->GetTexture());
    // The second picture is shown or hidden as on the panel, so offers with one picture look the
    // same here.
    m_ItemImage2->GetObject().SetActive(panel.m_ItemImage2->GetObject().IsActive());
    m_ItemNameText->SetText(panel.m_ItemNameText->Text());
    m_AmountText->SetText(panel.m_AmountText->Text());
    m_UnitPriceText->SetText(panel.m_UnitPriceText->Text());
    m_TotalPriceText->SetText(panel.m_TotalPriceText->Text());
    m_PurchaseBoxCount = 1;
    // Must follow the reset of the count, or the total would still be that of the previous offer's
    // boxes.
    EvaluateTotalCheckoutPrice();
}

void RestockItemAddToCartScreen::OnPressAddCount()
{
    ++m_PurchaseBoxCount;
    EvaluateTotalCheckoutPrice();
}

void RestockItemAddToCartScreen::OnPressMinusCount()
{
    m_PurchaseBoxCount = std::max(m_PurchaseBoxCount - 1, 0);
    EvaluateTotalCheckoutPrice();
}

void RestockItemAddToCartScreen::EvaluateTotalCheckoutPrice()
{
    m_PurchaseBoxCountText->SetText(fmt::to_string(m_PurchaseBoxCount));
    // The panel's total is the price of one box: at 36 a box, 3 boxes come to 108. The delivery
    // fee isn't part of it.
    m_TotalCheckoutPrice = m_RestockItemPanelUI->GetTotalPrice() * static_cast<float>(m_PurchaseBoxCount);
    m_TotalCheckoutPriceText->SetText(GameInstance::GetPriceString(m_TotalCheckoutPrice));
}

// A full cart refuses even more boxes for a line that it already has: its limit is a count of lines.
void RestockItemAddToCartScreen::OnPressAddToCartForCheckout()
{
    // A count of 0 is allowed on the screen but adds nothing, and the screen stays open.
    if (m_PurchaseBoxCount <= 0)
        return;
    if (!m_RestockItemScreen->HasEnoughCartSlot())
        return NotEnoughResourceTextPopup::ShowText(ENotEnoughResourceText::CartTooManyItem);
    m_RestockItemScreen->AddToCartForCheckout(m_Index, m_PurchaseBoxCount);
    CloseScreen();
    if (const Ref<TutorialHandler> tutorial = TutorialHandler::Existing())
        tutorial->AddToCartClick();
}

void RestockItemAddToCartScreen::WatchVideoPurchaseBox(RestockItemScreen& restockItemScreen)
{
    restockItemScreen.WatchVideoInit();
}

} // namespace foil
