/*
 * Translates the row's key on each call and keeps no result.
 */
#include "shopfloor/objects/ObjectData.h"

#include "engine/text/Localization.h"

namespace foil
{

std::string ObjectData::GetName() const
{
    return Localization::Translate(name);
}

} // namespace foil
