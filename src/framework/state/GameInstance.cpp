/*
 * Turns dollar amounts and seconds into text for the player, and typed numbers back into values.
 * Prices pass through a table entry chosen by the game manager's currency setting, which supplies
 * rate, symbols and decimals. Conversion happens only on the way out, so callers hand in dollars.
 * Number signs follow the device, unit names the player's language.
 */
#include "framework/state/GameInstance.h"

#include "engine/core/Text.h"
#include "engine/text/Localization.h"
#include "engine/text/NumberFormat.h"
#include "framework/flow/CGameManager.h"

#include <charconv>

namespace foil
{

namespace
{

struct Currency
{
    float rate;
    std::string_view symbol;
    std::string_view centSymbol; // empty where small amounts have no form of their own
    float roundDivider;
    bool hasDecimals;
};

// By EMoneyCurrencyType.
constexpr Currency kCurrencies[] = {
    {1, "$", "¢", 100, true}, {1, "€", "¢", 100, true},    {100, "¥", "", 100, false},
    {1, "£", "p", 100, true}, {2.5f, "¥", "", 1000, true},
};

constexpr float kCentsPerUnit = 100;
constexpr float kMostCents = 1e18f; // so that sums of the wildest typed prices stay finite

constexpr int kMinute = 60;
constexpr int kHour = 60 * kMinute;
constexpr int kDay = 24 * kHour;

// None is -1 and so, like any number outside the table, falls back to the dollar entry.
const Currency& CurrencyOf(EMoneyCurrencyType type)
{
    return kCurrencies[IsIndexOf(kCurrencies, ToInt(type)) ? ToInt(type) : 0];
}

const Currency& DisplayCurrency()
{
    const Ref<CGameManager> manager = CGameManager::Existing();
    // Prices can be written before a manager exists; they are then in dollars.
    return CurrencyOf(manager ? manager->m_CurrencyType : EMoneyCurrencyType::USD);
}

// The format is a letter and one digit: "N2" groups thousands and keeps two decimals, "F0" does
// neither. A text shorter than two characters throws.
std::string WriteNumber(float value, std::string_view format)
{
    const int decimals = format.at(1) - '0';
    const NumberFormat& device = NumberFormat::OfDevice();
    return format.starts_with('N') ? device.Grouped(value, decimals) : device.Fixed(value, decimals);
}

} // namespace

GameInstance::StatusFlags& GameInstance::Flags()
{
    return PerRun<StatusFlags>();
}

float GameInstance::GetCurrencyConversionRate()
{
    return DisplayCurrency().rate;
}

float GameInstance::GetCurrencyValue(float baseValue)
{
    return GetCurrencyConversionRate() * baseValue;
}

float GameInstance::GetConvertedCurrencyPrice(float price)
{
    if (!std::isfinite(price))
        return 0;
    // Rounds to hundredths of the shown currency: 1.333 at rate 2.5 is 3.3325 and becomes 3.33. A
    // huge finite price may overflow to infinity when multiplied, and the clamp brings it back in
    // range.
    return Round(Clamp(GetCurrencyValue(price) * kCentsPerUnit, -kMostCents, kMostCents)) / kCentsPerUnit;
}

float GameInstance::GetCurrencyRoundDivideAmount()
{
    return DisplayCurrency().roundDivider;
}

bool GameInstance::GetCurrencyHasDecimal(EMoneyCurrencyType currencyType)
{
    return CurrencyOf(currencyType).hasDecimals;
}

std::string GameInstance::GetPriceString(float price, bool useDashAsZero, bool useCurrencySymbol, bool useCentSymbol,
                                         std::string_view decimalString)
{
    // Negative prices become a dash too, not just zero.
    if (price <= 0 && useDashAsZero)
        return "-";

    const Currency& currency = DisplayCurrency();
    float amount = currency.rate * price;
    // The limit is tested in dollars, which works because each currency with a cent symbol has
    // rate 1. A price of 0.25 is written as 25 and the symbol.
    if (useCurrencySymbol && useCentSymbol && price < 1 && !currency.centSymbol.empty())
        return WriteNumber(amount * kCentsPerUnit, "F0").append(currency.centSymbol);

    // Below one unit, two decimals replace the caller's format, so that a small price does not
    // round to nothing.
    std::string_view format = amount < 1 ? "F2" : decimalString;
    if (!currency.hasDecimals)
    {
        // Rounded before writing, and two-decimal formats, including the one chosen just above,
        // become whole grouped numbers.
        amount = Round(amount);
        if (format == "F2" || format == "N2")
            format = "N0";
    }
    return std::string(useCurrencySymbol ? currency.symbol : "") + WriteNumber(amount, format);
}

std::string GameInstance::GetTimeString(float time, bool showDay, bool showHour, bool showMinutes, bool showSeconds,
                                        bool removeZero, bool convertDayToHour)
{
    const int total = std::max(TruncateToInt(time), 0);
    const int days = total / kDay;
    // With convertDayToHour, 90000 seconds are 25 hours instead of 1. The days are still computed,
    // and showDay decides whether they appear.
    const int hours = (convertDayToHour ? total : total % kDay) / kHour;
    const int minutes = total % kHour / kMinute;
    const int seconds = total % kMinute;

    // A unit that is zero is written only to bridge a larger and a smaller one.
    bool hasMinutes = showMinutes && minutes != 0;
    bool hasSeconds = showSeconds && seconds != 0;
    const bool hasDays = showDay && days != 0;
    // Zero hours appear between days and something smaller: 86700 seconds read "1d 0h 5min" in
    // English.
    const bool hasHours = (showHour && hours != 0) || (hasDays && (hasMinutes || hasSeconds));
    if (hasHours)
    {
        // Zero minutes bridge hours and seconds, as in "1h 0min 5s". With removeZero and days they
        // are dropped, and the next line drops the seconds as well, so 90005 seconds read "1d 1h".
        hasMinutes = removeZero && hasDays ? minutes != 0 : hasMinutes || hasSeconds;
        hasSeconds = hasSeconds && hasMinutes;
    }
    else if (!hasDays)
    {
        // Without days or hours, removeZero decides: 300 seconds give "5min 0s" or "5min", and 0
        // gives "0s" or an empty text.
        hasSeconds = !removeZero || seconds != 0;
    }

    std::string text;
    // Each unit as the player's language writes it after a number: "XXXh" is "4h" in English.
    const auto write = [&text](bool isShown, int amount, std::string_view unit) {
        if (isShown)
            text += (text.empty() ? "" : " ") + Replace(Localization::Translate(unit), "XXX", fmt::to_string(amount));
    };
    write(hasDays, days, "XXXd");
    write(hasHours, hours, "XXXh");
    write(hasMinutes, minutes, "XXXmin");
    write(hasSeconds, seconds, "XXXs");
    return text;
}

float GameInstance::GetInvariantCultureDecimal(std::string_view text)
{
    // Once commas are points, the last one is the decimal point and the others are grouping:
    // "1,234.50" gives 1234.5, but "1,234" gives 1.234.
    std::string number = Replace(std::string(text), ",", ".");
    if (const size_t point = number.rfind('.'); point != number.npos)
        number = Replace(number.substr(0, point), ".", "") + number.substr(point);
    // std::from_chars accepts neither leading spaces nor a plus sign. For blank text both searches
    // return npos, and the two erases leave it empty.
    number.erase(0, number.find_first_not_of(" +"));
    number.erase(number.find_last_not_of(' ') + 1);

    float amount = 0;
    const char* end = number.data() + number.size();
    // The whole text must be a number, so "12abc" gives 0. Empty or out-of-range input leaves
    // amount at 0, and the finite check rejects "inf" and "nan", which from_chars can parse.
    return std::from_chars(number.data(), end, amount).ptr == end && std::isfinite(amount) ? amount : 0;
}

} // namespace foil
