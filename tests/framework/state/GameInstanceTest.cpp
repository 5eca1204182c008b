/*
 * Checks how amounts of money and time become text, and how typed text becomes an amount. Prices
 * are multiplied by the rate of the currency held in CGameManager and laid out with the separators
 * in NumberFormat::OfDevice(). The price test changes both as it goes, so its steps depend on
 * their order.
 */
#include "framework/state/GameInstance.h"

#include "engine/text/NumberFormat.h"
#include "framework/flow/CGameManager.h"
#include "support/EngineTest.h"

namespace foil
{
namespace
{

using GameInstanceTest = EngineTest;

TEST_F(GameInstanceTest, WritesPricesInEveryCurrency)
{
    using enum EMoneyCurrencyType;
    // Plain, zero, cent form, "F0", "F0" below 1, and without a symbol.
    const std::pair<EMoneyCurrencyType, const char*> cases[] = {
        {USD, "$1234.50 $0.00 50¢ $13 $0.25 0.50"},  {None, "$1234.50 $0.00 50¢ $13 $0.25 0.50"},
        {Euro, "€1234.50 €0.00 50¢ €13 €0.25 0.50"}, {GBP, "£1234.50 £0.00 50p £13 £0.25 0.50"},
        {Yen, "¥123,450 ¥0 ¥50 ¥1275 ¥25 50"},       {CNY, "¥3086.25 ¥0.00 ¥1.25 ¥32 ¥0.62 1.25"},
    };
    NumberFormat::OfDevice() = {};
    const auto price = GameInstance::GetPriceString;
    for (const auto& [currency, expected] : cases)
    {
        CGameManager::Instance()->m_CurrencyType = currency;
        EXPECT_EQ(fmt::format("{} {} {} {} {} {}", price(1234.5f, true, true, true, "F2"),
                              price(-0.001f, false, true, false, "F2"), price(0.5f, false, true, true, "F2"),
                              price(12.75f, false, true, false, "F0"), price(0.25f, false, true, false, "F0"),
                              price(0.5f, false, false, true, "F2")),
                  expected);
    }
    EXPECT_EQ(GameInstance::GetPriceString(0, true), "-");

    NumberFormat::OfDevice() = {",", "."};
    // The currency is still CNY, the loop's last case: 400,000.5 times 2.5 is 1,000,001.25.
    EXPECT_EQ(GameInstance::GetPriceString(400'000.5f, false, true, false, "N2"), "¥1.000.001,25");
    CGameManager::Instance()->m_CurrencyType = Yen;
    EXPECT_EQ(GameInstance::GetPriceString(-1234), "¥-123.400");
}

TEST_F(GameInstanceTest, ConvertsToTheEvenHundredthWithoutOverflow)
{
    // Half a hundredth goes to the even neighbour: 12.5 becomes 12, 33.5 becomes 34 and 100.5
    // becomes 100. Very large prices stop at 1e18 hundredths, and infinity or NaN gives 0.
    const std::pair<float, float> cases[] = {{0.125f, 0.12f},      {0.335f, 0.34f}, {1.005f, 1},       {5e7f, 5e7f},
                                             {3e38f, 1e18f / 100}, {kInfinity, 0},  {std::nanf(""), 0}};
    for (const auto& [price, expected] : cases)
        EXPECT_EQ(GameInstance::GetConvertedCurrencyPrice(price), expected) << price;
}

TEST_F(GameInstanceTest, ReadsTypedAmounts)
{
    // The last comma or dot is the decimal point and earlier ones are dropped, so "1.2,5" is 12.5.
    // Text that is not wholly a number gives 0, so "12x" does not become 12.
    const std::pair<const char*, float> cases[] = {{"12,5", 12.5f}, {"1.2,5", 12.5f}, {" 1,2.5 ", 12.5f}, {".5", 0.5f},
                                                   {"-3", -3},      {"", 0},          {"12x", 0},         {"NaN", 0},
                                                   {"Infinity", 0}, {"1e60", 0}};
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(GameInstance::GetInvariantCultureDecimal(text), expected) << text;
}

TEST_F(GameInstanceTest, WritesDurations)
{
    struct Case
    {
        float seconds;
        const char* inReport;
        const char* inFull;
        const char* withoutZeros;
    };
    // 86,405 s is a day and 5 s. The report form counts hours past 24 and leaves out the seconds
    // once there are hours, which gives "24h"; the full form splits off the day.
    const Case cases[] = {
        {-4, "0s", "0s", ""},
        {60, "1min 0s", "1min 0s", "1min"},
        {125.9f, "2min 5s", "2min 5s", "2min 5s"},
        {3605, "1h", "1h 0min 5s", "1h 0min 5s"},
        {86'405, "24h", "1d 0h 0min 5s", "1d 0h"},
        {90'000, "25h", "1d 1h", "1d 1h"},
        {90'125, "25h 2min", "1d 1h 2min 5s", "1d 1h 2min 5s"},
    };
    for (const Case& time : cases)
    {
        EXPECT_EQ(GameInstance::GetTimeString(time.seconds, false, true, true, false, false, true), time.inReport);
        EXPECT_EQ(GameInstance::GetTimeString(time.seconds, true, true, true, true, false, false), time.inFull);
        EXPECT_EQ(GameInstance::GetTimeString(time.seconds, true, true, true, true, true, false), time.withoutZeros);
    }
}

} // namespace
} // namespace foil
