#pragma once

#include "economy/market/EPriceChangeType.h"
#include "engine/storage/Record.h"

#include <string>

namespace foil
{

// The sentence that describes one kind of market move.
struct PriceChangeTypeText
{
    std::string name; // a translation key, with "XXX" for "increase" or "decrease"
    EPriceChangeType priceChangeType = EPriceChangeType::None;

    std::string GetName(bool isIncrease) const;

    FOIL_RECORD(PriceChangeTypeText, name, priceChangeType);
};

} // namespace foil
