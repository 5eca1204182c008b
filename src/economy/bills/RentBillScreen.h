#pragma once

#include "economy/bills/RentBillPanelUI.h"
#include "engine/core/Color.h"
#include "framework/screens/UIScreenBase.h"

namespace foil
{

// The bills app: rent, electricity and salaries grow every morning and are paid here, one by one or all at once,
// with coins or through adverts. A bill left unpaid for too long is paid by force one morning.
class RentBillScreen : public UIScreenBase
{
public:
    static constexpr float kRentBase = 50;
    static constexpr float kWarehouseRent = 150;
    static constexpr float kWarehouseRoomRent = 50;
    static constexpr float kCounterElectricity = 4;
    static constexpr float kRoomLightShare = 0.25f; // of the lights' cost, per room lit
    static constexpr int kWarningDays = 3;          // fewer days left than this shows the warning
    static constexpr int kForcedPayDays = -5;       // fewer days left than this is paid by force
    static constexpr int kPayAllVideos = 2;

    Required<RentBillPanelUI> m_RentBillUI{*this, "m_RentBillUI"};
    Required<RentBillPanelUI> m_ElectricBillUI{*this, "m_ElectricBillUI"};
    Required<RentBillPanelUI> m_SalaryBillUI{*this, "m_SalaryBillUI"};
    Required<ui::Label> m_TotalAmountDueText{*this, "m_TotalAmountDueText"};
    Required<Object> m_PayAllLockBtn{*this, "m_PayAllLockBtn"};
    Required<ui::Button> watchVideoButtonPayAll{*this, "watchVideoButtonPayAll"};
    Required<ui::Label> m_PayAllVideoCountText{*this, "m_PayAllVideoCountText"};
    Color m_LateDayColor;
    Color m_WarningDayColor;
    Color m_NormalDayColor;
    int m_DueDayMax = 8; // mornings until a bill is due

    // For the phone: once the game has loaded, and each morning after the first.
    void OnGameFinishLoaded();
    void EvaluateNewDayBill();

    // Paying. A video skips only the look at the coins, so they may go below zero; forcing does that and stays quiet.
    void OnPressPayRentBill(bool isWatchVideo, bool forcePay);
    void OnPressPayElectricBill(bool isWatchVideo, bool forcePay);
    void OnPressPaySalaryBill(bool isWatchVideo, bool forcePay);
    void PayBill(EBillType billType, bool isWatchVideo, bool forcePay);
    void OnPressPayAllBill(bool isWatchVideo);
    void OnPressPayAllWithCoins() { OnPressPayAllBill(false); }
    void OnPressPayAllVideoButton();
    void OnPressAllClick(); // the reward of the pay-all videos

    // Today's amounts.
    static float GetRentCost();
    static float GetElectricCost();
    static float GetSalaryCost();

    void EvaluateUI();
    void EvaluateBillNotification();
    bool IsBillNotificationVisible() const { return m_IsBillNotificationVisible; }
    int GetDueDayMax() const { return m_DueDayMax; }
    float GetTotalAmountToPay() const { return m_TotalAmountToPay; }

protected:
    void Init() override;
    void OnOpenScreen() override;
    void OnCloseScreen() override;

private:
    static float TotalOwed();

    float m_TotalAmountToPay = 0;
    bool m_IsBillNotificationVisible = false;
};

} // namespace foil
