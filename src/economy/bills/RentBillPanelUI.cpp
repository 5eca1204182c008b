/*
 * Shows one bill and passes its payment on to the bills screen. Init must come first, since the
 * other methods reach the screen through the reference it stores. EvaluateUI reads the bill afresh
 * and picks the owing or the paid look, and each look sets the widgets the other one changed.
 */
#include "economy/bills/RentBillPanelUI.h"

#include "economy/bills/RentBillScreen.h"
#include "engine/core/Text.h"
#include "engine/text/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "framework/state/CPlayerData.h"
#include "framework/state/GameInstance.h"
#include "mobile/calling/AdCallingGamePlayMenu.h"
#include "mobile/calling/MyGlobalAdsHandler.h"

namespace foil
{

void RentBillPanelUI::Init(RentBillScreen& rentBillScreen, EBillType billType)
{
    m_RentBillScreen = rentBillScreen;
    m_BillType = billType;
}

void RentBillPanelUI::EvaluateUI()
{
    const BillData bill = CPlayerData::GetBill(m_BillType);
    m_BillDayPassed = bill.billDayPassed;
    m_AmountDue = bill.amountToPay;
    // With 8 days allowed, a bill 6 days old has 2 left, one 8 days old is due today, and one 10
    // days old gives -2, which is late by two days. ShowOwing reads this field, so it is set
    // first.
    m_DueDay = m_RentBillScreen->GetDueDayMax() - bill.billDayPassed;
    if (bill.amountToPay > 0)
        ShowOwing(bill);
    else
        ShowPaid();
}

void RentBillPanelUI::ShowOwing(const BillData& bill)
{
    const RentBillScreen& screen = *m_RentBillScreen;
    m_AmountDueText->SetText(GameInstance::GetPriceString(bill.amountToPay));
    m_LockBtnGrp->SetActive(false);
    m_WatchVideoButton->SetInteractable(true);
    m_TickIcon->SetActive(false);

    const bool isLate = m_DueDay < 0;
    m_LatePaymentText->SetActive(isLate);
    if (isLate)
    {
        const int daysLate = -m_DueDay;
        const char* key = daysLate == 1 ? "Late By XXX Day" : "Late By XXX Days";
        m_DayDueText->SetColor(screen.m_LateDayColor);
        // The key is translated with its placeholder still in it and the number goes in
        // afterwards, so one key serves for any number of days.
        m_DayDueText->SetText(Replace(Localization::Translate(key), "XXX", fmt::to_string(daysLate)));
        return;
    }
    // Days 0, 1 and 2 get the warning colour; 3 and more get the normal one.
    m_DayDueText->SetColor(m_DueDay < RentBillScreen::kWarningDays ? screen.m_WarningDayColor
                                                                   : screen.m_NormalDayColor);
    if (m_DueDay == 0)
        m_DayDueText->SetText(Localization::Translate("Today"));
    else
        m_DayDueText->SetText(fmt::format("{} {}", m_DueDay, Localization::Translate(m_DueDay == 1 ? "Day" : "Days")));
}

void RentBillPanelUI::ShowPaid()
{
    m_AmountDueText->SetText("");
    m_DayDueText->SetText("");
    // Puts back the colour that a late or nearly due bill may have left behind.
    m_DayDueText->SetColor(m_RentBillScreen->m_NormalDayColor);
    m_LockBtnGrp->SetActive(true);
    m_WatchVideoButton->SetInteractable(false);
    m_LatePaymentText->SetActive(false);
    m_TickIcon->SetActive(true);
}

void RentBillPanelUI::OnPressButton()
{
    m_RentBillScreen->PayBill(m_BillType, false, false);
}

void RentBillPanelUI::OnPressVideoButton()
{
    if (const Ref<AdCallingGamePlayMenu> adverts = AdCallingGamePlayMenu::instance())
        adverts->WatchVideoBillPayment(*this);
}

void RentBillPanelUI::OnPressWatchVideoButton()
{
    // The video flag skips the comparison with the coins; the amount is still taken from them.
    m_RentBillScreen->PayBill(m_BillType, true, false);
    if (const Ref<MyGlobalAdsHandler> adverts = MyGlobalAdsHandler::instance())
        adverts->CustomEvent(fmt::format("Rewarded_ad_Bill_{}_Payed", static_cast<int>(m_BillType)));
}

} // namespace foil
