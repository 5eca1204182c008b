/*
 * Turns the raw numbers and keys of a profile into translated display text, with both speeds read
 * through one shared table of bands.
 */
#include "customers/workers/WorkerData.h"

#include "engine/text/Localization.h"
#include "framework/state/GameInstance.h"

namespace foil
{

namespace
{

// Seconds a step, in words. Lower is faster.
std::string SpeedWord(float seconds)
{
    struct Band
    {
        float below;
        std::string_view word;
    };
    constexpr Band kBands[] = {{1, "Very Fast"}, {1.75f, "Fast"}, {2.5f, "Normal"}, {3, "Slow"}};
    // The bands must stay in rising order, as the first limit above the value wins. A limit itself
    // belongs to the next band: 1.75 reads "Normal", and 3 falls through to "Very Slow".
    for (const Band& band : kBands)
        if (seconds < band.below)
            return Localization::Translate(band.word);
    return Localization::Translate("Very Slow");
}

} // namespace

std::string WorkerData::GetDescription() const
{
    return Localization::Translate(description);
}

std::string WorkerData::GetRestockSpeedText() const
{
    return SpeedWord(restockSpeed);
}

std::string WorkerData::GetCheckoutSpeedText() const
{
    return SpeedWord(checkoutSpeed);
}

std::string WorkerData::GetSalaryCostText() const
{
    return GameInstance::GetPriceString(costPerDay) + "/" + Localization::Translate("day");
}

} // namespace foil
