/*
 * Passes a click on the bay to the last box its compartment reports, provided there is one and it
 * can be picked up.
 */
#include "shopfloor/shelves/InteractableStorageCompartment.h"

#include "shopfloor/boxes/InteractablePackagingBox_Item.h"

namespace foil
{

void InteractableStorageCompartment::OnMouseButtonUp()
{
    const Ref<InteractablePackagingBox_Item> box = m_ShelfCompartment->GetLastInteractablePackagingBox();
    if (box && box->CanPickup())
        box->OnMouseButtonUp();
}

} // namespace foil
