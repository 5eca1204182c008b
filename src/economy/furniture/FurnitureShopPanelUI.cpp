/*
 * Shows one catalogue row as a tile, locked or open by the shop's level, and passes a press on to
 * the furniture app. Init copies what it needs from the row and can be called again to refresh the
 * lock. A press does not pay for anything; it only leads to the confirmation.
 */
#include "economy/furniture/FurnitureShopPanelUI.h"

#include "economy/furniture/FurnitureShopUIScreen.h"
#include "engine/core/Text.h"
#include "engine/render/Texture.h"
#include "engine/text/Localization.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "framework/state/CPlayerData.h"
#include "framework/state/GameInstance.h"
#include "framework/tables/InventoryBase.h"

namespace foil
{

namespace
{

// The stored level is one below the shown one, so a requirement of 5 is met from stored level 4.
bool IsWithinLevel(int levelRequired)
{
    return CPlayerData::Data().m_ShopLevel + 1 >= levelRequired;
}

} // namespace

void FurnitureShopPanelUI::Init(FurnitureShopUIScreen& furnitureShopUIScreen, int index)
{
    m_FurnitureShopUIScreen = furnitureShopUIScreen;
    m_Index = index;
    const FurniturePurchaseData& row = InventoryBase::GetFurniturePurchaseData(index);
    if (m_LevelRequirementString.empty())
        m_LevelRequirementString = m_LevelRequirementText->Key();
    m_LevelRequired = row.levelRequirement;

    const bool isBuyable = IsWithinLevel(m_LevelRequired);
    m_LevelRequirementText->GetObject().SetActive(!isBuyable);
    // The text is written only when it will be seen; an open tile keeps its old text, hidden.
    if (!isBuyable)
        m_LevelRequirementText->SetText(
            Replace(Localization::Translate(m_LevelRequirementString), "XXX", fmt::to_string(m_LevelRequired)));
    m_CompanyTitle->SetActive(isBuyable);
    m_LockPurchaseBtn->SetActive(!isBuyable);

    m_Image->SetTexture(Texture::Exists(row.icon) ? Texture::Load(row.icon) : nullptr);
    m_NameText->SetText(row.GetName());
    m_PriceText->SetText(GameInstance::GetPriceString(row.price));
}

// Silent on purpose: the lock and the level already say why.
void FurnitureShopPanelUI::OnPressButton()
{
    // Compares with the level at the time of the press, not the one Init saw.
    if (IsWithinLevel(m_LevelRequired))
        m_FurnitureShopUIScreen->OnPressPanelUIButton(m_Index);
}

} // namespace foil
