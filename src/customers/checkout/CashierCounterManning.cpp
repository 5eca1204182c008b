/*
 * Decides who mans the counter, the player or a worker, and plays the worker's part of a checkout
 * on a timer. The player takes over with a click, which sends any worker away, and leaves through
 * OnPressEsc, either directly or when OnFrame sees a wish to walk. A worker is first assigned and
 * later starts manning, after which RunWorkerStep acts according to the state of the checkout. It
 * works through the same click handlers as the player, so either can carry on what the other
 * began. Moving the counter also dismisses the worker, and ForceResetCounter brings everything
 * back to idle.
 */
#include "cards/world/InteractableCard3d.h"
#include "customers/checkout/CheckoutMoney.h"
#include "customers/checkout/InteractableCashierCounter.h"
#include "customers/checkout/InteractableCounterMoneyChange.h"
#include "customers/checkout/InteractableCustomerCash.h"
#include "customers/checkout/InteractableScanItem.h"
#include "customers/checkout/UI_CashCounterScreen.h"
#include "customers/checkout/UI_CreditCardScreen.h"
#include "customers/visit/Customer.h"
#include "customers/workers/Worker.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/core/Time.h"
#include "framework/flow/CGameManager.h"
#include "shopfloor/input/InputManager.h"
#include "shopfloor/objects/ShelfManager.h"
#include "shopfloor/player/InteractionPlayerController.h"
#include "shopfloor/player/LookCameraController.h"
#include "ui/hud/NotEnoughResourceTextPopup.h"
#include "ui/tutorial/ControlSets.h"
#include "ui/tutorial/TutorialHandler.h"
#include "ui/tutorial/TutorialManager.h"

// Who stands behind the counter, the worker's timed steps, and the counter as a piece of furniture.
namespace foil
{

using namespace checkout;

namespace
{

constexpr EGameAction kWalkingActions[] = {
    EGameAction::MoveForward, EGameAction::MoveForwardAlt, EGameAction::MoveBackward, EGameAction::MoveBackwardAlt,
    EGameAction::MoveLeft,    EGameAction::MoveLeftAlt,    EGameAction::MoveRight,    EGameAction::MoveRightAlt,
};
// These lists hold drawer slot indices in the order a worker tries them. The first piece that fits
// is taken, so larger pieces have to come before smaller ones.
constexpr int kBillSlots[] = {4, 3, 2, 1, 0};
constexpr int kCoinSlots[] = {9, 8, 7, 6, 5};
constexpr int kYenCoinSlots[] = {5, 6, 7, 8, 9}; // yen coins are laid out largest first
constexpr float kSmallestPiece = 0.01f;
// A piece fits the change still due when it goes into it once. Converting a piece to dollars and back can lose the
// last bit of a float, which would otherwise make a piece that fits exactly seem too large.
constexpr float kFitTolerance = 1e-4f;

} // namespace

// The player.

void InteractableCashierCounter::OnMouseButtonUp()
{
    InteractionPlayerController& player = *InteractionPlayerController::Instance();
    const Ref<Object> drawer = m_OpenCloseDrawerAnim->GetObject();
    player.OnEnterCashCounterMode(*this, drawer, lockPpositionForCash.Get());
    OnRaycastEnded();
    PutPlayerAtStand();
    player.SetStopMovement(true);

    m_IsMannedByPlayer = true;
    StopCurrentWorker();
    m_IsMannedByNPC = false;
    if (const Ref<TutorialHandler> tutorial = TutorialHandler::Guiding())
        tutorial->StartScanning();
    ForEachControlSet([](auto& controls) { controls.HideGameUiButton(); });
    // StopCurrentWorker above has switched this off, so it must be switched on after that call.
    m_NavMeshCutWhenManned->SetActive(true);
    EvaluateTooltip();
    TutorialManager::AddTaskValue(ETutorialTaskCondition::InteractCashierCounter, 1);
    // The player may take over in the middle of a card payment, and that step is then started
    // again for the player.
    if (m_IsUsingCard && m_IsStartGivingChange)
        StartGivingChange();
    Wake();
}

void InteractableCashierCounter::PutPlayerAtStand()
{
    InteractionPlayerController::SetPlayerPos(m_LockPlayerPos->Position());
    // DeltaAngle brings the angles into the range around zero, so that a pitch of 350 degrees
    // becomes -10.
    const Vec3 facing = EulerAngles(m_LockPlayerPos->Rotation());
    InteractionPlayerController::Instance()->m_CameraController->SetRotationAngles(DeltaAngle(0, facing.x),
                                                                                   DeltaAngle(0, facing.y));
}

// The checkout keeps its state and amounts, so it can be resumed by whoever mans the counter next.
void InteractableCashierCounter::OnPressEsc()
{
    InteractionPlayerController::Instance()->OnExitCashCounterMode();
    m_IsMannedByPlayer = false;
    m_NavMeshCutWhenManned->SetActive(false);
}

bool InteractableCashierCounter::WantsToWalkAway() const
{
    // Movement does not end the player's turn while a card payment is being entered, or when the
    // setting locks it.
    if (CGameManager::Instance()->m_CashierLockMovement || (m_IsUsingCard && m_IsStartGivingChange))
        return false;
    if (std::ranges::any_of(kWalkingActions, &InputManager::GetKeyDownAction))
        return true;
    for (const int axis : {0, 1})
        for (const bool isPositive : {true, false})
            if (InputManager::GetLeftAnalogDown(axis, isPositive))
                return true;
    return false;
}

void InteractableCashierCounter::EvaluateTooltip() const
{
    if (!m_IsMannedByPlayer)
        return;
    // The usual tips are hidden before the ones for the payment are added, and come back in any
    // state other than these two.
    if (m_CashierCounterState == ECashierCounterState::GivingChange)
    {
        InteractionPlayerController::TempHideToolTip();
        if (m_IsUsingCard)
            InteractionPlayerController::AddToolTip(EGameAction::InteractLeft);
        else
        {
            InteractionPlayerController::AddToolTip(EGameAction::AddChange, true);
            InteractionPlayerController::AddToolTip(EGameAction::RemoveChange, true);
        }
        InteractionPlayerController::AddToolTip(EGameAction::DoneCounter);
    }
    else if (m_CashierCounterState == ECashierCounterState::TakingCash)
    {
        InteractionPlayerController::TempHideToolTip();
        InteractionPlayerController::AddToolTip(EGameAction::InteractLeft);
    }
    else
        InteractionPlayerController::RestoreHiddenToolTip();
}

// The frame: pieces of change move in the drawer slots' own steps; here the player may walk off and a worker works.

bool InteractableCashierCounter::HasWorkEveryFrame() const
{
    return m_IsMannedByPlayer || m_IsMannedByNPC;
}

void InteractableCashierCounter::OnFrame()
{
    InteractableObject::OnFrame();
    // Returns at once, since the player has just left and the rest of the frame's work is for a
    // worker.
    if (m_IsMannedByPlayer && WantsToWalkAway())
        return OnPressEsc();
    // A worker talking to the player stands still, and so does its checkout.
    if (m_IsMannedByNPC && m_CurrentWorker && !m_CurrentWorker->IsPausingAction())
        RunWorkerStep();
}

// A worker.

void InteractableCashierCounter::SetCurrentWorker(Ref<Worker> worker)
{
    // Assigning a worker does not yet man the counter; NPCStartManCounter does that. Passing none
    // releases the counter.
    m_CurrentWorker = worker;
    if (worker)
        return;
    m_IsMannedByNPC = false;
    m_NavMeshCutWhenManned->SetActive(false);
}

void InteractableCashierCounter::NPCStartManCounter(Worker& worker)
{
    m_CurrentWorker = worker;
    m_IsMannedByNPC = true;
    m_NavMeshCutWhenManned->SetActive(true);
    Wake();
}

void InteractableCashierCounter::StopCurrentWorker()
{
    // One still on its way is sent away as well, or it would arrive at a counter that the player holds.
    const Ref<Worker> worker = std::exchange(m_CurrentWorker, nullptr);
    m_IsMannedByNPC = false;
    m_NavMeshCutWhenManned->SetActive(false);
    // The worker is told last, when the counter no longer refers to it, so anything it does to the
    // counter in response finds it released.
    if (worker)
        worker->StopManningCounter();
}

// Needs a current worker, which OnFrame has checked. One timer serves all the states, and an
// action sets it back to 0, so a long frame still gives at most one action.
void InteractableCashierCounter::RunWorkerStep()
{
    const float deltaTime = Time::Delta();
    switch (m_CashierCounterState)
    {
    case ECashierCounterState::ScanningItem:
        // Scan speed scales the time that passes: at speed 2, a scan time of 1 second is over
        // after half a second.
        m_NPCTimer += deltaTime * m_NPCScanItemSpeed;
        if (m_NPCTimer <= m_CurrentWorker->m_ScanItemTime)
            return;
        // One thing is scanned per step, and cards have their turn only when no item is left.
        if (const Ref<InteractableScanItem> item = GetFirstNotScannedItem())
            item->OnMouseButtonUp();
        else if (const Ref<InteractableCard3d> card = GetFirstNotScannedCard())
            card->OnMouseButtonUp();
        m_NPCTimer = 0;
        m_CurrentWorker->PlayWorkerActionAnim();
        return;
    case ECashierCounterState::TakingCash:
        m_NPCTimer += deltaTime;
        if (m_NPCTimer <= m_CurrentWorker->m_GiveChangeTime)
            return;
        if (m_CurrentCustomer)
            m_CurrentCustomer->m_CustomerCash->OnMouseButtonUp(); // as the player's click takes it
        m_NPCTimer = 0;
        m_CurrentWorker->PlayWorkerActionAnim();
        return;
    case ECashierCounterState::GivingChange:
        m_NPCTimer += deltaTime;
        if (m_NPCTimer <= m_CurrentWorker->m_GiveChangeTime)
            return;
        m_NPCTimer = 0;
        RunWorkerChangeStep();
        // The change step can finish the checkout, and the worker may have been let go by then, so
        // it is tested again.
        if (m_CurrentWorker)
            m_CurrentWorker->PlayWorkerActionAnim();
        return;
    default:
        return;
    }
}

// A card payment is settled in a single step for the whole total. With cash, a step adds one
// piece, and the handover waits for the step after the change has become ready. For 7 in change
// from pieces of 5 and 1, three steps add 5, 1 and 1, and a fourth hands it over.
void InteractableCashierCounter::RunWorkerChangeStep()
{
    if (m_IsUsingCard)
    {
        EvaluateCreditCard(m_TotalScannedItemCost);
        if (m_CurrentWorker)
            m_CurrentWorker->CounterNextCustomer(m_CustomerQueueCount);
        return;
    }
    if (m_IsChangeReady)
    {
        OnPressSpaceBar();
        if (m_CurrentWorker)
            m_CurrentWorker->CounterNextCustomer(m_CustomerQueueCount);
        return;
    }
    NPCEvaluateMoneyChange();
    CheckChangeReady();
}

void InteractableCashierCounter::NPCEvaluateMoneyChange()
{
    // Too much on the counter, left by whoever counted before: a worker does not count down, it starts again.
    if (m_TooMuchChangeGiven)
    {
        // The counts and the value must be zero before CheckChangeReady runs, so that it judges an
        // empty counter. Adding pieces begins with the next step.
        RemoveAllChange();
        m_ChangeMoneyAddedCount = 0;
        m_ChangeCoinAddedCount = 0;
        m_CurrentMoneyChangeValue = 0;
        CheckChangeReady();
        return;
    }
    // The amounts are converted to the shown currency first and the difference is brought back by
    // the rate, as the slots' values are compared with it. At a rate of 1, 20 paid for 12.50 with
    // 5 already given leaves 2.50.
    const float remaining =
        (Conv(m_CustomerPaidAmount) - Conv(m_TotalScannedItemCost) - Conv(m_CurrentMoneyChangeValue)) / Rate();
    // When no piece fits, what is left is less than any slot's value, and the smallest piece is
    // given instead. If no slot has that value, nothing is clicked.
    if (!TryGiveChangePiece(remaining))
        ClickSlotOfValue(kSmallestPiece);
}

bool InteractableCashierCounter::TryGiveChangePiece(float remaining)
{
    // Rounds to the currency's smallest step, which removes float noise: with a divide amount of
    // 100, 2.4999 becomes 2.50.
    const float divide = GameInstance::GetCurrencyRoundDivideAmount();
    const float due = Round(remaining * divide) / divide;
    const bool isYen = CGameManager::Instance()->m_CurrencyType == EMoneyCurrencyType::Yen;
    std::vector<int> order(std::begin(kBillSlots), std::end(kBillSlots));
    const auto coins = isYen ? std::span<const int>(kYenCoinSlots) : std::span<const int>(kCoinSlots);
    order.insert(order.end(), coins.begin(), coins.end());
    for (const int slot : order)
    {
        // A counter may have fewer slots than the lists name.
        if (!IsIndexOf(m_InteractableCounterMoneyChangeList, slot))
            continue;
        const float value = m_InteractableCounterMoneyChangeList[slot]->GetValue();
        // For 2.50 due, a piece of 5 gives 0.5 and is passed over, while a piece of 2 gives 1.25
        // and is taken. Only one is clicked even if several would fit. If 0.05 is due and the
        // piece reads 0.0500001, the quotient is just under 1 and the tolerance lifts it over.
        if (std::floor(due / value + kFitTolerance) >= 1)
        {
            ClickSlotOfValue(value);
            return true;
        }
    }
    return false;
}

void InteractableCashierCounter::ClickSlotOfValue(float value)
{
    // The exact comparison finds a piece chosen by TryGiveChangePiece because the value came from
    // the same GetValue. Among slots of equal value the first is clicked.
    for (const Ref<InteractableCounterMoneyChange>& slot : m_InteractableCounterMoneyChangeList)
        if (slot->GetValue() == value)
            return slot->OnMouseButtonUp();
}

// As furniture.

void InteractableCashierCounter::StartMoveObject()
{
    // The base class starts the move only if this check passes, so a queue never loses its counter
    // this way.
    if (!m_ValidQueuePosList.empty())
        return NotEnoughResourceTextPopup::ShowText(ENotEnoughResourceText::CannotMoveCounterCustomerInQueue);
    InteractableObject::StartMoveObject();
}

void InteractableCashierCounter::OnStartMoveObject()
{
    ShowScreens(true);
    StopCurrentWorker();
}

void InteractableCashierCounter::BoxUpObject(bool holdBox)
{
    InteractableObject::BoxUpObject(holdBox);
    ShowScreens(false);
}

void InteractableCashierCounter::OnDestroyed()
{
    // The counter leaves the manager's list before it goes. Its two screens are objects of their
    // own and are destroyed with it.
    ShelfManager::Instance()->RemoveCashierCounter(*this);
    if (m_UICashCounterScreen)
        m_UICashCounterScreen->GetObject().Destroy();
    if (m_UICreditCardScreen)
        m_UICreditCardScreen->GetObject().Destroy();
    InteractableObject::OnDestroyed();
}

// Day start and the currency.

void InteractableCashierCounter::ForceResetCounter()
{
    // Whoever is behind the counter is let go first, so that no panel, lifted machine or lock outlasts the checkout.
    if (m_IsMannedByPlayer && m_IsUsingCard && m_IsStartGivingChange)
        LowerCardMachine();
    // OnPressEsc does not touch the payment, so the card machine has to be lowered before it,
    // while the flags still tell that one is in use.
    if (m_IsMannedByPlayer)
        OnPressEsc();
    for (const Ref<Object>& marker : m_QueueTransformList)
        marker->SetActive(false);
    // The state is tested before it is set to idle below, as only a checkout that is giving change
    // has an open drawer and pieces to take back.
    if (m_CashierCounterState == ECashierCounterState::GivingChange)
    {
        SetDrawerOpen(false);
        RemoveAllChange();
    }
    m_CustomerListInQueue.clear();
    UpdateCashierCounterState(ECashierCounterState::Idle);
    m_UICashCounterScreen->ResetCounter();
    // A card payment left half typed would otherwise greet the next day's first card customer.
    m_UICreditCardScreen->ResetCounter();
    m_TotalScannedItemCost = 0;
    m_CustomerPaidAmount = 0;
    m_CurrentMoneyChangeValue = 0;
    m_ChangeMoneyAddedCount = 0;
    m_ChangeCoinAddedCount = 0;
    m_IsChangeReady = false;
    m_TooMuchChangeGiven = false;
    m_IsUsingCard = false;
    m_NPCTimer = 0;
    m_IsMannedByNPC = false;
    m_IsMannedByPlayer = false;
    m_IsStartGivingChange = false;
    m_CurrentWorker = {}; // the workers start their day afresh
    m_CurrentCustomer = {};
    SetPlsaticBagVisibility(false);
    m_ValidQueuePosList.clear();
    m_ScanItemList.clear();
    m_CustomerQueueCount = 0;
    m_NavMeshCutWhenManned->SetActive(false);
}

void InteractableCashierCounter::OnMoneyCurrencyUpdated()
{
    // A card payment has no change counted out in pieces, so there is nothing to take back.
    if (m_IsUsingCard)
        return;
    // The drawer slots take their pieces back themselves.
    m_ChangeMoneyAddedCount = 0;
    m_ChangeCoinAddedCount = 0;
    m_CurrentMoneyChangeValue = 0;
    // Runs after the zeroing, so that readiness is judged anew from an empty counter.
    CheckChangeReady();
}

} // namespace foil
