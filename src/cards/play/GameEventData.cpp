/*
 * Translates the key stored in a format's table row.
 */
#include "cards/play/GameEventData.h"

#include "engine/text/Localization.h"

namespace foil
{

std::string GameEventData::GetName() const
{
    return Localization::Translate(name);
}

} // namespace foil
