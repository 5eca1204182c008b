#pragma once

#include "engine/scene/Template.h"
#include "shopfloor/boxes/InteractablePackagingBox_Item.h"
#include "shopfloor/boxes/InteractablePackagingBox_Shelf.h"

namespace foil
{

// A delivery box has its origin at its centre, and a furniture box at the middle of its base.
Template<InteractablePackagingBox_Item> DeliveryBoxTemplate(bool isBigBox);
Template<InteractablePackagingBox_Shelf> FurnitureBoxTemplate();

} // namespace foil
