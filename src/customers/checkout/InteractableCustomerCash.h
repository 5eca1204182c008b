#pragma once

#include "framework/state/EMoneyCurrencyType.h"
#include "shopfloor/objects/InteractableObject.h"

namespace foil
{

class Customer;

// The cash or the card that a paying customer holds out over the counter. Taking it lets the counter take the payment.
class InteractableCustomerCash : public InteractableObject
{
public:
    // The owner, whose OnCashTaken(m_IsCard) hides this and lets its counter take the payment.
    void Init(Customer& customer);
    void SetIsCard(bool isCard);
    bool IsCard() const { return m_IsCard; }
    void OnMouseButtonUp() override;

    Required<Object> m_CashModel{*this, "m_CashModel"};
    Required<Object> m_CardModel{*this, "m_CardModel"};
    Required<MeshRenderer> m_CashMeshRender{*this, "m_CashMeshRender"};

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnMoneyCurrencyUpdated();

    bool m_IsCard = false;
    Ref<Customer> m_CurrentCustomer;
    EMoneyCurrencyType m_CurrentCurrencyType = EMoneyCurrencyType::USD;
};

} // namespace foil
