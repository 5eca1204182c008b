#pragma once

#include "shopfloor/objects/InteractableObject.h"

namespace foil
{

class InteractablePackagingBox;

class InteractableTrashBin : public InteractableObject
{
public:
    // Destroys the box with whatever is in it.
    void DiscardBox(InteractablePackagingBox& packagingBox, bool isPlayer);
    // Only a box in the hands goes in.
    bool TakesEmptyHands() const override { return false; }
};

} // namespace foil
