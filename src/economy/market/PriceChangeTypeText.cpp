/*
 * Translates the whole sentence before filling in the translated direction, so each language can
 * place the word where it needs it.
 */
#include "economy/market/PriceChangeTypeText.h"

#include "engine/core/Text.h"
#include "engine/text/Localization.h"

namespace foil
{

std::string PriceChangeTypeText::GetName(bool isIncrease) const
{
    return Replace(Localization::Translate(name), "XXX", Localization::Translate(isIncrease ? "increase" : "decrease"));
}

} // namespace foil
