/*
 * Runs a play table from booking to payment. A customer books a seat, CustomerHasReached seats it,
 * and the arrival that fills the table starts the game; OnFrame counts the time and StopTableGame
 * ends it, reports time and fee to the players and clears the seats. The state of each seat is
 * spread over parallel lists of m_MaxSeatCount entries, all indexed by seat, so they have to be
 * sized and reset together. Day changes, moving and boxing up also end or shorten games, and
 * loading seats new customers from saved flags.
 */
#include "cards/play/InteractablePlayTable.h"

#include "cards/play/CardGameProps.h"
#include "customers/visit/Customer.h"
#include "customers/visit/CustomerManager.h"
#include "engine/core/Random.h"
#include "engine/physics/Physics.h"
#include "framework/events/CEventManager.h"
#include "shopfloor/Layers.h"
#include "shopfloor/objects/ShelfManager.h"
#include "shopfloor/save/PlacedObjectSaveData.h"
#include "ui/tutorial/TutorialManager.h"

namespace foil
{

namespace
{

constexpr LayerMask kStandBlockers{layers::kPlayTableStandLocBlockedArea, layers::kGlass};
constexpr float kStandCheckHeight = 1;
constexpr float kStandCheckHalfSize = 0.1f;

// Tests a small box around a point 1 above the spot, reaching 0.1 to each side, so it spans
// heights 0.9 to 1.1 when upright.
bool IsFree(const Object& point, Quat turn)
{
    const OrientedBox box{point.Position() + kUp * kStandCheckHeight, Vec3(kStandCheckHalfSize), turn};
    return Physics::Overlap(box, kStandBlockers).empty();
}

// A random index among those that pass, or -1. The scratch list is the caller's, so that it need not grow each time.
template <class Test>
int PickIndex(std::vector<int>& scratch, int count, Test test)
{
    scratch.clear();
    for (int index = 0; index < count; ++index)
        if (test(index))
            scratch.push_back(index);
    // Random::Pick needs something to pick from, so an empty result is answered before it.
    return scratch.empty() ? -1 : Random::Pick(scratch);
}

bool AnyOf(const std::vector<bool>& flags, bool value)
{
    return std::ranges::find(flags, value) != flags.end();
}

} // namespace

// Life.

void InteractablePlayTable::OnCreate()
{
    InteractableObject::OnCreate();
    ShelfManager::Instance()->InitPlayTable(*this);
    // Every list gets its full length here, since later code indexes them by seat without checking
    // their size. Standing places count as free until EvaluateValidStandLoc has looked.
    m_IsSeatBooked.assign(m_MaxSeatCount, false);
    m_IsSeatOccupied.assign(m_MaxSeatCount, false);
    m_IsQueueOccupied.assign(m_MaxSeatCount, false);
    m_IsCustomerSmelly.assign(m_MaxSeatCount, false);
    m_IsStandLocValid.assign(m_MaxSeatCount, true);
    m_IsStandLocBValid.assign(m_MaxSeatCount, true);
    m_OccupiedCustomer.assign(m_MaxSeatCount, {});
    m_PlayTableFee.assign(m_MaxSeatCount, 0);
    ShowProps(false);
}

void InteractablePlayTable::OnEnable()
{
    InteractableObject::OnEnable();
    CEventManager::AddListener<CEventPlayer_OnDayStarted>(*this, &InteractablePlayTable::OnDayStarted);
    CEventManager::AddListener<CEventPlayer_OnDayEnded>(*this, &InteractablePlayTable::OnDayEnded);
    // Checked again once loading is done, as objects placed after this table may block its
    // standing places.
    CEventManager::AddListener<CEventPlayer_GameDataFinishLoaded>(*this, &InteractablePlayTable::EvaluateValidStandLoc);
}

void InteractablePlayTable::OnDisable()
{
    CEventManager::RemoveListeners(*this);
    InteractableObject::OnDisable();
}

void InteractablePlayTable::OnDestroyed()
{
    ShelfManager::Instance()->RemovePlayTable(*this);
    InteractableObject::OnDestroyed();
}

void InteractablePlayTable::OnFrame()
{
    InteractableObject::OnFrame();
    if (!m_HasStartPlay)
        return;
    m_CurrentPlayTime += Time::Delta();
    if (m_CurrentPlayTime >= m_CurrentPlayTimeMax)
        StopTableGame();
}

// Queries.

bool InteractablePlayTable::IsLookingForPlayer(bool findTableWithPlayerWaiting) const
{
    // A table where nobody sits yet counts too, if someone has booked it and a seat is still
    // unbooked. Callers that want an opponent already waiting pass true and skip this case.
    if (!findTableWithPlayerWaiting && m_CurrentPlayerCount == 0 && HasSeatBooking() && HasEmptySeatBooking())
        return true;
    return m_CurrentPlayerCount > 0 && m_CurrentPlayerCount < m_MaxSeatCount && HasEmptySeatBooking();
}

bool InteractablePlayTable::HasSeatBooking() const
{
    return AnyOf(m_IsSeatBooked, true);
}

bool InteractablePlayTable::HasEmptySeatBooking() const
{
    return AnyOf(m_IsSeatBooked, false);
}

bool InteractablePlayTable::HasEmptyQueue() const
{
    return AnyOf(m_IsQueueOccupied, false);
}

bool InteractablePlayTable::IsSeatEmpty(int index) const
{
    return IsSeat(index) && !m_IsSeatOccupied[index];
}

bool InteractablePlayTable::IsQueueEmpty(int index) const
{
    return IsSeat(index) && !m_IsQueueOccupied[index];
}

int InteractablePlayTable::GetEmptySeatBookingIndex()
{
    return PickIndex(m_EmptySeatIndex, m_MaxSeatCount, [this](int index) { return !m_IsSeatBooked[index]; });
}

int InteractablePlayTable::GetEmptySeatIndex()
{
    if (m_CurrentPlayerCount >= m_MaxSeatCount)
        return -1;
    return PickIndex(m_EmptySeatIndex, m_MaxSeatCount, [this](int index) { return !m_IsSeatOccupied[index]; });
}

Ref<Object> InteractablePlayTable::GetStandLoc(int index, bool canReturnNull) const
{
    if (!IsSeat(index))
        return {};
    if (m_IsStandLocValid[index])
        return m_StandLocList.at(index);
    // The fallback is asked with true, so the two methods cannot call each other without end. If
    // both places are blocked the result is null either way.
    return canReturnNull ? Ref<Object>() : GetStandLocB(index, true);
}

Ref<Object> InteractablePlayTable::GetStandLocB(int index, bool canReturnNull) const
{
    if (!IsSeat(index))
        return {};
    if (m_IsStandLocBValid[index])
        return m_StandLocBList.at(index);
    return canReturnNull ? Ref<Object>() : GetStandLoc(index, true);
}

Ref<Object> InteractablePlayTable::GetSitLoc(int index) const
{
    return IsSeat(index) ? m_SitLocList.at(index) : Ref<Object>();
}

Ref<Customer> InteractablePlayTable::GetOccupiedCustomer(int index) const
{
    return IsSeat(index) ? m_OccupiedCustomer[index] : Ref<Customer>();
}

// Seats.

void InteractablePlayTable::CustomerBookSeatIndex(int bookedSeatIndex)
{
    // IsSeat guards the list, so an index it refuses changes nothing.
    if (IsSeat(bookedSeatIndex))
        m_IsSeatBooked[bookedSeatIndex] = true;
}

void InteractablePlayTable::CustomerUnbookSeatIndex(int bookedSeatIndex)
{
    if (IsSeat(bookedSeatIndex))
        m_IsSeatBooked[bookedSeatIndex] = false;
}

void InteractablePlayTable::CustomerBookQueueIndex(int bookedSeatIndex)
{
    if (IsSeat(bookedSeatIndex))
        m_IsQueueOccupied[bookedSeatIndex] = true;
}

void InteractablePlayTable::CustomerUnbookQueueIndex(int bookedSeatIndex)
{
    if (IsSeat(bookedSeatIndex))
        m_IsQueueOccupied[bookedSeatIndex] = false;
}

void InteractablePlayTable::CustomerHasReached(Customer& customer, int seatIndex)
{
    if (!IsSeat(seatIndex))
        return;
    // The booking turns into occupation here. Fee and smell are copied from the customer at this
    // moment, so both have to be set on it before the call.
    m_OccupiedCustomer[seatIndex] = customer;
    m_IsSeatBooked[seatIndex] = false;
    m_IsSeatOccupied[seatIndex] = true;
    m_PlayTableFee[seatIndex] = customer.GetCurrentPlayTableFee();
    m_IsCustomerSmelly[seatIndex] = customer.IsSmelly();
    // Has to match the number of occupied seats; a second call for the same seat would count it
    // twice and could start the game too early.
    ++m_CurrentPlayerCount;
    if (m_CurrentPlayerCount >= m_MaxSeatCount)
        StartGame();
}

// The game.

void InteractablePlayTable::StartGame()
{
    m_HasStartPlay = true;
    m_CurrentPlayTime = 0;
    // A whole number from kShortestGame up to, but not including, kLongestGame.
    m_CurrentPlayTimeMax = static_cast<float>(Random::Int(kShortestGame, kLongestGame));
    for (const Ref<Customer>& customer : m_OccupiedCustomer)
        if (customer)
            customer->PlayTableGameStarted();
    ShowProps(true);
    Wake();
}

void InteractablePlayTable::StopTableGame()
{
    if (!m_HasStartPlay)
        m_CurrentPlayTime = 0; // whoever waited for an opponent played for nothing
    // The players are told before anything is reset, because the time and their fees are wiped
    // below. A seat needs both its flag and a customer to be reported.
    for (int seat = 0; seat < m_MaxSeatCount; ++seat)
        if (const Ref<Customer> customer = m_OccupiedCustomer[seat]; customer && m_IsSeatOccupied[seat])
            customer->PlayTableGameEnded(m_CurrentPlayTime, m_PlayTableFee[seat]);
    ShowProps(false);
    m_HasStartPlay = false;
    m_CurrentPlayerCount = 0;
    m_CurrentPlayTime = 0;
    // Bookings and queue places go as well, not just the seats of those who played.
    ClearSeats();
}

// The validity of the standing places is left alone: it depends on the surroundings, not on who
// sits here.
void InteractablePlayTable::ClearSeats()
{
    m_IsSeatOccupied.assign(m_MaxSeatCount, false);
    m_IsSeatBooked.assign(m_MaxSeatCount, false);
    m_IsCustomerSmelly.assign(m_MaxSeatCount, false);
    m_IsQueueOccupied.assign(m_MaxSeatCount, false);
    m_OccupiedCustomer.assign(m_MaxSeatCount, {});
    m_PlayTableFee.assign(m_MaxSeatCount, 0);
    m_EmptySeatIndex.clear();
    m_OccupiedSeatIndex.clear();
}

void InteractablePlayTable::ShowProps(bool isShown)
{
    for (const Ref<TableGameItemSet>& props : m_TableGameItemSetList)
        if (props)
            props->GetObject().SetActive(isShown);
}

// A game that runs as the day ends is over at some moment between now and its planned end, never later.
void InteractablePlayTable::OnDayEnded()
{
    // With a planned end of 600 and 500 played, between 0 and 100 is taken off, so the game ends
    // between 500 and 600. If no game runs this has no effect, as StartGame sets the limit anew.
    m_CurrentPlayTimeMax -= Random::Float(0, m_CurrentPlayTimeMax - m_CurrentPlayTime);
}

// Whoever still sits in the morning has been there all night: it goes home, and nobody pays.
void InteractablePlayTable::OnDayStarted()
{
    // Each slot is emptied as its customer is sent off, so StopTableGame finds nobody to report a
    // fee to and only resets the table.
    for (Ref<Customer>& customer : m_OccupiedCustomer)
        if (const Ref<Customer> seated = std::exchange(customer, {}))
            seated->DeactivateCustomer();
    StopTableGame();
}

// Moving.

void InteractablePlayTable::StartMoveObject()
{
    // A booking alone does not hold up a move.
    if (m_CurrentPlayerCount > 0 || AnyOf(m_IsSeatOccupied, true))
        return StopTableGame(); // the players get up first; the next request moves the table
    InteractableObject::StartMoveObject();
}

void InteractablePlayTable::BoxUpObject(bool holdBox)
{
    // Unlike a move, boxing up also clears a table that is merely booked, and it carries on in the
    // same call.
    if (m_CurrentPlayerCount > 0 || AnyOf(m_IsSeatOccupied, true) || AnyOf(m_IsSeatBooked, true))
        StopTableGame();
    InteractableObject::BoxUpObject(holdBox);
}

void InteractablePlayTable::OnPlacedMovedObject()
{
    // A delivery is boxed up through here as well: only a table set down by the player counts.
    const bool wasMoving = m_IsMovingObject;
    InteractableObject::OnPlacedMovedObject();
    if (wasMoving && m_ObjectType == EObjectType::PlayTable)
        TutorialManager::AddTaskValue(ETutorialTaskCondition::BuyPlayTable, 1);
    // The new spot has other surroundings, so the earlier results no longer hold.
    EvaluateValidStandLoc();
}

void InteractablePlayTable::EvaluateValidStandLoc()
{
    for (int seat = 0; seat < m_MaxSeatCount; ++seat)
    {
        // The first place is tested with a box turned like the place itself, the second with an
        // unturned one.
        m_IsStandLocValid[seat] = IsFree(*m_StandLocList.at(seat), m_StandLocList.at(seat)->Rotation());
        m_IsStandLocBValid[seat] = IsFree(*m_StandLocBList.at(seat), kNoRotation);
    }
}

// Saving.

void InteractablePlayTable::SaveData(PlayTableSaveData& record) const
{
    // Only flags and numbers are stored, not who the players are; loading fills the seats with new
    // customers. Bookings and queue places are not stored.
    record.hasStartPlay = m_HasStartPlay;
    record.isSeatOccupied = m_IsSeatOccupied;
    // As the players are now: one sprayed clean since it sat down comes back clean.
    record.isCustomerSmelly = m_IsCustomerSmelly;
    for (int seat = 0; seat < m_MaxSeatCount; ++seat)
        if (const Ref<Customer>& customer = m_OccupiedCustomer[seat])
            record.isCustomerSmelly[seat] = customer->IsSmelly();
    record.currentPlayerCount = m_CurrentPlayerCount;
    record.currentPlayTime = m_CurrentPlayTime;
    record.currentPlayTimeMax = m_CurrentPlayTimeMax;
    record.playTableFee = m_PlayTableFee;
}

// A record from a file may be short or long, and the customer pool may have nobody left to seat. A seat that gets
// nobody stays empty, and a table that is not full again runs no game.
void InteractablePlayTable::LoadData(const PlayTableSaveData& record)
{
    // A boxed table has no players to restore and keeps the empty state from OnCreate.
    if (record.isBoxed)
        return;
    m_HasStartPlay = record.hasStartPlay;
    // A time that is not finite or is negative becomes 0. A limit that is not finite also becomes
    // 0 below, which ends a restored game on its next frame.
    m_CurrentPlayTime = std::isfinite(record.currentPlayTime) ? std::max(record.currentPlayTime, 0.0f) : 0;
    m_CurrentPlayTimeMax = std::isfinite(record.currentPlayTimeMax) ? record.currentPlayTimeMax : 0;
    m_IsCustomerSmelly.assign(m_MaxSeatCount, false);
    // Seats beyond a short record stay clean, and surplus entries are ignored.
    for (int seat = 0; seat < std::min(m_MaxSeatCount, Count(record.isCustomerSmelly)); ++seat)
        m_IsCustomerSmelly[seat] = record.isCustomerSmelly[seat];
    m_PlayTableFee.assign(m_MaxSeatCount, 0);
    // Fees are taken all or not at all: with 4 seats and only 3 saved fees, every seat gets 0.
    if (Count(record.playTableFee) >= m_MaxSeatCount)
        for (int seat = 0; seat < m_MaxSeatCount; ++seat)
            m_PlayTableFee[seat] = std::isfinite(record.playTableFee[seat]) ? record.playTableFee[seat] : 0;
    // Comes after the fields above because it reads the game flag, the fees and the smells, and
    // corrects them for seats that stay empty.
    RestoreSeatedCustomers(record);
    EvaluateValidStandLoc();
}

void InteractablePlayTable::RestoreSeatedCustomers(const PlayTableSaveData& record)
{
    m_IsSeatOccupied.assign(m_MaxSeatCount, false);
    m_OccupiedCustomer.assign(m_MaxSeatCount, {});
    m_CurrentPlayerCount = 0;
    const Ref<CustomerManager> manager = CustomerManager::Existing();
    for (int seat = 0; seat < std::min(m_MaxSeatCount, Count(record.isSeatOccupied)); ++seat)
    {
        if (!record.isSeatOccupied[seat])
            continue;
        m_OccupiedCustomer[seat] = manager ? manager->GetNewCustomer() : Ref<Customer>();
        // The flag follows the customer actually obtained, not the record, so an occupied seat
        // here always has someone in it.
        m_IsSeatOccupied[seat] = static_cast<bool>(m_OccupiedCustomer[seat]);
        if (m_IsSeatOccupied[seat])
            ++m_CurrentPlayerCount;
    }

    // Only a full table plays on; one that lost a player waits for a new one.
    const bool isFull = m_CurrentPlayerCount >= m_MaxSeatCount;
    // If 2 seats were saved as full and only one customer is to be had, the count is 1, so the
    // game is called off and its time goes back to 0.
    if (!isFull)
    {
        m_HasStartPlay = false;
        m_CurrentPlayTime = 0;
    }
    for (int seat = 0; seat < m_MaxSeatCount; ++seat)
    {
        const Ref<Customer> customer = m_OccupiedCustomer[seat];
        if (!customer)
        {
            // Clears what the record said about a player who did not come back, so that the next
            // one does not inherit it.
            m_PlayTableFee[seat] = 0;
            m_IsCustomerSmelly[seat] = false;
            continue;
        }
        customer->InstantSnapToPlayTable(*this, seat, m_HasStartPlay);
        // The customer has to carry the fee, and the smell below, before the last step, since
        // CustomerHasReached reads both back from it.
        customer->SetPlayTableFee(m_PlayTableFee[seat]);
        // As saved, whatever the fresh customer's own roll of smell said.
        if (m_IsCustomerSmelly[seat])
            customer->SetSmelly();
        else
            customer->SetClean();
    }

    if (m_HasStartPlay)
    {
        // StartGame is not used here because it would set the time to 0 and draw a new length.
        ShowProps(true);
        Wake();
    }
    else if (isFull)
    {
        // Full, but nobody had started: the game starts now, with a new length.
        m_CurrentPlayerCount = 0;
        // Each call counts its customer again, which is why the count was set to 0. With 2 seats
        // it goes to 1, then 2, and the second call starts the game.
        for (int seat = 0; seat < m_MaxSeatCount; ++seat)
            CustomerHasReached(*m_OccupiedCustomer[seat], seat);
    }
}

} // namespace foil
