#pragma once

#include "shopfloor/objects/InteractableObject.h"
#include "shopfloor/shelves/ShelfCompartment.h"

namespace foil
{

// The clickable side of a rack's bay, on the same object. A click takes out its emptiest box.
class InteractableStorageCompartment : public InteractableObject
{
public:
    void OnMouseButtonUp() override;
    ShelfCompartment& GetShelfCompartment() const { return *m_ShelfCompartment; }

    Required<ShelfCompartment> m_ShelfCompartment{*this, "m_ShelfCompartment"};
};

} // namespace foil
