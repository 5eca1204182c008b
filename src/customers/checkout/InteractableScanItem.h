#pragma once

#include "shopfloor/objects/InteractableObject.h"

namespace foil
{

class InteractableCashierCounter;
class Item;

// The side of a piece of stock that a cashier scans. It waits from being laid on a counter until it is clicked, then
// flies into the bag and hides.
class InteractableScanItem : public InteractableObject
{
public:
    // TODO(customers): take the Customer that waits for it, which is told OnItemScanned(item) and adds the price
    void RegisterScanItem(InteractableCashierCounter& counter, Ref<Object> scannedItemLerpPos);
    bool IsNotScanned() const { return static_cast<bool>(m_CashierCounter); }
    void OnMouseButtonUp() override;
    void Unregister(); // goes back to the pool unscanned

    Required<Item> m_Item{*this, "m_Item"};

private:
    Ref<InteractableCashierCounter> m_CashierCounter; // waiting for it
    Ref<Object> m_ScannedItemLerpPos;
};

} // namespace foil
