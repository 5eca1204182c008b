#pragma once

#include "framework/singletons/CSingleton.h"
#include "shopfloor/items/EItemType.h"
#include "shopfloor/player/EGameState.h"
#include "shopfloor/player/InteractButton.h"

#include <optional>

namespace foil
{

class Camera;
class CameraFOVControl;
class ClipPlayer;
class CollectionBinderFlipAnimCtrl;
class Collider;
class ConfirmGoNextDayScreen;
class ConfirmSellShelfScreen;
class ConfirmTrashScreen;
class ImageFadeInOut;
class InputTooltipListDisplay;
class InteractableAutoCleanser;
class InteractableCard3d;
class InteractableCardCompartment;
class InteractableObject;
class InteractablePackagingBox;
class InteractablePackagingBox_Item;
class InteractablePackagingBox_Shelf;
class InteractableStorageCompartment;
class InteractableTrashBin;
class InteractableWorkbench;
class InteractablePlayTable;
class Item;
class LookCameraController;
class MeshRenderer;
class ParticleSystem;
class ShelfCompartment;
class WalkInput;
class Walker;
class WorkerCollider;
struct RayHit;

// The player in the shop. Every frame it runs one mode, which finds what the camera aims at, keeps the key hints in
// step and turns the buttons into calls on that object. It owns the hands, and the locks that screens put on walking
// and looking. The modes are in InteractionPlayer*.cpp.
//
// The static operations do nothing in a scene without a player.
class InteractionPlayerController : public CSingleton<InteractionPlayerController>
{
public:
    static constexpr int kHandPlaces = 8;

    // Key hints. Adding an action that is shown moves it to the end of the list.
    static void AddToolTip(EGameAction action, bool isHold = false, bool singleKeyOnly = false);
    static void RemoveToolTip(EGameAction action);
    static void ShowToolTipProgress(EGameAction action, float amount);
    static void ClearToolTip();
    static void TempHideToolTip() { ClearToolTip(); }
    static void RestoreHiddenToolTip();
    void SetCurrentGameState(EGameState state);
    EGameState m_CurrentGameState = EGameState::DefaultState;

    // Locks. UI mode is a flag and not a count: the first screen that unlocks frees the player.
    void EnterUIMode();
    void ExitUIMode(); // the shop stays deaf for a moment, so that the closing click does not reach it
    void ResetMousePress() { m_LeftButton.IgnorePress(); }
    void EnterLockMoveMode();
    void ExitLockMoveMode();
    void EnterLockMoveMode_CounterTutorial();
    void ExitLockMove_ForTutorialCounter();
    void ExitUiModeTutorial() { m_IsLerpingCameraRot = false; }
    void SetStopMovement(bool isStopped);
    void ShowCursor(); // stops looking, which frees the pointer
    void HideCursor();
    bool IsInUIMode() const { return m_IsInUIMode || m_IsPhoneScreenMode || m_IsViewCardAlbumMode; }
    bool CanJump() const;

    // Camera and body. A forced turn goes on until ExitUIMode or ExitUiModeTutorial.
    void ForceLookAt(const Object& target, float lerpSpeed); // takes on the target's rotation
    void TeleportTo(Vec3 position);                          // the body, with nothing in between
    void StartAimLookAt(Object& lookTarget, float lerpSpeed, float delay);
    void StopAimLookAt() { m_LookAtTarget = {}; }
    static void SetPlayerPos(Vec3 position); // of the feet

    // Screens.
    void OnEnterPhoneScreenMode();
    void OnExitPhoneScreenMode();
    void EnterWorkerInteractMode();
    void ExitWorkerInteractMode();
    void OnEnterWorkbenchMode();
    void OnExitWorkbenchMode();
    void ShowGoNextDayScreen();

    // What is aimed at, or being moved.
    static void SetCurrentInteractableObject(Ref<InteractableObject> obj);
    static Ref<ShelfCompartment> GetCurrentItemCompartment();
    Ref<InteractableObject> m_CurrentRaycastObject;
    Ref<ShelfCompartment> m_CurrentItemCompartment;
    // The delivery box that a click would take, or none.
    Ref<InteractablePackagingBox_Item> GetAimedBox() const { return m_CurrentRaycastedPackageBoxItem; }

    // Carrying a box.
    void OnEnterHoldBoxMode(InteractablePackagingBox& packageBox);
    void OnExitHoldBoxMode();
    void ConfirmDiscardBox();
    void ConfirmSellFurniture();
    Ref<InteractablePackagingBox> GetHeldBox() const { return m_CurrentHoldingBox; }

    // Carrying goods. They come in at the back of the hand and leave from the front.
    void EvaluatePutItemOnShelf();
    void EvaluateTakeItemFromShelf();
    void AddHoldItemToFront(Item& currentItem);
    void RemoveHoldItem(Item& currentItem);
    int GetHoldItemCount() const { return Count(m_HoldItemList); }
    static void SetAllHoldItemVisibility(bool isVisible);
    bool IsHoldingSpray() const { return FrontItemType() == EItemType::Deodorant; }
    RefList<Item> m_HoldItemList;

    // Opening the front item.
    void EvaluateOpenCardPack();
    bool CanOpenPack() const;
    bool CanOpenCardBox() const { return CardBoxToCardPack(FrontItemType()) != EItemType::None; }
    static EItemType CardBoxToCardPack(EItemType cardBoxItemType); // None for anything but a card box
    EGameAction FrontItemAction() const;                           // the hint for opening it, or None
    void OnEnterOpenPackState() { SetCurrentGameState(EGameState::OpeningPackState); }
    void OnExitOpenPackState();

    // Placing furniture and boxes.
    void OnEnterMoveObjectMode();
    void OnEnterMoveBoxMode(Vec3 boxPhysicsDimension); // x: the clearance from a wall; y: from a floor
    void OnExitMoveObjectMode();

    // Cards and the album.
    // A card taken into the hand moves to the next place of the fan; the first is the one put down. A card that
    // leaves the hand for the collection is destroyed, one copy added back. The saved hand follows at once.
    static void AddHoldCard(InteractableCard3d& card);
    static void RemoveCurrentCard(); // the first card, which stays where it is for its new holder
    static void RemoveAllCard();     // back into the collection
    static const RefList<InteractableCard3d>& GetHoldCardList();
    static bool HasEnoughSlotToHoldCard();
    static Ref<InteractableCard3d> GetCurrentHoldCard();
    void EnterHoldCardMode();
    void SetIsPuttingCardOnDisplay(bool isPuttingCardOnDisplay);
    void EnterViewCardAlbumMode();
    void ExitViewCardAlbumMode();
    RefList<InteractableCard3d> m_CurrentHoldingCard3dList;
    bool m_IsPuttingCardOnDisplay = false;
    Ref<InteractableCardCompartment> m_CurrentCardCompartment;             // the card slot aimed at
    Ref<InteractableCardCompartment> m_CurrentPutOnDisplayCardCompartment; // filled from the album

    // The cash counter. Its drawer and the view point for giving change go to the drawer panel.
    void OnEnterCashCounterMode(InteractableObject& cashierCounter, Ref<Object> drawer, Ref<Object> cashViewPoint);
    void OnExitCashCounterMode();
    void CashCounterSpaceBar();

    float m_RayDistance = 5;
    float m_MouseHoldAutoFireRate = 0.15f;
    float m_MoveObjectRotateSpeed = 5; // degrees for a notch of the wheel
    float m_HideCardAlbumTime = 0.6f;

    // The body and the view.
    Required<Walker> m_WalkerCtrl{*this, "m_WalkerCtrl"};
    Required<WalkInput> m_WalkInput{*this, "m_WalkInput"};
    Required<Collider> m_PlayerCollider{*this, "m_PlayerCollider"};
    Required<Camera> m_Cam{*this, "m_Cam"};
    Required<LookCameraController> m_CameraController{*this, "m_CameraController"};
    Required<CameraFOVControl> m_CameraFOVController{*this, "m_CameraFOVController"};
    Required<ImageFadeInOut> m_BlackBGWorldUIFade{*this, "m_BlackBGWorldUIFade"};

    // Where things are held.
    Required<Object> m_HoldItemPos{*this, "m_HoldItemPos"};       // a delivery box
    Required<Object> m_HoldBigItemPos{*this, "m_HoldBigItemPos"}; // a furniture box
    Required<Object> m_HoldDeodorantPos{*this, "m_HoldDeodorantPos"};
    Required<Object> m_HoldCardAlbumPos{*this, "m_HoldCardAlbumPos"};
    Required<Object> m_HoldCardCloseUpPos{*this, "m_HoldCardCloseUpPos"};
    Ref<CollectionBinderFlipAnimCtrl> m_CollectionBinderFlipAnimCtrl; // the shop's binder; the album needs it
    Required<Object> m_HoldCardGrpRotation{*this, "m_HoldCardGrpRotation"};
    RefList<Object> m_HoldCardPosList;
    RefList<Object> m_HoldCardPackPosList;

    // Effects.
    Required<ParticleSystem> m_DeodorantSprayVFX{*this, "m_DeodorantSprayVFX"};
    Required<ParticleSystem> m_SellShelfVFX{*this, "m_SellShelfVFX"};
    Required<ClipPlayer> m_OpenCardBoxInnerMesh{*this, "m_OpenCardBoxInnerMesh"};
    Required<MeshRenderer> m_OpenCardBoxMesh{*this, "m_OpenCardBoxMesh"};
    RefList<Object> m_OpenCardBoxSpawnCardPackPosList;

    // The interface.
    Required<InputTooltipListDisplay> m_InputTooltipListDisplay{*this, "m_InputTooltipListDisplay"};
    Required<ConfirmTrashScreen> m_ConfirmTrashScreen{*this, "m_ConfirmTrashScreen"};
    Required<ConfirmGoNextDayScreen> m_ConfirmGoNextDayScreen{*this, "m_ConfirmGoNextDayScreen"};
    Required<ConfirmSellShelfScreen> m_ConfirmSellShelfScreen{*this, "m_ConfirmSellShelfScreen"};

    void OnCreate() override { ApplySettings(); }
    void OnEnable() override;
    void OnStart() override;
    void OnFrame() override;
    void OnDisable() override;
    void OnQuit() override {} // screens still unlock the player while the game quits

private:
    using ModeHandler = void (InteractionPlayerController::*)();

    struct AimHint
    {
        EGameAction action;
        bool isHold = false;
    };

    // The frame.
    void OnGameDataFinishLoaded();
    void OnFinishHideLoadingScreen();
    void ApplySettings();
    void RecordShopOnSaveKeys() const;
    bool HandlePause();
    void TurnCamera();
    void GuardAgainstFalling();
    bool IsShopFloorBlocked() const;
    void HandlePhone();
    bool HandleNextDay();
    ModeHandler CurrentMode() const;
    void RunMode();
    void RefuseWithFullHands(ModeHandler mode) const;
    bool IsAimingAtAnotherBox() const;
    std::optional<RayHit> CastContainerRay() const;
    void IgnoreBothPresses();
    Sequence DelayExitUIMode();
    Sequence DelayExitPhoneScreenMode();

    // Aiming.
    std::optional<RayHit> CastRay(LayerMask layers, float distance) const;
    void AimAtCarryTargets(const std::optional<RayHit>& hit);
    void AimAt(Ref<InteractableObject> object);
    void DropTargets();
    std::vector<AimHint> WantedAimHints() const;
    void AddEmptyHandedHints(std::vector<AimHint>& hints) const;
    void AddCarryingHints(std::vector<AimHint>& hints) const;
    void RefreshAimHints();

    // Empty hands.
    void RunDefaultMode();
    void AimEmptyHanded();
    bool HandleDefaultLeftClick();
    bool HandleDefaultRightClick();

    // Boxes and placing.
    void RunHoldBoxMode();
    bool HandleHeldBoxKeys();
    void UseHeldBox();
    void KeepHeldBoxOutOfWalls();
    void TrashHeldBox();
    void StartSellFurniture();
    bool IsHoldingLastCashCounter() const;
    void RunMoveObjectMode();
    void RunMoveBoxMode();
    void TurnMovedObject();

    // Goods.
    void RunHoldItemMode();
    EItemType FrontItemType() const;
    void PutItemInCleanser();
    void PutItemOnWorkbench();
    void PutItemInCompartment();
    void PutItemInBox();
    bool OpenAimedBoxIfClosed();
    void TakeItemFromWorkbench();
    void TakeItemFrom(ShelfCompartment& compartment, bool takesLast);
    bool HasRoomInHandFor(const Item& candidate) const;
    void AppendToHand(Item& item, bool ignoreUpForce);
    void TrashFrontItem();
    void EnterHoldItemMode();
    void ArrangeHand();
    void RecordHand() const;
    void RestoreHand();
    void ReadySpray();
    void RunHoldSprayMode();
    void Spray();
    void StopSpraying();
    void PutSprayAway();
    void OpenCardBox();
    Sequence DelayMovePackToHand(Ref<Item> pack, int index, Ref<Item> cardBox);

    // Cards and the counter.
    void TurnCardFan();
    void OnHeldCardsChanged();
    void ArrangeHeldCards();
    void RecordHeldCards() const;
    void RestoreHeldCards();
    void RunHoldCardMode();
    void RunAlbumMode();
    Sequence GuardAlbum();
    void RunCashCounterMode();
    void RunWorkerMode() {} // nothing is aimed at while a worker's screen is open

    // The modes are independent flags; CurrentMode ranks them.
    bool m_IsInUIMode = false;
    bool m_IsPhoneScreenMode = false;
    bool m_IsHoldBoxMode = false;
    bool m_IsHoldItemMode = false;
    bool m_IsHoldSprayMode = false;
    bool m_IsWorkerInteractMode = false;
    bool m_IsHoldCardMode = false;
    bool m_IsMovingObjectMode = false;
    bool m_IsMovingBoxMode = false;
    bool m_IsCashCounterMode = false;
    bool m_IsViewCardAlbumMode = false;
    bool m_IsExitingViewCardAlbumMode = false; // the album has only just opened or closed
    bool m_IsOpeningCardBox = false;
    ModeHandler m_LastMode = nullptr;
    SequenceHandle m_UIModeExit;

    InteractButton m_LeftButton{EGameAction::InteractLeft};
    InteractButton m_RightButton{EGameAction::InteractRight};
    float m_MouseDownTimeTotal = 0; // of the spray's current press

    // Camera turns.
    bool m_IsLerpingCameraRot = false;
    Quat m_LerpCameraTargetRot = kNoRotation;
    float m_LerpCameraRotSpeed = 1;
    Ref<Object> m_LookAtTarget;
    float m_LookAtDelayTime = 0; // still to wait

    // Aimed at.
    Ref<InteractablePackagingBox_Item> m_CurrentRaycastedPackageBoxItem;
    Ref<InteractableStorageCompartment> m_CurrentStorageCompartment;
    Ref<InteractableTrashBin> m_CurrentTrashBin;
    Ref<InteractableAutoCleanser> m_CurrentAutoCleanser;
    Ref<InteractableWorkbench> m_CurrentWorkbench;
    Ref<WorkerCollider> m_HitWorkerCollider;
    Ref<InteractablePlayTable> m_CurrentPlayTable;
    std::vector<AimHint> m_AimHints;

    // Held, or stood at.
    Ref<InteractablePackagingBox> m_CurrentHoldingBox;
    Ref<InteractablePackagingBox_Item> m_CurrentHoldingItemBox;
    Ref<InteractablePackagingBox_Shelf> m_CurrentHoldingBoxShelf;
    Ref<Item> m_CurrentHoldSprayItem;
    Ref<InteractableObject> m_CurrentCashierCounter;
    Vec3 m_BoxPhysicsDimension{0};
    Quat m_HoldCardGrpTargetRotation = kNoRotation;
};

} // namespace foil
