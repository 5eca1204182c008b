/*
 * Drives the phone app that sets the shop's play event, its format for tomorrow and its entry fee.
 * Tests press named buttons or call handlers directly, run frames, and then read both the widgets
 * and the stored game data. The format screen writes a pending format beside the current one, and
 * the fee screen turns typed text in the display currency into a stored price. Both screens belong
 * to the app that the fixture builds and opens.
 */
#include "cards/play/SetGameEventScreen.h"
#include "economy/market/PriceChangeManager.h"
#include "framework/flow/CGameManager.h"
#include "framework/state/CPlayerData.h"
#include "framework/tables/InventoryBase.h"
#include "scenes/apps/Apps.h"
#include "support/PhoneArea.h"
#include "support/PlayTest.h"
#include "support/ShownText.h"

namespace foil
{
namespace
{

using enum EGameEventFormat;

struct PlayEventAppTest : PlayTest
{
    // The comma operator starts the game before the app is built. It has to happen inside the
    // initializer because m_App is a reference and must be bound there.
    PlayEventAppTest() : m_App((Start("early"), BuildSetGameEventScreen(PhoneArea())))
    {
        RunFrames(2);
        m_App.OpenScreen();
        RunFrames(2);
    }

    static CGameData& Game() { return CPlayerData::Data(); }

    SetGameEventScreen& m_App;
};

TEST_F(PlayEventAppTest, AnUnlockedFormatIsPickedForTomorrowAndUndoneByReset)
{
    EXPECT_TRUE(m_App.m_CurrentGameEventText->IsActive());
    EXPECT_FALSE(m_App.m_NextGameEventText->IsActive());
    EXPECT_THAT(m_App.m_FormatText->Text(), testing::HasSubstr("Standard"));

    Play().Press("Format");
    RunFrames(2);
    SetGameEventFormatScreen& formats = *m_App.m_SetFormatScreen;
    ASSERT_TRUE(formats.IsScreenOpen());
    // The screen opens on Standard at index 0, which has nothing before it.
    EXPECT_FALSE(formats.m_PreviousButton->IsInteractable());
    Play().Press("NextFormat");
    RunFrames(2);
    EXPECT_EQ(formats.m_CurrentFormatIndex, 1);
    const int needed = InventoryBase::GetGameEventData(Pauper).unlockPlayCountRequired;
    ASSERT_GT(needed, 0);
    EXPECT_TRUE(formats.m_LockedGrp->IsActive());
    EXPECT_FALSE(formats.m_ConfirmButton->IsInteractable()) << "a locked format cannot be picked";
    EXPECT_EQ(formats.m_PlayCountRequired->Text(), fmt::format("0/{}", needed));

    // Enough games played, exactly: it opens.
    Game().m_GameReportDataCollectPermanent.customerPlayed = needed;
    // The play count was changed behind the screen's back, so the text and lock are evaluated
    // again by hand. A count equal to the requirement is already enough.
    formats.EvaluateText(Pauper);
    EXPECT_FALSE(formats.m_LockedGrp->IsActive());
    Play().Press("Pick for Tomorrow");
    RunFrames(2);
    EXPECT_FALSE(formats.IsScreenOpen());
    EXPECT_EQ(Game().m_PendingGameEventFormat, Pauper);
    EXPECT_EQ(Game().m_GameEventFormat, Standard) << "the format changes only with the day";
    EXPECT_FALSE(m_App.m_CurrentGameEventText->IsActive());
    EXPECT_TRUE(m_App.m_NextGameEventText->IsActive());

    const float fee = PriceChangeManager::GetGameEventPrice(Standard);
    // Changes the fee as well as the format, so that the single undo below has to restore both.
    PriceChangeManager::SetGameEventPrice(Standard, fee + 3);
    Play().Press("Undo Today's Changes");
    RunFrames(2);
    EXPECT_EQ(Game().m_PendingGameEventFormat, None);
    EXPECT_EQ(PriceChangeManager::GetGameEventPrice(Standard), fee);
    EXPECT_TRUE(m_App.m_CurrentGameEventText->IsActive());
}

TEST_F(PlayEventAppTest, TheLastFormatHasNoNext)
{
    Play().Press("Format");
    RunFrames(2);
    SetGameEventFormatScreen& formats = *m_App.m_SetFormatScreen;
    // Fifteen calls are more than the eleven steps from index 0 to 11. Calling the handler
    // directly bypasses the disabled button, so the handler itself must stop at the end.
    for (int i = 0; i < 15; ++i)
        formats.OnPressNextEventSelect();
    EXPECT_EQ(formats.m_CurrentFormatIndex, 11);
    EXPECT_FALSE(formats.m_NextButton->IsInteractable());
    EXPECT_TRUE(formats.m_PreviousButton->IsInteractable());
}

TEST_F(PlayEventAppTest, TypedFeesAreReadInTheDisplayCurrencyAndNothingUnreadableIsStored)
{
    struct Case
    {
        EMoneyCurrencyType currency;
        const char* typed;
        float stored;
    };
    // Stored fees are in dollars: 1500 yen become 15 at 100 to one, and 10 yuan become 4 at 2.5 to
    // one. 12.345 is kept to cents as 12.34. Negative amounts, words and "nan" give 0, and so does
    // 3e38, although that number still fits in a float.
    for (const Case& c : {Case{EMoneyCurrencyType::USD, "12.345", 12.34f},
                          {EMoneyCurrencyType::Yen, "1500", 15},
                          {EMoneyCurrencyType::CNY, "10", 4},
                          {EMoneyCurrencyType::USD, "-5", 0},
                          {EMoneyCurrencyType::USD, "fee", 0},
                          {EMoneyCurrencyType::USD, "nan", 0},
                          {EMoneyCurrencyType::CNY, "3e38", 0}})
    {
        CGameManager::Instance()->m_CurrencyType = c.currency;
        EXPECT_FLOAT_EQ(SetGameEventPriceScreen::ReadTypedFee(c.typed), c.stored) << c.typed;
    }
    // The currency is shared state that the loop left on its last case, so it is set again before
    // the screen is opened.
    CGameManager::Instance()->m_CurrencyType = EMoneyCurrencyType::Yen;
    Play().Press("Entry Fee");
    RunFrames(2);
    SetGameEventPriceScreen& fees = *m_App.m_SetPriceScreen;
    fees.OnInputTextUpdated("1500");
    EXPECT_EQ(fees.m_SetPriceInput->Text(), "1500");
    Play().Press("Confirm");
    RunFrames(2);
    EXPECT_EQ(PriceChangeManager::GetGameEventPrice(Standard), 15);
    // The price is stored as 15, but the label shows it converted back to yen and with a thousands
    // separator.
    EXPECT_THAT(m_App.m_FeeText->Text(), testing::HasSubstr("1,500"));
}

// Typed into the fee's field itself, keys and all: every character reaches the reading of the amount.
TEST_F(PlayEventAppTest, AFeeTypedInTheFieldIsReadAsItWasTyped)
{
    const TypedAmount cases[] = {
        {"1.234,567", "1234.57", "$1234.57", 1234.57f}, // the last separator is the decimal point
        {"-3", "0.00", "$0.00", 0},
        {"abc", "0.00", "$0.00", 0},
    };
    for (const TypedAmount& amount : cases)
    {
        SCOPED_TRACE(amount.typed);
        // A known fee of 4 before each round proves that an expected 0 was stored by this entry
        // and not left over from the one before.
        PriceChangeManager::SetGameEventPrice(Standard, 4);
        Play().Press("Entry Fee");
        RunFrames(2);
        TypeAmount(Play(), {"FeeInput", "FeeTyped", "FeeSet"}, amount);
        EXPECT_EQ(m_App.m_SetPriceScreen->m_SetPriceInput->Text(), amount.field);
        Play().Press("Confirm");
        RunFrames(2);
        EXPECT_FLOAT_EQ(PriceChangeManager::GetGameEventPrice(Standard), amount.stored);
    }
}

TEST_F(PlayEventAppTest, WithNoFormatTheFeeScreenStaysShutAndTheAppStillCloses)
{
    Game().m_GameEventFormat = None;
    m_App.EvaluateText();
    // Calls the handler itself, so the refusal is tested whatever state the button is in.
    m_App.OnPressSetPrice();
    RunFrames(2);
    EXPECT_FALSE(m_App.m_SetPriceScreen->IsScreenOpen());
    m_App.OnPressBack();
    RunFrames(2);
    EXPECT_FALSE(m_App.IsScreenOpen()) << "the app does not wait for a screen that never opened";
    ExpectError("Event type cannot be none");
}

} // namespace
} // namespace foil
