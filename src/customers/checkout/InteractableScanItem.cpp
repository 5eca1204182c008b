/*
 * Ties an item on a counter to the customer waiting for it, and on a click reports it scanned and
 * sends it off. The customer reference doubles as the mark of an unscanned item, so a second click
 * does nothing.
 */
#include "customers/checkout/InteractableScanItem.h"

#include "customers/checkout/InteractableCashierCounter.h"
#include "customers/visit/Customer.h"
#include "shopfloor/items/Item.h"

namespace foil
{

void InteractableScanItem::RegisterScanItem(Customer& customer, InteractableCashierCounter& counter,
                                            Ref<Object> scannedItemLerpPos)
{
    m_CurrentCustomer = customer;
    m_ScannedItemLerpPos = scannedItemLerpPos;
    m_CanScanByCounter = true;
    counter.AddScanItem(*this);
}

void InteractableScanItem::Unregister()
{
    m_CurrentCustomer = {};
    m_CanScanByCounter = false;
}

void InteractableScanItem::OnMouseButtonUp()
{
    if (!m_CurrentCustomer)
        return;
    Item& item = *m_Item;
    item.m_Collider->SetEnabled(false);
    item.m_Rigidbody->SetKinematic(true);
    // Unregister empties the member, so this copy keeps the customer at hand for the call after
    // it.
    const Ref<Customer> customer = m_CurrentCustomer;
    Unregister(); // scanned, before the customer counts it
    customer->OnItemScanned(item);
    OnRaycastEnded();
    item.LerpToTransform(m_ScannedItemLerpPos, m_ScannedItemLerpPos);
    item.SetHideItemAfterFinishLerp();
}

} // namespace foil
