#pragma once

#include "shopfloor/objects/InteractableObject.h"
#include "shopfloor/tags/UI_PriceTag.h"

namespace foil
{

// The place of a compartment's label, and what the player clicks to set its price or take it off.
class InteractablePriceTag : public InteractableObject
{
public:
    void SetVisibility(bool isVisible) const; // of both the tag and its label

    void ShowToolTip() override;
    void OnMouseButtonUp() override;
    void OnRightMouseButtonUp() override;

    // Set by the furniture as it sets itself up.
    Ref<ShelfCompartment> m_ShelfCompartment;
    Ref<UI_PriceTag> m_PriceTagUI;
};

} // namespace foil
