/*
 * Exercises the dialog in which the player sets the price of an item or a card. Most tests go
 * through a helper that chooses the currency, stores a starting price, opens the dialog, runs some
 * steps in it, confirms, and reads the stored price back. Others type into the field with real
 * keys or leave the dialog in different ways. The dialog and the player data are shared by all the
 * steps of a test, so each case sets its own starting price.
 */
#include "economy/prices/SetItemPriceScreen.h"
#include "framework/flow/CGameManager.h"
#include "framework/state/CPlayerData.h"
#include "support/PlayTest.h"
#include "support/ShownText.h"

namespace foil
{
namespace
{

constexpr EItemType kPacks = EItemType::BasicCardPack;
constexpr EItemType kDice = EItemType::D20DiceBox;

struct PriceDialogTest : PlayTest
{
    PriceDialogTest() { Start("early"); }

    static SetItemPriceScreen& Dialog() { return *SetItemPriceScreen::Existing(); }

    // Opens the dialog, does something in it, confirms, and returns the price stored.
    float Set(EItemType kind, EMoneyCurrencyType currency, float startingPrice,
              const std::function<void(SetItemPriceScreen&)>& steps)
    {
        // The currency is set before opening, so the dialog starts out in it. Prices passed in and
        // returned are in dollars whatever the currency.
        CGameManager::Instance()->m_CurrencyType = currency;
        CPlayerData::SetItemPrice(kind, startingPrice);
        Dialog().OpenScreen(kind);
        steps(Dialog());
        Dialog().OnPressConfirm();
        RunFrames(2);
        return CPlayerData::GetItemPrice(kind);
    }

    static auto Typing(std::string text)
    {
        // The text is captured by value because the returned function outlives the parameter. It
        // calls the handlers in the order of a real edit: field selected, text changed, editing
        // finished.
        return [text](SetItemPriceScreen& dialog) {
            dialog.OnInputTextSelected({});
            dialog.OnInputChanged(text);
            dialog.OnInputTextUpdated(text);
        };
    }
};

// The last check compares floats, and a float holds 99,999,999 as 100,000,000, so the two count as
// equal there.
TEST_F(PriceDialogTest, TypedPricesAndButtonsKeepToTheCurrencysGrid)
{
    using Currency = EMoneyCurrencyType;
    const auto whole = [](SetItemPriceScreen& dialog) { dialog.OnPressRoundPriceToFullNumber(); };
    struct Case
    {
        const char* what;
        Currency currency;
        float before;
        std::function<void(SetItemPriceScreen&)> steps;
        float stored;
    };
    // In the second row 1.234 is 123.4 yen, which goes to 100 yen, stored as 1. The two half cases
    // tell rounding to even from rounding up, which would turn 2.5 into 3. Rows that expect 0
    // start from 5, so a price left unchanged would fail them.
    const Case cases[] = {
        {"yen are hundredths", Currency::Yen, 0, Typing("150"), 1.5f},
        {"whole yen go by the hundred", Currency::Yen, 1.234f, whole, 1},
        {"a half rounds to even", Currency::USD, 1.5f, whole, 2},
        {"and so does this one", Currency::USD, 2.5f, whole, 2},
        {"a yuan is 0.4 dollars", Currency::CNY, 0, Typing("1"), 0.4f},
        {"a comma is a decimal point", Currency::Euro, 0, Typing("3,25"), 3.25f},
        {"no price below nothing", Currency::USD, 5, Typing("-4"), 0},
        {"letters are nothing", Currency::USD, 5, Typing("abc"), 0},
        {"nor is what is not a number", Currency::USD, 5, Typing("NaN"), 0},
        {"nor an endless one", Currency::USD, 5, Typing("Infinity"), 0},
    };
    for (const Case& test : cases)
        EXPECT_FLOAT_EQ(Set(kPacks, test.currency, test.before, test.steps), test.stored) << test.what;

    // A price too large to show is taken as the largest that can be typed.
    EXPECT_FLOAT_EQ(Set(kPacks, Currency::USD, 0, Typing("123456789012345")), 99'999'999);
}

// Typed into the field itself, keys and all: every character reaches the reading of the amount.
TEST_F(PriceDialogTest, WhatIsTypedInTheFieldIsReadAsItWasTyped)
{
    const TypedAmount cases[] = {
        {"1.2,5", "12.50", "$12.50", 12.5f}, // the last separator is the decimal point
        {"-3", "0.00", "$0.00", 0},          // no price below nothing
        {"abc", "0.00", "$0.00", 0},         // letters over the price shown are nothing
    };
    for (const TypedAmount& amount : cases)
    {
        SCOPED_TRACE(amount.typed);
        // The case before has stored its own result, so the price is put back to 4. An expected 0
        // then proves that the typed text was taken.
        CPlayerData::SetItemPrice(kPacks, 4);
        Dialog().OpenScreen(kPacks);
        RunFrames(2);
        TypeAmount(Play(), {"PriceInput", "PriceTyped", "PriceSet"}, amount);
        // The field is checked before confirming: it already shows the amount as it was
        // understood, so "1.2,5" has become "12.50".
        EXPECT_EQ(Dialog().m_SetPriceInput->Text(), amount.field);
        Play().Press("Confirm");
        RunFrames(2);
        EXPECT_FLOAT_EQ(CPlayerData::GetItemPrice(kPacks), amount.stored);
    }
}

TEST_F(PriceDialogTest, StepsStartFromThePriceSetAndAnUnsetPriceFromTheMarket)
{
    const float market = CPlayerData::GetItemMarketPrice(kDice);
    // A stored price of 0 counts as not set, so the ten percent is added to the market price.
    const float raised =
        Set(kDice, EMoneyCurrencyType::USD, 0, [](auto& dialog) { dialog.OnPressAddPriceTenPercent(); });
    // Rounding to whole cents moves a price by up to 0.005, and the tolerance is just above that.
    EXPECT_NEAR(raised, market * 1.1f, 0.006f);

    // The slider stood near the packs' price; a fine step on the dice starts from the dice's.
    Set(kPacks, EMoneyCurrencyType::USD, 2, [](auto& dialog) { dialog.UpdateTheValue(2); });
    // One step is a cent: 10 becomes 10.01. A slider position left over from the packs would give
    // something near 2.
    EXPECT_NEAR(Set(kDice, EMoneyCurrencyType::USD, 10, [](auto& dialog) { dialog.PlusButton(); }), 10.01f, 1e-4f);
}

TEST_F(PriceDialogTest, EscapeStoresThePriceShownAndCloseDoesNot)
{
    CPlayerData::SetItemPrice(kPacks, 4);
    Dialog().OpenScreen(kPacks);
    // The text is entered but not confirmed, so storing it is left to the Escape key alone.
    Dialog().OnInputTextUpdated("5");
    Play().Tap(Key::Escape);
    RunFrames(2);
    EXPECT_FALSE(Dialog().IsScreenOpen());
    EXPECT_FLOAT_EQ(CPlayerData::GetItemPrice(kPacks), 5);

    Dialog().OpenScreen(kPacks);
    Dialog().OnInputTextUpdated("9");
    // Closing the screen directly drops the 9, and the 5 stored by Escape remains.
    Dialog().CloseScreen();
    RunFrames(2);
    EXPECT_FLOAT_EQ(CPlayerData::GetItemPrice(kPacks), 5);
}

TEST_F(PriceDialogTest, ACardHasNoAverageCostAndItsPriceIsItsProfit)
{
    const CardData card{.monsterType = EMonsterType::PiggyA, .borderType = ECardBorderType::Gold, .isFoil = true};
    Dialog().OpenSetCardPriceScreen(card);
    Dialog().OnInputTextUpdated("12.5");
    // With no cost to subtract, the whole 12.50 is shown as profit.
    EXPECT_EQ(Dialog().m_AverageCostText->Text(), "-");
    EXPECT_EQ(Dialog().m_Profit->Text(), "$12.50");
    EXPECT_FALSE(Dialog().m_ItemImage->GetObject().IsActive());
    EXPECT_EQ(Dialog().m_SetPriceCardUI->GetCardData(), card);
    Dialog().OnPressConfirm();
    // No frame runs after confirming, so the price has to be stored within that call.
    EXPECT_FLOAT_EQ(CPlayerData::GetCardPrice(card), 12.5f);
}

} // namespace
} // namespace foil
