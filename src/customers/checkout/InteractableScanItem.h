#pragma once

#include "shopfloor/objects/InteractableObject.h"

namespace foil
{

class Customer;
class InteractableCashierCounter;
class Item;

// The side of a piece of stock that a cashier scans. It waits from being laid on a counter until it is clicked, then
// flies into the bag and hides.
class InteractableScanItem : public InteractableObject
{
public:
    // The customer waits for it at its counter; scanning tells the customer, which adds the price to the counter.
    void RegisterScanItem(Customer& customer, InteractableCashierCounter& counter, Ref<Object> scannedItemLerpPos);
    bool IsNotScanned() const { return static_cast<bool>(m_CurrentCustomer); }
    void OnMouseButtonUp() override;
    void Unregister(); // goes back to the pool unscanned

    Required<Item> m_Item{*this, "m_Item"};

private:
    Ref<Customer> m_CurrentCustomer; // waiting for it
    Ref<Object> m_ScannedItemLerpPos;
};

} // namespace foil
