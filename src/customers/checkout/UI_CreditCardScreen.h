#pragma once

#include "engine/ui/Group.h"
#include "engine/ui/Label.h"

namespace foil
{

class ControllerScreenUIExtension;
class FollowObject;
class InteractableCashierCounter;

// The card machine's keypad. While a card payment waits for the player it shows, takes the amount typed on its keys,
// the keyboard or a pad, and sends it to the counter.
class UI_CreditCardScreen : public Component
{
public:
    // Nothing more is typed in front of the point past this, in the display currency.
    static constexpr float kMostWholeAmount = 100000;

    void SetCashierCounter(InteractableCashierCounter& counter);
    void EnableCreditCardMode(bool isPlayer);
    void ResetCounter();
    bool IsCreditCardMode() const { return m_IsCreditCardMode; }
    float GetTypedAmount() const { return m_CurrentNumberValue; } // in the display currency

    void OnPressNumber(int number);
    void OnPressDecimalBtn();
    void OnPressBackBtn();
    void OnPressConfirmBtn();

    Required<ControllerScreenUIExtension> m_ControllerScreenUIExtension{*this, "m_ControllerScreenUIExtension"};
    Required<FollowObject> m_FollowObject{*this, "m_FollowObject"};
    Required<ui::Label> m_TotalPriceText{*this, "m_TotalPriceText"};
    Required<ui::Group> canvasGroup{*this, "canvasGroup"};

private:
    void OnCreate() override;
    void OnFrame() override;
    void TakeKeys();
    void ShowAmount();
    void PlayPress() const;
    void ShowKeypad(bool isShown);

    int m_CurrentDecimalPoint = 0;
    float m_CurrentNumberValue = 0;
    bool m_HasPressedDecimal = false;
    bool m_IsCreditCardMode = false;
    Ref<InteractableCashierCounter> m_CashierCounter;
};

} // namespace foil
