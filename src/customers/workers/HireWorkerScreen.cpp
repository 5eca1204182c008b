/*
 * Fills the hiring cards from the worker profiles and carries out a hire. EvaluatePanels runs both
 * at Init and at every opening, so a card copies its fee and level from the profile afresh and
 * reads its hired state back from the player data. A press on the hire button passes the hired,
 * level and money checks in that order and ends in Hire, which charges, records, activates and
 * redraws the card. The video route joins at the same Hire without the money check.
 */
#include "customers/workers/HireWorkerScreen.h"

#include "customers/workers/WorkerManager.h"
#include "economy/report/ReportBooking.h"
#include "engine/core/Text.h"
#include "engine/render/Texture.h"
#include "engine/text/Localization.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "framework/events/CEventManager.h"
#include "framework/sound/SoundManager.h"
#include "framework/state/CPlayerData.h"
#include "framework/state/GameInstance.h"
#include "mobile/calling/AdCallingGamePlayMenu.h"
#include "ui/hud/NotEnoughResourceTextPopup.h"

namespace foil
{

namespace
{

constexpr float kHireSoundVolume = 0.6f;
constexpr float kWheelScrollSpeed = 100;
constexpr float kGamepadScrollSpeed = 50;

} // namespace

// A card.

void HireWorkerPanelUI::Init(HireWorkerScreen& screen, int index)
{
    m_HireWorkerScreen = screen;
    m_Index = index;
    const WorkerData& profile = WorkerManager::GetWorkerData(index);
    m_IconImage->SetTexture(Texture::Exists(profile.icon) ? Texture::Load(profile.icon) : nullptr);
    m_NameText->SetPlainText(profile.GetName());
    m_RestockSpeedText->SetText(profile.GetRestockSpeedText());
    m_CheckoutSpeedText->SetText(profile.GetCheckoutSpeedText());
    m_SalaryCostText->SetText(profile.GetSalaryCostText());
    m_Description->SetText(profile.GetDescription());
    m_TotalHireFee = profile.hiringCost;
    m_LevelRequired = profile.shopLevelRequired;
    m_HireFeeText->SetText(GameInstance::GetPriceString(m_TotalHireFee));

    // Kept from the first Init only, before SetText below puts the finished sentence on the label.
    // Later openings still need the form with "XXX": a required level of 5 turns it into "5".
    if (m_LevelRequirementString.empty())
        m_LevelRequirementString = m_LevelRequirementText->Key();
    const bool isLevelEnough = IsLevelEnough();
    m_LevelRequirementText->GetObject().SetActive(!isLevelEnough);
    if (!isLevelEnough)
        m_LevelRequirementText->SetText(
            Replace(Localization::Translate(m_LevelRequirementString), "XXX", fmt::to_string(m_LevelRequired)));
    m_HireFeeText->GetObject().SetActive(isLevelEnough);
    m_LockPurchaseBtn->SetActive(!isLevelEnough);
    // Has to come last, because it hides the fee again on a hired card.
    EvaluateHired();
}

bool HireWorkerPanelUI::IsLevelEnough() const
{
    // The stored level is one below the scale of the profiles: a requirement of 3 is met by a
    // stored 2, not by 1.
    return CPlayerData::Data().m_ShopLevel + 1 >= m_LevelRequired;
}

void HireWorkerPanelUI::EvaluateHired()
{
    m_IsHired = CPlayerData::GetIsWorkerHired(m_Index);
    m_HiredText->SetActive(m_IsHired);
    // The lock stands where the hire button would, so only one of the two shows.
    m_PurchaseBtn->SetActive(!m_IsHired && IsLevelEnough());
    // This only hides the fee; showing it is left to Init.
    if (m_IsHired)
        m_HireFeeText->GetObject().SetActive(false);
    if (m_VideoBtn)
        m_VideoBtn->SetActive(!m_IsHired && IsLevelEnough());
}

void HireWorkerPanelUI::OnPressHireButton()
{
    // A hired card ignores the press, so the fee is not charged twice.
    if (m_IsHired)
        return;
    if (!IsLevelEnough())
        return NotEnoughResourceTextPopup::ShowText(ENotEnoughResourceText::ShopLevelNotEnough);
    // A balance equal to the fee is enough.
    if (CPlayerData::Data().m_CoinAmount < m_TotalHireFee)
        return NotEnoughResourceTextPopup::ShowText(ENotEnoughResourceText::Money);
    Hire();
}

void HireWorkerPanelUI::OnPressVideoButton()
{
    // The hire comes once the video has been watched to its end; a scene without the video service hires at once.
    if (const Ref<AdCallingGamePlayMenu> adverts = AdCallingGamePlayMenu::instance())
        return adverts->WatchVideoHiringFunction_Permanent();
    WatchVideoHiringFunc();
}

void HireWorkerPanelUI::WatchVideoHiringFunc()
{
    // Checked here, not at the press, because the card may have been hired for money before the
    // video ended.
    if (m_IsHired)
        return;
    if (!IsLevelEnough())
        return NotEnoughResourceTextPopup::ShowText(ENotEnoughResourceText::ShopLevelNotEnough);
    Hire(); // the fee is still charged: the video only waives the check
}

void HireWorkerPanelUI::Hire()
{
    CEventManager::QueueEvent(CEventPlayer_ReduceCoin{m_TotalHireFee});
    CPlayerData::SetIsWorkerHired(m_Index, true);
    WorkerManager::Instance()->ActivateWorker(m_Index, true); // after closing time, tomorrow morning
    report::BookCost(&GameReportDataCollect::employeeCost, m_TotalHireFee);
    SoundManager::PlayAudio("SFX_CustomerBuy", kHireSoundVolume);
    // Reads the hired flag back, so it must follow SetIsWorkerHired.
    EvaluateHired();
}

// The screen.

HireWorkerScreen::HireWorkerScreen()
{
    m_MouseWheelScrollSpeed = kWheelScrollSpeed;
    m_GamepadScrollSpeed = kGamepadScrollSpeed;
}

void HireWorkerScreen::Init()
{
    EvaluatePanels();
    GenericSliderScreen::Init();
}

void HireWorkerScreen::OnOpenScreen()
{
    EvaluatePanels();
    GenericSliderScreen::OnOpenScreen();
}

void HireWorkerScreen::EvaluatePanels()
{
    if (m_OneDayOffer)
        m_OneDayOffer->SetActive(CPlayerData::Data().m_ShopLevel + 1 >=
                                 WorkerManager::GetOneDayWorkerData().shopLevelRequired);
    for (const Ref<HireWorkerPanelUI>& panel : m_HireWorkerPanelUIList)
        panel->SetActive(false);
    // The smaller count bounds both lists: with 6 profiles and 8 cards, the last two stay hidden.
    const int count = std::min(WorkerManager::GetWorkerDataCount(), Count(m_HireWorkerPanelUIList));
    for (int i = 0; i < count; ++i)
    {
        HireWorkerPanelUI& panel = *m_HireWorkerPanelUIList[i];
        panel.Init(*this, i);
        panel.SetActive(true);
        // Overwritten on each pass, so the scroll ends at the last card shown.
        m_ScrollEndPosParent = panel.GetObject();
    }
}

} // namespace foil
