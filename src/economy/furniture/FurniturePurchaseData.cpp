/*
 * Translates the row's stored keys anew on each call, so the row itself never holds translated
 * text.
 */
#include "economy/furniture/FurniturePurchaseData.h"

#include "engine/text/Localization.h"

namespace foil
{

std::string FurniturePurchaseData::GetName() const
{
    return Localization::Translate(name);
}

std::string FurniturePurchaseData::GetDescription() const
{
    return Localization::Translate(description);
}

} // namespace foil
