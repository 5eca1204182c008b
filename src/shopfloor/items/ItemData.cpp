/*
 * Works out an item's translated name and its volume from its table row.
 */
#include "shopfloor/items/ItemData.h"

#include "engine/text/Localization.h"

namespace foil
{

std::string ItemData::GetName() const
{
    return Localization::Translate(name);
}

float ItemData::GetItemVolume() const
{
    const float volume = itemDimension.x * itemDimension.y * itemDimension.z;
    // A tall item of 2 by 3 by 4 counts as 48.
    return isTallItem ? volume * 2 : volume;
}

} // namespace foil
