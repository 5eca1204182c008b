#pragma once

#include "shopfloor/objects/InteractableObject.h"

namespace foil
{

// Turns the shop's lamps on and off.
class InteractableLightSwitch : public InteractableObject
{
public:
    void OnMouseButtonUp() override;
};

} // namespace foil
