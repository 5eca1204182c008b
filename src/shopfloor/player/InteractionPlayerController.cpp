/*
 * Drives the player's frame: it decides whether the shop floor may react at all, picks the one
 * mode that handles the input, and turns the camera when something else steers it. OnFrame goes
 * from what must run regardless, through pause, menus, phone and the end of the day, to RunMode,
 * and several steps can end the frame early. The mode flags choose the handler, while
 * m_CurrentGameState is kept beside them for questions such as CanJump. m_IsInUIMode and
 * m_IsPhoneScreenMode lock the floor, and closing a screen or the phone clears them after a short
 * delay. Enter and Exit calls therefore belong in pairs.
 */
#include "shopfloor/player/InteractionPlayerController.h"

#include "economy/phone/PhoneManager.h"
#include "economy/report/EndOfDayReportScreen.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/input/Input.h"
#include "engine/physics/Walker.h"
#include "engine/render/Camera.h"
#include "framework/events/CEventManager.h"
#include "framework/flow/CGameManager.h"
#include "framework/flow/LoadingScreen.h"
#include "framework/state/CPlayerData.h"
#include "mobile/calling/AdCallingGamePlayMenu.h"
#include "shopfloor/daylight/LightManager.h"
#include "shopfloor/input/InputManager.h"
#include "shopfloor/objects/ShelfManager.h"
#include "shopfloor/player/LookCameraController.h"
#include "shopfloor/player/PointerRule.h"
#include "ui/dialogs/ConfirmGoNextDayScreen.h"
#include "ui/hud/GameUIScreen.h"
#include "ui/hud/NotEnoughResourceTextPopup.h"
#include "ui/menus/PauseScreen.h"
#include "ui/menus/SettingScreen.h"
#include "ui/tutorial/TutorialHandler.h"

// The frame step, the locks and the camera turns.
namespace foil
{

namespace
{

constexpr float kStartYaw = -35;
// The height must lie strictly between these two, or GuardAgainstFalling puts the player back.
constexpr float kLowestHeight = -0.5f;
constexpr float kGreatestHeight = 5;
constexpr float kUIModeExitDelay = 0.05f;
constexpr float kPhoneExitDelay = 0.1f;

} // namespace

void InteractionPlayerController::OnEnable()
{
    using Self = InteractionPlayerController;
    CEventManager::AddListener<CEventPlayer_GameDataFinishLoaded>(*this, &Self::OnGameDataFinishLoaded);
    CEventManager::AddListener<CEventPlayer_FinishHideLoadingScreen>(*this, &Self::OnFinishHideLoadingScreen);
    CEventManager::AddListener<CEventPlayer_OnSettingUpdated>(*this, &Self::ApplySettings);
}

void InteractionPlayerController::OnStart()
{
    m_OpenCardBoxInnerMesh->GetObject().SetActive(false);
    HideCursor();
}

void InteractionPlayerController::OnDisable()
{
    // Undoes the registrations of OnEnable, so no event reaches this object once it is disabled.
    CEventManager::RemoveListeners(*this);
    StopSpraying(); // the sound outlives the level
}

void InteractionPlayerController::OnGameDataFinishLoaded()
{
    m_CameraController->SetRotationAngles(0, kStartYaw);
    // Despite the name, what matters here is that the look controller is off until
    // OnFinishHideLoadingScreen turns it on again, so the view keeps its starting angle behind the
    // loading screen.
    ShowCursor();

    CGameData& game = CPlayerData::Data();
    // Taking the smaller count means the lists can shrink but not grow: a shorter hand stays as it
    // is, and a longer one is cut to kHandPlaces. RestoreHeldCards relies on this when it looks up
    // places.
    game.m_HoldCardDataList.resize(std::min(Count(game.m_HoldCardDataList), kHandPlaces));
    game.m_HoldItemTypeList.resize(std::min(Count(game.m_HoldItemTypeList), kHandPlaces));
    // Cards come first: RestoreHand runs only when no cards were saved.
    if (game.m_HoldCardDataList.empty())
        RestoreHand();
    else
        RestoreHeldCards();
}

void InteractionPlayerController::OnFinishHideLoadingScreen()
{
    m_CameraController->SetRotationAngles(0, kStartYaw);
    HideCursor();
}

void InteractionPlayerController::ApplySettings()
{
    m_CameraController->m_Input.isVerticalInverted = CGameManager::Instance()->m_InvertedMouse;
}

void InteractionPlayerController::OnFrame()
{
    // These stand before the early returns and so run in every frame. BeginFrame and EndFrame
    // below run just in the frames that reach RunMode, and with no return between them they stay
    // paired.
    m_LeftButton.ForgetIfIdle();
    m_RightButton.ForgetIfIdle();
    RecordShopOnSaveKeys();
    if (HandlePause())
        return;
    // The fan, the camera and the fall guard go on while a screen blocks the floor, so a menu can
    // have the view turned towards something.
    TurnCardFan();
    TurnCamera();
    GuardAgainstFalling();
    if (IsShopFloorBlocked())
        return;
    // Tested after the block above, so a screen or advert lying over the phone keeps the phone
    // from reacting to its keys.
    if (m_IsPhoneScreenMode)
        return HandlePhone();
    // HandlePause lets the frame go on when the settings are open, so this is where the shop floor
    // is kept out of it.
    if (SettingScreen::IsOpen())
        return;
    if (HandleNextDay())
        return;

    m_LeftButton.BeginFrame();
    m_RightButton.BeginFrame();
    RunMode();
    m_LeftButton.EndFrame();
    m_RightButton.EndFrame();
}

void InteractionPlayerController::RecordShopOnSaveKeys() const
{
    // Runs ahead of HandlePause, so the shop is recorded even in frames where a menu is open. A
    // key held down counts once, in the frame it goes down.
    if (Input::WentDown(Key::Backspace) || Input::WentDown(Key::LeftAlt) || Input::WentDown(Key::RightAlt))
        ShelfManager::Instance()->SaveInteractableObjectData(false);
}

// Returns true only when the pause screen has just been opened, which ends the frame.
bool InteractionPlayerController::HandlePause()
{
    // Behind the loading screen the shop is still being built on game time, which a pause would stop for good.
    if (m_IsInUIMode || m_IsPhoneScreenMode || LoadingScreen::IsShown())
        return false;
    // The settings, which may lie over the pause menu, close first.
    if (SettingScreen::IsOpen())
    {
        SettingScreen::ManualUpdate();
        return false;
    }
    // While a key is being reassigned, a press of the pause key may be the new choice, so it must
    // not open the menu.
    if (!InputManager::GetKeyDownAction(EGameAction::PauseGame) || InputManager::IsChangingKeybind())
        return false;
    PauseScreen::OpenScreen();
    return true;
}

// Serves both ways of steering the view. After StartAimLookAt the delay runs down first, and then
// the direction is worked out again each frame, so a moving target is followed. ForceLookAt has
// stored a fixed rotation, which is simply approached.
void InteractionPlayerController::TurnCamera()
{
    Object& view = m_CameraController->GetObject();
    if (m_LookAtTarget && m_LookAtDelayTime > 0)
        m_LookAtDelayTime -= Time::Delta();
    else if (m_LookAtTarget)
    {
        m_IsLerpingCameraRot = true;
        m_LerpCameraTargetRot = LookRotation(m_LookAtTarget->Position() - view.Position());
    }
    if (m_IsLerpingCameraRot)
        view.SetRotation(Lerp(view.Rotation(), m_LerpCameraTargetRot, Time::Delta() * m_LerpCameraRotSpeed));
}

void InteractionPlayerController::GuardAgainstFalling()
{
    // A height of -0.6 or of exactly 5 already counts as out of bounds. The walker is then moved
    // to where this controller's own object stands, so that object has to be at a spot where the
    // player can stand.
    const float height = m_PlayerCollider->GetObject().Position().y;
    if (height > kLowestHeight && height < kGreatestHeight)
        return;
    Log::Info("HI there");
    m_WalkerCtrl->GetObject().SetPosition(GetObject().Position());
}

// The pause screen, like every menu and advert, holds the pointer open.
bool InteractionPlayerController::IsShopFloorBlocked() const
{
    const CGameData& game = CPlayerData::Data();
    // Both must hold: with the tutorial index at 0, a shop level of 1 is enough to free the floor.
    const bool isBeforeFirstStep = game.m_TutorialIndex <= 0 && game.m_ShopLevel <= 0;
    return m_IsInUIMode || PointerRule::IsHeldOpen() || LoadingScreen::IsShown() || isBeforeFirstStep;
}

void InteractionPlayerController::HandlePhone()
{
    // HandlePause leaves early in phone mode, so settings opened over the phone get their update
    // here.
    if (SettingScreen::IsOpen())
        return SettingScreen::ManualUpdate();
    // The tutorial can insist that the phone stays up, and the closing keys are then ignored.
    if (!TutorialHandler::CanLowerPhone())
        return;
    if (InputManager::GetKeyUpAction(EGameAction::ClosePhone) || Input::WentUp(Key::Escape))
        PhoneManager::ExitPhoneMode();
}

// Returns true only when the confirm screen was opened. If customers are queuing but that screen
// cannot open, the day ends without a question, just as with an empty queue.
bool InteractionPlayerController::HandleNextDay()
{
    const bool isAsked = InputManager::GetKeyDownAction(EGameAction::GoNextDay) || Input::WentDown(Key::KeypadEnter);
    if (!isAsked || !LightManager::GetHasDayEnded())
        return false;
    const bool isAnyoneQueuing = ShelfManager::Instance()->HasCustomerInCashCounterQueue();
    if (isAnyoneQueuing && m_ConfirmGoNextDayScreen->CanOpenScreen())
    {
        m_ConfirmGoNextDayScreen->OpenScreen();
        return true;
    }
    ShowGoNextDayScreen();
    return false;
}

void InteractionPlayerController::ShowGoNextDayScreen()
{
    // Tested again because this method can also be called without going through HandleNextDay.
    if (!LightManager::GetHasDayEnded())
        return;
    // The counter mode must be over before the shop moves on, or its flag would still choose the
    // handler afterwards.
    if (m_IsCashCounterMode)
        OnExitCashCounterMode();
    ShelfManager::Instance()->OnPressGoNextDay();
    EndOfDayReportScreen::OpenScreen();
}

InteractionPlayerController::ModeHandler InteractionPlayerController::CurrentMode() const
{
    using Self = InteractionPlayerController;
    // The flags are read row by row from the left, and the first one set wins. With both
    // m_IsHoldBoxMode and m_IsCashCounterMode set, RunHoldBoxMode runs. The order is therefore
    // part of the behaviour, and a new mode needs a considered place in it.
    const std::pair<bool, ModeHandler> byRank[] = {
        {m_IsHoldBoxMode, &Self::RunHoldBoxMode},     {m_IsHoldItemMode, &Self::RunHoldItemMode},
        {m_IsHoldSprayMode, &Self::RunHoldSprayMode}, {m_IsWorkerInteractMode, &Self::RunWorkerMode},
        {m_IsHoldCardMode, &Self::RunHoldCardMode},   {m_IsMovingObjectMode, &Self::RunMoveObjectMode},
        {m_IsMovingBoxMode, &Self::RunMoveBoxMode},   {m_IsCashCounterMode, &Self::RunCashCounterMode},
        {m_IsViewCardAlbumMode, &Self::RunAlbumMode},
    };
    for (const auto& [isOn, handler] : byRank)
        if (isOn)
            return handler;
    return &Self::RunDefaultMode;
}

void InteractionPlayerController::RunMode()
{
    // Each mode aims at its own kinds of things, and would leave the last one's outlined.
    const ModeHandler mode = CurrentMode();
    // The exchange stores the new mode and compares it with the old one in one go, so the targets
    // are dropped once per change and not in every frame.
    if (std::exchange(m_LastMode, mode) != mode)
        DropTargets();
    (this->*mode)();
    // The handler may have changed the mode by now. Passing the one picked at the start means a
    // key pressed with full hands is judged by what was held when the frame began.
    RefuseWithFullHands(mode);
    RefreshAimHints();
}

// The phone, and the album but for cards, come out in empty hands only; their keys and buttons say why not.
void InteractionPlayerController::RefuseWithFullHands(ModeHandler mode) const
{
    using Self = InteractionPlayerController;
    const bool isCarrying = mode == &Self::RunHoldBoxMode || mode == &Self::RunHoldItemMode ||
                            mode == &Self::RunHoldSprayMode || mode == &Self::RunHoldCardMode;
    if (!isCarrying)
        return;
    // RunHoldCardMode opens the album with this same key, so a refusal there would contradict it.
    const bool wantsAlbum = mode != &Self::RunHoldCardMode && InputManager::GetKeyUpAction(EGameAction::OpenCardAlbum);
    if (wantsAlbum || InputManager::GetKeyUpAction(EGameAction::OpenPhone))
        NotEnoughResourceTextPopup::ShowText(ENotEnoughResourceText::HandFull);
}

void InteractionPlayerController::IgnoreBothPresses()
{
    m_LeftButton.IgnorePress();
    m_RightButton.IgnorePress();
}

// Unlike EnterLockMoveMode, this does not stop the walker itself; it shuts out the shop floor
// through m_IsInUIMode.
void InteractionPlayerController::EnterUIMode()
{
    EnterLockMoveMode_CounterTutorial();
    ResetMousePress();
}

void InteractionPlayerController::ExitUIMode()
{
    // If the view was being steered, its angles are handed to the look controller before that is
    // switched on, or it would carry on from its old ones. DeltaAngle turns an angle such as 350
    // into -10, the signed form.
    if (std::exchange(m_IsLerpingCameraRot, false))
    {
        const Vec3 angles = EulerAngles(m_CameraController->GetObject().LocalRotation());
        m_CameraController->SetRotationAngles(DeltaAngle(0, angles.x), DeltaAngle(0, angles.y));
    }
    HideCursor();
    // An earlier exit may still be waiting; stopping it leaves one delay running, counted from the
    // latest call.
    m_UIModeExit.Stop();
    m_UIModeExit = Run(DelayExitUIMode());
    ResetMousePress();
}

Sequence InteractionPlayerController::DelayExitUIMode()
{
    // The floor stays blocked for these 0.05 seconds, so the input that closed the screen is not
    // also taken as a click on the shop.
    co_await Seconds(kUIModeExitDelay);
    m_IsInUIMode = false;
}

void InteractionPlayerController::EnterLockMoveMode()
{
    SetStopMovement(true);
    EnterLockMoveMode_CounterTutorial();
}

void InteractionPlayerController::ExitLockMoveMode()
{
    SetStopMovement(false);
    ExitLockMove_ForTutorialCounter();
}

// An exit still waiting would otherwise clear m_IsInUIMode a moment later, underneath the screen
// that is just opening.
void InteractionPlayerController::EnterLockMoveMode_CounterTutorial()
{
    ShowCursor();
    m_UIModeExit.Stop(); // of a screen that has only just closed
    m_IsInUIMode = true;
}

// Clears the flag at once, without the delay of ExitUIMode and without handing any camera angles
// over.
void InteractionPlayerController::ExitLockMove_ForTutorialCounter()
{
    HideCursor();
    m_IsInUIMode = false;
}

void InteractionPlayerController::SetStopMovement(bool isStopped)
{
    m_WalkerCtrl->m_IsStopped = isStopped;
}

void InteractionPlayerController::ShowCursor()
{
    m_CameraController->SetEnabled(false);
}

void InteractionPlayerController::HideCursor()
{
    m_CameraController->SetEnabled(true);
}

// Moving things, the phone, the album and talking to a worker are not in the list, so a jump is
// refused there.
bool InteractionPlayerController::CanJump() const
{
    using enum EGameState;
    constexpr EGameState kJumpingStates[] = {DefaultState, HoldingBoxState, HoldingCardState, HoldingItemState,
                                             HoldSprayState};
    return std::ranges::count(kJumpingStates, m_CurrentGameState) > 0;
}

void InteractionPlayerController::ForceLookAt(const Object& target, float lerpSpeed)
{
    m_IsLerpingCameraRot = true;
    // This copies the way the target itself faces, not the direction towards it, and it is read
    // once. StartAimLookAt is the one that turns to face the target's position.
    m_LerpCameraTargetRot = target.Rotation();
    m_LerpCameraRotSpeed = lerpSpeed;
}

void InteractionPlayerController::TeleportTo(Vec3 position)
{
    m_WalkerCtrl->GetObject().SetPosition(position);
}

void InteractionPlayerController::StartAimLookAt(Object& lookTarget, float lerpSpeed, float delay)
{
    m_LookAtTarget = lookTarget;
    m_LerpCameraRotSpeed = lerpSpeed;
    m_LookAtDelayTime = delay;
}

void InteractionPlayerController::SetPlayerPos(Vec3 position)
{
    if (const auto player = Existing())
        player->m_WalkerCtrl->GetObject().SetPosition(position);
}

void InteractionPlayerController::OnEnterPhoneScreenMode()
{
    ShowCursor();
    SetStopMovement(true);
    m_IsPhoneScreenMode = true;
    GameUIScreen::HideEnterGoNextDayIndicatorVisible();
    SetCurrentGameState(EGameState::PhoneState);
}

void InteractionPlayerController::OnExitPhoneScreenMode()
{
    HideCursor();
    SetStopMovement(false);
    // The state changes to default right below, but m_IsPhoneScreenMode stays set for another 0.1
    // seconds, so OnFrame does not reach RunMode until then. If the phone is raised again in that
    // time, the state is PhoneState once more and the waiting sequence must leave the flag alone.
    Run(DelayExitPhoneScreenMode());
    GameUIScreen::ResetEnterGoNextDayIndicatorVisible();
    if (const Ref<AdCallingGamePlayMenu> adverts = AdCallingGamePlayMenu::instance())
        adverts->ExitPhoneScreen();
    SetCurrentGameState(EGameState::DefaultState);
}

Sequence InteractionPlayerController::DelayExitPhoneScreenMode()
{
    co_await Seconds(kPhoneExitDelay);
    if (m_CurrentGameState == EGameState::PhoneState)
        co_return; // it was raised again meanwhile
    DropTargets();
    m_IsPhoneScreenMode = false;
}

void InteractionPlayerController::EnterWorkerInteractMode()
{
    SetCurrentGameState(EGameState::WorkerInteractState);
    m_IsWorkerInteractMode = true;
}

void InteractionPlayerController::ExitWorkerInteractMode()
{
    SetCurrentGameState(EGameState::DefaultState);
    m_IsWorkerInteractMode = false;
}

void InteractionPlayerController::OnEnterWorkbenchMode()
{
    // As a trigger the collider no longer pushes against things while the player stands at the
    // bench. OnExitWorkbenchMode must make it solid again before the walker is released.
    m_PlayerCollider->SetTrigger(true);
    SetStopMovement(true);
    GameUIScreen::SetGameUIVisible(false);
}

void InteractionPlayerController::OnExitWorkbenchMode()
{
    m_PlayerCollider->SetTrigger(false);
    SetStopMovement(false);
    DropTargets();
    GameUIScreen::SetGameUIVisible(true);
    ExitUIMode();
}

} // namespace foil
