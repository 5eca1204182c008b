#pragma once

#include "shopfloor/objects/InteractableObject.h"

#include <vector>

namespace foil
{

class Customer;
class TableGameItemSet;
struct PlayTableSaveData;

// A table where customers play the card game of the shop's play event, for an entry fee by the hour of game time.
// Customers book a seat, walk to the spot in front of it, sit down and wait for the other seats to fill; then the game
// runs for a random while. When it ends, when the day report opens or when the table is moved, everyone seated stands
// up and pays for the time played. At the next day's start whoever still sits is sent home unpaid.
//
// Every per-seat list holds one entry a seat, by seat index.
class InteractablePlayTable : public InteractableObject
{
public:
    // Queries for the registry and for customers.
    bool IsLookingForPlayer(bool findTableWithPlayerWaiting) const;
    bool HasSeatBooking() const;
    bool HasEmptySeatBooking() const;
    bool HasEmptyQueue() const;
    bool IsSeatEmpty(int index) const;
    bool IsQueueEmpty(int index) const;
    int GetEmptySeatBookingIndex(); // a random seat without a booking, maybe occupied; -1 when all are booked
    int GetEmptySeatIndex();        // a random unoccupied seat; -1 when there is none
    // A stand point that an obstacle covers gives way to the seat's other one, or to nothing when that is allowed.
    Ref<Object> GetStandLoc(int index, bool canReturnNull) const;
    Ref<Object> GetStandLocB(int index, bool canReturnNull) const;
    Ref<Object> GetSitLoc(int index) const;

    void SetIndex(int index) { m_Index = index; }
    int GetIndex() const { return m_Index; }
    bool GetHasStartPlay() const { return m_HasStartPlay; }
    const std::vector<bool>& GetIsSeatOccupied() const { return m_IsSeatOccupied; }
    const std::vector<bool>& GetIsCustomerSmelly() const { return m_IsCustomerSmelly; }
    const std::vector<float>& GetPlayTableFee() const { return m_PlayTableFee; }
    int GetCurrentPlayerCount() const { return m_CurrentPlayerCount; }
    float GetCurrentPlayTime() const { return m_CurrentPlayTime; }
    float GetCurrentPlayTimeMax() const { return m_CurrentPlayTimeMax; }
    Ref<Customer> GetOccupiedCustomer(int index) const;
    int GetMaxSeatCount() const { return m_MaxSeatCount; }

    // What customers do with their seats.
    void CustomerBookSeatIndex(int bookedSeatIndex);
    void CustomerUnbookSeatIndex(int bookedSeatIndex);
    void CustomerBookQueueIndex(int bookedSeatIndex);
    void CustomerUnbookQueueIndex(int bookedSeatIndex);
    void CustomerHasReached(Customer& customer, int seatIndex); // sits down; the last one starts the game

    // Ends the game, paying for the time played; a customer still waiting for an opponent is paid nothing.
    void StopTableGame();
    void OnPressGoNextDay() { StopTableGame(); }
    void EvaluateValidStandLoc();

    void SaveData(PlayTableSaveData& record) const;
    void LoadData(const PlayTableSaveData& record);

    void StartMoveObject() override;
    void BoxUpObject(bool holdBox) override; // whoever sits there gets up first
    void OnDestroyed() override;

    // Set by the template, one a seat.
    RefList<Object> m_StandLocList;  // in front of the seat, where a customer arrives and waits
    RefList<Object> m_StandLocBList; // beside it, where a customer stands up to
    RefList<Object> m_SitLocList;
    RefList<TableGameItemSet> m_TableGameItemSetList; // the seat's cards and mat, out only while a game runs
    int m_MaxSeatCount = 2;

    // Game time that a game lasts, in whole seconds from the first to below the second.
    static constexpr int kShortestGame = 15;
    static constexpr int kLongestGame = 180;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;
    bool HasWorkEveryFrame() const override { return m_HasStartPlay; }
    void OnPlacedMovedObject() override;

private:
    void OnDayStarted();
    void OnDayEnded();
    void StartGame();
    void ShowProps(bool isShown);
    void ClearSeats();
    bool IsSeat(int index) const { return index >= 0 && index < m_MaxSeatCount; }
    void RestoreSeatedCustomers(const PlayTableSaveData& record);

    bool m_HasStartPlay = false;
    std::vector<bool> m_IsSeatBooked;
    std::vector<bool> m_IsSeatOccupied;
    std::vector<bool> m_IsQueueOccupied;
    std::vector<bool> m_IsCustomerSmelly;
    std::vector<bool> m_IsStandLocValid;
    std::vector<bool> m_IsStandLocBValid;
    std::vector<int> m_EmptySeatIndex;
    std::vector<int> m_OccupiedSeatIndex;
    std::vector<float> m_PlayTableFee;
    RefList<Customer> m_OccupiedCustomer;
    int m_Index = 0;
    int m_CurrentPlayerCount = 0;
    float m_CurrentPlayTime = 0;
    float m_CurrentPlayTimeMax = 0;
};

} // namespace foil
