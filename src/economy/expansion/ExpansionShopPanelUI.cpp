/*
 * Fills one room's tile on the expansion app and decides whether a press on it may buy. Init
 * derives the level, price and locks from the room's index and the number of rooms of its kind
 * already bought, and keeps them for the press. OnPressButton then tests the kept values against
 * the current game data and hands the price to the screen, which carries out the purchase. The
 * order lock is worked out only in Init, so the tiles need another Init after a purchase.
 */
#include "economy/expansion/ExpansionShopPanelUI.h"

#include "economy/expansion/ExpansionShopUIScreen.h"
#include "engine/core/Text.h"
#include "engine/text/Localization.h"
#include "engine/ui/Label.h"
#include "framework/state/CPlayerData.h"
#include "framework/state/GameInstance.h"
#include "ui/hud/NotEnoughResourceTextPopup.h"

namespace foil
{

namespace
{

constexpr int kLowestShopRoomLevel = 2;
constexpr int kHighestShopRoomStep = 50;

// The stored level counts from zero, while the requirements are in shown levels: stored level 10
// meets a requirement of 11.
int ShownLevel()
{
    return CPlayerData::Data().m_ShopLevel + 1;
}

} // namespace

// Every fourth room asks for two more levels on top of the steady climb.
int ExpansionShopPanelUI::GetShopRoomLevelRequired(int index)
{
    // The lower bound matters only for room 0, whose climb of 1 becomes 2. Room 4 needs 9 + 2 =
    // 11, and the cap of 50 holds from index 25 on.
    const int climb = std::max(std::min(2 * index + 1, kHighestShopRoomStep), kLowestShopRoomLevel);
    return climb + 2 * (index / 4);
}

int ExpansionShopPanelUI::GetWarehouseRoomLevelRequired(int index)
{
    // Room 3 needs 15 + 0 + 20 = 35, and room 4 jumps to 20 + 10 + 20 = 50.
    return 5 * index + 10 * (index / 4) + 20;
}

int ExpansionShopPanelUI::BoughtCount() const
{
    const CGameData& game = CPlayerData::Data();
    return m_IsShopB ? game.m_UnlockWarehouseRoomCount : game.m_UnlockRoomCount;
}

void ExpansionShopPanelUI::Init(ExpansionShopUIScreen& expansionShopUIScreen, int index, bool isShopB)
{
    m_ExpansionShopUIScreen = expansionShopUIScreen;
    m_Index = index;
    m_IsShopB = isShopB;
    for (const Ref<Object>& object : m_ShopB_EnableList)
        object->SetActive(isShopB);

    m_LevelRequired = isShopB ? GetWarehouseRoomLevelRequired(index) : GetShopRoomLevelRequired(index);
    if (m_LevelRequirementString.empty())
        m_LevelRequirementString = m_LevelRequirementText->Key();
    m_UnlockPreviousFirst = false;

    const int bought = BoughtCount();
    const bool isBought = index < bought;
    m_PurchasedBtn->SetActive(isBought);
    // Only the room whose index equals the bought count is next in line. A later one keeps this
    // lock even when the shop's level suffices.
    m_LockPurchaseBtn->SetActive(index > bought);
    m_UnlockPreviousFirst = index > bought;

    if (isBought || ShownLevel() >= m_LevelRequired)
    {
        m_LevelRequirementText->GetObject().SetActive(false);
        if (!m_UnlockPreviousFirst)
            m_LockPurchaseBtn->SetActive(false);
    }
    else
    {
        m_LevelRequirementText->GetObject().SetActive(true);
        m_LevelRequirementText->SetText(
            Replace(Localization::Translate(m_LevelRequirementString), "XXX", fmt::to_string(m_LevelRequired)));
        m_LockPurchaseBtn->SetActive(true);
    }

    m_NameText->SetText(fmt::format("{} {}", Localization::Translate("Shop Expansion"), index + 1));
    m_UpgradeCost =
        isShopB ? CPlayerData::GetUnlockWarehouseRoomCost(index) : CPlayerData::GetUnlockShopRoomCost(index);
    m_PriceText->SetText(GameInstance::GetPriceString(m_UpgradeCost));
}

void ExpansionShopPanelUI::OnPressButton()
{
    using enum ENotEnoughResourceText;
    const auto refuse = [](ENotEnoughResourceText reason) { NotEnoughResourceTextPopup::ShowText(reason); };
    if (m_Index < BoughtCount())
        return refuse(AlreadyPurchased);
    if (m_UnlockPreviousFirst)
        return refuse(UnlockPreviousRoomExpansionFirst);
    if (ShownLevel() < m_LevelRequired)
        return refuse(ShopLevelNotEnough);
    if (CPlayerData::Data().m_CoinAmount < m_UpgradeCost)
        return refuse(Money);
    // Only the next room in line gets this far, so the index can be a plain 0: the screen buys by
    // kind.
    m_ExpansionShopUIScreen->EvaluateCartCheckout(m_UpgradeCost, 0, m_IsShopB);
}

} // namespace foil
