#pragma once

#include "engine/scene/Template.h"
#include "shopfloor/objects/EObjectType.h"

namespace foil
{

class InteractableObject;

// How to spawn one kind of object. The shop's scene gives these rows to InventoryBase.
struct ObjectData
{
    std::string name; // a translation key
    EObjectType objectType = EObjectType::None;
    Template<InteractableObject> spawnTemplate;

    std::string GetName() const;
};

} // namespace foil
