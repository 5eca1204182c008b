#pragma once

#include "economy/bills/BillData.h"
#include "engine/scene/Object.h"

namespace foil
{

namespace ui
{
class Button;
class Label;
} // namespace ui
class RentBillScreen;

// One bill on the bills app: how long until it is due, what it comes to, and the buttons that pay it.
class RentBillPanelUI : public Component
{
public:
    Required<ui::Label> m_DayDueText{*this, "m_DayDueText"};
    Required<ui::Label> m_AmountDueText{*this, "m_AmountDueText"};
    Required<Object> m_LatePaymentText{*this, "m_LatePaymentText"}; // the "late" label
    Required<Object> m_LockBtnGrp{*this, "m_LockBtnGrp"};           // over the pay button while nothing is owed
    Required<Object> m_TickIcon{*this, "m_TickIcon"};               // paid
    Required<ui::Button> m_WatchVideoButton{*this, "m_WatchVideoButton"};

    void Init(RentBillScreen& rentBillScreen, EBillType billType);
    void EvaluateUI();
    EBillType GetBillType() const { return m_BillType; }

    // The pay button, with coins.
    void OnPressButton();
    // The video button: the advert's reward pays the bill without looking at the coins.
    void OnPressVideoButton();
    void OnPressWatchVideoButton();

private:
    void ShowOwing(const BillData& bill);
    void ShowPaid();

    EBillType m_BillType = EBillType::None;
    Ref<RentBillScreen> m_RentBillScreen;
    int m_DueDay = 0;
    int m_BillDayPassed = 0;
    float m_AmountDue = 0;
};

} // namespace foil
