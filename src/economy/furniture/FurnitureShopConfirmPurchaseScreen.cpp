/*
 * Shows one catalogue row and buys it on confirmation. UpdateData must run before the screen is
 * used, since it keeps the price, the row index and the furniture app that OnPressConfirmCheckout
 * relies on. The app itself then does the paying and delivering.
 */
#include "economy/furniture/FurnitureShopConfirmPurchaseScreen.h"

#include "economy/furniture/FurnitureShopUIScreen.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "framework/state/CPlayerData.h"
#include "framework/state/GameInstance.h"
#include "framework/tables/InventoryBase.h"
#include "ui/hud/NotEnoughResourceTextPopup.h"

namespace foil
{

void FurnitureShopConfirmPurchaseScreen::UpdateData(FurnitureShopUIScreen& furnitureShopUIScreen, int index)
{
    m_FurnitureShopUIScreen = furnitureShopUIScreen;
    m_Index = index;
    const FurniturePurchaseData& row = InventoryBase::GetFurniturePurchaseData(index);
    m_TotalCost = row.price;
    // A missing icon clears the picture, so the piece shown before does not stay on screen.
    m_Image->SetTexture(Texture::Exists(row.icon) ? Texture::Load(row.icon) : nullptr);
    m_NameText->SetText(row.GetName());
    m_DescriptionText->SetText(row.GetDescription());
    m_PriceText->SetText(GameInstance::GetPriceString(row.price));
}

void FurnitureShopConfirmPurchaseScreen::OnPressConfirmCheckout()
{
    // A piece without a positive price is refused here, before the coins are compared.
    if (m_TotalCost <= 0)
        return NotEnoughResourceTextPopup::ShowText(ENotEnoughResourceText::NothingInCart);
    if (m_TotalCost > CPlayerData::Data().m_CoinAmount)
        return NotEnoughResourceTextPopup::ShowText(ENotEnoughResourceText::Money);
    m_FurnitureShopUIScreen->EvaluateCartCheckout(m_TotalCost, m_Index);
    CloseScreen();
}

} // namespace foil
