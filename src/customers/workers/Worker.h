#pragma once

#include "customers/crowd/StandingRoom.h"
#include "customers/workers/WorkerData.h"
#include "customers/workers/WorkerEnums.h"
#include "customers/workers/WorkerSaveData.h"
#include "engine/nav/PathFinder.h"
#include "shopfloor/items/EItemType.h"

namespace foil
{

namespace CC
{
class CharacterCustomization;
}
class Animator;
class InteractableCashierCounter;
class InteractablePackagingBox_Item;
class Shelf;
class ShelfCompartment;
class WarehouseShelf;
class WorkerCollider;

// A hired shop assistant that walks the shop on its own. The player gives it a task: rest, man a cash counter or
// restock the shelves. Every two seconds an idle worker plans its next step for that task, walks to the target, does
// the work on timers and plans again. It comes in at the start of each day and goes home when the day is over, when
// told to or when fired. WorkerManager owns the pool and the saving; the choice of restock work is in
// WorkerRestock.cpp.
class Worker : public Component
{
public:
    // From the manager.
    void ActivateWorker(bool resetTask);
    void DeactivateWorker();
    void OnDayEnded();
    WorkerSaveData GetWorkerSaveData() const;
    void LoadWorkerSaveData(const WorkerSaveData& data);
    void RestoreTask(const WorkerSaveData& data); // the errand and option alone, for a worker who stays at home
    void RandomizeCharacterMesh();
    void SetOutOfScreen();
    void EvaluateWorkerAttribute();

    // From the dialogs.
    void SetTask(EWorkerTask task);
    void SetLastTask(EWorkerTask task) { m_LastWorkerTask = task; }
    void SetRestockShelfWithNoLabel(bool isFillShelfWithoutLabel)
    {
        m_IsFillShelfWithoutLabel = isFillShelfWithoutLabel;
    }
    void FireWorker();
    void OnMousePress(); // the player clicked it: it stops and the dialog opens
    void OnPressStopInteract();

    // From the cash counter.
    void CounterNextCustomer(int customerInQueueCount);
    void StopManningCounter();
    void PlayWorkerActionAnim();

    // What other workers and the restock search ask.
    bool CheckWorkerSameTarget(Ref<Object> point) const;
    bool IsActive() const { return m_IsActive; }
    // Where it stands, or is on its way to stand at a shelf among others; none while it walks anywhere else.
    std::optional<Vec3> GetKeptPlace() const;
    bool IsPausingAction() const { return m_IsPausingAction; }
    Ref<InteractablePackagingBox_Item> GetCurrentItemBox() const { return m_CurrentItemBox; }
    Ref<InteractablePackagingBox_Item> GetCurrentHoldItemBox() const { return m_CurrentHoldItemBox; }
    Ref<InteractableCashierCounter> GetCurrentCashierCounter() const { return m_CurrentCashierCounter; }
    const WorkerData& GetWorkerData() const { return m_WorkerData; }
    EWorkerTask GetTask() const { return m_WorkerTask; }
    EWorkerTask GetLastTask() const { return m_LastWorkerTask; }
    EWorkerState GetState() const { return m_CurrentState; }
    void SetState(EWorkerState state) { m_CurrentState = state; }
    bool IsFillShelfWithoutLabel() const { return m_IsFillShelfWithoutLabel; }
    bool IsInsideShop() const { return m_IsInsideShop; }
    bool IsExclaimationShown() const;

    // The morning rush, and back.
    void SetExtraSpeedMultiplier(float multiplier);
    void ResetExtraSpeedMultiplier() { m_ExtraSpeedMultiplier = m_OriginalSpeedMultiplier; }
    float GetExtraSpeedMultiplier() const { return m_ExtraSpeedMultiplier; }
    void DelayExitShop(float delay);

    // Set by the scene.
    bool TemporaryWorker = false; // the one-day worker, who is not saved
    Required<CC::CharacterCustomization> m_CharacterCustom{*this, "m_CharacterCustom"};
    Required<Animator> m_Anim{*this, "m_Anim"};
    Required<WorkerCollider> m_WorkerCollider{*this, "m_WorkerCollider"};
    Required<Object> m_PlayerLookAtTarget{*this, "m_PlayerLookAtTarget"};
    Required<Object> m_HoldBoxLoc{*this, "m_HoldBoxLoc"};
    Required<Object> m_WristBoneL{*this, "m_WristBoneL"};
    Required<Object> m_WristBoneR{*this, "m_WristBoneR"};
    Required<Object> m_ExclaimationMesh{*this, "m_ExclaimationMesh"};
    Required<PathFinder> m_Seeker{*this, "m_Seeker"};
    int m_WorkerIndex = 0;
    bool m_IsFemale = false;
    float m_Speed = 1;
    float m_NextWaypointDistance = 0.1f;
    float m_RepathRate = 2;
    float m_RotationLerpSpeed = 2;

    // The pace at a counter and a shelf, in seconds a step, from the profile.
    float m_RestockTime = 1.5f;
    float m_ScanItemTime = 1.5f;
    float m_GiveChangeTime = 1.5f;

private:
    // The body's animator, which customers share.
    static constexpr std::string_view kMoveSpeed = "MoveSpeed";
    static constexpr std::string_view kIsHoldingBox = "IsHoldingBox";
    static constexpr std::string_view kHoldingBag = "HoldingBag";
    static constexpr std::string_view kHandingOverCash = "HandingOverCash";
    static constexpr std::string_view kScanItem = "ScanItem";
    static constexpr float kPlanAtOnce = 10; // a timer above the two seconds between plans: the next frame plans

    void OnFrame() override;
    void OnDisable() override;

    // Walking.
    void TurnAndAnimate();
    void KeepHoldPointBetweenWrists() const;
    bool RunStateStep();
    void RefreshPath();
    void WalkPath();
    void RequestPath();
    Vec3 StandTarget(); // where a path to the target ends
    void OnPathComplete(const Path& path);
    void DropPath();
    void UpdateInsideFlag();
    void FaceHorizontally(Vec3 point);
    static Quat FlatFacing(Vec3 direction); // about the vertical only

    // Planning, by task.
    void DetermineShopAction();
    void DropBoxOnHand();
    void AttemptFindCashierCounter();
    void GoRestPoint();
    void ExitShop();
    Sequence DelayExitShopSequence(float delay);

    // Arrivals, by state.
    void OnReachedEndOfPath();
    void ArriveAtCounter();
    void ArriveAtRestPoint();
    void ArriveAtBox();
    void ArriveAtShelf();
    void ArriveAtWarehouseShelf();
    void ArriveAtTrashBin();
    void TakeBoxFromRack(InteractablePackagingBox_Item& storedBox);
    void HoldBox(InteractablePackagingBox_Item& box);
    void CountFailedArrival();

    // The timed work.
    void RestockStep();
    void StoreBoxStep();
    void TrashBox();
    void AttemptFindTrashBin();
    void CheckBoxWalkedTo();

    // The restock search (WorkerRestock.cpp).
    void DetermineRestockAction();
    bool ChooseBoxForShelves(const RefList<InteractablePackagingBox_Item>& boxes);
    bool ChooseRackForLooseBoxes(const RefList<InteractablePackagingBox_Item>& boxes);
    void AttemptFindBoxForRestock();
    void AttemptFindBoxToStore();
    void WalkToBox(const RefList<InteractablePackagingBox_Item>& candidates, EWorkerState state);
    void AttemptFindShelf();
    void AttemptFindWarehouseShelf();
    void RestAndSearchStoredBoxesLater();
    bool IsTargetedByOtherWorker(Ref<Object> point) const;
    int OtherWorkersWalkingTo(const InteractablePackagingBox_Item& box) const;
    bool HasHoldItemBox() const { return static_cast<bool>(m_CurrentHoldItemBox); }

    // The talk.
    void ShowExclaimation(bool isShown);

    WorkerData m_WorkerData;
    EWorkerTask m_WorkerTask = EWorkerTask::Rest;
    EWorkerTask m_LastWorkerTask = EWorkerTask::Rest;
    EWorkerState m_CurrentState = EWorkerState::Idle;
    bool m_IsActive = false;
    bool m_IsPausingAction = false;
    bool m_IsFillShelfWithoutLabel = false;
    bool m_InstantStopRestockWhenDayEnd = false;
    bool m_InstantStopCounterWhenDayEnd = false;

    // The walk.
    Path m_Path;
    bool m_HasPath = false;
    int m_CurrentWaypoint = 0;
    bool m_ReachedEndOfPath = false;
    bool m_IsWaitingForPathCallback = false;
    double m_LastRepath = -kInfinity;
    float m_CurrentMoveSpeed = 0;
    Vec3 m_LastFramePos{0};
    float m_ExtraSpeedMultiplier = 1;
    float m_OriginalSpeedMultiplier = 1;
    Ref<Object> m_TargetTransform;
    // At a stand point that others share, where it stands from the point (see StandingRoom), and for which point.
    StandPlace m_StandPlace;
    Quat m_TargetLerpRotation = kNoRotation;
    Quat m_RotationBeforeInteract = kNoRotation;
    bool m_IsInsideShop = false;

    // The targets.
    Ref<Shelf> m_CurrentShelf;
    Ref<WarehouseShelf> m_CurrentWarehouseShelf;
    Ref<ShelfCompartment> m_CurrentItemCompartment;
    Ref<InteractableCashierCounter> m_CurrentCashierCounter;
    Ref<InteractablePackagingBox_Item> m_CurrentItemBox;
    Ref<InteractablePackagingBox_Item> m_CurrentHoldItemBox;
    EItemType m_TargetBoxItemType = EItemType::None;
    int m_TargetBoxSize = 0; // 0 any, 1 small, 2 big
    bool m_CanFindStoredItem = false;

    // Counts and flags of the day.
    int m_FailFindShelfAttemptCount = 0;
    bool m_FirstTimeReachRestPosition = false;
    bool m_IsExclaimationVisibleState = false;
    float m_Timer = 0;
    SequenceHandle m_DelayedExit;
};

} // namespace foil
