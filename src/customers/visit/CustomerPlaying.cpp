/*
 * Carries a customer from wanting a game to leaving the table, with m_CurrentState naming the
 * phase. A search books a seat and starts the walk; on arrival the customer judges the fee and
 * then sits, queues or turns idle, and the Step methods move the walk, queue, game and standing up
 * along. These phases share the table, the seat index and two booking flags, and ReleaseTable
 * gives back whatever the flags say is held. m_Timer serves the walk, the glide and the queue in
 * turn, so sitting, queueing and standing up each start it from zero.
 */
#include "cards/play/InteractablePlayTable.h"
#include "customers/visit/Customer.h"
#include "customers/visit/CustomerManager.h"
#include "economy/market/PriceChangeManager.h"
#include "engine/anim/Animator.h"
#include "engine/core/Random.h"
#include "engine/text/Localization.h"
#include "framework/events/CEventManager.h"
#include "framework/state/CPlayerData.h"
#include "scenes/people/People.h"
#include "shopfloor/daylight/LightManager.h"
#include "shopfloor/objects/ShelfManager.h"
#include "shopfloor/tags/PricePopupSpawner.h"
#include "ui/tutorial/TutorialManager.h"

// A customer at the play tables: finding a seat, judging the fee, sitting, playing, paying and queueing.
namespace foil
{

namespace
{

constexpr float kGiveUpWalkCheckAfter = 2; // a walk to a table is watched only after this long
constexpr float kQueueCheckTime = 2;
constexpr float kGlideSpeed = 3; // a glide into or out of a seat takes a third of a second
constexpr int kFeeRollRange = 90;
constexpr int kQueueChance = 30;     // a customer whose seat was taken waits for it
constexpr int kGiveUpPayChance = 40; // out of the queue, then straight to pay or leave
constexpr int kAfterGamePayChance = 60;
constexpr int kDayEndedFailures = 5;
constexpr float kStandUpTimeMin = 0.7f;
constexpr float kStandUpTimeMax = 1.25f;
constexpr float kAfterGameIdle = 2;
constexpr float kAfterQueueIdle = 1.5f;
constexpr float kSecondsPerGameHour = 60;
constexpr float kExpPerGameHour = 10;
constexpr float kFeePopupHeight = 1.8f;
constexpr std::string_view kFeeRefusals[] = {"Too expensive to play...", "Fee is too high here!",
                                             "I will play somewhere else!"};

int RandomEmoteInterval()
{
    return Random::Int(5, 30);
}

} // namespace

// Choosing a table.

void Customer::ThinkWantToPlayTable()
{
    // The more failed searches, the likelier the customer gives up. Counts of 0 and 1 never do,
    // since the roll is at least 1; a count of 3 gives up on a 1 or a 2.
    if (Random::Int(1, 5) < m_FailFindItemAttemptCount)
        return HasGoods() ? ThinkWantToPay() : ExitShop();
    m_CurrentState = ECustomerState::WantToPlayGame;
    AttemptFindPlayTable();
}

void Customer::AttemptFindPlayTable()
{
    ReleaseTable();
    m_ReachedEndOfPath = false;
    const ShelfManager& registry = *ShelfManager::Instance();
    m_CurrentPlayTable = registry.GetPlayTableToPlay(registry.HasPlayTableWithPlayerWaiting());
    m_TargetTransform = {};
    if (m_CurrentPlayTable)
    {
        m_CurrentPlayTableSeatIndex = m_CurrentPlayTable->GetEmptySeatBookingIndex();
        if (m_CurrentPlayTableSeatIndex != -1)
        {
            m_CurrentPlayTable->CustomerBookSeatIndex(m_CurrentPlayTableSeatIndex);
            m_HasSeatBooking = true;
            m_TargetTransform = m_CurrentPlayTable->GetStandLoc(m_CurrentPlayTableSeatIndex, false);
        }
    }
    // Reached with no table, no free seat or a seat without a standing point. In the last case a
    // seat is already booked, so the release must come before the customer wanders off to a random
    // point.
    if (!m_TargetTransform)
    {
        ReleaseTable();
        m_TargetTransform = CustomerManager::GetRandomShopLocationPoint();
        RequestPath();
        m_UnableToFindQueue = true;
        ++m_FailFindItemAttemptCount;
        Log::Info("{} unable to find play table", GetObject().Name());
        return DetermineShopAction();
    }
    RequestPath();
    m_UnableToFindQueue = false;
    m_CurrentState = ECustomerState::WalkToPlayTable;
}

// A table given up, for whatever reason, must not keep a seat or a queue place from others.
void Customer::ReleaseTable()
{
    if (m_CurrentPlayTable)
    {
        // The flags, not the index, tell what is held, and one seat index serves both kinds of
        // place. Clearing them afterwards makes a second call harmless. State and timers are left
        // for the caller to set.
        if (m_HasSeatBooking)
            m_CurrentPlayTable->CustomerUnbookSeatIndex(m_CurrentPlayTableSeatIndex);
        if (m_HasTableQueuePlace)
            m_CurrentPlayTable->CustomerUnbookQueueIndex(m_CurrentPlayTableSeatIndex);
    }
    m_HasSeatBooking = false;
    m_HasTableQueuePlace = false;
    m_CurrentPlayTable = {};
    m_CurrentPlayTableSeatIndex = -1;
}

bool Customer::IsPlayTableUsable() const
{
    return m_CurrentPlayTable && m_CurrentPlayTable->IsValidObject();
}

// Moves the claim to another seat of the same table. Both old places are freed before the index
// changes, as they are looked up by it.
void Customer::SwitchSeat(int seatIndex)
{
    if (m_HasSeatBooking)
        m_CurrentPlayTable->CustomerUnbookSeatIndex(m_CurrentPlayTableSeatIndex);
    if (m_HasTableQueuePlace)
        m_CurrentPlayTable->CustomerUnbookQueueIndex(m_CurrentPlayTableSeatIndex);
    m_HasTableQueuePlace = false;
    m_CurrentPlayTableSeatIndex = seatIndex;
    m_CurrentPlayTable->CustomerBookSeatIndex(seatIndex);
    m_HasSeatBooking = true;
}

// Walking there.

void Customer::StepWalkToPlayTable()
{
    if (m_Timer <= kGiveUpWalkCheckAfter)
        return;
    // A closed shop or the day's end turns back only customers still outside; one already in the
    // shop walks on.
    if (!m_IsInsideShop)
    {
        if (!CPlayerData::Data().m_IsShopOpen)
        {
            ReleaseTable();
            return GoShopNotOpenState();
        }
        if (LightManager::GetHasDayEnded())
        {
            ReleaseTable();
            // With a count of 5, ThinkWantToPlayTable gives up on any roll below 5.
            m_FailFindItemAttemptCount = kDayEndedFailures;
            return GoShopNotOpenState();
        }
    }
    if (!m_CurrentPlayTable || !m_CurrentPlayTable->IsQueueEmpty(m_CurrentPlayTableSeatIndex))
        AttemptFindPlayTable(); // someone already waits for that seat
}

// The order matters: a vanished table can't be faced, and the fee is judged before a seat is
// taken. SitDownAndStartPlay also returns true when it sends the customer on to another seat, so
// the code after it runs only when no seat could be had here.
void Customer::OnReachedPlayTable()
{
    if (!IsPlayTableUsable())
        return OnPlayTableGone();
    FaceTowards(m_CurrentPlayTable->GetObject().Position());
    if (!JudgePlayTableFee())
        return;
    if (SitDownAndStartPlay())
        return;

    if (Random::Int(0, 100) < kQueueChance)
    {
        if (!m_CurrentPlayTable->IsQueueEmpty(m_CurrentPlayTableSeatIndex))
            return AttemptFindPlayTable();
        WaitInTableQueue();
        return;
    }
    ReleaseTable();
    CustomerConfused();
    ++m_FailFindItemAttemptCount;
    m_CurrentState = ECustomerState::Idle;
}

void Customer::OnPlayTableGone()
{
    ReleaseTable();
    CustomerConfused();
    // The count goes up only after this roll, and while it is 0 or 1 a vanished table always leads
    // to a new search.
    if (Random::Int(1, 5) < m_FailFindShelfAttemptCount)
        Run(DelayExitShop(2));
    else
        AttemptFindPlayTable();
    ++m_FailFindShelfAttemptCount;
}

// Today's fee against the market's. A refusal makes the customer angry: it plays nowhere on this visit.
bool Customer::JudgePlayTableFee()
{
    const EGameEventFormat format = CPlayerData::Data().m_GameEventFormat;
    m_CurrentPlayTableFee = PriceChangeManager::GetGameEventPrice(format);
    // The roll goes from 0 to 90, so a chance above 90 accepts every time and a chance of 0 never
    // does; 45 accepts about half the time.
    const int chance = CustomerManager::GetCustomerBuyItemChance(m_CurrentPlayTableFee,
                                                                 PriceChangeManager::GetGameEventMarketPrice(format));
    if (Random::Int(0, kFeeRollRange) < chance)
        return true;
    std::vector<std::string> lines;
    for (const std::string_view line : kFeeRefusals)
        lines.push_back(Localization::Translate(line));
    PopupText(lines, 100);
    ReleaseTable();
    m_IsAngry = true;
    ++m_FailFindItemAttemptCount;
    m_CurrentState = ECustomerState::Idle;
    return false;
}

// Sitting down.

bool Customer::SitDownAndStartPlay()
{
    m_IsInsideShop = true;
    InteractablePlayTable& table = *m_CurrentPlayTable;
    const int seat = m_CurrentPlayTableSeatIndex;
    if (table.IsSeatEmpty(seat) && table.IsValidObject())
    {
        if (m_HasTableQueuePlace)
            table.CustomerUnbookQueueIndex(seat);
        m_HasTableQueuePlace = false;
        m_HasSeatBooking = false; // sitting clears it
        m_CurrentState = ECustomerState::PlayingAtTable;
        m_TargetTransform = table.GetSitLoc(seat);
        m_Timer = 0;
        m_SecondaryTimer = 0;
        m_SecondaryTimerMax = static_cast<float>(RandomEmoteInterval());
        // GlideTowardsSeat moves between these two positions, starting at timer zero. The path is
        // dropped because the glide takes over the movement.
        m_LerpStartPos = GetObject().Position();
        m_TargetLerpPos = m_TargetTransform->Position();
        m_TargetLerpRotation = m_TargetTransform->Rotation();
        m_Path.clear();
        m_HasPath = false;
        table.CustomerHasReached(*this, seat);
        // A seated player is saved with its table, without its bag: what it bought is no longer the shop's stock.
        TakeBagOutOfStock();
        if (HasGoods())
            m_Anim->SetBool(people::kHoldingBag, false);
        m_ShoppingBagModel->SetActive(false);
        m_Anim->SetBool(people::kIsSitting, true);
        // One is added per sitting, here or in InstantSnapToPlayTable, and taken off in
        // PlayTableGameEnded; a new way to sit or stand up has to keep that balance.
        CustomerManager::Instance()->AddPlayTableSitdownCustomerCount(1);
        return true;
    }
    if (!table.IsValidObject())
        return false;
    // The booked seat is occupied, so another at the same table will do. The standing point is
    // checked before SwitchSeat, so a failure here leaves the old booking as it was.
    const int other = table.GetEmptySeatIndex();
    if (other == -1)
        return false;
    const Ref<Object> standPoint = table.GetStandLoc(other, false);
    if (!standPoint)
        return false;
    SwitchSeat(other);
    m_TargetTransform = standPoint;
    m_ReachedEndOfPath = false;
    RequestPath();
    m_UnableToFindQueue = false;
    m_CurrentState = ECustomerState::WalkToPlayTable;
    return true;
}

// Seats a customer at once, without walk, fee or booking. Start and target of the glide are the
// same point, so GlideTowardsSeat holds it still. The table isn't told here, unlike in
// SitDownAndStartPlay, and the seat must have a sitting point.
void Customer::InstantSnapToPlayTable(InteractablePlayTable& playTable, int seatIndex, bool isGameStarted)
{
    m_CurrentPlayTable = playTable;
    m_CurrentPlayTableSeatIndex = seatIndex;
    m_HasSeatBooking = false;
    m_HasTableQueuePlace = false;
    m_CurrentState = ECustomerState::PlayingAtTable;
    m_TargetTransform = playTable.GetSitLoc(seatIndex);
    m_LerpStartPos = m_TargetTransform->Position();
    m_TargetLerpPos = m_LerpStartPos;
    GetObject().SetPose(m_TargetLerpPos, m_TargetTransform->Rotation());
    m_TargetLerpRotation = m_TargetTransform->Rotation();
    m_LastFramePos = m_TargetLerpPos;
    m_Timer = 0;
    m_SecondaryTimer = 0;
    m_SecondaryTimerMax = static_cast<float>(RandomEmoteInterval());
    m_IsInsideShop = true;
    m_Anim->SetBool(people::kIsSitting, true);
    CustomerManager::Instance()->AddPlayTableSitdownCustomerCount(1);
    if (isGameStarted)
        PlayTableGameStarted();
}

// Playing.

void Customer::GlideTowardsSeat()
{
    // The share covered is three times the timer, capped at 1: after 0.2 seconds it is 0.6, and
    // from a third of a second on the customer rests at the target. Standing up uses the same
    // glide with other end points.
    GetObject().SetPosition(Lerp(m_LerpStartPos, m_TargetLerpPos, std::min(kGlideSpeed * m_Timer, 1.0f)));
}

void Customer::StepPlayingAtTable()
{
    m_Timer = std::min(m_Timer, 1.0f);
    GlideTowardsSeat();
    m_SecondaryTimer += Time::Delta();
    if (m_SecondaryTimer < m_SecondaryTimerMax)
        return;
    m_SecondaryTimer = 0;
    m_SecondaryTimerMax = static_cast<float>(RandomEmoteInterval());
    m_Anim->SetFloat(people::kRandomPlayIndex, static_cast<float>(Random::Int(0, people::kPlayEmoteCount)));
    m_Anim->SetTrigger(people::kPlayGameEmote);
}

void Customer::PlayTableGameStarted()
{
    m_HasPlayedGame = true;
    m_Anim->SetBool(people::kIsPlaying, true);
    ShowGameCards(true);
}

void Customer::ShowGameCards(bool isShown)
{
    m_GameCardFanOut->SetActive(isShown);
    m_GameCardSingle->SetActive(isShown);
}

// Gets the customer up, charges for the time played and records the result. The standing point is
// fetched first, since the table and seat index are cleared right after. No unbooking is needed:
// the flags were already cleared on sitting down.
void Customer::PlayTableGameEnded(float totalPlayTime, float playTableFee)
{
    m_HasPlayedGame = true;
    m_Anim->SetBool(people::kIsPlaying, false);
    m_Anim->SetFloat(people::kRandomPlayIndex, 0);
    ShowGameCards(false);

    // Up, and a step aside: where there is room for it, or where it sits.
    Ref<Object> standPoint;
    if (m_CurrentPlayTable)
        standPoint = m_CurrentPlayTable->GetStandLocB(m_CurrentPlayTableSeatIndex, false);
    m_LerpStartPos = GetObject().Position();
    m_TargetLerpPos = standPoint ? standPoint->Position() : m_LerpStartPos;
    if (standPoint)
        m_TargetLerpRotation = standPoint->Rotation();
    m_TargetTransform = standPoint;
    m_CurrentPlayTableSeatIndex = -1;
    m_CurrentPlayTable = {};
    m_HasSeatBooking = false;
    m_HasTableQueuePlace = false;
    m_Timer = 0;
    // Even the shortest wait, 0.7 seconds, outlasts the glide, so the customer is in place before
    // it decides what to do next.
    m_TimerMax = Random::Float(kStandUpTimeMin, kStandUpTimeMax);
    m_CurrentState = ECustomerState::EndingPlayTableGame;

    // A play time of 90 is 1.5 game hours; at a fee of 4 that earns 6. A free table queues no
    // coins, but its play still counts in the reports below.
    const float fee = totalPlayTime / kSecondsPerGameHour * playTableFee;
    if (fee > 0)
    {
        CEventManager::QueueEvent(CEventPlayer_AddCoin{fee, false});
        if (const Ref<PricePopupSpawner> popups = PricePopupSpawner::Existing())
            popups->ShowPricePopup(fee, kFeePopupHeight, GetObject());
    }
    if (HasGoods())
        ShowBag(true);
    m_Anim->SetBool(people::kIsSitting, false);
    CustomerManager::Instance()->AddPlayTableSitdownCustomerCount(-1);
    // A game with no play time has stood the customer up by now, but leaves no mark on reports,
    // tutorial or experience.
    if (totalPlayTime <= 0)
        return;

    CGameData& game = CPlayerData::Data();
    for (GameReportDataCollect* report : {&game.m_GameReportDataCollect, &game.m_GameReportDataCollectPermanent})
    {
        ++report->customerPlayed;
        report->totalPlayTableTime += totalPlayTime;
        report->totalPlayTableEarning += fee;
    }
    TutorialManager::AddTaskValue(ETutorialTaskCondition::CustomerPlay, 1);
    // A play time of 100 gives 16.67, rounded to 17 points.
    const int experience = RoundToInt(static_cast<double>(totalPlayTime) / kSecondsPerGameHour * kExpPerGameHour);
    CEventManager::QueueEvent(CEventPlayer_AddShopExp{experience, false});
}

void Customer::StepEndingPlayTableGame()
{
    GlideTowardsSeat();
    if (m_Timer <= m_TimerMax)
        return;
    m_Timer = 0;
    m_TimerMax = 0;
    if (Random::Int(0, 100) < kAfterGamePayChance)
        return HasGoods() && !m_HasCheckedOut ? ThinkWantToPay() : ExitShop();
    m_CurrentState = ECustomerState::Idle;
    m_Timer = kAfterGameIdle;
}

// Queueing for a seat.

void Customer::WaitInTableQueue()
{
    m_CurrentPlayTable->CustomerBookQueueIndex(m_CurrentPlayTableSeatIndex);
    m_HasTableQueuePlace = true;
    m_CurrentState = ECustomerState::QueueingPlayTable;
    m_Timer = 0;
    m_TimerMax = static_cast<float>(Random::Int(5, 30));
    m_TargetTransform = {};
}

void Customer::StepQueueingPlayTable()
{
    // Each check restarts the timer and takes its 2 seconds off the patience. Patience 5 goes to 3
    // and 1, and the customer gives up once the timer passes 1. Patience 6 goes to 4, 2 and 0, and
    // the last check ends the wait inside RecheckTableQueue.
    if (m_Timer > kQueueCheckTime)
    {
        m_Timer = 0;
        m_TimerMax -= kQueueCheckTime;
        if (LightManager::GetHasDayEnded())
            return GiveUpTableQueue();
        RecheckTableQueue();
        // The check may have seated the customer, sent it walking or turned it idle; the patience
        // test is only for one still queueing.
        if (m_CurrentState != ECustomerState::QueueingPlayTable)
            return;
    }
    if (m_Timer > m_TimerMax)
        GiveUpTableQueue();
}

void Customer::RecheckTableQueue()
{
    if (!IsPlayTableUsable())
        return OnPlayTableGone();
    if (SitDownAndStartPlay())
    {
        m_TimerMax = 0;
        return;
    }
    if (m_TimerMax > 0)
    {
        // While patience lasts, a table with a player waiting draws the customer off, and the
        // search gives up the queue place first. Otherwise it stays in line.
        if (ShelfManager::Instance()->HasPlayTableWithPlayerWaiting())
            AttemptFindPlayTable();
        return;
    }
    ReleaseTable();
    CustomerConfused();
    ++m_FailFindItemAttemptCount;
    m_CurrentState = ECustomerState::Idle;
}

void Customer::GiveUpTableQueue()
{
    // Unlike the end of RecheckTableQueue, giving up here doesn't add to the failed searches.
    ReleaseTable();
    m_Timer = 0;
    m_TimerMax = 0;
    if (Random::Int(0, 100) < kGiveUpPayChance)
        return HasGoods() && !m_HasCheckedOut ? ThinkWantToPay() : ExitShop();
    m_CurrentState = ECustomerState::Idle;
    m_Timer = kAfterQueueIdle;
}

} // namespace foil
