#include "customers/workers/Worker.h"

#include "characters/looks/CharacterCustomization.h"
#include "customers/checkout/InteractableCashierCounter.h"
#include "customers/visit/CustomerManager.h"
#include "customers/workers/WorkerCollider.h"
#include "customers/workers/WorkerInteractUIScreen.h"
#include "customers/workers/WorkerManager.h"
#include "engine/anim/Animator.h"
#include "engine/render/Camera.h"
#include "framework/state/CPlayerData.h"
#include "shopfloor/boxes/InteractablePackagingBox_Item.h"
#include "shopfloor/boxes/InteractableTrashBin.h"
#include "shopfloor/daylight/LightManager.h"
#include "shopfloor/objects/ShelfManager.h"
#include "shopfloor/player/InteractionPlayerController.h"
#include "shopfloor/shelves/Shelf.h"
#include "shopfloor/shelves/WarehouseShelf.h"
#include "ui/hud/GameUIScreen.h"
#include "ui/tutorial/TutorialManager.h"

// The worker's walk, its plans for each task, its arrivals and its timed work.
namespace foil
{

namespace
{

// The body's animator, which customers share.
constexpr std::string_view kMoveSpeed = "MoveSpeed";
constexpr std::string_view kIsHoldingBox = "IsHoldingBox";
constexpr std::string_view kHoldingBag = "HoldingBag";
constexpr std::string_view kHandingOverCash = "HandingOverCash";
constexpr std::string_view kScanItem = "ScanItem";

constexpr float kPlanInterval = 2;
constexpr float kPlanAtOnce = 10;           // above the interval, so that the next frame plans
constexpr float kDayEndCounterCheck = 10;   // how often a cashier looks round the shop after closing time
constexpr float kStoredBoxSearchDelay = 1;  // a restocker with nothing to do looks at the racks this much later
constexpr float kMoveSpeedScale = 50;       // distance a frame to the animator's walking speed
constexpr float kHoldPointLift = 0.04f;     // above the line between the wrists
constexpr float kSameTargetDistance = 0.1f; // two targets this close are one
constexpr float kBoxReach = 3.5f;           // arrival tolerances: a box, a shelf, a rack
constexpr float kShelfReach = 1.25f;
constexpr float kRackReach = 3;
constexpr float kShortestTrashWait = 0.5f;
constexpr float kLongestTrashWait = 2;
constexpr int kQueueWorthStaying = 2; // customers waiting that keep a late cashier at the counter
constexpr Vec3 kOutOfSight{10000, 10000, 10000};
constexpr float kOutOfSightTest = 5000;
constexpr float kTalkLookSpeed = 3;
constexpr float kTalkLookDelay = 0.15f;
constexpr float kScanTimeFactor = 1.33f;
constexpr float kOneDayWorkTime = 1; // seconds a step, whatever its profile says

Quat HorizontalFacing(Vec3 from, Vec3 to)
{
    const Vec3 flat = Normalized({to.x - from.x, 0, to.z - from.z});
    return flat == Vec3(0) ? Quat(kNoRotation) : LookRotation(flat);
}

bool HasCustomerInShop()
{
    const Ref<CustomerManager> customers = CustomerManager::Existing();
    return customers && customers->HasCustomerInShop();
}

Ref<Object> RandomExitPoint()
{
    return CustomerManager::GetRandomExitPoint();
}

bool IsDayOver()
{
    return LightManager::GetHasDayEnded();
}

} // namespace

// Coming and going.

void Worker::ActivateWorker(bool resetTask)
{
    m_IsActive = true;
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
    if (m_TargetTransform)
        GetObject().SetPose(m_TargetTransform->Position(), m_TargetTransform->Rotation());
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
    if (m_CurrentCashierCounter && m_CurrentCashierCounter->GetCurrentWorker().Get() == this)
        m_CurrentCashierCounter->SetCurrentWorker({});
    m_CurrentCashierCounter = {};
    m_DelayedExit.Stop();
    SetOutOfScreen();
    GetObject().SetActive(false);
    m_IsActive = false;
    m_IsInsideShop = false;
    m_IsPausingAction = false;
    m_CurrentState = EWorkerState::Idle;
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
    m_ScanItemTime = m_WorkerData.checkoutSpeed * kScanTimeFactor;
    m_GiveChangeTime = m_WorkerData.checkoutSpeed;
    m_RestockTime = m_WorkerData.restockSpeed;
    m_ExtraSpeedMultiplier = m_WorkerData.walkSpeedMultiplier + 1;
    m_OriginalSpeedMultiplier = m_ExtraSpeedMultiplier;
    m_InstantStopRestockWhenDayEnd = m_WorkerData.goBackOnTime;
    m_InstantStopCounterWhenDayEnd = m_WorkerData.goBackOnTime;
    if (!TemporaryWorker)
        return;
    m_ScanItemTime = kOneDayWorkTime;
    m_GiveChangeTime = kOneDayWorkTime;
    m_RestockTime = kOneDayWorkTime;
}

void Worker::SetExtraSpeedMultiplier(float multiplier)
{
    m_OriginalSpeedMultiplier = m_ExtraSpeedMultiplier;
    m_ExtraSpeedMultiplier = multiplier;
}

void Worker::OnDayEnded()
{
    if (m_WorkerTask == EWorkerTask::ManCounter)
    {
        const bool hasQueue = m_CurrentCashierCounter && m_CurrentCashierCounter->GetCustomerInQueueCount() > 0;
        if ((HasCustomerInShop() && !m_InstantStopCounterWhenDayEnd) || hasQueue)
            return;
        m_WorkerTask = EWorkerTask::GoBackHome;
        return DetermineShopAction();
    }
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
    data.workerTask = isLeaving || m_WorkerTask == EWorkerTask::Fired ? m_LastWorkerTask : m_WorkerTask;
    data.currentState = m_CurrentState == EWorkerState::ExitingShop ? EWorkerState::ExitingShop : EWorkerState::Idle;
    data.pos.SetData(GetObject().Position());
    data.rot.SetData(GetObject().Rotation());
    data.isFillShelfWithoutLabel = m_IsFillShelfWithoutLabel;
    return data;
}

void Worker::LoadWorkerSaveData(const WorkerSaveData& data)
{
    m_Timer = 0;
    m_IsFillShelfWithoutLabel = data.isFillShelfWithoutLabel;
    // A file from elsewhere may hold anything: what the worker cannot resume it starts afresh.
    const bool isKnownTask = data.workerTask == EWorkerTask::Rest || data.workerTask == EWorkerTask::ManCounter ||
                             data.workerTask == EWorkerTask::RestockShelf;
    m_WorkerTask = isKnownTask ? data.workerTask : EWorkerTask::Rest;
    m_LastWorkerTask = m_WorkerTask;
    m_FirstTimeReachRestPosition = m_WorkerTask != EWorkerTask::Rest;
    m_CurrentState = data.currentState == EWorkerState::ExitingShop ? EWorkerState::ExitingShop : EWorkerState::Idle;

    const Vec3 position = data.pos.Data();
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
    m_CurrentMoveSpeed = Distance(self.Position(), m_LastFramePos) * kMoveSpeedScale;
    m_Anim->SetFloat(kMoveSpeed, m_CurrentMoveSpeed);
    m_LastFramePos = self.Position();
}

void Worker::KeepHoldPointBetweenWrists() const
{
    const Vec3 middle = (m_WristBoneL->Position() + m_WristBoneR->Position()) * 0.5f;
    m_HoldBoxLoc->SetPosition(middle + m_HoldBoxLoc->Up() * kHoldPointLift);
}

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
        if (!IsDayOver())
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
    m_LastRepath = Time::Now();
    m_IsWaitingForPathCallback = true;
    m_Seeker->Request(m_TargetTransform->Position(), [this](const Path& path) { OnPathComplete(path); });
}

void Worker::OnPathComplete(const Path& path)
{
    m_IsWaitingForPathCallback = false;
    m_ReachedEndOfPath = false;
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
            m_ReachedEndOfPath = true;
            OnReachedEndOfPath();
        }
        break;
    }
    if (!m_HasPath || !m_IsActive)
        return;
    const Vec3 waypoint = m_Path[m_CurrentWaypoint];
    const float step = m_Speed * m_ExtraSpeedMultiplier * Time::Delta();
    self.SetPosition(MoveTowards(self.Position(), waypoint, step));
    const bool isStraightAboveOrBelow = waypoint.x == self.Position().x && waypoint.z == self.Position().z;
    if (!m_ReachedEndOfPath && !isStraightAboveOrBelow)
        m_TargetLerpRotation = HorizontalFacing(self.Position(), waypoint);
}

void Worker::UpdateInsideFlag()
{
    if (!CustomerManager::CheckIsInsideShop(GetObject().Position()))
        return;
    if (m_CurrentState == EWorkerState::ExitingShop)
        m_IsInsideShop = false;
    else
        m_IsInsideShop = true;
}

void Worker::FaceHorizontally(Vec3 point)
{
    m_TargetLerpRotation = HorizontalFacing(GetObject().Position(), point);
}

// Planning.

void Worker::DetermineShopAction()
{
    DropPath();
    if (m_CurrentCashierCounter && m_WorkerTask != EWorkerTask::ManCounter)
    {
        // The counter tells this worker StopManningCounter, which forgets the counter and plans again.
        const Ref<InteractableCashierCounter> counter = m_CurrentCashierCounter;
        m_CurrentCashierCounter = {};
        if (counter->GetCurrentWorker().Get() == this)
            counter->SetCurrentWorker({});
    }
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
        if (IsDayOver())
            return ExitShop();
        m_CanFindStoredItem = false;
        return GoRestPoint();
    }
}

void Worker::DropBoxOnHand()
{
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
    m_CurrentCashierCounter->SetCurrentWorker(*this);
    m_CurrentState = EWorkerState::WalkingToCounter;
    RequestPath();
}

void Worker::StopManningCounter()
{
    m_CurrentCashierCounter = {};
    if (m_IsActive)
        DetermineShopAction();
}

void Worker::CounterNextCustomer(int customerInQueueCount)
{
    if (!IsDayOver())
        return;
    const bool leavesOnTime = m_InstantStopCounterWhenDayEnd;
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
    if (IsDayOver())
    {
        m_WorkerTask = EWorkerTask::GoBackHome;
        return ExitShop();
    }
    m_CurrentState = EWorkerState::WalkingToRestOutside;
    m_TargetTransform = WorkerManager::Instance()->GetWorkerRestPoint(m_WorkerIndex);
    m_Timer = 0;
    RequestPath();
}

void Worker::ExitShop()
{
    DropPath();
    m_TargetTransform = RandomExitPoint();
    m_CurrentState = EWorkerState::ExitingShop;
    m_WorkerCollider->GetObject().SetActive(false);
    RequestPath();
}

void Worker::DelayExitShop(float delay)
{
    m_DelayedExit = Run(DelayExitShopSequence(delay));
}

Sequence Worker::DelayExitShopSequence(float delay)
{
    co_await Seconds(delay);
    ExitShop();
}

// Arrivals.

void Worker::OnReachedEndOfPath()
{
    if (m_IsPausingAction)
        return;
    if (m_TargetTransform && m_CurrentState != EWorkerState::TrashingBox)
        m_TargetLerpRotation = HorizontalFacing(Vec3(0), m_TargetTransform->Forward());
    switch (m_CurrentState)
    {
    case EWorkerState::WalkingToCounter:
        return ArriveAtCounter();
    case EWorkerState::WalkingToRestOutside:
        return ArriveAtRestPoint();
    case EWorkerState::SearchingForBox:
    case EWorkerState::SearchingForBoxToStore:
        return ArriveAtBox();
    case EWorkerState::WalkToShelf:
        return ArriveAtShelf();
    case EWorkerState::WalkToWarehouseShelf:
        return ArriveAtWarehouseShelf();
    case EWorkerState::TrashingBox:
        return ArriveAtTrashBin();
    case EWorkerState::ExitingShop:
        return DeactivateWorker();
    default:
        return;
    }
}

void Worker::CountFailedArrival()
{
    ++m_FailFindShelfAttemptCount;
}

void Worker::ArriveAtCounter()
{
    if (!m_CurrentCashierCounter)
    {
        CountFailedArrival();
        return AttemptFindCashierCounter();
    }
    if (!m_CurrentCashierCounter->IsValidObject() || m_CurrentCashierCounter->IsMannedByPlayer())
        return DetermineShopAction();
    m_CurrentCashierCounter->NPCStartManCounter(*this);
    m_CurrentState = EWorkerState::ManningCounter;
    m_Timer = 0;
}

void Worker::ArriveAtRestPoint()
{
    m_CurrentState = EWorkerState::Idle;
    if (m_WorkerTask != EWorkerTask::Rest || m_FirstTimeReachRestPosition)
        return;
    m_FirstTimeReachRestPosition = true;
    ShowExclaimation(true);
}

void Worker::ArriveAtBox()
{
    const Ref<InteractablePackagingBox_Item> box = m_CurrentItemBox;
    if (!box || !m_TargetTransform || Distance(GetObject().Position(), m_TargetTransform->Position()) > kBoxReach)
    {
        CountFailedArrival();
        return DetermineShopAction();
    }
    const bool isUsable = box->IsValidObject() && box->m_ItemCompartment->GetItemCount() > 0;
    if (!isUsable)
    {
        m_CurrentItemBox = {};
        return DetermineShopAction();
    }
    const bool isFetchedForShelves = m_CurrentState == EWorkerState::SearchingForBox;
    if (box->IsStored())
        return TakeBoxFromRack(*box);
    HoldBox(*box);
    if (isFetchedForShelves)
        AttemptFindShelf();
    else
        AttemptFindWarehouseShelf();
}

// A box on a rack is reached through its bay: the worker takes whichever box is in front.
void Worker::TakeBoxFromRack(InteractablePackagingBox_Item& storedBox)
{
    const Ref<ShelfCompartment> bay = storedBox.GetBoxStoredCompartment();
    const Ref<InteractablePackagingBox_Item> front = bay ? bay->GetLastInteractablePackagingBox() : nullptr;
    if (!front || !front->CanPickup() || !front->IsValidObject())
    {
        m_CurrentItemBox = {};
        return DetermineShopAction();
    }
    HoldBox(*front);
    AttemptFindShelf();
}

void Worker::HoldBox(InteractablePackagingBox_Item& box)
{
    box.StartHoldBox(false, *m_HoldBoxLoc);
    m_CurrentHoldItemBox = box;
    m_CurrentItemBox = {};
    m_Anim->SetBool(kIsHoldingBox, true);
}

void Worker::ArriveAtShelf()
{
    if (!m_CurrentShelf || !m_TargetTransform ||
        Distance(GetObject().Position(), m_TargetTransform->Position()) > kShelfReach)
    {
        CountFailedArrival();
        return DetermineShopAction();
    }
    if (!m_CurrentShelf->IsValidObject())
    {
        m_CurrentShelf = {};
        return DetermineShopAction();
    }
    m_CurrentState = EWorkerState::RestockingShelf;
    m_Timer = 0;
}

void Worker::ArriveAtWarehouseShelf()
{
    if (!m_CurrentWarehouseShelf || !m_TargetTransform ||
        Distance(GetObject().Position(), m_TargetTransform->Position()) > kRackReach)
    {
        CountFailedArrival();
        return DetermineShopAction();
    }
    if (!m_CurrentWarehouseShelf->IsValidObject())
    {
        m_CurrentWarehouseShelf = {};
        return DetermineShopAction();
    }
    m_CurrentState = EWorkerState::StoreBoxOnWarehouseShelf;
    m_Timer = 0;
}

void Worker::ArriveAtTrashBin()
{
    if (m_TargetTransform)
        FaceHorizontally(m_TargetTransform->Position());
    m_CurrentState = EWorkerState::ReadyToTrashBox;
    m_Timer = 0;
}

// The timed work.

void Worker::RestockStep()
{
    if (!m_CurrentItemCompartment || !m_CurrentHoldItemBox || !m_CurrentShelf || !m_CurrentShelf->IsValidObject())
        return DetermineShopAction();
    InteractablePackagingBox_Item& box = *m_CurrentHoldItemBox;
    if (!box.IsBoxOpened())
        return box.SetOpenCloseBox(true, false);
    box.DispenseItem(false, m_CurrentItemCompartment);

    const ShelfCompartment& compartment = *m_CurrentItemCompartment;
    const bool isBoxEmpty = box.m_ItemCompartment->GetItemCount() == 0;
    const bool isShelfDone = !compartment.HasEnoughSlot() || compartment.GetItemType() != box.GetItemType();
    if (isShelfDone && !isBoxEmpty)
        return AttemptFindShelf();
    if (isBoxEmpty)
        AttemptFindTrashBin();
}

void Worker::StoreBoxStep()
{
    if (!m_CurrentItemCompartment || !m_CurrentHoldItemBox || !m_CurrentWarehouseShelf ||
        !m_CurrentWarehouseShelf->IsValidObject())
        return DetermineShopAction();
    InteractablePackagingBox_Item& box = *m_CurrentHoldItemBox;
    box.DispenseItem(false, m_CurrentItemCompartment);
    if (box.IsStored())
    {
        m_CurrentHoldItemBox = {};
        m_Anim->SetBool(kIsHoldingBox, false);
        if (IsDayOver())
            m_WorkerTask = EWorkerTask::GoBackHome;
        return DetermineShopAction();
    }
    const ShelfCompartment& bay = *m_CurrentItemCompartment;
    if (bay.HasEnoughSlot() && bay.GetItemType() == box.GetItemType())
        return;
    if (box.m_ItemCompartment->GetItemCount() > 0)
        return AttemptFindWarehouseShelf();
    AttemptFindTrashBin();
}

void Worker::AttemptFindTrashBin()
{
    DropPath();
    m_CurrentState = EWorkerState::TrashingBox;
    m_TargetTransform = WorkerManager::Instance()->m_TrashBin->GetObject();
    RequestPath();
}

void Worker::TrashBox()
{
    if (const Ref<InteractablePackagingBox_Item> box = std::exchange(m_CurrentHoldItemBox, nullptr))
        WorkerManager::Instance()->m_TrashBin->DiscardBox(*box, false);
    m_Anim->SetBool(kIsHoldingBox, false);
    if (IsDayOver())
        m_WorkerTask = EWorkerTask::GoBackHome;
    DetermineShopAction();
}

// Targets shared with other workers.

bool Worker::CheckWorkerSameTarget(Ref<Object> point) const
{
    if (!m_TargetTransform || !point)
        return false;
    return m_TargetTransform == point ||
           Distance(m_TargetTransform->Position(), point->Position()) <= kSameTargetDistance;
}

// Tasks and the talk.

void Worker::SetTask(EWorkerTask task)
{
    if (task == m_WorkerTask)
        return;
    m_WorkerTask = task;
    m_CurrentState = EWorkerState::Idle;
    m_Timer = kPlanAtOnce;
    if (task == EWorkerTask::Rest)
        return;
    m_FirstTimeReachRestPosition = true;
    ShowExclaimation(false);
}

void Worker::FireWorker()
{
    CPlayerData::SetIsWorkerHired(m_WorkerIndex, false);
    m_WorkerCollider->GetObject().SetActive(false);
    m_LastWorkerTask = EWorkerTask::Rest;
    m_WorkerTask = EWorkerTask::Fired;
    ShowExclaimation(false);
    DetermineShopAction();
}

bool Worker::IsExclaimationShown() const
{
    return m_ExclaimationMesh->IsActive();
}

void Worker::ShowExclaimation(bool isShown)
{
    m_ExclaimationMesh->SetActive(isShown);
}

void Worker::OnMousePress()
{
    if (!m_IsActive || m_IsPausingAction)
        return;
    m_IsPausingAction = true;
    InteractionPlayerController& player = *InteractionPlayerController::Instance();
    player.EnterWorkerInteractMode();
    m_RotationBeforeInteract = m_TargetLerpRotation;
    FaceHorizontally(player.m_Cam->GetObject().Position());
    player.EnterUIMode();
    player.StartAimLookAt(*m_PlayerLookAtTarget, kTalkLookSpeed, kTalkLookDelay);
    player.EnterLockMoveMode();
    GameUIScreen::HideToolTip();
    GameUIScreen::HideEnterGoNextDayIndicatorVisible();
    TutorialManager::SetGameUIVisible(false);
    WorkerInteractUIScreen::Instance()->OpenScreen(*this);
    m_IsExclaimationVisibleState = IsExclaimationShown();
    ShowExclaimation(false);
}

void Worker::OnPressStopInteract()
{
    m_TargetLerpRotation = m_RotationBeforeInteract;
    m_IsPausingAction = false;
    InteractionPlayerController& player = *InteractionPlayerController::Instance();
    player.ExitWorkerInteractMode();
    player.StopAimLookAt();
    player.ExitLockMoveMode();
    player.ExitUIMode();
    GameUIScreen::ResetToolTipVisibility();
    GameUIScreen::ResetEnterGoNextDayIndicatorVisible();
    TutorialManager::SetGameUIVisible(true);
    // A task given in the talk hides the marker for the rest of the day.
    ShowExclaimation(m_IsExclaimationVisibleState && m_WorkerTask == EWorkerTask::Rest);
}

void WorkerCollider::OnMousePress() const
{
    if (m_Worker)
        m_Worker->OnMousePress();
}

} // namespace foil
