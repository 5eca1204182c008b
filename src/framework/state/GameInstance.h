#pragma once

#include "framework/singletons/CSingleton.h"
#include "framework/state/EMoneyCurrencyType.h"

namespace foil
{

// How money and durations are written, and the run's status flags. Amounts are kept in dollars; the display currency,
// CGameManager's m_CurrencyType, only changes how they are shown. The title scene holds the one that lasts the run;
// the rules and flags below are class-wide and work without it.
class GameInstance : public CSingleton<GameInstance>
{
public:
    struct StatusFlags
    {
        bool m_HasFinishHideLoadingScreen = false; // effects are silent until then
        bool m_HasLoadingError = false;            // blocks saving, to spare the files that failed to load
        bool m_FinishedSavefileLoading = false;    // nothing is saved before
        bool m_SaveFileNotFound = false;           // the last entry into the shop started a new game
    };
    static StatusFlags& Flags();

    // Dollars in the display currency.
    static float GetCurrencyConversionRate();
    static float GetCurrencyValue(float baseValue);
    static float GetConvertedCurrencyPrice(float price); // to hundredths; 0 for what is not a finite number
    // Prices derived from the market are rounded to this fraction of a dollar.
    static float GetCurrencyRoundDivideAmount();
    static bool GetCurrencyHasDecimal(EMoneyCurrencyType currencyType);

    // `decimalString` is "F" (plain) or "N" (grouped) and the number of decimals. Below 1 it is always "F2".
    static std::string GetPriceString(float price, bool useDashAsZero = false, bool useCurrencySymbol = true,
                                      bool useCentSymbol = false, std::string_view decimalString = "F2");

    // Seconds as "1h 2min 5s".
    static std::string GetTimeString(float time, bool showDay, bool showHour, bool showMinutes, bool showSeconds,
                                     bool removeZero, bool convertDayToHour);

    // A typed amount, whose last "." or "," is the decimal point. Anything but a finite number reads as 0.
    static float GetInvariantCultureDecimal(std::string_view text);

    void OnCreate() override { KeepFirstInstance(); }
};

} // namespace foil
