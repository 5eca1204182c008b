/*
 * Takes a sale from the queue to the booked takings. GetQueuePosition reserves standing places,
 * scanned prices build up a dollar total for the current customer, and SetCustomerPaidAmount must
 * come before StartGivingChange, which picks cash or card from it. Each piece of change, or a
 * typed card amount, refreshes m_IsChangeReady. OnPressSpaceBar completes a sale only while that
 * flag is set: it books the money, lets the customer finish, then resets the screens, the drawer
 * and its slots. Much of the sound, camera and tutorial work runs only when the player mans the
 * counter.
 */
#include "customers/checkout/InteractableCashierCounter.h"

#include "cards/world/InteractableCard3d.h"
#include "customers/workers/Worker.h"

#include "customers/checkout/CheckoutMoney.h"
#include "customers/checkout/InteractableCounterMoneyChange.h"
#include "customers/checkout/InteractableCustomerCash.h"
#include "customers/checkout/InteractableScanItem.h"
#include "customers/checkout/WorldCanvasUIManager.h"
#include "customers/crowd/StandingRoom.h"
#include "customers/visit/Customer.h"
#include "economy/report/ReportBooking.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/core/Random.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "framework/events/CEventManager.h"
#include "framework/flow/CGameManager.h"
#include "framework/sound/SoundManager.h"
#include "framework/state/CPlayerData.h"
#include "mobile/calling/AdCallingGamePlayMenu.h"
#include "shopfloor/Layers.h"
#include "shopfloor/objects/ShelfManager.h"
#include "shopfloor/player/InteractionPlayerController.h"
#include "shopfloor/touch/CounterUiManager.h"
#include "ui/hud/NotEnoughResourceTextPopup.h"
#include "ui/tutorial/TutorialHandler.h"
#include "ui/tutorial/TutorialManager.h"

namespace foil
{

using namespace checkout;

namespace
{

constexpr float kQueueStep = 1;
// GetQueuePosition probes half a step and a full step out. Boxes reaching 0.25 either side cover
// 0.25 to 0.75 and 0.75 to 1.25 along the step, so a blocker between two places is found without
// probing the place the step starts from.
constexpr float kQueueProbeHalfSize = 0.25f;
// Compared with a squared distance, so it stands for about 0.00001 units: being near the front of
// the queue is not enough to pay.
constexpr float kSamePlace = 1e-10f;
constexpr float kCardTolerance = 0.005f;
constexpr float kCardViewTurnSpeed = 10; // the keypad and the total come into view at once
constexpr float kDueMargin = 0.001f;     // so that a sum just under the cent still counts as paid
constexpr float kScanVolume = 0.25f;
constexpr float kDrawerVolume = 0.6f;
constexpr float kChangeVolume = 0.4f;
constexpr float kDoneVolume = 0.6f;
constexpr float kCoinStep = 0.005f;
constexpr float kBillStep = 0.001f;
// At this height a stack of bills reaches 0.15 units and a stack of coins 0.75.
constexpr int kMostStacked = 150;

constexpr const char* kOpenDrawer = "CashRegisterOpenDrawer";
constexpr const char* kCloseDrawer = "CashRegisterCloseDrawer";

// The probe is lifted by kUp, so it tests around body height and the floor itself does not get in
// its way.
bool IsQueuePlaceFree(Vec3 place, Quat rotation)
{
    const LayerMask blockers{layers::kShopModel, layers::kGlass, layers::kCustomer, layers::kQueueBlocker};
    return Physics::Overlap({place + kUp, Vec3(kQueueProbeHalfSize), rotation}, blockers).empty();
}

} // namespace

void InteractableCashierCounter::OnInit()
{
    // The drawer starts shut, so its slots get the same collider state that SetDrawerOpen(false)
    // gives them, without playing the closing clip.
    for (const Ref<InteractableCounterMoneyChange>& slot : m_InteractableCounterMoneyChangeList)
        if (slot->m_BoxCollider)
            slot->m_BoxCollider->SetEnabled(false);
    ShelfManager::Instance()->InitCashierCounter(*this);
    SetPlsaticBagVisibility(false);
    // Screens are spawned only when none are set, so running this again keeps the ones already
    // there.
    if (!m_UICashCounterScreen)
        m_UICashCounterScreen = WorldCanvasUIManager::SpawnCashCounterScreenUI(*m_CounterScreenFollowLoc);
    if (!m_UICreditCardScreen)
        m_UICreditCardScreen = WorldCanvasUIManager::SpawnCreditCardScreenUI(*m_CreditCardScreenFollowLoc);
    m_UICashCounterScreen->Init(*this);
    m_UICreditCardScreen->SetCashierCounter(*this);
    ShowScreens(true);
}

void InteractableCashierCounter::OnEnable()
{
    CEventManager::AddListener<CEventPlayer_OnDayStarted>(*this, &InteractableCashierCounter::ForceResetCounter);
    CEventManager::AddListener<CEventPlayer_OnMoneyCurrencyUpdated>(
        *this, &InteractableCashierCounter::OnMoneyCurrencyUpdated);
}

void InteractableCashierCounter::OnDisable()
{
    // While disabled the counter hears no currency change, which is one reason StartCashPayment
    // compares the currency again.
    CEventManager::RemoveListeners(*this);
}

void InteractableCashierCounter::ShowScreens(bool isShown) const
{
    if (m_UICashCounterScreen)
        m_UICashCounterScreen->GetObject().SetActive(isShown);
    if (m_UICreditCardScreen)
        m_UICreditCardScreen->GetObject().SetActive(isShown);
}

// The queue.

Ref<Object> InteractableCashierCounter::GetQueuePosition()
{
    // A marker is free only if it is both inactive and not handed out. Returning an empty Ref
    // below means that the pool is used up or that no neighbouring place is open.
    const auto isFree = [this](const Ref<Object>& marker) {
        return !marker->IsActive() && std::ranges::count(m_ValidQueuePosList, marker) == 0;
    };
    const auto freeMarker = std::ranges::find_if(m_QueueTransformList, isFree);
    if (freeMarker == m_QueueTransformList.end())
        return {};
    Object& marker = **freeMarker;

    // The first place copies the whole pose of the queue start, its facing included. Later places
    // are worked out from the last marker, which relies on the count and m_ValidQueuePosList
    // changing together.
    if (m_CustomerQueueCount == 0)
        marker.MatchPose(*m_QueueStartPos);
    else
    {
        const Object& last = *m_ValidQueuePosList.back();
        const Vec3 at = last.Position();
        const Vec3 behind = -last.Forward() * kQueueStep;
        const Vec3 right = last.Right() * kQueueStep;
        std::vector<Vec3> candidates;
        // Straight back, right and left are tried, never forward. A step must be clear of other
        // standing places and of bodies at its end and halfway along, otherwise the queue could
        // jump through a thin wall.
        for (const Vec3 step : {behind, right, -right})
            if (!IsQueuePlaceTaken(at + step) && IsQueuePlaceFree(at + step, last.Rotation()) &&
                IsQueuePlaceFree(at + step / 2.0f, last.Rotation()))
                candidates.push_back(at + step);
        if (candidates.empty())
            return {};
        marker.SetPosition(Random::Pick(candidates));
        // Facing the previous place turns the queue with its bend. If the last marker is at x 0
        // and the new one goes to x 1 on its right, the new one looks back along x, so its own
        // "behind" is x 2.
        marker.LookAt(at);
    }
    // The place is reserved here, before anyone stands on it, so the next call cannot hand out the
    // same marker.
    marker.SetActive(true);
    m_ValidQueuePosList.emplace_back(marker);
    ++m_CustomerQueueCount;
    return marker;
}

void InteractableCashierCounter::RemoveCurrentCustomerFromQueue()
{
    if (m_CustomerQueueCount <= 0 || m_ValidQueuePosList.empty())
        return;
    // Runs from the back so that each marker copies a pose that has not yet been overwritten. With
    // A, B, C at places 0, 1, 2, C moves to 1 and B to 0, then A is released. Going front first
    // would put them all on place 0.
    for (int i = Count(m_ValidQueuePosList) - 1; i > 0; --i)
        m_ValidQueuePosList[i]->MatchPose(*m_ValidQueuePosList[i - 1]);
    m_ValidQueuePosList.front()->SetActive(false);
    m_ValidQueuePosList.erase(m_ValidQueuePosList.begin());
    --m_CustomerQueueCount;
    // Customers that no longer exist are dropped first, so the index passed on below counts only
    // live ones. A departing customer still on this list is told as well; taking it off is the job
    // of RemoveCustomerFromQueue.
    std::erase_if(m_CustomerListInQueue, [](const Ref<Customer>& customer) { return !customer; });
    // A customer told may leave the queue at once, so the list is walked as it stood.
    const RefList<Customer> queued = m_CustomerListInQueue;
    for (int i = 0; i < Count(queued); ++i)
        if (queued[i])
            queued[i]->OnCashierCounterQueueMoved(i);
}

void InteractableCashierCounter::AddCustomerToQueue(Customer& customer)
{
    m_CustomerListInQueue.emplace_back(customer);
}

// Touches only the list of customers. The markers and the place count move on through
// RemoveCurrentCustomerFromQueue.
void InteractableCashierCounter::RemoveCustomerFromQueue(const Customer& customer)
{
    std::erase_if(m_CustomerListInQueue,
                  [&customer](const Ref<Customer>& queued) { return !queued || queued.Get() == &customer; });
}

void InteractableCashierCounter::UpdateCurrentCustomer(Ref<Customer> customer)
{
    // Passing an empty Ref also clears the totals. The paid amount is kept until the next
    // SetCustomerPaidAmount.
    m_CurrentCustomer = customer;
    ClearTotals();
}

// A queue that winds round can come back to a place of its own, or run into the queue of a counter nearby or someone
// standing at a shelf. The customer of a place may still be walking there, so that no body blocks it yet; handing out
// a place within a body of it would have two customers stand in one another, or send two to the front.
bool InteractableCashierCounter::IsQueuePlaceTaken(Vec3 place) const
{
    return StandingRoom::IsTaken(place, *this);
}

bool InteractableCashierCounter::IsCustomerAtPayingPosition(Vec3 position) const
{
    const Vec3 apart = position - m_QueueStartPos->Position();
    return glm::dot(apart, apart) < kSamePlace;
}

// Scanning.

void InteractableCashierCounter::UpdateCashierCounterState(ECashierCounterState state)
{
    m_CashierCounterState = state;
    EvaluateTooltip();
    Wake();
}

void InteractableCashierCounter::ClearTotals()
{
    m_TotalScannedItemCost = 0;
    m_CurrentMoneyChangeValue = 0;
}

void InteractableCashierCounter::SetPlsaticBagVisibility(bool show)
{
    m_ScanItemPlasticBag->SetActive(show);
}

void InteractableCashierCounter::AddScannedItemCostTotal(float price, EItemType itemType)
{
    // Adding shown amounts keeps the total in step with the screen. At a rate of 0.9, two prices
    // of 0.33 show as 0.30 each; 0.60 / 0.9 is kept as 0.67 when rounding to hundredths, and that
    // shows as 0.60. A plain sum of 0.66 would show as 0.59.
    m_TotalScannedItemCost = Sum(m_TotalScannedItemCost, price);
    m_UICashCounterScreen->OnItemScanned(price, itemType, m_TotalScannedItemCost);
    if (m_IsMannedByPlayer)
        SoundManager::PlayAudio("SFX_CheckoutScan", kScanVolume);
}

void InteractableCashierCounter::AddScannedCardCostTotal(float price, const CardData& cardData)
{
    m_TotalScannedItemCost = Sum(m_TotalScannedItemCost, price);
    m_UICashCounterScreen->OnCardScanned(price, cardData, m_TotalScannedItemCost);
    if (m_IsMannedByPlayer)
        SoundManager::PlayAudio("SFX_CheckoutScan", kScanVolume);
}

void InteractableCashierCounter::AddScanItem(InteractableScanItem& scanItem)
{
    // Scanned or vanished goods are cleared out only when something new is laid down, so the list
    // may hold stale entries in between. GetFirstNotScannedItem therefore checks each entry again.
    std::erase_if(m_ScanItemList, [](const Ref<InteractableScanItem>& item) { return !item || !item->IsNotScanned(); });
    m_ScanItemList.emplace_back(scanItem);
}

// The current customer's, in bag order, once every item is scanned.
Ref<InteractableCard3d> InteractableCashierCounter::GetFirstNotScannedCard() const
{
    if (!m_CurrentCustomer)
        return {};
    for (const Ref<InteractableCard3d>& card : m_CurrentCustomer->GetCardInBagList())
        if (card && card->IsNotScanned())
            return card;
    return {};
}

Ref<InteractableScanItem> InteractableCashierCounter::GetFirstNotScannedItem() const
{
    for (const Ref<InteractableScanItem>& item : m_ScanItemList)
        if (item && item->IsNotScanned())
            return item;
    return {};
}

// Payment.

void InteractableCashierCounter::SetCustomerPaidAmount(bool isUseCard, float amount)
{
    m_IsUsingCard = isUseCard;
    m_CustomerPaidAmount = amount;
    // The note held out states what is paid, which the cashier counts the change from.
    if (m_CurrentCustomer && !isUseCard)
        m_CurrentCustomer->m_CustomerCash->ShowAmount(amount);
}

void InteractableCashierCounter::StartGivingChange()
{
    // Set before the payment starts, because StartCashPayment runs CheckChangeReady, which needs
    // this flag to accept a sale with a total of zero.
    m_IsStartGivingChange = true;
    if (m_IsUsingCard)
        StartCardPayment();
    else
        StartCashPayment();
}

void InteractableCashierCounter::StartCardPayment()
{
    if (m_IsMannedByPlayer)
        LiftCardMachine();
    m_UICreditCardScreen->EnableCreditCardMode(m_IsMannedByPlayer);
}

void InteractableCashierCounter::LiftCardMachine()
{
    InteractionPlayerController& player = *InteractionPlayerController::Instance();
    player.EnterUIMode();
    player.ForceLookAt(*m_CreditCardPlayerLookRot, kCardViewTurnSpeed);
    Object& machine = *m_CreditCardMachineModel;
    // The resting pose has to be saved before MatchPose overwrites it, since LowerCardMachine has
    // nothing else to restore from.
    m_CreditCardMachineOriginalPos = machine.Position();
    m_CreditCardMachineOriginalRot = machine.Rotation();
    machine.MatchPose(*m_CreditCardMachineTargetPos);
    m_CreditCardModel->SetActive(true);
    Object& view = player.m_Cam->GetObject();
    // Saved as a local position although the view is then placed in world space, so it can be put
    // back relative to its parent.
    m_CameraRestPosition = view.LocalPosition();
    view.SetPosition(m_CreditCardPlayerLookRot->Position());
}

// Must follow LiftCardMachine: the machine's pose and the camera position restored here are the
// ones saved there.
void InteractableCashierCounter::LowerCardMachine()
{
    InteractionPlayerController& player = *InteractionPlayerController::Instance();
    player.ExitUIMode();
    m_CreditCardMachineModel->SetPose(m_CreditCardMachineOriginalPos, m_CreditCardMachineOriginalRot);
    m_CreditCardModel->SetActive(false);
    player.m_Cam->GetObject().SetLocalPosition(m_CameraRestPosition);
    if (const Ref<TutorialHandler> tutorial = TutorialHandler::Guiding())
        tutorial->ResetTheThings();
}

void InteractableCashierCounter::StartCashPayment()
{
    m_ChangeMoneyAddedCount = 0;
    m_ChangeCoinAddedCount = 0;
    m_UICashCounterScreen->OnStartGivingChange();
    SetDrawerOpen(true);
    // Run once before any change is given, so a customer who pays the exact sum can be closed at
    // once: 20 paid for 20 leaves 0 due, and 0 given already meets it.
    CheckChangeReady();
    if (m_IsMannedByPlayer)
    {
        if (const Ref<CounterUiManager> panel = CounterUiManager::Existing())
            panel->ShowCounterUi();
        SoundManager::PlayAudio("SFX_CheckoutRegisterOpen", kDrawerVolume);
    }
    const EMoneyCurrencyType shown = CGameManager::Instance()->m_CurrencyType;
    // The stored currency starts at None, so the slots are normally refreshed at the first cash
    // payment, and after that only when the shown currency differs from the stored one.
    if (std::exchange(m_CurrentCurrencyType, shown) != shown)
        for (const Ref<InteractableCounterMoneyChange>& slot : m_InteractableCounterMoneyChangeList)
            slot->UpdateCurrency();
}

// Change.

void InteractableCashierCounter::OnGiveChange(float value, bool isTakingBack)
{
    // Values from one dollar up count as bills and smaller ones as coins. Taking a piece back
    // lowers the same count that giving it raised, which keeps the stack heights of
    // GetChangeMoneyPosYOffset right.
    const int step = isTakingBack ? -1 : 1;
    (value >= 1 ? m_ChangeMoneyAddedCount : m_ChangeCoinAddedCount) += step;
    const float shown =
        isTakingBack ? Conv(m_CurrentMoneyChangeValue) - Conv(value) : Conv(m_CurrentMoneyChangeValue) + Conv(value);
    m_CurrentMoneyChangeValue = RoundD(shown / Rate());
    CheckChangeReady();
    if (m_IsMannedByPlayer)
        SoundManager::PlayAudio("SFX_WhipSoft", kChangeVolume);
}

Vec3 InteractableCashierCounter::GetChangeMoneyPosYOffset(bool isCoin, int count) const
{
    const float step = isCoin ? kCoinStep : kBillStep;
    const int stacked = isCoin ? m_ChangeCoinAddedCount : m_ChangeMoneyAddedCount;
    // Below the cap the height follows the count, so a count of 3 gives 0.003 for bills and 0.015
    // for coins. Once 150 pieces of a kind are out, the offset is a single step whatever the
    // count, and the pile stops growing.
    if (stacked >= kMostStacked)
        return kUp * step;
    return kUp * (step * static_cast<float>(std::clamp(count, 0, kMostStacked)));
}

// Must run after every change to the amounts, as OnPressSpaceBar reads only the stored flag. At a
// rate of 1, with 20 paid for 12.50, 7.50 is due: 7 given is too little, 7.50 is ready, 9.50 is
// still ready at exactly the allowance of 2, and 10 sets m_TooMuchChangeGiven.
bool InteractableCashierCounter::CheckChangeReady()
{
    const float paid = Conv(m_CustomerPaidAmount);
    const float total = Conv(m_TotalScannedItemCost);
    const float due = RoundD((paid - total - Conv(kDueMargin)) / Rate());
    // A sale that came to nothing still closes once paid for, or it would hold the cashier at the drawer.
    const bool isPaying = m_TotalScannedItemCost > 0 || m_IsStartGivingChange;
    bool isReady = false;
    m_TooMuchChangeGiven = false;
    if (m_CurrentMoneyChangeValue >= due && isPaying)
    {
        const float over = RoundD((paid - total - Conv(m_CurrentMoneyChangeValue) - Conv(kDueMargin)) / Rate());
        m_TooMuchChangeGiven = over < -kChangeAllowance;
        isReady = !m_TooMuchChangeGiven;
    }
    m_IsChangeReady = isReady;
    m_UICashCounterScreen->UpdateMoneyChangeAmount(isReady, m_CustomerPaidAmount, m_TotalScannedItemCost,
                                                   m_CurrentMoneyChangeValue);
    return isReady;
}

bool InteractableCashierCounter::CanGiveChange(float value) const
{
    // The limit is what the customer paid, not what is due. With 20 paid and 15 handed back, a 5
    // still fits but a 10 does not.
    return m_CustomerPaidAmount >= (Conv(m_CurrentMoneyChangeValue) + Conv(value)) / Rate();
}

void InteractableCashierCounter::EvaluateCreditCard(float value)
{
    if (value == 0 && m_IsMannedByPlayer && m_IsStartGivingChange)
        NotEnoughResourceTextPopup::ShowText(ENotEnoughResourceText::WrongCounterCardAmount);
    const float total = m_TotalScannedItemCost;
    // The typed amount may be off by half a cent either way, which absorbs float error: for a
    // total of 12.50, 12.50 passes and 12.51 does not.
    m_IsChangeReady = total - kCardTolerance <= value && value <= total + kCardTolerance;
    if (m_IsChangeReady)
    {
        // The typed value becomes the paid amount and the change is zeroed, so BookTakings books
        // exactly what was typed.
        m_CustomerPaidAmount = value;
        m_CurrentMoneyChangeValue = 0;
    }
    // Called for a wrong amount too, since that path shows the warning and leaves the sale open.
    OnPressSpaceBar();
}

// Completion.

void InteractableCashierCounter::ShowWrongAmount() const
{
    // A worker's sale gives no warning, and neither does a key press before payment has started.
    if (!m_IsMannedByPlayer || !m_IsStartGivingChange)
        return;
    if (m_IsUsingCard)
        NotEnoughResourceTextPopup::ShowText(ENotEnoughResourceText::WrongCounterCardAmount);
    else if (m_TooMuchChangeGiven)
        NotEnoughResourceTextPopup::ShowText(ENotEnoughResourceText::TooMuchCounterChangeAmount);
    else
        NotEnoughResourceTextPopup::ShowText(ENotEnoughResourceText::WrongCounterChangeAmount);
}

// The day report takes the goods at their prices, booked by the customer on its way out. Change handed back beyond
// what was due is money the shop gave away on top, so it is booked as a cost, and the report's profit follows the
// coins.
void InteractableCashierCounter::BookTakings() const
{
    // With 20 paid and 9.50 handed back on a 12.50 sale, the shop gains 10.50 and overGiven is 2.
    // The report then has goods of 12.50 less a cost of 2, which matches the coins. A negative net
    // means more went back than was paid, and its size is sent as a positive reduction.
    const float net = (Conv(m_CustomerPaidAmount) - Conv(m_CurrentMoneyChangeValue)) / Rate();
    if (net > 0)
        CEventManager::QueueEvent(CEventPlayer_AddCoin{net});
    else if (net < 0)
        CEventManager::QueueEvent(CEventPlayer_ReduceCoin{-net});
    const float overGiven =
        RoundD((Conv(m_TotalScannedItemCost) - Conv(m_CustomerPaidAmount) + Conv(m_CurrentMoneyChangeValue)) / Rate());
    if (overGiven > 0)
        report::BookCost(&GameReportDataCollect::supplyCost, overGiven);
}

void InteractableCashierCounter::OnPressSpaceBar()
{
    if (!m_IsChangeReady)
        return ShowWrongAmount();
    // Cleared before the booking, so a repeated press finds the sale not ready and cannot book it
    // twice.
    m_IsChangeReady = false;
    // Has to come before ClearTotals, which zeroes the total and the change that the booking is
    // worked out from.
    BookTakings();
    ClearTotals();
    // The customer sets the counter idle, forgets it, hides the bag, queues its experience and leaves the queue.
    if (m_CurrentCustomer)
        m_CurrentCustomer->CounterGiveChangeCompleted();
    if (m_IsUsingCard)
        FinishCardPayment();
    else
        FinishCashPayment();
    RemoveAllChange();

    if (m_IsMannedByPlayer)
    {
        SoundManager::PlayAudio("SFX_CheckoutDone", kDoneVolume);
        if (const Ref<AdCallingGamePlayMenu> adverts = AdCallingGamePlayMenu::instance())
            adverts->CheckOutAd();
        TutorialManager::AddTaskValue(ETutorialTaskCondition::CheckoutCustomer, 1);
        InteractionPlayerController::RestoreHiddenToolTip();
        // Only sales the player closes count as manual, and both report records are raised
        // together.
        ++CPlayerData::Data().m_GameReportDataCollect.manualCheckoutCount;
        ++CPlayerData::Data().m_GameReportDataCollectPermanent.manualCheckoutCount;
    }
    // A worker whose task has changed is let go here, after the sale has been booked and the
    // counter reset, so the customer being served is finished first.
    if (m_IsMannedByNPC && m_CurrentWorker && m_CurrentWorker->GetTask() != EWorkerTask::ManCounter)
        StopCurrentWorker();
    m_IsStartGivingChange = false;
}

void InteractableCashierCounter::FinishCardPayment()
{
    if (m_IsMannedByPlayer)
        LowerCardMachine();
    m_UICreditCardScreen->ResetCounter();
    m_UICashCounterScreen->ResetCounter();
}

void InteractableCashierCounter::FinishCashPayment()
{
    // For a worker, shutting the drawer and resetting the screen is all there is to do; the panel,
    // the stand and the sound below concern the player alone.
    SetDrawerOpen(false);
    m_UICashCounterScreen->ResetCounter();
    if (!m_IsMannedByPlayer)
        return;
    if (const Ref<CounterUiManager> panel = CounterUiManager::Existing(); panel && panel->IsShown())
        panel->HideCounterUi();
    // The drawer is worked from nearer the till. The next customer's goods are scanned from the stand again, from
    // where they and the till's screen are in view together.
    PutPlayerAtStand();
    if (const Ref<TutorialHandler> tutorial = TutorialHandler::Guiding())
        tutorial->ResetTheThings();
    SoundManager::PlayAudio("SFX_CheckoutRegisterOpen", kDrawerVolume);
}

// Shut, the drawer's money cannot be reached, even where the till's case leaves it in the line of sight.
void InteractableCashierCounter::SetDrawerOpen(bool isOpen)
{
    m_OpenCloseDrawerAnim->Play(isOpen ? kOpenDrawer : kCloseDrawer);
    // Slots without a collider are skipped. The rest follow the drawer, so money can be picked
    // only between StartCashPayment and FinishCashPayment.
    for (const Ref<InteractableCounterMoneyChange>& slot : m_InteractableCounterMoneyChangeList)
        if (slot->m_BoxCollider)
            slot->m_BoxCollider->SetEnabled(isOpen);
}

// Runs after card sales as well, so every sale leaves the slots reset for the next one.
void InteractableCashierCounter::RemoveAllChange()
{
    for (const Ref<InteractableCounterMoneyChange>& slot : m_InteractableCounterMoneyChangeList)
        slot->ResetAmountGiven();
}

} // namespace foil
