#pragma once

#include "cards/data/CardEnums.h"
#include "cards/play/EGameEventFormat.h"
#include "economy/market/EPriceChangeType.h"
#include "framework/singletons/CSingleton.h"

namespace foil
{

// Moves the market every morning but the first. The play event names one kind of goods and cards to rise and one to
// fall, everything drifts a little, and prices far from their base tend to crash back. It also keeps the entry fees.
class PriceChangeManager : public CSingleton<PriceChangeManager>
{
public:
    void EvaluatePriceChange() const;
    void EvaluatePriceCrash() const;
    // Settles a "random" kind on one of those it stands for.
    static EPriceChangeType GetRandomPriceChangeType(EPriceChangeType priceChangeType);

    // Fees for an hour's play: the player's, and the market's in whole dollars. Both are 0 for no format.
    static float GetGameEventPrice(EGameEventFormat format);
    static void SetGameEventPrice(EGameEventFormat format, float price);
    static float GetGameEventMarketPrice(EGameEventFormat format);

    // In percentage points.
    float m_PriceChangeMin = 0.2f;
    float m_PriceChangeMax = 5;
    float m_PriceCrashMin = 5;

private:
    void OnEnable() override;
    void OnDisable() override;
    void Init();
    void OnDayStarted();
    void UpdateCardMarketPrice(ECardExpansionType expansion, EPriceChangeType priceChangeType, bool isIncrease) const;
    float DrawCrash(float percent) const;
};

} // namespace foil
