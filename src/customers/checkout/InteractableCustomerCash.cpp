#include "customers/checkout/InteractableCustomerCash.h"

#include "customers/checkout/InteractableCashierCounter.h"
#include "engine/render/Models.h"
#include "framework/events/CEventManager.h"
#include "framework/flow/CGameManager.h"
#include "framework/tables/InventoryBase.h"

namespace foil
{

void InteractableCustomerCash::Init(InteractableCashierCounter& counter)
{
    m_CashierCounter = counter;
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
    if (!isCard && std::exchange(m_CurrentCurrencyType, shown) != shown)
        m_CashMeshRender->SetMaterial(LoadMaterial(InventoryBase::GetCurrencyMaterial(shown)));
}

void InteractableCustomerCash::OnMouseButtonUp()
{
    // TODO(customers): the owner's OnCashTaken(m_IsCard), which does the same from the customer's side
    if (!m_CashierCounter || m_CashierCounter->GetCashierCounterState() != ECashierCounterState::TakingCash)
        return;
    OnRaycastEnded();
    GetObject().SetActive(false);
    m_CashierCounter->StartGivingChange();
    m_CashierCounter->UpdateCashierCounterState(ECashierCounterState::GivingChange);
}

void InteractableCustomerCash::OnMoneyCurrencyUpdated()
{
    if (!m_IsCard)
        SetIsCard(false);
}

} // namespace foil
