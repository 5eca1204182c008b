#include "customers/checkout/InteractableScanItem.h"

#include "customers/checkout/InteractableCashierCounter.h"
#include "shopfloor/items/Item.h"

namespace foil
{

void InteractableScanItem::RegisterScanItem(InteractableCashierCounter& counter, Ref<Object> scannedItemLerpPos)
{
    m_CashierCounter = counter;
    m_ScannedItemLerpPos = scannedItemLerpPos;
    m_CanScanByCounter = true;
    counter.AddScanItem(*this);
}

void InteractableScanItem::Unregister()
{
    m_CashierCounter = {};
    m_CanScanByCounter = false;
}

void InteractableScanItem::OnMouseButtonUp()
{
    if (!m_CashierCounter)
        return;
    Item& item = *m_Item;
    item.m_Collider->SetEnabled(false);
    item.m_Rigidbody->SetKinematic(true);
    // TODO(customers): tell the waiting customer OnItemScanned(item), which adds the price through the counter
    m_CashierCounter->AddScannedItemCostTotal(item.m_CurrentPrice, item.GetItemType());
    Unregister();
    OnRaycastEnded();
    item.LerpToTransform(m_ScannedItemLerpPos, m_ScannedItemLerpPos);
    item.SetHideItemAfterFinishLerp();
}

} // namespace foil
