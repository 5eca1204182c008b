/*
 * Shows a day's figures one after another and then carries the game into the next day. Open fills
 * all rows from today's record, and from then on OnFrame reads the confirm input and advances one
 * row at a time until CountUp reveals the next-day button. Confirming cuts the current row short
 * while rows are counting, and afterwards starts DelayGoNextDay. That sequence closes the report,
 * which archives the day, before it moves the day on, charges the new morning's event and saves.
 * The flags for active, counting and loading decide which of these steps a call may take.
 */
#include "economy/report/EndOfDayReportScreen.h"

#include "economy/report/ReportBooking.h"
#include "engine/core/Text.h"
#include "engine/core/Time.h"
#include "engine/text/Localization.h"
#include "engine/ui/Group.h"
#include "engine/ui/Label.h"
#include "framework/events/CEventManager.h"
#include "framework/flow/CGameManager.h"
#include "framework/screens/ControllerScreenUIExtManager.h"
#include "framework/state/CPlayerData.h"
#include "framework/tables/InventoryBase.h"
#include "mobile/calling/AdCallingGamePlayMenu.h"
#include "shopfloor/daylight/LightManager.h"
#include "shopfloor/input/InputManager.h"
#include "shopfloor/objects/ShelfManager.h"
#include "shopfloor/player/InteractionPlayerController.h"
#include "ui/tutorial/ControlSets.h"

namespace foil
{

namespace
{

// How long the overlay stands over the report before the day changes beneath it.
constexpr float kOverlayDelay = 0.5f;
constexpr float kNewMorningWait = 2.5f; // the morning's own reactions run meanwhile

// Picks the colours of a row in SetAllLerpNumber. Cost rows use Gain as well: costs are stored as
// negative amounts, so a rent of -50 comes out in the bad colour.
enum class Rule
{
    Gain,  // good above 0
    Loss,  // bad above 0
    Plain, // never judged
};

struct RowSource
{
    // A plain function pointer is enough, because the lambdas in kRows capture nothing; this also
    // lets the table be constexpr.
    float (*value)(const GameReportDataCollect&);
    Rule rule;
};

float Earnings(const GameReportDataCollect& r)
{
    return r.totalItemEarning + r.totalCardEarning + r.totalPlayTableEarning;
}

// Costs are added, not subtracted, because they are already negative: earnings of 300 with a
// supply cost of -120 and a rent of -50 give 130.
float Profit(const GameReportDataCollect& r)
{
    return Earnings(r) + r.supplyCost + r.upgradeCost + r.employeeCost + r.rentCost + r.billCost;
}

// The figures in the order the report shows them.
constexpr std::array<RowSource, EndOfDayReportScreen::kRowCount> kRows{{
    {[](const GameReportDataCollect& r) { return float(r.customerVisited); }, Rule::Gain},
    {[](const GameReportDataCollect& r) { return float(r.checkoutCount); }, Rule::Gain},
    {[](const GameReportDataCollect& r) { return float(r.customerDisatisfied); }, Rule::Loss},
    {[](const GameReportDataCollect& r) { return float(r.customerBoughtItem); }, Rule::Gain},
    {[](const GameReportDataCollect& r) { return float(r.customerBoughtCard); }, Rule::Gain},
    {[](const GameReportDataCollect& r) { return float(r.customerPlayed); }, Rule::Gain},
    {[](const GameReportDataCollect& r) { return float(r.storeExpGained); }, Rule::Plain},
    {[](const GameReportDataCollect& r) { return float(r.itemAmountSold); }, Rule::Gain},
    {[](const GameReportDataCollect& r) { return float(r.cardAmountSold); }, Rule::Gain},
    {[](const GameReportDataCollect& r) { return r.totalPlayTableTime * 60; }, Rule::Gain}, // in seconds
    {[](const GameReportDataCollect& r) { return float(r.storeLevelGained); }, Rule::Plain},
    {[](const GameReportDataCollect& r) { return r.totalItemEarning; }, Rule::Gain},
    {[](const GameReportDataCollect& r) { return r.totalCardEarning; }, Rule::Gain},
    {[](const GameReportDataCollect& r) { return r.totalPlayTableEarning; }, Rule::Gain},
    {Earnings, Rule::Gain},
    {[](const GameReportDataCollect& r) { return r.supplyCost; }, Rule::Gain},
    {[](const GameReportDataCollect& r) { return r.upgradeCost; }, Rule::Gain},
    {[](const GameReportDataCollect& r) { return r.employeeCost; }, Rule::Gain},
    {[](const GameReportDataCollect& r) { return r.billCost + r.rentCost; }, Rule::Gain},
    {Profit, Rule::Gain},
}};

// The number goes in after the translation, so each language can place it where it belongs in the
// phrase. The placeholder must survive translation.
std::string DayTitle(int shownDay)
{
    return Replace(Localization::Translate("Day XXX"), "XXX", fmt::to_string(shownDay));
}

bool ConfirmWentDown()
{
    return InputManager::GetKeyDownAction(EGameAction::InteractLeft) ||
           InputManager::GetKeyDownAction(EGameAction::GoNextDay);
}

// Either action counts as the confirm input, so letting go of one reads as a release even while
// the other is still held.
bool ConfirmWentUp()
{
    return InputManager::GetKeyUpAction(EGameAction::InteractLeft) ||
           InputManager::GetKeyUpAction(EGameAction::GoNextDay);
}

} // namespace

void EndOfDayReportScreen::OpenScreen()
{
    // Without an existing screen the call does nothing.
    if (const Ref<EndOfDayReportScreen> screen = Existing())
        screen->Open();
}

void EndOfDayReportScreen::CloseScreen()
{
    if (const Ref<EndOfDayReportScreen> screen = Existing())
        screen->Close();
}

bool EndOfDayReportScreen::IsActive()
{
    const Ref<EndOfDayReportScreen> screen = Existing();
    return screen && screen->m_IsActive;
}

void EndOfDayReportScreen::OnCreate()
{
    // Frames are wanted only while the report is open: Open asks for them and Close gives them up.
    SetWantsFrames(false);
}

void EndOfDayReportScreen::Open()
{
    // A second call while the report is open would start the count again from the first row.
    if (m_IsActive)
        return;
    // The stored day counts from 0 and the shown one from 1, so a stored 4 reads as day 5.
    m_CurrentDayText->SetText(DayTitle(CPlayerData::Data().m_CurrentDay + 1));
    // Today's record must be read here, since Close resets it.
    SetAllLerpNumber(CPlayerData::Data().m_GameReportDataCollect);
    m_IsLerpingNumber = true;
    m_CurrentReportTextIndex = 0;
    m_IsHoldingMouseDown = false;
    m_MouseDownTime = 0;
    if (const Ref<InteractionPlayerController> player = InteractionPlayerController::Existing())
    {
        player->ShowCursor();
        player->EnterLockMoveMode();
    }
    m_NextDayButton->SetActive(false);
    // The report has its own way on; the on-screen one that opened it comes back with the next day's end.
    ForEachControlSet([](auto& controls) { controls.HideEnterButton(); });
    m_ScreenGrp->Get<ui::Group>()->SetShown(true);
    m_LoadingScreenGrp->SetActive(false);
    m_IsActive = true;
    ControllerScreenUIExtManager::OnOpenScreen(m_ControllerScreenUIExtension);
    // The press that opened the report must not also count as its first confirm.
    m_OpenedFrame = Time::FrameCount();
    SetWantsFrames(true);
}

void EndOfDayReportScreen::Close()
{
    // This guard also protects the archive: a second close would otherwise add an empty day to it.
    if (!m_IsActive)
        return;
    if (const Ref<InteractionPlayerController> player = InteractionPlayerController::Existing())
    {
        player->HideCursor();
        player->ExitLockMoveMode();
    }
    m_ScreenGrp->Get<ui::Group>()->SetShown(false);
    m_IsActive = false;
    ControllerScreenUIExtManager::OnCloseScreen(m_ControllerScreenUIExtension);
    SetWantsFrames(false);
    report::ArchiveToday();
}

void EndOfDayReportScreen::SetAllLerpNumber(const GameReportDataCollect& report)
{
    const GameReportDataCollect copy = report;
    // The shorter of the table and the list sets the limit, so a list with fewer labels just
    // leaves out the last figures.
    for (int i = 0; i < kRowCount && i < Count(m_EndDayReportTextUIList); ++i)
    {
        const float value = kRows[i].value(copy);
        const Color good = kRows[i].rule == Rule::Plain ? m_WhiteColor : m_GreenColor;
        const Color bad = kRows[i].rule == Rule::Plain ? m_WhiteColor : m_RedColor;
        const Color zero = kRows[i].rule == Rule::Loss ? m_GreenColor : m_WhiteColor;
        // SetNumber takes the colour for positive values first, so a Loss row passes its colours
        // swapped. With 3 dissatisfied customers the figure is red, and with 0 it is green.
        if (kRows[i].rule == Rule::Loss)
            m_EndDayReportTextUIList[i]->SetNumber(0, value, kRowLerpTime, bad, good, zero);
        else
            m_EndDayReportTextUIList[i]->SetNumber(0, value, kRowLerpTime, good, bad, zero);
    }
    m_TotalProfit = Profit(copy);
}

void EndOfDayReportScreen::OnFrame()
{
    if (!m_IsActive)
        return;
    // Input comes before counting, so a row that a confirm has just ended can be passed in the
    // same frame.
    if (Time::FrameCount() != m_OpenedFrame)
        ReadConfirmInput();
    if (m_IsLerpingNumber)
        CountUp();
}

// A tap confirms on release; a hold confirms again every so often, which skips through the figures.
void EndOfDayReportScreen::ReadConfirmInput()
{
    if (ConfirmWentDown())
        m_IsHoldingMouseDown = true;
    // A release counts only after a press that was read here. Letting go of the press from the
    // opening frame therefore does nothing.
    if (m_IsHoldingMouseDown && ConfirmWentUp())
    {
        m_IsHoldingMouseDown = false;
        // The time is 0 if the hold confirmed in the frame before, so the release doesn't confirm
        // a second time.
        if (m_MouseDownTime > 0)
        {
            m_MouseDownTime = 0;
            OnPressGoNextButton();
        }
        return;
    }
    if (m_IsHoldingMouseDown)
    {
        // The frame of the press already counts, which gives a short tap some time to confirm with
        // on release. At 0.02 s a frame and a rate of 0.05, a hold reaches 0.06 in its third
        // frame, confirms and starts again from 0.
        m_MouseDownTime += Time::Delta();
        if (m_MouseDownTime >= m_MouseHoldAutoFireRate)
        {
            m_MouseDownTime = 0;
            OnPressGoNextButton();
        }
    }
    else if (m_MouseDownTime > 0)
    {
        m_MouseDownTime = 0;
        OnPressGoNextButton();
    }
}

void EndOfDayReportScreen::CountUp()
{
    if (m_CurrentReportTextIndex >= Count(m_EndDayReportTextUIList))
    {
        // A held input stops here, so that it never runs on into the next day.
        m_MouseDownTime = 0;
        m_IsHoldingMouseDown = false;
        m_IsLerpingNumber = false;
        m_NextDayButton->SetActive(true);
        return;
    }
    EndDayReportTextUI& row = *m_EndDayReportTextUIList[m_CurrentReportTextIndex];
    // Stepping past a finished row takes a frame of its own, and the next row starts counting in
    // the frame after.
    if (row.IsLerpEnded())
        ++m_CurrentReportTextIndex;
    else
        row.UpdateLerp();
}

void EndOfDayReportScreen::OnPressGoNextButton()
{
    if (m_IsLerpingNumber)
    {
        // The index can already be past the last row here, since CountUp ends the counting only
        // one frame after it leaves that row.
        if (m_CurrentReportTextIndex < Count(m_EndDayReportTextUIList))
            m_EndDayReportTextUIList[m_CurrentReportTextIndex]->EndLerpInstantly();
        return;
    }
    // Going on also needs the day to have ended; until then a confirm has no effect once the
    // figures are done.
    if (!m_IsLoadingNextDay && LightManager::GetHasDayEnded())
        OnPressGoNextDay();
}

void EndOfDayReportScreen::OnPressGoNextDay()
{
    if (m_IsLoadingNextDay)
        return;
    // Stays set until the new morning has settled, so that repeated presses can't start a second
    // sequence and skip a day.
    m_IsLoadingNextDay = true;
    if (const Ref<AdCallingGamePlayMenu> adverts = AdCallingGamePlayMenu::instance())
        adverts->NextButtonAd();
    // Both titles are set before the sequence runs, while the stored day is still the old one.
    const int shownDay = CPlayerData::Data().m_CurrentDay + 1;
    m_LoadingCurrentDayText->SetText(DayTitle(shownDay));
    m_LoadingNextDayText->SetText(DayTitle(shownDay + 1));
    Run(DelayGoNextDay());
}

Sequence EndOfDayReportScreen::DelayGoNextDay()
{
    m_LoadingScreenGrp->SetActive(true);
    if (const Ref<AdCallingGamePlayMenu> adverts = AdCallingGamePlayMenu::instance())
        adverts->ShowMrecNextDayLoading();
    co_await Seconds(kOverlayDelay);

    // Closing comes first because it archives and resets today's record. What is booked from here
    // on, the hosting cost included, belongs to the new day.
    Close();
    LightManager::GoNextDay();
    co_await Seconds(kNewMorningWait);

    if (const Ref<AdCallingGamePlayMenu> adverts = AdCallingGamePlayMenu::instance())
        adverts->HideMrecNextDayLoading();
    m_LoadingScreenGrp->SetActive(false);
    m_IsLoadingNextDay = false;
    // The format must be switched before the charge, which looks up the cost of the format in
    // force.
    ApplyPendingGameEvent();
    ChargeHostingCost();
    // The save must see the coins after the charge, which the event bus delivers in the next frame's steps.
    co_await NextFrame();
    ShelfManager::Instance()->SaveInteractableObjectData(false);
    CGameManager::Instance()->SaveGameData();
}

// A format chosen yesterday is in force from this morning.
void EndOfDayReportScreen::ApplyPendingGameEvent()
{
    CGameData& game = CPlayerData::Data();
    // None means that no change is waiting, and the current format then stays.
    if (game.m_PendingGameEventFormat != EGameEventFormat::None)
    {
        game.m_GameEventFormat = game.m_PendingGameEventFormat;
        game.m_PendingGameEventFormat = EGameEventFormat::None;
    }
    if (game.m_PendingGameEventExpansionType != game.m_GameEventExpansionType)
        game.m_GameEventExpansionType = game.m_PendingGameEventExpansionType;
}

void EndOfDayReportScreen::ChargeHostingCost()
{
    const GameEventData& event = InventoryBase::GetGameEventData(CPlayerData::Data().m_GameEventFormat);
    // A format without a cost queues no event and books nothing.
    if (event.hostEventCost <= 0)
        return;
    const float cost = static_cast<float>(event.hostEventCost);
    CEventManager::QueueEvent(CEventPlayer_ReduceCoin{cost});
    // BookCost expects the positive amount paid and does the negation itself. The report changes
    // at once, while the coins follow when the queued event is delivered.
    report::BookCost(&GameReportDataCollect::supplyCost, cost);
}

} // namespace foil
