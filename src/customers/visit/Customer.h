#pragma once

#include "customers/crowd/StandingRoom.h"
#include "customers/visit/CustomerSaveData.h"
#include "customers/visit/ECustomerState.h"
#include "engine/nav/PathFinder.h"
#include "engine/scene/Component.h"
#include "framework/utilities/ParentTo.h"
#include "shopfloor/items/EItemType.h"

#include <string>
#include <vector>

namespace foil
{

namespace CC
{
class CharacterCustomization;
}

class Animator;
class CardShelf;
class InteractableCard3d;
class InteractableCardCompartment;
class InteractableCashierCounter;
class InteractableCustomerCash;
class InteractablePlayTable;
class Item;
class Shelf;
class ShelfCompartment;

// One pooled shopper. The customer manager lets it in at a point on the street; from then on it runs its own state
// machine every frame: it decides what it wants, asks the shelf registry for a target, walks there, judges the
// player's prices against the market and says so, fills its bag, queues at a counter, lays out its goods, pays and
// walks back out, booking the day's sales as it leaves. Then it goes back to the pool, keeping its look.
//
// Money is in dollars. Items in the bag belong to the customer until it returns them to the pool.
class Customer : public Component
{
public:
    // Speech lines are shown above the head this long.
    static constexpr float kSpeechHeight = 1.8f;

    // A visit, from the manager's side.
    void ActivateCustomer();       // at an exit point, with a fresh wish list and money cap; the manager switches it on
    void DeactivateCustomer();     // returns the bag's goods to their pools and the customer to the pool
    void RandomizeCharacterMesh(); // the look, once in the pooled object's life
    void SetOutOfScreen();

    // Choosing what to do next.
    void DetermineShopAction();
    void ThinkWantToBuyItem();
    void ThinkWantToBuyCard();
    void ThinkWantToPay();
    void AttemptFindShelf();
    void AttemptFindCardShelf();
    void AttemptFindQueue();
    void GoShopNotOpenState();
    void ExitShop();
    void CustomerConfused(); // shakes its head

    // From the counter and what lies on it.
    void OnItemScanned(Item& item);
    void OnCardScanned(InteractableCard3d& card);
    void OnCashTaken(bool isCard);
    void CounterGiveChangeCompleted();
    void OnCashierCounterQueueMoved(int index);
    // The cash tendered for a total, in dollars: the total itself, or a round sum above it.
    float GetRandomPayAmount(float limit);

    // Play tables. A customer books a seat, judges the fee at the table, sits and waits for the others, plays, and
    // pays for the time played; a full table may have it wait in the seat's queue place for a while.
    void ThinkWantToPlayTable();
    void AttemptFindPlayTable();
    bool SitDownAndStartPlay();
    void PlayTableGameStarted();
    // Seconds played, and the fee for an hour of game time (60 seconds of play) agreed at sitting down.
    void PlayTableGameEnded(float totalPlayTime, float playTableFee);
    // A seat restored by its table after a load, on a customer fresh from the pool.
    void InstantSnapToPlayTable(InteractablePlayTable& playTable, int seatIndex, bool isGameStarted);
    float GetCurrentPlayTableFee() const { return m_CurrentPlayTableFee; }
    void SetPlayTableFee(float fee) { m_CurrentPlayTableFee = fee; }
    Ref<InteractablePlayTable> GetCurrentPlayTable() const { return m_CurrentPlayTable; }
    int GetCurrentPlayTableSeatIndex() const { return m_CurrentPlayTableSeatIndex; }

    // Smell. The spray and the cleansers call the spray check on every pooled customer.
    void SetSmelly();
    void SetClean(); // at once, as a restored player whose seat was not smelly
    void DeodorantSprayCheck(Vec3 sprayPos, float range, int potency);
    bool StenchLeaveCheck();

    // Puts a piece of stock in the bag, hidden, as bought at that price: how a loaded customer gets its goods back.
    void PutInBag(Item& item, float price);
    void PutCardInBag(InteractableCard3d& card, float price);

    // Saving. A record is applied to a customer that has just been activated.
    CustomerSaveData GetCustomerSaveData() const;
    void LoadCustomerSaveData(const CustomerSaveData& data);

    // Queries.
    bool IsActive() const { return m_IsActive; }
    // Where it stands, or is on its way to stand at a shelf among others; none while it walks anywhere else.
    std::optional<Vec3> GetKeptPlace() const;
    bool IsInsideShop() const { return m_IsInsideShop; }
    bool IsSmelly() const { return m_IsSmelly; }
    bool HasCheckedOut() const { return m_HasCheckedOut; }
    bool IsUnableToFindQueue() const { return m_UnableToFindQueue || m_FailFindShelfAttemptCount > 0; }
    bool HasNoItemOrCheckedOut() const { return !HasGoods() || m_HasCheckedOut; }
    bool IsAtPayingPosition() const { return m_IsAtPayingPosition; }
    ECustomerState GetState() const { return m_CurrentState; }
    void SetState(ECustomerState state) { m_CurrentState = state; }
    const RefList<Item>& GetItemInBagList() const { return m_ItemInBagList; }
    const RefList<InteractableCard3d>& GetCardInBagList() const { return m_CardInBagList; }
    Ref<InteractableCashierCounter> GetQueueCashierCounter() const { return m_CurrentQueueCashierCounter; }
    float GetCurrentCostTotal() const { return m_CurrentCostTotal; }
    float GetTotalScannedItemCost() const { return m_TotalScannedItemCost; }
    float GetMaxMoney() const { return m_MaxMoney; }
    const std::vector<EItemType>& GetTargetBuyItemList() const { return m_TargetBuyItemList; }
    void SetExtraSpeedMultiplier(float multiplier) { m_ExtraSpeedMultiplier = multiplier; }
    void ResetExtraSpeedMultiplier() { m_ExtraSpeedMultiplier = 1; }

    // The body, and what it holds.
    Required<CC::CharacterCustomization> m_CharacterCustom{*this, "m_CharacterCustom"};
    Required<Animator> m_Anim{*this, "m_Anim"};
    Required<PathFinder> m_Seeker{*this, "m_Seeker"};
    Required<Object> m_ShoppingBagTransform{*this, "m_ShoppingBagTransform"}; // goods fly here and ride along
    Required<Object> m_ShoppingBagModel{*this, "m_ShoppingBagModel"};         // shown while the bag holds goods
    Required<InteractableCustomerCash> m_CustomerCash{*this, "m_CustomerCash"};
    // These carry the bag and the payment into the hands when the body is made; the rules never use them.
    Ref<ParentTo> m_ShoppingBagParentTo;
    Ref<ParentTo> m_CustomerCashParentTo;
    Required<Object> m_SmellyFX{*this, "m_SmellyFX"};
    Required<Object> m_CleanFX{*this, "m_CleanFX"};
    Required<Object> m_GameCardFanOut{*this, "m_GameCardFanOut"}; // the hand of cards held while playing
    Required<Object> m_GameCardSingle{*this, "m_GameCardSingle"}; // the card about to be played

    bool m_IsFemale = false;
    float m_Speed = 1;                   // metres a second, before the visit's own bit extra
    float m_NextWaypointDistance = 0.1f; // a waypoint counts as reached closer than this
    float m_RepathRate = 2;              // seconds between path requests while walking
    float m_RotationLerpSpeed = 2;

private:
    void OnFrame() override;

    // The frame, by topic.
    void TurnAndMeasureSpeed();
    void WatchCounterAndSpray();
    bool StepState(); // false when the customer stands still this frame
    void Walk();
    void RequestPath();
    Vec3 StandTarget(); // where a path to the target ends
    void OnPathComplete(const Path& path);
    void CheckEntrance();
    void OnCustomerReachInsideShop();
    void OnReachedPathEnd();
    void WaypointEndUpdate();
    bool EverySeconds(float seconds);

    bool WantsToPlayAtTable() const;

    // Activation.
    void RollSmell();
    void RollWishList();
    void HideCarried();

    // Buying items.
    void OnReachedShelf();
    void TakeItemFromShelf();
    int CountItemsToConsider(const Item& last) const;
    void BuyFromCompartment(int rounds, int volumeBudget);
    bool BuyItemSpeechPopup(int chance, float price, const std::string& itemName);
    bool PopupText(const std::vector<std::string>& lines, int appearChance);
    void ComplainAboutWishList();
    void RestartDecideIfFinishShopping();
    Sequence DecideIfFinishShopping();
    Sequence DelayExitShop(float delayTime);
    bool HasGoods() const { return !m_ItemInBagList.empty() || !m_CardInBagList.empty(); }
    float BagVolume() const;
    void ShowBag(bool isShown);
    void FaceTowards(Vec3 point);

    // Buying cards.
    void OnReachedCardShelf();
    void TakeCardFromShelf();
    bool BuyCardSpeechPopup(int randomBuyItemChance, float cardPrice, bool hasEnoughMoney);
    // Play tables.
    void StepWalkToPlayTable();
    void StepPlayingAtTable();
    void StepEndingPlayTableGame();
    void StepQueueingPlayTable();
    void GlideTowardsSeat();
    void OnReachedPlayTable();
    void OnPlayTableGone();
    bool JudgePlayTableFee();
    void WaitInTableQueue();
    void RecheckTableQueue();
    void GiveUpTableQueue();
    void ShowGameCards(bool isShown);
    void SwitchSeat(int seatIndex);
    void ReleaseTable(); // gives back the booked seat and the queue place, and forgets the table
    bool IsPlayTableUsable() const;

    // Paying.
    void ReachPayingPosition();
    void LayOutGoods();
    // Goods still in the bag are laid on the lowest pile while it stays low; the rest wait until scanning makes room.
    void LayWaitingGoods();
    std::vector<float> SettlePiles();
    void LayOnPile(Item& item, int pile, float pileTop);
    void LayOutCards(); // in rows over the goods, all at once
    void CheckItemOutOfCashierBound();
    void EvaluateFinishScanItem();
    void OnPayingDone();
    void PackGoodsIntoBag();
    void LeaveQueue();
    Sequence DelayRemoveCustomerFromQueue(float waitTime);
    Sequence DelayQueueMoved(int index);

    // Leaving.
    void BookSales() const;
    void TakeBagOutOfStock();
    void BookVisit() const;
    void StopBeingSmelly();

    // Saving.
    void RestoreBag(const CustomerSaveData& data);
    void RestoreCards(const CustomerSaveData& data);

    RefList<Item> m_ItemInBagList;               // in order of taking
    RefList<InteractableCard3d> m_CardInBagList; // likewise, laid out, scanned and booked with the items

    ECustomerState m_CurrentState = ECustomerState::Idle;
    Ref<Shelf> m_CurrentShelf;
    Ref<ShelfCompartment> m_CurrentItemCompartment;
    Ref<InteractableCashierCounter> m_CurrentQueueCashierCounter;
    Ref<CardShelf> m_CurrentCardShelf;
    Ref<InteractableCardCompartment> m_CurrentCardCompartment;
    Ref<InteractablePlayTable> m_CurrentPlayTable;
    int m_CurrentPlayTableSeatIndex = -1;
    bool m_HasSeatBooking = false;     // the seat above is booked by this customer
    bool m_HasTableQueuePlace = false; // and its queue place taken

    Path m_Path;
    bool m_HasPath = false;
    int m_CurrentWaypoint = 0;
    float m_LastRepath = -1e30f;
    bool m_ReachedEndOfPath = false;
    bool m_IsWaitingForPathCallback = false;
    Ref<Object> m_TargetTransform; // a live point: queue markers move
    // At a stand point that others share, where it stands from the point (see StandingRoom), and for which point.
    StandPlace m_StandPlace;
    Quat m_TargetLerpRotation = kNoRotation;
    Vec3 m_LastFramePos{0};
    float m_CurrentMoveSpeed = 0;
    float m_ModifiedSpeed = 1;
    float m_ExtraSpeedMultiplier = 1;

    bool m_IsActive = false;
    bool m_IsInsideShop = false;
    bool m_HasPlayedGame = false;
    bool m_IsSmelly = false;
    bool m_IsAngry = false;
    bool m_HasCheckedOut = false;
    bool m_IsBeingSprayed = false;
    bool m_HasTookItemFromShelf = false;
    bool m_HasTookCardFromShelf = false;
    bool m_IsAtPayingPosition = false;
    bool m_UnableToFindQueue = false;
    bool m_IsChattyCustomer = false;
    bool m_HasUpdatedCustomerCount = false;
    bool m_IsCheckScanItemOutOfBound = false;
    bool m_IsBagOutOfStock = false; // the shop's stock count no longer holds the bag

    float m_CheckScanItemOutOfBoundTimer = 0;
    float m_BeingSprayedResetTimer = 0;
    float m_BeingSprayedResetTimeMax = 0;
    int m_SmellyMeter = 0;
    int m_FailFindShelfAttemptCount = 0; // arrivals at a shelf that had gone
    int m_FailFindItemAttemptCount = 0;  // failed searches, empty shelves and refusals: these end a visit
    int m_ItemScannedCount = 0;
    // On the counter: the bag's first goods are laid, in a row of piles this far apart.
    int m_LaidItemCount = 0;
    int m_PileCount = 1;
    float m_PilePitch = 0;
    float m_CounterQueueDistanceReducer = 0;
    float m_CurrentPlayTableFee = 0;

    float m_Timer = 0;
    float m_TimerMax = 0;
    float m_SecondaryTimer = 0;
    float m_SecondaryTimerMax = 0;
    Vec3 m_LerpStartPos{0};
    Vec3 m_TargetLerpPos{0};
    float m_TotalScannedItemCost = 0;
    float m_CurrentCostTotal = 0;
    float m_MaxMoney = 0;
    std::vector<EItemType> m_TargetBuyItemList; // empty: anything will do

    SequenceHandle m_DecideFinishShopping;
};

} // namespace foil
