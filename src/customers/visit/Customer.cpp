/*
 * Runs a reusable customer's visit as a state machine, from ActivateCustomer, which wipes the last
 * visit, to DeactivateCustomer, which parks the object again. Each frame StepState advances the
 * current state and tells whether Walk may move the customer. The choosing methods set a target,
 * request a path and set the state; the path comes back through a callback, and its end leads to
 * OnReachedPathEnd, which picks what follows. All states share m_Timer, and the failure count
 * carries over between them, so a customer who keeps finding nothing grows likelier to pay or
 * leave.
 */
#include "customers/visit/Customer.h"

#include "cards/play/InteractablePlayTable.h"
#include "cards/world/InteractableCard3d.h"
#include "characters/looks/CharacterCustomization.h"
#include "customers/checkout/InteractableCashierCounter.h"
#include "customers/checkout/InteractableCustomerCash.h"
#include "customers/crowd/StandingRoom.h"
#include "customers/visit/CustomerManager.h"
#include "economy/report/EndOfDayReportScreen.h"
#include "engine/anim/Animator.h"
#include "engine/core/Random.h"
#include "framework/state/CPlayerData.h"
#include "framework/tables/InventoryBase.h"
#include "scenes/people/People.h"
#include "shopfloor/daylight/LightManager.h"
#include "shopfloor/items/Item.h"
#include "shopfloor/objects/ShelfManager.h"

// The visit: activation, the frame, walking, choosing the next goal, and leaving.
namespace foil
{

namespace
{

constexpr Vec3 kOutOfScreen{10000, 10000, 10000};
constexpr float kDecideTime = 2;   // an idle customer thinks this long
constexpr float kRetryTime = 8;    // a want-state that found nothing tries again this often
constexpr float kOutsideCheck = 1; // how often a customer on its way in checks that the shop is still open
constexpr float kTakeTime = 1;     // at a shelf, before taking
constexpr float kSpillCheckTime = 3;
// A customer that moved 0.03 in a 0.02 second frame gets 0.03 * 50 = 1.5, its speed per second.
constexpr float kMoveSpeedScale = 50; // the animator's walk speed from distance per frame
// Compared with a squared length, so directions shorter than 0.00001 count as none and the
// customer keeps its heading.
constexpr float kNoDirection = 1e-10f;
constexpr int kChattyChance = 10;
// Arriving at the window of a closed shop raises this to 6, above any roll from 1 to 5, so the
// next idle decision there is to pay or leave.
constexpr int kDayEndedFailures = 5;
constexpr int kCardShelfChance = 32; // in percent, and more in the afternoon
constexpr int kAfternoonCardBoost = 15;

// The chance in percent of a wish list, by shop level (from 0).
int WishListChance(int shopLevel)
{
    // Tested from the highest level down, so the first match is the right band: level 7 fails the
    // first test and gets 25.
    if (shopLevel >= 10)
        return 40;
    if (shopLevel >= 5)
        return 25;
    if (shopLevel >= 3)
        return 12;
    return 5;
}

} // namespace

// Activation and deactivation.

void Customer::ActivateCustomer()
{
    CustomerManager& manager = *CustomerManager::Instance();
    m_IsActive = true;
    m_IsBagOutOfStock = false;
    m_StandPlace.Forget(); // a place beside a stand point was for the last visit
    RandomizeCharacterMesh();

    m_Timer = 0;
    // A small random extra gives customers slightly different paces. Walk multiplies this value,
    // not m_Speed.
    m_ModifiedSpeed = m_Speed + Random::Float(0, 0.25f);
    m_FailFindItemAttemptCount = 0;
    m_ItemScannedCount = 0;
    m_FailFindShelfAttemptCount = 0;
    m_TotalScannedItemCost = 0;
    m_HasTookItemFromShelf = false;
    m_HasTookCardFromShelf = false;
    m_IsAtPayingPosition = false;
    m_IsWaitingForPathCallback = false;
    m_UnableToFindQueue = false;
    m_IsChattyCustomer = Random::Int(0, 100) < kChattyChance;
    m_CustomerCash->Init(*this);

    // A fresh walk: nothing left of the last visit's path, targets or counter.
    m_Path.clear();
    m_HasPath = false;
    m_ReachedEndOfPath = false;
    // Far enough in the past that Walk's repath interval has already run out, whatever the clock
    // says.
    m_LastRepath = -1e30f;
    m_CurrentShelf = {};
    m_CurrentItemCompartment = {};
    m_CurrentCardShelf = {};
    m_CurrentCardCompartment = {};
    m_CurrentQueueCashierCounter = {};
    m_CurrentPlayTable = {};
    m_CurrentPlayTableSeatIndex = -1;
    m_HasSeatBooking = false;
    m_HasTableQueuePlace = false;
    m_IsCheckScanItemOutOfBound = false;
    m_CounterQueueDistanceReducer = 0;
    m_ExtraSpeedMultiplier = 1;

    // The exit point is both where the customer appears and its first target. It does not walk
    // there, since Idle keeps Walk from running until a decision has set another target.
    m_TargetTransform = CustomerManager::GetRandomExitPoint();
    Object& self = GetObject();
    self.MatchPose(*m_TargetTransform);
    m_TargetLerpRotation = m_TargetTransform->Rotation();
    // Taken after the move to the exit point; otherwise the jump from the parking place would be
    // measured as one frame of enormous walking speed.
    m_LastFramePos = self.Position();

    m_MaxMoney = manager.GetCustomerMaxMoney();
    m_CurrentCostTotal = 0;
    m_CurrentState = ECustomerState::Idle;
    m_Timer = 10; // decides at the first step

    HideCarried();
    m_IsSmelly = false;
    // The effect can still be showing from the last visit. It has to be cleared before RollSmell,
    // which may make the customer smelly again.
    m_SmellyFX->SetActive(false);
    RollSmell();
    RollWishList();
}

// Puts away the props and resets the animator flags that the last visit may have left on, since
// the same object serves again.
void Customer::HideCarried()
{
    m_ShoppingBagModel->SetActive(false);
    m_CustomerCash->GetObject().SetActive(false);
    m_CleanFX->SetActive(false);
    m_Anim->SetBool(people::kHoldingBag, false);
    m_Anim->SetBool(people::kHandingOverCash, false);
    m_GameCardFanOut->SetActive(false);
    m_GameCardSingle->SetActive(false);
    m_Anim->SetBool(people::kIsSitting, false);
    m_Anim->SetBool(people::kIsPlaying, false);
    m_Anim->SetFloat(people::kRandomPlayIndex, 0);
}

// Rolls whether this customer smells. At level 12 the threshold is 12 / 2 + 2 = 8, and the
// evening's 3 lets an original roll of up to 10 pass. The last condition also needs the smelly
// list to hold no more than 12 / 5 = 2 customers; below level 5 it must be empty. The threshold
// stops growing at 17, from level 30 on.
void Customer::RollSmell()
{
    const CustomerManager& manager = *CustomerManager::Instance();
    const int level = CPlayerData::Data().m_ShopLevel;
    int roll = Random::Int(0, 100);
    if (LightManager::IsEvening())
        roll -= 3;
    else if (LightManager::IsNight())
        roll -= 5;
    const int threshold = Clamp(level / 2, 0, 15) + 2;
    if (roll < threshold && Count(manager.GetSmellyCustomerList()) <= level / 5)
        SetSmelly();
}

void Customer::RollWishList()
{
    // Cleared before the roll, so a customer who gets no list does not keep the wishes of its last
    // visit.
    m_TargetBuyItemList.clear();
    const int level = CPlayerData::Data().m_ShopLevel;
    if (Random::Int(0, 100) >= WishListChance(level))
        return;
    const std::vector<EItemType> unlocked = InventoryBase::GetUnlockableItemTypeAtShopLevel(level + 1);
    const int count = Count(unlocked);
    if (count <= 0)
        return;
    // The range starts below zero to favour short lists. With 10 unlocked types the roll runs from
    // -5 to 10: everything up to 1 becomes one wish, and everything from 6 up becomes six.
    const int wishes = Clamp(Random::Int(-(count / 2), count), 1, 6);
    // Each pick is drawn from the full list, so the same type can be wished for more than once.
    for (int i = 0; i < wishes; ++i)
        m_TargetBuyItemList.push_back(Random::Pick(unlocked));
}

void Customer::RandomizeCharacterMesh()
{
    CC::CharacterCustomization& look = *m_CharacterCustom;
    // The look is chosen once per object. Later activations keep it, and only the first one asks
    // for a model index and builds a name such as Female3.
    if (look.HasInit())
        return;
    const int index = CustomerManager::Instance()->GetCustomerModelIndex(!m_IsFemale);
    look.CharacterName = fmt::format("{}{}", m_IsFemale ? "Female" : "Male", index);
    look.Initialize();
}

void Customer::SetOutOfScreen()
{
    GetObject().SetPosition(kOutOfScreen);
}

void Customer::DeactivateCustomer()
{
    // Goods still lying unscanned on a counter go back as well, so nothing here may stay waiting for this customer.
    TakeBagOutOfStock();
    // Runs after TakeBagOutOfStock, which needs the bag still full to count it. Going backwards,
    // each erase leaves the indexes still to be visited unchanged.
    for (int i = Count(m_ItemInBagList) - 1; i >= 0; --i)
    {
        if (const Ref<Item> item = m_ItemInBagList[i])
            item->DisableItem();
        m_ItemInBagList.erase(m_ItemInBagList.begin() + i);
    }
    for (int i = Count(m_CardInBagList) - 1; i >= 0; --i)
    {
        if (const Ref<InteractableCard3d> card = m_CardInBagList[i])
            card->OnDestroyed();
        m_CardInBagList.erase(m_CardInBagList.begin() + i);
    }
    m_IsCheckScanItemOutOfBound = false;
    if (m_CurrentQueueCashierCounter)
    {
        // Leaving the queue and giving up the place as current customer are separate steps,
        // because the counter keeps both. It must let go of this customer before the object is
        // reused.
        m_CurrentQueueCashierCounter->RemoveCustomerFromQueue(*this);
        if (m_CurrentQueueCashierCounter->GetCurrentCustomer().Get() == this)
            m_CurrentQueueCashierCounter->UpdateCurrentCustomer({});
    }
    m_CurrentQueueCashierCounter = {};
    m_IsAtPayingPosition = false;
    ReleaseTable();

    // ExitShop normally lowers the count as the customer sets off. This covers a customer put away
    // without it, and the flag keeps the count from dropping twice.
    if (!m_HasUpdatedCustomerCount)
        CustomerManager::Instance()->UpdateCustomerCount(-1);
    SetOutOfScreen();
    GetObject().SetActive(false);
    m_IsActive = false;
    m_IsInsideShop = false;
    m_HasPlayedGame = false;
    // Reset only after the check above has read it, ready for the next visit.
    m_HasUpdatedCustomerCount = false;
    m_IsAngry = false;
    m_HasCheckedOut = false;
    if (m_IsSmelly)
        StopBeingSmelly();
}

// The frame.

void Customer::OnFrame()
{
    if (!m_IsActive)
        return;
    // Measured before this frame's walking, so the animator shows the distance covered since the
    // previous measurement.
    TurnAndMeasureSpeed();
    WatchCounterAndSpray();
    if (StepState())
        Walk();
}

void Customer::TurnAndMeasureSpeed()
{
    Object& self = GetObject();
    // Each frame closes a share of the remaining turn, so the customer turns quickly at first and
    // eases into its final direction.
    self.SetRotation(Lerp(self.Rotation(), m_TargetLerpRotation, Time::kFixedStep * m_RotationLerpSpeed));
    const Vec3 position = self.Position();
    m_CurrentMoveSpeed = Distance(m_LastFramePos, position) * kMoveSpeedScale;
    m_LastFramePos = position;
    m_Anim->SetFloat(people::kMoveSpeed, m_CurrentMoveSpeed);
}

void Customer::WatchCounterAndSpray()
{
    // These two timers are separate from m_Timer and run in every state of an active customer,
    // including those in which StepState stops the walking.
    const float deltaTime = Time::Delta();
    if (m_IsCheckScanItemOutOfBound)
    {
        m_CheckScanItemOutOfBoundTimer += deltaTime;
        if (m_CheckScanItemOutOfBoundTimer > kSpillCheckTime)
        {
            m_CheckScanItemOutOfBoundTimer = 0;
            CheckItemOutOfCashierBound();
        }
    }
    if (m_IsBeingSprayed)
    {
        m_BeingSprayedResetTimer += deltaTime;
        if (m_BeingSprayedResetTimer > m_BeingSprayedResetTimeMax)
        {
            m_BeingSprayedResetTimer = 0;
            m_IsBeingSprayed = false;
            m_Anim->SetBool(people::kIsBeingSprayed, false);
        }
    }
}

bool Customer::EverySeconds(float seconds)
{
    // Restarts the shared timer only when it reports true. Time gathered in an earlier state
    // counts here too, unless something has reset m_Timer in between.
    if (m_Timer <= seconds)
        return false;
    m_Timer = 0;
    return true;
}

// Returns whether Walk may run this frame. States that stand still return false, and so does Idle
// even after a decision, so a new walk starts on the next frame.
bool Customer::StepState()
{
    m_Timer += Time::Delta();
    const CGameData& game = CPlayerData::Data();
    switch (m_CurrentState)
    {
    case ECustomerState::Idle:
        if (!EverySeconds(kDecideTime))
            return false;
        // With the shop closed, a roll from 1 to 5 is set against the failures so far. At 0 or 1
        // failures the customer always goes to the window; from 6 on it never does, and pays for
        // its goods or leaves.
        if (game.m_IsShopOpen)
            DetermineShopAction();
        else if (Random::Int(1, 5) >= m_FailFindItemAttemptCount)
            GoShopNotOpenState();
        else if (HasGoods())
            ThinkWantToPay();
        else
            ExitShop();
        return false;
    case ECustomerState::WantToBuyItem:
        // The flag is tested first because EverySeconds restarts the timer whenever it passes. The
        // other retries below rely on the same order.
        if (m_UnableToFindQueue && EverySeconds(kRetryTime))
            AttemptFindShelf();
        return true;
    case ECustomerState::WalkToShelf:
        if (!m_IsInsideShop && EverySeconds(kOutsideCheck))
        {
            if (!game.m_IsShopOpen)
                GoShopNotOpenState();
            else if (LightManager::GetHasDayEnded())
            {
                m_FailFindItemAttemptCount = kDayEndedFailures;
                GoShopNotOpenState();
            }
        }
        return true;
    case ECustomerState::TakingItemFromShelf:
        // Taking and returning to Idle happen on different frames. If TakeItemFromShelf moves the
        // customer to another state, that state therefore stands.
        if (m_HasTookItemFromShelf)
            m_CurrentState = ECustomerState::Idle;
        else if (EverySeconds(kTakeTime))
        {
            m_HasTookItemFromShelf = true;
            TakeItemFromShelf();
        }
        return true;
    case ECustomerState::WantToPay:
        if (m_UnableToFindQueue && EverySeconds(kRetryTime))
            AttemptFindQueue();
        return true;
    case ECustomerState::ReadyToPay:
        // The counter can be lost while the customer is on its way, so it then looks for a new
        // one. Otherwise it walks until it stands at the paying position.
        if (!m_CurrentQueueCashierCounter)
        {
            ThinkWantToPay();
            return false;
        }
        return !m_IsAtPayingPosition;
    case ECustomerState::WantToPlayGame:
        if (m_UnableToFindQueue && EverySeconds(kRetryTime))
            AttemptFindPlayTable();
        return true;
    case ECustomerState::WalkToPlayTable:
        StepWalkToPlayTable();
        // The state is read again after the step, which may have changed it; walking goes on only
        // while the customer is still heading for a table or looking for one.
        return m_CurrentState == ECustomerState::WalkToPlayTable || m_CurrentState == ECustomerState::WantToPlayGame;
    case ECustomerState::PlayingAtTable:
        StepPlayingAtTable();
        return false;
    case ECustomerState::EndingPlayTableGame:
        StepEndingPlayTableGame();
        return false;
    case ECustomerState::QueueingPlayTable:
        StepQueueingPlayTable();
        return false;
    case ECustomerState::WantToBuyCard:
        if (m_UnableToFindQueue && EverySeconds(kRetryTime))
            AttemptFindCardShelf();
        return true;
    case ECustomerState::TakingItemFromCardShelf:
        if (m_HasTookCardFromShelf)
            m_CurrentState = ECustomerState::Idle;
        else if (EverySeconds(kTakeTime))
        {
            m_HasTookCardFromShelf = true;
            TakeCardFromShelf();
        }
        return true;
    default: // QueuingToPay, ExitingShop, ShopNotOpen, WalkToCardShelf, None
        return true;
    }
}

// Walking.

void Customer::RequestPath()
{
    if (!m_TargetTransform)
        return;
    // Set before the request, so that a callback run at once would clear it rather than be
    // overwritten by it.
    m_IsWaitingForPathCallback = true;
    m_Seeker->Request(StandTarget(), [this](const Path& path) { OnPathComplete(path); });
}

// Needs a target, which RequestPath checks first. Repeated requests for the same shared point end
// at the same place, so repathing does not shift the customer sideways.
Vec3 Customer::StandTarget()
{
    return m_StandPlace.For(m_TargetTransform, *this);
}

// StandingRoom asks this of other people when it looks for a free place. A customer counts as
// still when it has no path or has reached the end of it.
std::optional<Vec3> Customer::GetKeptPlace() const
{
    return m_StandPlace.Held(m_TargetTransform, !m_HasPath || m_ReachedEndOfPath, GetObject().Position());
}

void Customer::OnPathComplete(const Path& path)
{
    // No floor near the customer: it keeps walking the path it had.
    if (!path.empty())
    {
        m_Path = path;
        m_HasPath = true;
        m_CurrentWaypoint = 0;
    }
    // Cleared for an empty path too; otherwise Walk would go on waiting and not notice any
    // waypoint of the old path.
    m_IsWaitingForPathCallback = false;
    m_ReachedEndOfPath = false;
}

// Repaths at intervals until the end is reached, passes the waypoints that are near enough, then
// moves one step towards the current one.
void Customer::Walk()
{
    Object& self = GetObject();
    if (!m_ReachedEndOfPath && Time::Now() > m_LastRepath + m_RepathRate && !m_Seeker->IsBusy() && m_TargetTransform)
    {
        m_LastRepath = static_cast<float>(Time::Now());
        RequestPath();
    }
    if (!m_HasPath || !IsIndexOf(m_Path, m_CurrentWaypoint))
        return;

    // While a new path is on its way, the old one's end is no arrival: it may lead somewhere else.
    while (!m_IsWaitingForPathCallback && Distance(self.Position(), m_Path[m_CurrentWaypoint]) < m_NextWaypointDistance)
    {
        CheckEntrance();
        if (m_CurrentWaypoint + 1 >= Count(m_Path))
        {
            // Marked as reached before the handler runs, because handlers such as ExitShop clear
            // the flag for their new walk. Setting it afterwards would end that walk before it
            // began. The exchange also keeps the handler to one call per arrival.
            if (!std::exchange(m_ReachedEndOfPath, true))
                OnReachedPathEnd();
            // Unlike the handler above, this runs on each frame that the customer spends waiting
            // at the end of its path.
            WaypointEndUpdate();
            break;
        }
        ++m_CurrentWaypoint;
    }
    if (!m_IsActive || !m_HasPath || !IsIndexOf(m_Path, m_CurrentWaypoint))
        return; // gone back to the pool, or paid and dropped the path

    const Vec3 waypoint = m_Path[m_CurrentWaypoint];
    const float step = m_ModifiedSpeed * m_ExtraSpeedMultiplier * Time::Delta();
    // Runs after arrival too, closing the small gap left by m_NextWaypointDistance. The return
    // below then keeps the facing chosen on arrival from being replaced by the walking direction.
    self.SetPosition(MoveTowards(self.Position(), waypoint, step));
    if (m_ReachedEndOfPath)
        return;
    Vec3 direction = waypoint - self.Position();
    // Height is dropped so that the customer turns on the spot and does not tilt towards a higher
    // or lower waypoint.
    direction.y = 0;
    if (glm::dot(direction, direction) >= kNoDirection)
        m_TargetLerpRotation = LookRotation(direction);
}

// Sets only the wanted rotation; TurnAndMeasureSpeed does the turning over the following frames.
void Customer::FaceTowards(Vec3 point)
{
    Vec3 direction = point - GetObject().Position();
    direction.y = 0;
    if (glm::dot(direction, direction) >= kNoDirection)
        m_TargetLerpRotation = LookRotation(direction);
}

// The entrance is crossed at a waypoint that the path finder puts in every doorway it goes through.
void Customer::CheckEntrance()
{
    const Vec3 position = GetObject().Position();
    if (m_IsInsideShop && m_CurrentState == ECustomerState::ExitingShop)
    {
        // The crossing is a waypoint where this check is true, in both directions: on the way in
        // it sets the flag, on the way out it clears it. Once cleared while leaving, neither
        // branch applies again.
        if (!CustomerManager::CheckIsInsideShop(position))
            return;
        m_IsInsideShop = false;
        if (m_IsSmelly)
            StopBeingSmelly(); // the stench still hangs about it until its next visit
    }
    else if (!m_IsInsideShop && m_CurrentState != ECustomerState::ExitingShop)
    {
        m_IsInsideShop = CustomerManager::CheckIsInsideShop(position);
        if (m_IsInsideShop)
            OnCustomerReachInsideShop();
    }
}

void Customer::OnCustomerReachInsideShop()
{
    ++CPlayerData::Data().m_GameReportDataCollect.customerVisited;
    ++CPlayerData::Data().m_GameReportDataCollectPermanent.customerVisited;
    // The result is not needed: if the stench sends the customer away, its state matches neither
    // case below and no new search starts.
    StenchLeaveCheck();
    if (m_CurrentState == ECustomerState::WalkToPlayTable)
        AttemptFindPlayTable(); // which gives the booked seat back first
    else if (m_CurrentState == ECustomerState::WalkToShelf)
        AttemptFindShelf(); // chosen anew from inside
}

void Customer::OnReachedPathEnd()
{
    // Replaces the last walking direction, so the customer faces the way its stand point does, for
    // example towards a shelf.
    if (m_TargetTransform)
        m_TargetLerpRotation = m_TargetTransform->Rotation();
    switch (m_CurrentState)
    {
    case ECustomerState::WantToBuyItem:
    case ECustomerState::WantToPay:
    case ECustomerState::WantToBuyCard:
    case ECustomerState::WantToPlayGame:
        if (m_UnableToFindQueue)
            CustomerConfused(); // at the random spot it was sent to
        return;
    case ECustomerState::WalkToShelf:
        return OnReachedShelf();
    case ECustomerState::WalkToCardShelf:
        return OnReachedCardShelf();
    case ECustomerState::ExitingShop:
        return DeactivateCustomer();
    case ECustomerState::ShopNotOpen:
        // The shop may have opened during the walk to the window, in which case the customer
        // decides at once instead of going through Idle.
        if (CPlayerData::Data().m_IsShopOpen)
            return DetermineShopAction();
        CustomerConfused();
        // Each fruitless wait makes the next idle decision likelier to end in paying or leaving.
        ++m_FailFindItemAttemptCount;
        m_HasTookItemFromShelf = false;
        m_CurrentState = ECustomerState::Idle;
        return;
    case ECustomerState::WalkToPlayTable:
        return OnReachedPlayTable();
    default:
        return;
    }
}

void Customer::CustomerConfused()
{
    m_Anim->SetTrigger(people::kShakeHead);
}

// Choosing.

void Customer::DetermineShopAction()
{
    // The first case that applies wins, so the order matters. A customer who has paid may still
    // play at a table, but skips the shelves and leaves.
    if (EndOfDayReportScreen::IsActive())
        return ExitShop();
    if (StenchLeaveCheck())
        return;
    if (WantsToPlayAtTable())
        return ThinkWantToPlayTable();
    if (!m_HasCheckedOut && ShelfManager::Instance()->GetCardShelfToBuyCard())
    {
        int roll = Random::Int(0, 100);
        if (LightManager::IsAfternoon())
            roll -= kAfternoonCardBoost;
        // A low roll passes. In the afternoon 15 is taken off first, so original rolls up to 47
        // lead to the card shelf instead of up to 32.
        if (roll <= kCardShelfChance)
            return ThinkWantToBuyCard();
    }
    if (m_HasCheckedOut)
        return ExitShop();
    ThinkWantToBuyItem();
}

// Mostly in the morning and when someone waits for an opponent; never twice a visit, with goods to pay for, or angry.
bool Customer::WantsToPlayAtTable() const
{
    constexpr int kPlayChanceBound = 32;
    const ShelfManager& registry = *ShelfManager::Instance();
    const bool isOffered = static_cast<bool>(registry.GetPlayTableToPlay(false));
    const bool isWaiting = registry.HasPlayTableWithPlayerWaiting();
    if (!(isOffered || isWaiting) || m_HasPlayedGame || !HasNoItemOrCheckedOut() || m_IsAngry)
        return false;
    // A low roll means playing. An original roll of up to 17 passes in the morning, 62 in the
    // evening and 72 at night; a waiting opponent raises each of these by 25.
    int roll = Random::Int(0, 100);
    if (LightManager::IsMorning())
        roll += 15;
    else if (LightManager::IsEvening())
        roll -= 30;
    else if (LightManager::IsNight())
        roll -= 40;
    if (isWaiting)
        roll -= 25;
    return roll <= kPlayChanceBound;
}

void Customer::ThinkWantToBuyItem()
{
    // With 0 or 1 failures this never gives up, and from 6 on it always does. Goods already picked
    // are paid for before leaving.
    if (Random::Int(1, 5) < m_FailFindItemAttemptCount)
        return HasGoods() ? ThinkWantToPay() : ExitShop();
    m_CurrentState = ECustomerState::WantToBuyItem;
    AttemptFindShelf();
}

void Customer::GoShopNotOpenState()
{
    ReleaseTable();
    // Unpaid goods come first: the customer goes to pay even though the shop is closed, and is not
    // sent to the window.
    if (!m_HasCheckedOut && HasGoods())
        return ThinkWantToPay();
    // Walk neither repaths nor turns the customer while this is set, so each new walk has to clear
    // it.
    m_ReachedEndOfPath = false;
    m_TargetTransform = CustomerManager::GetRandomShopWindowOutsidePoint();
    RequestPath();
    m_UnableToFindQueue = false;
    m_CurrentState = ECustomerState::ShopNotOpen;
}

// Leaving.

void Customer::ExitShop()
{
    // A seat or a place in a table's queue is given back as the customer sets off, not when it is
    // finally put away.
    ReleaseTable();
    m_TargetTransform = CustomerManager::GetRandomExitPoint();
    m_ReachedEndOfPath = false;
    RequestPath();
    m_CurrentState = ECustomerState::ExitingShop;
    // DeactivateCustomer reads the same flag, so one visit lowers the count once, whichever of the
    // two comes first.
    if (!std::exchange(m_HasUpdatedCustomerCount, true))
        CustomerManager::Instance()->UpdateCustomerCount(-1);
    // Has to happen here, since DeactivateCustomer clears the flags for paying and playing that
    // the booking reads.
    BookVisit();
    TakeBagOutOfStock();
}

// The shop's stock counts what a customer carries until it leaves. A leaving customer is not saved, so its bag
// leaves the count as it sets off, or a game saved on its way out would count those goods for ever.
void Customer::TakeBagOutOfStock()
{
    // Both ExitShop and DeactivateCustomer call this, and the flag lets only the first call of a
    // visit change the stock. The items stay in the bag until DeactivateCustomer disables them.
    if (std::exchange(m_IsBagOutOfStock, true))
        return;
    for (const Ref<Item>& item : m_ItemInBagList)
        if (item)
            CPlayerData::AddCurrentTotalItemCount(item->GetItemType(), -1);
}

// A customer who leaves without having paid or played was not satisfied. What the paying ones bought is booked at
// the counter, when the money comes in, so a save between paying and leaving loses nothing.
void Customer::BookVisit() const
{
    CGameData& game = CPlayerData::Data();
    if (!game.m_IsShopOnceOpen || m_HasCheckedOut || m_HasPlayedGame)
        return;
    ++game.m_GameReportDataCollect.customerDisatisfied;
    ++game.m_GameReportDataCollectPermanent.customerDisatisfied;
}

} // namespace foil
