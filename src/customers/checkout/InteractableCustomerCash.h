#pragma once

#include "engine/ui/Label.h"
#include "framework/state/EMoneyCurrencyType.h"
#include "shopfloor/objects/InteractableObject.h"

namespace foil
{

class Customer;

// The cash or the card that a paying customer holds out over the counter. Taking it lets the counter take the payment.
// The cash is one note in the look of the display currency, on which the amount paid is printed where a note states its
// worth, since no one note is worth every amount a customer pays.
class InteractableCustomerCash : public InteractableObject
{
public:
    // The owner, whose OnCashTaken(m_IsCard) hides this and lets its counter take the payment.
    void Init(Customer& customer);
    void SetIsCard(bool isCard);
    bool IsCard() const { return m_IsCard; }
    // The cash tendered, in dollars; the note states it in the display currency.
    void ShowAmount(float amount);
    void OnMouseButtonUp() override;

    Required<Object> m_CashModel{*this, "m_CashModel"};
    Required<Object> m_CardModel{*this, "m_CardModel"};
    Required<MeshRenderer> m_CashMeshRender{*this, "m_CashMeshRender"};
    Required<ui::Label> m_AmountText{*this, "m_AmountText"}; // on the note

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnMoneyCurrencyUpdated();

    bool m_IsCard = false;
    float m_Amount = 0;
    Ref<Customer> m_CurrentCustomer;
    EMoneyCurrencyType m_CurrentCurrencyType = EMoneyCurrencyType::USD;
};

} // namespace foil
