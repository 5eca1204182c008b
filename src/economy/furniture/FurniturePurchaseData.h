#pragma once

#include "engine/storage/Record.h"
#include "shopfloor/objects/EObjectType.h"

#include <string>

namespace foil
{

// One offer of the furniture shop.
struct FurniturePurchaseData
{
    std::string name;         // a translation key
    std::string description;  // likewise
    int levelRequirement = 0; // as shown to the player
    float price = 0;
    EObjectType objectType = EObjectType::None;
    std::string icon;

    std::string GetName() const;
    std::string GetDescription() const;

    FOIL_RECORD(FurniturePurchaseData, name, description, levelRequirement, price, objectType, icon);
};

} // namespace foil
