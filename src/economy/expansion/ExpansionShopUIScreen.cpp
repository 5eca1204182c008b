/*
 * Runs the two tabs of the expansion app, which share one list of panels, and carries out the
 * purchases made there. EvaluateShopPanelUI rebuilds the chosen tab from the game data, on opening
 * and on each change of tab. A room purchase starts in a panel, which checks it and calls
 * EvaluateCartCheckout; the warehouse itself is checked and bought in OnPressUnlockShopB. Both
 * paths queue the payment and the experience, let UnlockRoomManager change the level, schedule a
 * save and then refresh the panels.
 */
#include "economy/expansion/ExpansionShopUIScreen.h"

#include "economy/expansion/PurchaseReward.h"
#include "economy/expansion/UnlockRoomManager.h"
#include "economy/report/ReportBooking.h"
#include "engine/core/Text.h"
#include "engine/text/Localization.h"
#include "engine/ui/Label.h"
#include "framework/events/CEventManager.h"
#include "framework/sound/SoundManager.h"
#include "framework/state/CPlayerData.h"
#include "framework/state/GameInstance.h"
#include "shopfloor/objects/ShelfManager.h"
#include "ui/hud/NotEnoughResourceTextPopup.h"

namespace foil
{

namespace
{

constexpr float kPaySoundVolume = 0.6f;
constexpr float kSaveDelay = 1; // the rooms' walls have gone by then

} // namespace

void ExpansionShopUIScreen::Init()
{
    EvaluateShopPanelUI();
    GenericSliderScreen::Init();
}

void ExpansionShopUIScreen::OnOpenScreen()
{
    EvaluateShopPanelUI();
    GenericSliderScreen::OnOpenScreen();
}

void ExpansionShopUIScreen::EvaluateShopPanelUI()
{
    // The tabs show different numbers of rooms, 20 and 8 at most, so panels left over from the
    // other tab have to be hidden first. An early return below then leaves none showing.
    for (const Ref<ExpansionShopPanelUI>& panel : m_ExpansionShopPanelUIList)
        panel->SetActive(false);
    m_ShopA_HighlightBtn->SetActive(!m_IsShopB);
    m_ShopB_HighlightBtn->SetActive(m_IsShopB);

    if (m_IsShopB)
    {
        ShowWarehouseOffer();
        if (!CPlayerData::Data().m_IsWarehouseRoomUnlocked)
            return; // its rooms are for sale once it is bought
    }
    else
    {
        m_ShopB_UnlockGrp->SetActive(false);
    }

    const int count = std::min(m_IsShopB ? kWarehouseRoomCount : kShopRoomCount, Count(m_ExpansionShopPanelUIList));
    for (int i = 0; i < count; ++i)
    {
        ExpansionShopPanelUI& panel = *m_ExpansionShopPanelUIList[i];
        panel.Init(*this, i, m_IsShopB);
        panel.SetActive(true);
        // Overwritten on each pass, so it ends up as the last panel shown, on which the end of the
        // scroll range depends.
        m_ScrollEndPosParent = panel.GetObject();
    }
}

void ExpansionShopUIScreen::ShowWarehouseOffer()
{
    // The key is kept from the first call, so each later text is built from the key and not from
    // one already filled in.
    if (m_LevelRequirementString.empty())
        m_LevelRequirementString = m_ShopB_LevelRequirementText->Key();
    m_ShopB_PriceText->SetText(GameInstance::GetPriceString(m_ShopB_UnlockPrice));
    m_ShopB_LevelRequirementText->SetText(
        Replace(Localization::Translate(m_LevelRequirementString), "XXX", fmt::to_string(m_ShopB_UnlockLevelRequired)));
    m_ShopB_UnlockGrp->SetActive(!CPlayerData::Data().m_IsWarehouseRoomUnlocked);
    // With the default requirement of 15, the lock goes once the stored level reaches 14.
    const bool isTooLow = CPlayerData::Data().m_ShopLevel + 1 < m_ShopB_UnlockLevelRequired;
    m_ShopB_LevelRequirementText->GetObject().SetActive(isTooLow);
    m_ShopB_LockPurchaseBtn->SetActive(isTooLow);
}

void ExpansionShopUIScreen::OnPressShopSubButton(bool isShopB)
{
    m_IsShopB = isShopB;
    EvaluateShopPanelUI();
    Run(EvaluateActiveRestockUIScroller());
    // A tab starts from the beginning instead of taking over the other one's scroll position.
    m_LerpPosX = 0;
    m_PosX = 0;
}

// Charges without looking at the coins or the level again, so callers must have checked both, as
// the panel's OnPressButton does.
void ExpansionShopUIScreen::EvaluateCartCheckout(float totalCost, int /*index*/, bool isShopB)
{
    // Stops before anything is charged when the request belongs to the tab that is not showing.
    if (isShopB != m_IsShopB)
        return;
    CEventManager::QueueEvent(CEventPlayer_ReduceCoin{totalCost});
    UnlockRoomManager& rooms = *UnlockRoomManager::Instance();
    if (isShopB)
        rooms.StartUnlockNextWarehouseRoom();
    else
        rooms.StartUnlockNextRoom();
    CEventManager::QueueEvent(CEventPlayer_AddShopExp{GetPurchaseShopExp(totalCost)});
    Run(DelaySaveShopFloor());
    // The room manager has already raised the bought count, so this marks the new room as
    // purchased and frees the next one from its order lock. Hidden panels are refreshed too, but
    // stay hidden.
    for (int i = 0; i < Count(m_ExpansionShopPanelUIList); ++i)
        m_ExpansionShopPanelUIList[i]->Init(*this, i, m_IsShopB);
    PaidForExpansion(totalCost);
}

void ExpansionShopUIScreen::OnPressUnlockShopB()
{
    using enum ENotEnoughResourceText;
    const CGameData& game = CPlayerData::Data();
    if (game.m_IsWarehouseRoomUnlocked)
        return NotEnoughResourceTextPopup::ShowText(AlreadyPurchased);
    if (game.m_ShopLevel + 1 < m_ShopB_UnlockLevelRequired)
        return NotEnoughResourceTextPopup::ShowText(ShopLevelNotEnough);
    if (game.m_CoinAmount < m_ShopB_UnlockPrice)
        return NotEnoughResourceTextPopup::ShowText(Money);

    CEventManager::QueueEvent(CEventPlayer_ReduceCoin{m_ShopB_UnlockPrice});
    // Sets the unlocked flag at once. The switch of tab below reads it, and would list no rooms if
    // it came first.
    UnlockRoomManager::Instance()->SetUnlockWarehouseRoom(true);
    CEventManager::QueueEvent(CEventPlayer_AddShopExp{GetPurchaseShopExp(m_ShopB_UnlockPrice)});
    Run(DelaySaveShopFloor());
    m_ShopB_UnlockGrp->SetActive(false);
    OnPressShopSubButton(true);
    PaidForExpansion(m_ShopB_UnlockPrice);
}

void ExpansionShopUIScreen::PaidForExpansion(float price)
{
    report::BookCost(&GameReportDataCollect::upgradeCost, price);
    SoundManager::PlayAudio("SFX_CustomerBuy", kPaySoundVolume);
}

Sequence ExpansionShopUIScreen::DelaySaveShopFloor()
{
    co_await Seconds(kSaveDelay);
    ShelfManager::Instance()->SaveInteractableObjectData(false);
}

} // namespace foil
