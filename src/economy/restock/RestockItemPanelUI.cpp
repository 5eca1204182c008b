/*
 * Fills one panel of the restock catalogue from its data row and sells the licence for that row.
 * Init copies the row's numbers into the members, and the purchase and cart buttons work from
 * those copies, so it has to run before either is pressed. The panel shows one of two groups,
 * licence or offer, and ShowOffer is the switch between them. Init fills the offer's labels even
 * for an unlicensed row, so a purchase only has to flip that switch.
 */
#include "economy/restock/RestockItemPanelUI.h"

#include "economy/restock/RestockItemScreen.h"
#include "economy/restock/RestockManager.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/text/Localization.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "framework/events/CEventManager.h"
#include "framework/sound/SoundManager.h"
#include "framework/state/CPlayerData.h"
#include "framework/state/GameInstance.h"
#include "framework/tables/InventoryBase.h"
#include "ui/hud/NotEnoughResourceTextPopup.h"
#include "ui/tutorial/TutorialHandler.h"
#include "ui/tutorial/TutorialManager.h"

namespace foil
{

namespace
{

constexpr float kBuyVolume = 0.6f;

std::string Price(float amount)
{
    return GameInstance::GetPriceString(amount);
}

bool IsBelowLevel(int shownLevelRequired)
{
    // m_ShopLevel is one less than the level shown. At m_ShopLevel 4 a requirement of 5 is met, as
    // 4 + 1 < 5 is false, while 6 is still locked.
    return CPlayerData::Data().m_ShopLevel + 1 < shownLevelRequired;
}

} // namespace

void RestockItemPanelUI::Init(RestockItemScreen& restockItemScreen, int index)
{
    m_RestockItemScreen = restockItemScreen;
    m_Index = index;
    const RestockData& row = InventoryBase::GetRestockData(index);
    const ItemData& kind = InventoryBase::GetItemData(row.itemType);
    m_ItemType = row.itemType;

    const TexturePtr icon = Texture::Load(kind.icon);
    const bool isDouble = row.isBigBox && !row.ignoreDoubleImage;
    for (ui::Image* image : {&*m_ItemImage, &*m_ItemImage2, &*m_ItemImageB, &*m_ItemImage2B})
        image->SetTexture(icon);
    m_ItemImage2->GetObject().SetActive(isDouble);
    m_ItemImage2B->GetObject().SetActive(isDouble);

    m_Amount = RestockManager::GetMaxItemCountInBox(row.itemType, row.isBigBox);
    m_UnitPrice = CPlayerData::GetItemCost(row.itemType);
    m_TotalPrice = m_UnitPrice * static_cast<float>(m_Amount);
    m_LicensePrice = row.licensePrice;
    m_LevelRequired = row.licenseShopLevelRequired;

    // Has to be set before ShowLicence, which builds the licence's title from this label's text.
    m_ItemNameText->SetText(fmt::format("{} ({})", kind.GetName(), m_Amount));
    m_AmountText->SetText(fmt::format("{} : {}", Localization::Translate("Qty"), m_Amount));
    m_UnitPriceText->SetText(Price(m_UnitPrice));
    m_TotalPriceText->SetText(Price(m_TotalPrice));

    const bool isLicensed = CPlayerData::GetIsItemLicenseUnlocked(index);
    if (!isLicensed)
        ShowLicence(row.isHideItemUntilUnlocked);
    ShowOffer(isLicensed);
}

void RestockItemPanelUI::ShowLicence(bool isHidden)
{
    const std::string licence = Localization::Translate("License");
    m_ItemNameTextB->SetText(m_ItemNameText->Text() + " " + licence);
    m_LicensePriceText->SetText(Price(m_LicensePrice));
    const bool isLocked = IsBelowLevel(m_LevelRequired);
    if (isLocked)
    {
        std::string requirement = Localization::Translate(m_LevelRequirementString);
        // Only the first XXX is replaced. A translation without one is shown as it stands.
        if (const size_t at = requirement.find("XXX"); at != std::string::npos)
            requirement.replace(at, 3, fmt::to_string(m_LevelRequired));
        m_LevelRequirementText->SetText(requirement);
    }
    m_LevelRequirementText->GetObject().SetActive(isLocked);
    m_LockPurchaseBtn->SetActive(isLocked);
    if (!isHidden)
        return;
    // Overwrites the title and pictures set earlier, so a hidden item gives away neither its name
    // nor its box size; the licence's price and level stay visible.
    m_ItemNameTextB->SetText("??? " + licence);
    m_ItemImageB->SetTexture(Texture::Load(InventoryBase::GetQuestionMarkSprite()));
    m_ItemImage2B->GetObject().SetActive(false);
}

void RestockItemPanelUI::ShowOffer(bool isShown)
{
    m_LicenseUIGrp->SetActive(!isShown);
    m_UIGrp->SetActive(isShown);
}

void RestockItemPanelUI::OnPressButton()
{
    if (const Ref<TutorialHandler> tutorial = TutorialHandler::Existing())
        tutorial->OnItemButtonClick();
    m_RestockItemScreen->OnPressAddToCartButton(m_Index);
}

void RestockItemPanelUI::OnPressPurchaseButton()
{
    // The level is tested before the money, so a player short of both is told about the level.
    // Coins exactly equal to the price are enough.
    if (IsBelowLevel(m_LevelRequired))
        return NotEnoughResourceTextPopup::ShowText(ENotEnoughResourceText::ShopLevelNotEnough);
    CGameData& game = CPlayerData::Data();
    if (game.m_CoinAmount < m_LicensePrice)
        return NotEnoughResourceTextPopup::ShowText(ENotEnoughResourceText::Money);

    CEventManager::QueueEvent(CEventPlayer_ReduceCoin{m_LicensePrice});
    CPlayerData::SetUnlockItemLicense(m_Index);
    ShowOffer(true);
    m_PopupAnim->Play();
    // Costs are booked as negative amounts: a licence of 200 takes a report from 0 to -200.
    game.m_GameReportDataCollect.upgradeCost -= m_LicensePrice;
    game.m_GameReportDataCollectPermanent.upgradeCost -= m_LicensePrice;
    SoundManager::PlayAudio("SFX_CustomerBuy", kBuyVolume);
    if (m_ItemType == EItemType::BasicCardBox)
        TutorialManager::AddTaskValue(ETutorialTaskCondition::UnlockBasicCardBox, 1);
}

} // namespace foil
