/*
 * Moves a worker through its day with two variables: m_WorkerTask is the errand and m_CurrentState
 * the step of it under way. Each frame turns the body, runs the timer of the state and then walks
 * the path, unless the state keeps the worker standing. Timers, arrivals and the cash counter lead
 * back to DetermineShopAction, which drops the path, lets go of what the errand does not need and
 * picks the next target. RequestPath asks for a route and its callback fills m_Path. The states
 * share m_Timer, so a step zeroes it when it fires. Going home replaces the task, while
 * m_LastWorkerTask keeps the errand to resume.
 */
#include "customers/workers/Worker.h"

#include "characters/looks/CharacterCustomization.h"
#include "customers/checkout/InteractableCashierCounter.h"
#include "customers/crowd/StandingRoom.h"
#include "customers/visit/CustomerManager.h"
#include "customers/workers/WorkerCollider.h"
#include "customers/workers/WorkerManager.h"
#include "engine/anim/Animator.h"
#include "framework/state/CPlayerData.h"
#include "shopfloor/boxes/InteractablePackagingBox_Item.h"
#include "shopfloor/daylight/LightManager.h"
#include "shopfloor/objects/ShelfManager.h"

// The worker's coming and going, its saving, its walk and its plans for each task.
namespace foil
{

namespace
{

constexpr float kPlanInterval = 2;
constexpr float kDayEndCounterCheck = 10;   // how often a cashier looks round the shop after closing time
constexpr float kStoredBoxSearchDelay = 1;  // a restocker with nothing to do looks at the racks this much later
constexpr float kMoveSpeedScale = 50;       // distance a frame to the animator's walking speed
constexpr float kHoldPointLift = 0.04f;     // above the line between the wrists
constexpr float kSameTargetDistance = 0.1f; // two targets this close are one
constexpr float kShortestTrashWait = 0.5f;
constexpr float kLongestTrashWait = 2;
constexpr int kQueueWorthStaying = 2; // customers waiting that keep a late cashier at the counter
constexpr Vec3 kOutOfSight{10000, 10000, 10000};
constexpr float kOutOfSightTest = 5000;
constexpr float kScanTimeFactor = 1.33f;
constexpr float kOneDayWorkTime = 1; // seconds a step, whatever its profile says

bool HasCustomerInShop()
{
    // Without a customer manager the shop counts as empty, which lets a late cashier go home.
    const Ref<CustomerManager> customers = CustomerManager::Existing();
    return customers && customers->HasCustomerInShop();
}

Ref<Object> RandomExitPoint()
{
    return CustomerManager::GetRandomExitPoint();
}

} // namespace

// Coming and going.

void Worker::ActivateWorker(bool resetTask)
{
    m_IsActive = true;
    m_StandPlace.Forget(); // a place beside a stand point was for the last day
    m_WorkerCollider->GetObject().SetActive(true);
    ShowExclaimation(false);
    RandomizeCharacterMesh();
    EvaluateWorkerAttribute();
    m_Timer = 0;
    m_FailFindShelfAttemptCount = 0;
    m_IsWaitingForPathCallback = false;
    m_FirstTimeReachRestPosition = false;
    m_IsPausingAction = false;
    DropPath();

    m_TargetTransform = RandomExitPoint();
    // With no exit point the worker starts from where it already is.
    if (m_TargetTransform)
        GetObject().SetPose(m_TargetTransform->Position(), m_TargetTransform->Rotation());
    // Both are taken from the new pose. Otherwise the body would swing round from its old facing,
    // and the jump to the exit would reach the animator as a burst of speed.
    m_TargetLerpRotation = GetObject().Rotation();
    m_LastFramePos = GetObject().Position();
    m_IsInsideShop = false;
    m_CurrentItemBox = {};
    m_CurrentHoldItemBox = {};
    m_CurrentCashierCounter = {};
    m_CurrentShelf = {};
    m_CurrentWarehouseShelf = {};
    m_CurrentItemCompartment = {};

    if (resetTask)
    {
        m_WorkerTask = EWorkerTask::Rest;
        m_LastWorkerTask = EWorkerTask::Rest;
    }
    else
    {
        m_WorkerTask = m_LastWorkerTask;
        m_FirstTimeReachRestPosition = m_WorkerTask != EWorkerTask::Rest;
    }
    m_CurrentState = EWorkerState::Idle;
    m_Timer = kPlanAtOnce;
    m_Anim->SetBool(kHoldingBag, false);
    m_Anim->SetBool(kHandingOverCash, false);
    m_Anim->SetBool(kIsHoldingBox, false);
}

void Worker::DeactivateWorker()
{
    // A box still in its hands would stay held for good, out of sight with the worker.
    DropBoxOnHand();
    // The counter is given up only if it still names this worker, since another may have taken it
    // over.
    if (m_CurrentCashierCounter && m_CurrentCashierCounter->GetCurrentWorker().Get() == this)
        m_CurrentCashierCounter->SetCurrentWorker({});
    m_CurrentCashierCounter = {};
    // A delayed exit still waiting would otherwise call ExitShop on a worker already put away.
    m_DelayedExit.Stop();
    SetOutOfScreen();
    GetObject().SetActive(false);
    m_IsActive = false;
    m_IsInsideShop = false;
    m_IsPausingAction = false;
    m_CurrentState = EWorkerState::Idle;
    // A worker no longer employed loses its errand. Anyone else keeps m_LastWorkerTask, which
    // ActivateWorker resumes when called without a reset.
    if (!CPlayerData::GetIsWorkerHired(m_WorkerIndex) || m_WorkerTask == EWorkerTask::Fired)
    {
        m_WorkerTask = EWorkerTask::Rest;
        m_LastWorkerTask = EWorkerTask::Rest;
    }
    m_FirstTimeReachRestPosition = false;
}

void Worker::OnDisable()
{
    m_IsWaitingForPathCallback = false;
}

void Worker::RandomizeCharacterMesh()
{
    // The looks are built once, so later activations leave them as they are.
    if (m_CharacterCustom->HasInit())
        return;
    m_CharacterCustom->CharacterName = fmt::format("Worker{}", m_WorkerIndex);
    m_CharacterCustom->Initialize();
}

void Worker::SetOutOfScreen()
{
    GetObject().SetPosition(kOutOfSight);
}

void Worker::EvaluateWorkerAttribute()
{
    m_WorkerData = WorkerManager::GetWorkerData(m_WorkerIndex);
    // Scanning takes a third longer than giving change: a checkoutSpeed of 2 gives 2.66 seconds an
    // item and 2 seconds for the change.
    m_ScanItemTime = m_WorkerData.checkoutSpeed * kScanTimeFactor;
    m_GiveChangeTime = m_WorkerData.checkoutSpeed;
    m_RestockTime = m_WorkerData.restockSpeed;
    // The profile holds the addition to the normal pace: 0.25 makes the worker walk at 1.25 times
    // m_Speed.
    m_ExtraSpeedMultiplier = m_WorkerData.walkSpeedMultiplier + 1;
    m_OriginalSpeedMultiplier = m_ExtraSpeedMultiplier;
    m_InstantStopRestockWhenDayEnd = m_WorkerData.goBackOnTime;
    m_InstantStopCounterWhenDayEnd = m_WorkerData.goBackOnTime;
    // The one-day worker replaces only the three work times below; its walking pace and its habit
    // at closing time still come from the profile.
    if (!TemporaryWorker)
        return;
    m_ScanItemTime = kOneDayWorkTime;
    m_GiveChangeTime = kOneDayWorkTime;
    m_RestockTime = kOneDayWorkTime;
}

void Worker::SetExtraSpeedMultiplier(float multiplier)
{
    // Remembers the pace in force for ResetExtraSpeedMultiplier. Only one earlier pace is held.
    m_OriginalSpeedMultiplier = m_ExtraSpeedMultiplier;
    m_ExtraSpeedMultiplier = multiplier;
}

void Worker::OnDayEnded()
{
    if (!m_IsActive)
        return; // at home already, such as one hired after closing time
    if (m_WorkerTask == EWorkerTask::ManCounter)
    {
        // A queue at its own counter keeps any cashier there. Customers elsewhere in the shop keep
        // only one who does not insist on leaving on time. Those who stay are released later by
        // CounterNextCustomer or by the check in RunStateStep.
        const bool hasQueue = m_CurrentCashierCounter && m_CurrentCashierCounter->GetCustomerInQueueCount() > 0;
        if ((HasCustomerInShop() && !m_InstantStopCounterWhenDayEnd) || hasQueue)
            return;
        m_WorkerTask = EWorkerTask::GoBackHome;
        return DetermineShopAction();
    }
    // Workers without the on-time flag are left at their errand; GoRestPoint sends them home once
    // a plan ends there after closing.
    if (m_WorkerTask != EWorkerTask::Fired && m_InstantStopRestockWhenDayEnd)
    {
        m_WorkerTask = EWorkerTask::GoBackHome;
        m_CurrentState = EWorkerState::Idle;
        m_Timer = kPlanAtOnce;
    }
}

// Saving. The last task stands for the errand: a worker going home after closing resumes it the next morning.

WorkerSaveData Worker::GetWorkerSaveData() const
{
    WorkerSaveData data;
    const bool isLeaving = m_WorkerTask == EWorkerTask::GoBackHome;
    // Saving GoBackHome itself would lose the errand, because RestoreTask turns any task it does
    // not know into Rest.
    data.workerTask = isLeaving || m_WorkerTask == EWorkerTask::Fired ? m_LastWorkerTask : m_WorkerTask;
    // Every step but leaving is saved as Idle: the box, shelf or counter it aimed at is not in the
    // save, so the worker has to plan again.
    data.currentState = m_CurrentState == EWorkerState::ExitingShop ? EWorkerState::ExitingShop : EWorkerState::Idle;
    data.pos.SetData(GetObject().Position());
    data.rot.SetData(GetObject().Rotation());
    data.isFillShelfWithoutLabel = m_IsFillShelfWithoutLabel;
    return data;
}

void Worker::RestoreTask(const WorkerSaveData& data)
{
    m_IsFillShelfWithoutLabel = data.isFillShelfWithoutLabel;
    // A file from elsewhere may hold anything: what the worker cannot resume it starts afresh.
    const bool isKnownTask = data.workerTask == EWorkerTask::Rest || data.workerTask == EWorkerTask::ManCounter ||
                             data.workerTask == EWorkerTask::RestockShelf;
    m_WorkerTask = isKnownTask ? data.workerTask : EWorkerTask::Rest;
    m_LastWorkerTask = m_WorkerTask;
    m_FirstTimeReachRestPosition = m_WorkerTask != EWorkerTask::Rest;
}

void Worker::LoadWorkerSaveData(const WorkerSaveData& data)
{
    m_Timer = 0;
    RestoreTask(data);
    m_CurrentState = data.currentState == EWorkerState::ExitingShop ? EWorkerState::ExitingShop : EWorkerState::Idle;

    const Vec3 position = data.pos.Data();
    // A worker put away stands at 10000 on each axis, well past the limit of 5000, and comes in
    // from an exit instead. A position that is not finite is treated alike, as no walk could start
    // from it.
    const bool wasOutOfSight = position.x > kOutOfSightTest || position.y > kOutOfSightTest ||
                               !std::isfinite(position.x) || !std::isfinite(position.y) || !std::isfinite(position.z);
    if (wasOutOfSight)
    {
        if (const Ref<Object> exit = RandomExitPoint())
            GetObject().SetPose(exit->Position(), exit->Rotation());
    }
    else
        GetObject().SetPose(position, data.rot.Data());
    m_TargetLerpRotation = GetObject().Rotation();
    m_LastFramePos = GetObject().Position();

    // The path is not saved either, so a leaving worker picks an exit and asks for a new one.
    if (m_CurrentState == EWorkerState::ExitingShop)
        return ExitShop();
    m_Timer = kPlanAtOnce;
}

// The frame.

void Worker::OnFrame()
{
    if (!m_IsActive)
        return;
    TurnAndAnimate();
    KeepHoldPointBetweenWrists();
    if (RunStateStep())
        return;
    RefreshPath();
    WalkPath();
}

void Worker::TurnAndAnimate()
{
    Object& self = GetObject();
    // The fixed step, not the frame's: the turn is the same fraction of the way every frame.
    self.SetRotation(Lerp(self.Rotation(), m_TargetLerpRotation, Time::kFixedStep * m_RotationLerpSpeed));
    // Measured from the ground really covered since the last frame, so a blocked or waiting worker
    // shows no walking. A move of 0.02 gives a speed of 1.
    m_CurrentMoveSpeed = Distance(self.Position(), m_LastFramePos) * kMoveSpeedScale;
    m_Anim->SetFloat(kMoveSpeed, m_CurrentMoveSpeed);
    m_LastFramePos = self.Position();
}

void Worker::KeepHoldPointBetweenWrists() const
{
    const Vec3 middle = (m_WristBoneL->Position() + m_WristBoneR->Position()) * 0.5f;
    m_HoldBoxLoc->SetPosition(middle + m_HoldBoxLoc->Up() * kHoldPointLift);
}

// Returns true when the worker must stand still this frame, which makes OnFrame skip both the path
// refresh and the walk. False lets it walk on, even where a timer has just made a new plan.
bool Worker::RunStateStep()
{
    if (m_IsPausingAction)
        return true;
    const float deltaTime = Time::Delta();
    switch (m_CurrentState)
    {
    case EWorkerState::Idle:
        m_Timer += deltaTime;
        if (m_Timer > kPlanInterval)
        {
            m_Timer = 0;
            DetermineShopAction();
        }
        return true;
    case EWorkerState::ManningCounter:
        // Sold, or reset at the day's start: the worker finds a counter afresh.
        if (!m_CurrentCashierCounter || m_CurrentCashierCounter->GetCurrentWorker().Get() != this)
        {
            m_CurrentCashierCounter = {};
            DetermineShopAction();
            return false;
        }
        // During the day a cashier has nothing to time here; the look round the shop starts only
        // after closing.
        if (!LightManager::GetHasDayEnded())
            return false;
        m_Timer += deltaTime;
        if (m_Timer > kDayEndCounterCheck)
        {
            m_Timer = 0;
            if (!HasCustomerInShop())
            {
                m_WorkerTask = EWorkerTask::GoBackHome;
                DetermineShopAction();
            }
        }
        return false;
    case EWorkerState::WalkingToRestOutside:
        // The flag is cleared for a worker told to rest or left without a counter, so such a
        // worker stays at the rest point and does not search the racks.
        if (!m_CanFindStoredItem)
            return false;
        m_Timer += deltaTime;
        if (m_Timer > kStoredBoxSearchDelay)
        {
            m_Timer = 0;
            DetermineShopAction();
        }
        return false;
    case EWorkerState::SearchingForBox:
    case EWorkerState::SearchingForBoxToStore:
        // The timer does not end the walk here. It repeats a check on the way that the box is
        // still worth walking to.
        m_Timer += deltaTime;
        if (m_Timer > m_RestockTime)
        {
            m_Timer = 0;
            CheckBoxWalkedTo();
        }
        return false;
    case EWorkerState::RestockingShelf:
        m_Timer += deltaTime;
        if (m_Timer > m_RestockTime)
        {
            m_Timer = 0;
            RestockStep();
        }
        return false;
    case EWorkerState::ReadyToTrashBox:
        m_Timer += deltaTime;
        // The pace is held between limits: a restock time of 0.2 still waits 0.5 seconds, and one
        // of 5 waits only 2.
        if (m_Timer > Clamp(m_RestockTime, kShortestTrashWait, kLongestTrashWait))
        {
            m_Timer = 0;
            TrashBox();
        }
        return true;
    case EWorkerState::StoreBoxOnWarehouseShelf:
        m_Timer += deltaTime;
        if (m_Timer > m_RestockTime)
        {
            m_Timer = 0;
            StoreBoxStep();
        }
        return false;
    default:
        return false;
    }
}

void Worker::CheckBoxWalkedTo()
{
    if (!m_CurrentItemBox)
        return DetermineShopAction();
    const InteractablePackagingBox_Item& box = *m_CurrentItemBox;
    // A box on a rack rules itself out only when the errand was to store it. A worker looking for
    // stock may well be walking to a stored box.
    const bool isStoredByOthers = m_CurrentState == EWorkerState::SearchingForBoxToStore && box.IsStored();
    if (!box.IsValidObject() || isStoredByOthers)
    {
        m_CurrentItemBox = {};
        DetermineShopAction();
    }
}

// Walking.

void Worker::RefreshPath()
{
    // Once arrived the worker stops asking for routes, and a search still running is not asked
    // again.
    if (m_ReachedEndOfPath || !m_TargetTransform || m_Seeker->IsBusy())
        return;
    if (Time::Now() - m_LastRepath <= m_RepathRate)
        return;
    RequestPath();
}

void Worker::RequestPath()
{
    if (!m_TargetTransform)
        return;
    // Stamped here, so a path requested by a new plan also puts off the next refresh.
    m_LastRepath = Time::Now();
    m_IsWaitingForPathCallback = true;
    m_Seeker->Request(StandTarget(), [this](const Path& path) { OnPathComplete(path); });
}

Vec3 Worker::StandTarget()
{
    return m_StandPlace.For(m_TargetTransform, *this);
}

std::optional<Vec3> Worker::GetKeptPlace() const
{
    return m_StandPlace.Held(m_TargetTransform, !m_HasPath || m_ReachedEndOfPath, GetObject().Position());
}

void Worker::OnPathComplete(const Path& path)
{
    m_IsWaitingForPathCallback = false;
    m_ReachedEndOfPath = false;
    // An empty path means no route was found. An older path, if there is one, is followed further,
    // and RefreshPath tries again after m_RepathRate.
    if (path.empty())
        return;
    m_Path = path;
    m_HasPath = true;
    m_CurrentWaypoint = 0;
}

void Worker::DropPath()
{
    m_Path.clear();
    m_HasPath = false;
    m_CurrentWaypoint = 0;
    m_ReachedEndOfPath = false;
}

void Worker::WalkPath()
{
    if (!m_HasPath)
        return;
    Object& self = GetObject();
    // Several close waypoints can be passed in one frame. Reading the first one is sound because
    // OnPathComplete never keeps an empty path.
    while (Distance(self.Position(), m_Path[m_CurrentWaypoint]) < m_NextWaypointDistance)
    {
        UpdateInsideFlag();
        if (m_CurrentWaypoint + 1 < Count(m_Path))
        {
            ++m_CurrentWaypoint;
            continue;
        }
        if (!m_ReachedEndOfPath)
        {
            // Set before the call: the arrival may plan again, and DropPath then clears the flag
            // for the new walk. The flag also keeps one path from arriving twice.
            m_ReachedEndOfPath = true;
            OnReachedEndOfPath();
        }
        break;
    }
    // The arrival above may have dropped the path, and the index below would then read from an
    // empty list.
    if (!m_HasPath || !m_IsActive)
        return;
    const Vec3 waypoint = m_Path[m_CurrentWaypoint];
    const float step = m_Speed * m_ExtraSpeedMultiplier * Time::Delta();
    self.SetPosition(MoveTowards(self.Position(), waypoint, step));
    // Taken after the move. On reaching the waypoint exactly there is no direction left to face,
    // so the old facing stays.
    const bool isStraightAboveOrBelow = waypoint.x == self.Position().x && waypoint.z == self.Position().z;
    if (!m_ReachedEndOfPath && !isStraightAboveOrBelow)
        m_TargetLerpRotation = FlatFacing(waypoint - self.Position());
}

void Worker::UpdateInsideFlag()
{
    // The flag changes only at waypoints inside the shop; elsewhere it keeps its last value.
    if (!CustomerManager::CheckIsInsideShop(GetObject().Position()))
        return;
    // A leaving worker counts as outside from its first waypoint on, although it is still walking
    // through the shop.
    if (m_CurrentState == EWorkerState::ExitingShop)
        m_IsInsideShop = false;
    else
        m_IsInsideShop = true;
}

void Worker::FaceHorizontally(Vec3 point)
{
    m_TargetLerpRotation = FlatFacing(point - GetObject().Position());
}

Quat Worker::FlatFacing(Vec3 direction)
{
    // Height is dropped so that the body does not tilt towards a higher or lower point.
    const Vec3 flat = Normalized({direction.x, 0, direction.z});
    return flat == Vec3(0) ? Quat(kNoRotation) : LookRotation(flat);
}

// Planning.

void Worker::DetermineShopAction()
{
    DropPath();
    if (m_CurrentCashierCounter && m_WorkerTask != EWorkerTask::ManCounter)
    {
        // The counter tells this worker StopManningCounter, which forgets the counter and plans again.
        const Ref<InteractableCashierCounter> counter = m_CurrentCashierCounter;
        // Emptied before the counter is released. The release plans again from within, and that
        // nested call must find no counter here, or it would release it a second time.
        m_CurrentCashierCounter = {};
        if (counter->GetCurrentWorker().Get() == this)
            counter->SetCurrentWorker({});
    }
    // Only a restocker may carry a box into its next plan.
    if (HasHoldItemBox() && m_WorkerTask != EWorkerTask::RestockShelf)
        DropBoxOnHand();

    switch (m_WorkerTask)
    {
    case EWorkerTask::GoBackHome:
    case EWorkerTask::Fired:
        return ExitShop();
    case EWorkerTask::RestockShelf:
        return DetermineRestockAction();
    case EWorkerTask::ManCounter:
        return AttemptFindCashierCounter();
    default:
        if (LightManager::GetHasDayEnded())
            return ExitShop();
        m_CanFindStoredItem = false;
        return GoRestPoint();
    }
}

void Worker::DropBoxOnHand()
{
    // The field is emptied before the drop, and a box that is no longer held is left alone.
    if (const Ref<InteractablePackagingBox_Item> box = std::exchange(m_CurrentHoldItemBox, nullptr))
        if (box->IsHeld())
            box->DropBox(false);
    m_Anim->SetBool(kIsHoldingBox, false);
}

void Worker::AttemptFindCashierCounter()
{
    m_ReachedEndOfPath = false;
    // Still assigned from before, such as after talking to the player at the counter.
    if (m_CurrentCashierCounter && m_CurrentCashierCounter->GetCurrentWorker().Get() != this)
        m_CurrentCashierCounter = {};
    if (!m_CurrentCashierCounter)
        m_CurrentCashierCounter = ShelfManager::Instance()->GetUnmannedCashierCounter();
    if (!m_CurrentCashierCounter)
    {
        m_TargetTransform = {};
        m_CanFindStoredItem = false;
        return GoRestPoint();
    }
    m_TargetTransform = m_CurrentCashierCounter->m_LockPlayerPos.Get();
    // Claimed before the walk, not on arrival, so the counter already has its worker while this
    // one is on the way.
    m_CurrentCashierCounter->SetCurrentWorker(*this);
    m_CurrentState = EWorkerState::WalkingToCounter;
    RequestPath();
}

void Worker::StopManningCounter()
{
    m_CurrentCashierCounter = {};
    // A worker already put away forgets the counter but makes no new plan.
    if (m_IsActive)
        DetermineShopAction();
}

void Worker::CounterNextCustomer(int customerInQueueCount)
{
    if (!LightManager::GetHasDayEnded())
        return;
    const bool leavesOnTime = m_InstantStopCounterWhenDayEnd;
    // One who leaves on time goes now, even with 3 customers waiting. Another goes only when the
    // shop is empty and fewer than 2 are queuing, so 1 lets it go and 2 keep it.
    if ((!HasCustomerInShop() || leavesOnTime) && (customerInQueueCount < kQueueWorthStaying || leavesOnTime))
    {
        m_WorkerTask = EWorkerTask::GoBackHome;
        DetermineShopAction();
    }
}

void Worker::PlayWorkerActionAnim()
{
    m_Anim->SetTrigger(kScanItem);
}

void Worker::GoRestPoint()
{
    DropPath();
    if (LightManager::GetHasDayEnded())
    {
        // m_LastWorkerTask is left untouched, so the errand survives the night.
        m_WorkerTask = EWorkerTask::GoBackHome;
        return ExitShop();
    }
    m_CurrentState = EWorkerState::WalkingToRestOutside;
    m_TargetTransform = WorkerManager::Instance()->GetWorkerRestPoint(m_WorkerIndex);
    RequestPath();
}

void Worker::ExitShop()
{
    DropPath();
    m_TargetTransform = RandomExitPoint();
    m_CurrentState = EWorkerState::ExitingShop;
    // ActivateWorker turns the collider on again.
    m_WorkerCollider->GetObject().SetActive(false);
    RequestPath();
}

void Worker::DelayExitShop(float delay)
{
    // The handle is kept so that DeactivateWorker can stop the wait.
    m_DelayedExit = Run(DelayExitShopSequence(delay));
}

Sequence Worker::DelayExitShopSequence(float delay)
{
    co_await Seconds(delay);
    ExitShop();
}

// Targets shared with other workers.

bool Worker::CheckWorkerSameTarget(Ref<Object> point) const
{
    // A worker without a target shares none, and neither does an empty point.
    if (!m_TargetTransform || !point)
        return false;
    // Position counts as well as identity: two different objects 0.05 apart are one target.
    return m_TargetTransform == point ||
           Distance(m_TargetTransform->Position(), point->Position()) <= kSameTargetDistance;
}

} // namespace foil
