#pragma once

#include "cards/data/CardData.h"
#include "customers/checkout/ECashierCounterState.h"
#include "framework/state/EMoneyCurrencyType.h"
#include "shopfloor/items/EItemType.h"
#include "shopfloor/objects/InteractableObject.h"

namespace foil
{

class ClipPlayer;
class Customer;
class InteractableCounterMoneyChange;
class InteractableCard3d;
class InteractableScanItem;
class UI_CashCounterScreen;
class UI_CreditCardScreen;
class Worker;

// The cash counter. It keeps a queue of paying customers, adds up the goods of the one at the front, takes cash or a
// card, checks the change handed back and books the takings. The player works it from behind, in the controller's
// counter mode, and so does a worker, on timers. Money on it is in dollars; every sum is formed in the display currency
// first, as the cashier sees it.
class InteractableCashierCounter : public InteractableObject
{
public:
    // Cash may be closed with up to this much too much change.
    static constexpr float kChangeAllowance = 2.0f;
    static constexpr int kDrawerSlots = 10; // five bills, then five coins

    // The queue. A slot is one of the marker pool; the queue winds round obstacles one unit per slot.
    Ref<Object> GetQueuePosition();
    void RemoveCurrentCustomerFromQueue();
    bool IsCustomerAtPayingPosition(Vec3 position) const;
    int GetCurrentQueingCustomerCount() const { return Count(m_ValidQueuePosList); }
    int GetCustomerInQueueCount() const { return m_CustomerQueueCount; }
    // Customers in the queue, in joining order. Each is told when the queue moves up.
    void AddCustomerToQueue(Customer& customer);
    void RemoveCustomerFromQueue(const Customer& customer);
    const RefList<Customer>& GetCustomerListInQueue() const { return m_CustomerListInQueue; }
    // The customer at the front, or none; a new one clears the totals.
    void UpdateCurrentCustomer(Ref<Customer> customer);
    Ref<Customer> GetCurrentCustomer() const { return m_CurrentCustomer; }

    // The checkout, step by step, as the paying customer drives it.
    void UpdateCashierCounterState(ECashierCounterState state);
    ECashierCounterState GetCashierCounterState() const { return m_CashierCounterState; }
    void ClearTotals(); // a new customer at the front
    void SetPlsaticBagVisibility(bool show);
    void AddScannedItemCostTotal(float price, EItemType itemType);
    void AddScannedCardCostTotal(float price, const CardData& cardData);
    void SetCustomerPaidAmount(bool isUseCard, float amount);
    void StartGivingChange();

    // From the drawer and the keypad.
    void OnGiveChange(float value, bool isTakingBack);
    Vec3 GetChangeMoneyPosYOffset(bool isCoin, int count) const;
    void EvaluateCreditCard(float value);
    bool CanGiveChange(float value) const;

    // Goods laid on the counter wait here to be scanned, in the order they were laid.
    void AddScanItem(InteractableScanItem& scanItem);
    Ref<InteractableScanItem> GetFirstNotScannedItem() const;
    Ref<InteractableCard3d> GetFirstNotScannedCard() const;

    // The player.
    void OnMouseButtonUp() override; // takes the counter
    void OnPressEsc() override;      // leaves it
    void OnPressSpaceBar() override; // completes the checkout
    bool IsMannedByPlayer() const { return m_IsMannedByPlayer; }
    bool IsMannedByNPC() const { return m_IsMannedByNPC; }
    bool IsGivingChange() const { return m_CashierCounterState == ECashierCounterState::GivingChange; }
    bool IsChangeReady() const { return m_IsChangeReady; }
    bool IsTooMuchChangeGiven() const { return m_TooMuchChangeGiven; }
    bool IsUsingCard() const { return m_IsUsingCard; }
    bool HasStartedGivingChange() const { return m_IsStartGivingChange; }

    // A worker: assigned while it walks here, then manning the counter at its own pace. Sending it away tells it
    // StopManningCounter. Assigning none only frees the counter.
    void SetCurrentWorker(Ref<Worker> worker);
    Ref<Worker> GetCurrentWorker() const { return m_CurrentWorker; }
    void NPCStartManCounter(Worker& worker);
    void StopCurrentWorker();
    void NPCEvaluateMoneyChange(); // hands back one piece of change, the largest that fits

    // As furniture.
    void StartMoveObject() override;
    void BoxUpObject(bool holdBox) override;
    void OnDestroyed() override;

    // Sums, in dollars.
    float GetTotalScannedItemCost() const { return m_TotalScannedItemCost; }
    float GetCustomerPaidAmount() const { return m_CustomerPaidAmount; }
    float GetCurrentMoneyChangeValue() const { return m_CurrentMoneyChangeValue; }

    // Where the player and a manning worker stand, the front of the queue, and where goods and payment go.
    Required<Object> m_LockPlayerPos{*this, "m_LockPlayerPos"};
    Required<Object> m_QueueStartPos{*this, "m_QueueStartPos"};
    Required<Object> m_CustomerPlaceItemPos{*this, "m_CustomerPlaceItemPos"};
    Required<Object> m_ScannedItemLerpPos{*this, "m_ScannedItemLerpPos"};
    Required<Object> m_PlaceMoneyLocation{*this, "m_PlaceMoneyLocation"}; // its forward spaces the stacks apart
    Required<Object> m_PlaceCoinLocation{*this, "m_PlaceCoinLocation"};
    Required<Object> m_CounterScreenFollowLoc{*this, "m_CounterScreenFollowLoc"};
    Required<Object> m_CreditCardScreenFollowLoc{*this, "m_CreditCardScreenFollowLoc"};

    // The card machine, which is lifted toward the player's view while they type a card amount.
    Required<Object> m_CreditCardMachineModel{*this, "m_CreditCardMachineModel"};
    Required<Object> m_CreditCardMachineTargetPos{*this, "m_CreditCardMachineTargetPos"};
    Required<Object> m_CreditCardPlayerLookRot{*this, "m_CreditCardPlayerLookRot"};
    Required<Object> m_CreditCardModel{*this, "m_CreditCardModel"};

    Required<Object> m_ScanItemPlasticBag{*this, "m_ScanItemPlasticBag"};
    Required<Object> m_NavMeshCutWhenManned{*this, "m_NavMeshCutWhenManned"};
    Required<ClipPlayer> m_OpenCloseDrawerAnim{*this, "m_OpenCloseDrawerAnim"};
    Required<Object> lockPpositionForCash{*this, "lockPpositionForCash"}; // for the drawer panel on phones
    RefList<Object> m_QueueTransformList;                                 // its length is the longest queue
    RefList<InteractableCounterMoneyChange> m_InteractableCounterMoneyChangeList;

    float m_NPCScanItemSpeed = 1.5f;

    // Its two screens, which it owns.
    Ref<UI_CashCounterScreen> m_UICashCounterScreen;
    Ref<UI_CreditCardScreen> m_UICreditCardScreen;

private:
    void OnInit() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;
    bool HasWorkEveryFrame() const override;
    void OnStartMoveObject() override;

    // Completion, by kind of payment.
    bool CheckChangeReady();
    void ShowWrongAmount() const;
    void BookTakings() const;
    void FinishCardPayment();
    void FinishCashPayment();
    // Behind the counter, facing the goods, whichever way the player stood or looked before.
    void PutPlayerAtStand();
    void StartCardPayment();
    void StartCashPayment();
    void LiftCardMachine();
    void LowerCardMachine();
    void SetDrawerOpen(bool isOpen);
    void RemoveAllChange();

    bool IsQueuePlaceTaken(Vec3 place) const;

    // The player and a worker.
    void EvaluateTooltip() const;
    bool WantsToWalkAway() const;
    void RunWorkerStep();
    void RunWorkerChangeStep();
    bool TryGiveChangePiece(float remaining);
    void ClickSlotOfValue(float value);
    void ShowScreens(bool isShown) const;

    // Day start and the currency.
    void ForceResetCounter();
    void OnMoneyCurrencyUpdated();

    bool m_IsMannedByNPC = false;
    bool m_IsMannedByPlayer = false;
    bool m_IsStartGivingChange = false;
    int m_CustomerQueueCount = 0;
    RefList<Object> m_ValidQueuePosList; // front first
    RefList<Customer> m_CustomerListInQueue;
    Ref<Customer> m_CurrentCustomer;
    RefList<InteractableScanItem> m_ScanItemList;

    ECashierCounterState m_CashierCounterState = ECashierCounterState::Idle;
    int m_ChangeMoneyAddedCount = 0;
    int m_ChangeCoinAddedCount = 0;
    float m_NPCTimer = 0;
    Ref<Worker> m_CurrentWorker;
    float m_TotalScannedItemCost = 0;
    float m_CustomerPaidAmount = 0;
    float m_CurrentMoneyChangeValue = 0;
    bool m_IsChangeReady = false;
    bool m_TooMuchChangeGiven = false;
    bool m_IsUsingCard = false;
    EMoneyCurrencyType m_CurrentCurrencyType = EMoneyCurrencyType::None;

    Vec3 m_CreditCardMachineOriginalPos{0};
    Quat m_CreditCardMachineOriginalRot = kNoRotation;
    Vec3 m_CameraRestPosition{0};
};

} // namespace foil
