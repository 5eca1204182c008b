/*
 * Shows a customer's payment as cash or a card, and passes a click on it to that customer while
 * their counter is ready to take it. Init must name the customer first, as a click without one
 * does nothing.
 */
#include "customers/checkout/InteractableCustomerCash.h"

#include "customers/checkout/InteractableCashierCounter.h"
#include "customers/visit/Customer.h"
#include "engine/render/Models.h"
#include "framework/events/CEventManager.h"
#include "framework/flow/CGameManager.h"
#include "framework/state/GameInstance.h"
#include "framework/tables/InventoryBase.h"

namespace foil
{

void InteractableCustomerCash::Init(Customer& customer)
{
    m_CurrentCustomer = customer;
}

void InteractableCustomerCash::OnEnable()
{
    CEventManager::AddListener<CEventPlayer_OnMoneyCurrencyUpdated>(*this,
                                                                    &InteractableCustomerCash::OnMoneyCurrencyUpdated);
}

void InteractableCustomerCash::OnDisable()
{
    CEventManager::RemoveListeners(*this);
}

void InteractableCustomerCash::SetIsCard(bool isCard)
{
    m_IsCard = isCard;
    m_CanScanByCounter = true;
    m_CashModel->SetActive(!isCard);
    m_CardModel->SetActive(isCard);
    m_Mesh = (isCard ? m_CardModel : m_CashModel)->GetInChildren<MeshRenderer>();
    const EMoneyCurrencyType shown = CGameManager::Instance()->m_CurrencyType;
    // The remembered currency is exchanged only for cash. A card leaves it alone, so the next cash
    // still notices a change and loads the new material.
    if (!isCard && std::exchange(m_CurrentCurrencyType, shown) != shown)
        m_CashMeshRender->SetMaterial(LoadMaterial(InventoryBase::GetCurrencyMaterial(shown)));
    if (!isCard)
        ShowAmount(m_Amount);
}

void InteractableCustomerCash::ShowAmount(float amount)
{
    m_Amount = amount;
    m_AmountText->SetText(GameInstance::GetPriceString(amount));
}

void InteractableCustomerCash::OnMouseButtonUp()
{
    if (!m_CurrentCustomer)
        return;
    const Ref<InteractableCashierCounter> counter = m_CurrentCustomer->GetQueueCashierCounter();
    // The same counter state admits both cash and cards.
    if (!counter || counter->GetCashierCounterState() != ECashierCounterState::TakingCash)
        return;
    // Pointing ends before the customer is told, because OnCashTaken hides this object.
    OnRaycastEnded();
    m_CurrentCustomer->OnCashTaken(m_IsCard);
}

void InteractableCustomerCash::OnMoneyCurrencyUpdated()
{
    // Setting cash up again swaps the note's material and reprints m_Amount, which stays in
    // dollars.
    if (!m_IsCard)
        SetIsCard(false);
}

} // namespace foil
