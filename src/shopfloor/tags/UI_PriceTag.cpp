/*
 * Fills in the parts of one label. Each setter checks that its optional part is there, so a style
 * without an icon, amount or warning simply skips it. The price is remembered, so that
 * RefreshPriceText can write it again when only its format has changed.
 */
#include "shopfloor/tags/UI_PriceTag.h"

#include "framework/state/GameInstance.h"
#include "framework/tables/InventoryBase.h"

namespace foil
{

void UI_PriceTag::SetItemImage(EItemType itemType)
{
    // The new kind is stored in any case, but the picture is looked up only if the kind differs
    // from the old one.
    if (std::exchange(m_ItemType, itemType) != itemType)
        ShowIcon(InventoryBase::GetItemData(itemType).icon);
}

void UI_PriceTag::SetObjectImage(EObjectType objectType)
{
    const FurniturePurchaseData* row = InventoryBase::GetFurniturePurchaseData(objectType);
    ShowIcon(row ? row->icon : "");
}

void UI_PriceTag::ShowIcon(const std::string& picture) const
{
    if (m_Icon)
        m_Icon->SetTexture(Texture::Exists(picture) ? Texture::Load(picture) : nullptr);
}

void UI_PriceTag::SetAmountText(int amount) const
{
    if (m_AmountText)
        m_AmountText->SetText(fmt::to_string(amount));
}

void UI_PriceTag::SetPriceText(float price)
{
    m_CurrentPrice = price;
    if (m_PriceText)
        m_PriceText->SetText(GameInstance::GetPriceString(price, true));
    if (m_PriceZeroWarningIndicator)
        m_PriceZeroWarningIndicator->SetActive(price <= 0);
}

void UI_PriceTag::SetBrightness(float brightness) const
{
    // Even full darkness leaves a trace of the label: brightness 0 gives a tint of 0.025, 0.5
    // gives 0.5125 and 1 gives plain white.
    constexpr float kMostDarkening = 0.975f;
    m_UIGrp->m_Tint = kWhite.Scaled(1 - (1 - brightness) * kMostDarkening);
}

void UI_PriceTag::SetIgnoreCull(bool ignoreCull)
{
    m_IgnoreCull = ignoreCull;
    // Culling leaves such a label alone from now on, so one that it had hidden must be shown here.
    if (ignoreCull)
        m_UIGrp->GetObject().SetActive(true);
}

} // namespace foil
