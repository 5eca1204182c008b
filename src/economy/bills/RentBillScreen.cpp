/*
 * Works out the daily rent, electricity and salaries, adds them to the bills each morning and
 * settles them on request or by force. The bills live in CPlayerData; the screen and its panels
 * read them from there, so a payment ends by refreshing both the display and the phone's warning.
 * The coins are reduced through a queued event, while the cost is booked in the report and the
 * bill reset at once.
 */
#include "economy/bills/RentBillScreen.h"
#include "customers/workers/WorkerManager.h"

#include "economy/phone/PhoneManager.h"
#include "economy/report/ReportBooking.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "framework/events/CEventManager.h"
#include "framework/sound/SoundManager.h"
#include "framework/state/CPlayerData.h"
#include "framework/state/GameInstance.h"
#include "mobile/calling/AdCallingGamePlayMenu.h"
#include "mobile/calling/MyGlobalAdsHandler.h"
#include "shopfloor/daylight/LightManager.h"
#include "shopfloor/objects/ShelfManager.h"
#include "ui/hud/NotEnoughResourceTextPopup.h"

namespace foil
{

namespace
{

constexpr float kPaySoundVolume = 0.6f;
constexpr int kRoomsPerRentStep = 4;
constexpr float kFirstRoomRent = 20;
constexpr float kRentStep = 10;
constexpr int kRentSteps = 4; // the sixteenth room on costs the same
constexpr int kWarehouseLitRooms = 2;

struct BillKind
{
    EBillType type;
    float GameReportDataCollect::*cost; // where paying it is booked
};

// Ties each bill to the report field its payment is booked under. The loops below run over this
// table, so a kind left out would be neither forced, totalled nor paid with the rest.
constexpr std::array kBillKinds{
    BillKind{EBillType::Rent, &GameReportDataCollect::rentCost},
    BillKind{EBillType::Electric, &GameReportDataCollect::billCost},
    BillKind{EBillType::Employee, &GameReportDataCollect::employeeCost},
};

// The kind must be in the table: the search result is used unchecked, and None has no entry.
const BillKind& KindOf(EBillType billType)
{
    return *std::ranges::find(kBillKinds, billType, &BillKind::type);
}

void PlayPaySound()
{
    SoundManager::PlayAudio("SFX_CustomerBuy", kPaySoundVolume);
}

} // namespace

void RentBillScreen::Init()
{
    OnGameFinishLoaded();
    UIScreenBase::Init();
}

void RentBillScreen::OnGameFinishLoaded()
{
    m_RentBillUI->Init(*this, EBillType::Rent);
    m_ElectricBillUI->Init(*this, EBillType::Electric);
    m_SalaryBillUI->Init(*this, EBillType::Employee);
    EvaluateBillNotification();
}

void RentBillScreen::OnOpenScreen()
{
    UIScreenBase::OnOpenScreen();
    EvaluateUI();
}

void RentBillScreen::OnCloseScreen()
{
    UIScreenBase::OnCloseScreen();
}

float RentBillScreen::GetRentCost()
{
    const CGameData& game = CPlayerData::Data();
    float rent = kRentBase;
    // Rooms 0 to 3 cost 20 each, 4 to 7 cost 30, and from room 16 on the price stays at 60. Six
    // rooms give 50 + 4 * 20 + 2 * 30 = 190; a warehouse with two rooms adds 150 + 2 * 50, making
    // 440.
    for (int room = 0; room < game.m_UnlockRoomCount; ++room)
        rent += kFirstRoomRent + kRentStep * static_cast<float>(std::min(room / kRoomsPerRentStep, kRentSteps));
    if (game.m_IsWarehouseRoomUnlocked)
        rent += kWarehouseRent + kWarehouseRoomRent * static_cast<float>(game.m_UnlockWarehouseRoomCount);
    return rent;
}

// The lamps burn by the minute, and every room they light adds a share; the counters' tills run all day.
float RentBillScreen::GetElectricCost()
{
    const CGameData& game = CPlayerData::Data();
    const float lightMinutes = LightManager::GetShopLightOnTime() / 60;
    const Ref<ShelfManager> shelves = ShelfManager::Existing();
    const int counters = shelves ? shelves->GetCashierCounterCount() : 0;
    int litRooms = game.m_UnlockRoomCount + game.m_UnlockWarehouseRoomCount;
    if (game.m_IsWarehouseRoomUnlocked)
        litRooms += kWarehouseLitRooms;
    // Ten minutes of light, two counters and six lit rooms come to 10 + 4 * 2 + 10 * 0.25 * 6 =
    // 33. With the lamps off all day just the counters cost anything.
    return lightMinutes + kCounterElectricity * static_cast<float>(counters) +
           lightMinutes * kRoomLightShare * static_cast<float>(litRooms);
}

float RentBillScreen::GetSalaryCost()
{
    const Ref<WorkerManager> workers = WorkerManager::Existing();
    return workers ? workers->GetTotalSalaryCost() : 0;
}

void RentBillScreen::EvaluateNewDayBill()
{
    // A bill that is long overdue is settled before this morning's amounts are added.
    bool isAnyForced = false;
    for (const BillKind& kind : kBillKinds)
    {
        // With 8 days allowed, 13 days passed give -5 and the bill is left alone; 14 give -6 and
        // it is paid by force.
        if (m_DueDayMax - CPlayerData::GetBill(kind.type).billDayPassed >= kForcedPayDays)
            continue;
        PayBill(kind.type, false, true);
        isAnyForced = true;
    }
    // Forced payments are silent in PayBill, so several of them share this one sound.
    if (isAnyForced)
        PlayPaySound();

    const std::pair<EBillType, float> today[] = {
        {EBillType::Rent, GetRentCost()},
        {EBillType::Electric, GetElectricCost()},
        {EBillType::Employee, GetSalaryCost()},
    };
    for (const auto& [billType, amount] : today)
    {
        CPlayerData::GetBill(billType);
        CPlayerData::UpdateBill(billType, 1, amount);
    }
    // Must follow the electricity amount above, which reads this time. Resetting earlier would
    // lose the day's light, and not resetting would charge it again tomorrow.
    LightManager::ResetShopLightOnTime();
    EvaluateBillNotification();
    EvaluateUI();
}

void RentBillScreen::OnPressPayRentBill(bool isWatchVideo, bool forcePay)
{
    PayBill(EBillType::Rent, isWatchVideo, forcePay);
}

void RentBillScreen::OnPressPayElectricBill(bool isWatchVideo, bool forcePay)
{
    PayBill(EBillType::Electric, isWatchVideo, forcePay);
}

void RentBillScreen::OnPressPaySalaryBill(bool isWatchVideo, bool forcePay)
{
    PayBill(EBillType::Employee, isWatchVideo, forcePay);
}

void RentBillScreen::PayBill(EBillType billType, bool isWatchVideo, bool forcePay)
{
    // Copied before the bill is reset, because the coin event and the report need the old amount.
    // Nothing owed ends the call without sound, event or booking.
    const float amount = CPlayerData::GetBill(billType).amountToPay;
    if (amount <= 0)
        return;
    // Coins equal to the amount are enough, as just a larger amount is refused.
    if (amount > CPlayerData::Data().m_CoinAmount && !isWatchVideo && !forcePay)
    {
        NotEnoughResourceTextPopup::ShowText(ENotEnoughResourceText::Money);
        SoundManager::GenericCancel();
        return;
    }
    if (!forcePay)
        PlayPaySound();
    CEventManager::QueueEvent(CEventPlayer_ReduceCoin{amount});
    report::BookCost(KindOf(billType).cost, amount);
    CPlayerData::SetBill(billType, 0, 0);
    EvaluateUI();
    EvaluateBillNotification();
}

float RentBillScreen::TotalOwed()
{
    float total = 0;
    // A negative amount counts as 0, so it cannot lower what the other bills add up to. This
    // matches the booking in OnPressPayAllBill, which skips such amounts.
    for (const BillKind& kind : kBillKinds)
        total += std::max(CPlayerData::GetBill(kind.type).amountToPay, 0.0f);
    return total;
}

void RentBillScreen::OnPressPayAllBill(bool isWatchVideo)
{
    const float total = TotalOwed();
    if (total <= 0)
        return;
    // All or nothing: if the coins do not cover the total, no bill is paid, even one they would
    // cover alone.
    if (total > CPlayerData::Data().m_CoinAmount && !isWatchVideo)
    {
        NotEnoughResourceTextPopup::ShowText(ENotEnoughResourceText::Money);
        SoundManager::GenericCancel();
        return;
    }
    PlayPaySound();
    // One event takes the whole total, while the loop books each kind under its own field.
    CEventManager::QueueEvent(CEventPlayer_ReduceCoin{total});
    for (const BillKind& kind : kBillKinds)
    {
        const float amount = CPlayerData::GetBill(kind.type).amountToPay;
        if (amount > 0)
            report::BookCost(kind.cost, amount);
        // Done for bills with nothing owed as well, so their day counts also go back to 0.
        CPlayerData::SetBill(kind.type, 0, 0);
    }
    EvaluateUI();
    EvaluateBillNotification(); // or the phone would go on warning of bills that are paid
}

void RentBillScreen::OnPressPayAllVideoButton()
{
    if (const Ref<AdCallingGamePlayMenu> adverts = AdCallingGamePlayMenu::instance())
        adverts->WatchVideoAllBillPayment();
}

void RentBillScreen::OnPressAllClick()
{
    OnPressPayAllBill(true);
    if (const Ref<MyGlobalAdsHandler> adverts = MyGlobalAdsHandler::instance())
        adverts->CustomEvent("Rewarded_ad_All_Bill_payed");
}

void RentBillScreen::EvaluateUI()
{
    for (RentBillPanelUI* panel : {&*m_RentBillUI, &*m_ElectricBillUI, &*m_SalaryBillUI})
        panel->EvaluateUI();
    const Ref<AdCallingGamePlayMenu> adverts = AdCallingGamePlayMenu::instance();
    m_PayAllVideoCountText->SetText(fmt::format("{}/{}", adverts ? adverts->allBillCounter : 0, kPayAllVideos));
    // Computed before the lock, the button and the label below, which all depend on it. Without
    // the adverts object the video count shows 0.
    m_TotalAmountToPay = TotalOwed();
    m_PayAllLockBtn->SetActive(m_TotalAmountToPay <= 0);
    watchVideoButtonPayAll->SetInteractable(m_TotalAmountToPay > 0);
    m_TotalAmountDueText->SetText(GameInstance::GetPriceString(m_TotalAmountToPay));
}

void RentBillScreen::EvaluateBillNotification()
{
    const std::vector<BillData>& bills = CPlayerData::Data().m_BillList;
    // With 8 days allowed, 5 days passed leave 3 and give no warning, while 6 leave 2 and do.
    // Amounts are not looked at, so a paid bill stops warning because its day count was reset.
    m_IsBillNotificationVisible = std::ranges::any_of(
        bills, [this](const BillData& bill) { return m_DueDayMax - bill.billDayPassed < kWarningDays; });
    // The result is kept in the field even when there is no phone to tell.
    if (const Ref<PhoneManager> phone = PhoneManager::Existing())
        phone->SetBillNotificationVisible(m_IsBillNotificationVisible);
}

} // namespace foil
