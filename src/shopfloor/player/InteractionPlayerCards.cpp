#include "shopfloor/player/InteractionPlayerController.h"

#include "shopfloor/input/InputManager.h"
#include "shopfloor/player/LookCameraController.h"
#include "ui/hud/GameUIScreen.h"
#include "ui/tutorial/TutorialManager.h"

// Cards in the hands, and the album.
namespace foil
{

namespace
{

constexpr float kWidestFanAngle = 15;
constexpr float kFanSpeed = 10;

} // namespace

bool InteractionPlayerController::HasEnoughSlotToHoldCard()
{
    const auto player = Existing();
    return player && Count(player->m_CurrentHoldingCard3dList) < kHandPlaces;
}

Ref<InteractableCard3d> InteractionPlayerController::GetCurrentHoldCard()
{
    const auto player = Existing();
    if (!player || player->m_CurrentHoldingCard3dList.empty())
        return {};
    return player->m_CurrentHoldingCard3dList.front();
}

void InteractionPlayerController::OnHeldCardsChanged()
{
    const float spread = InverseLerp(1, kHandPlaces, static_cast<float>(Count(m_CurrentHoldingCard3dList)));
    m_HoldCardGrpTargetRotation = Euler(0, 0, kWidestFanAngle * spread);
    if (!m_CurrentHoldingCard3dList.empty())
        return;
    m_IsHoldCardMode = false;
    SetCurrentGameState(EGameState::DefaultState);
}

void InteractionPlayerController::TurnCardFan()
{
    if (!m_IsHoldCardMode && !m_IsViewCardAlbumMode)
        return;
    Object& fan = *m_HoldCardGrpRotation;
    fan.SetLocalRotation(Lerp(fan.LocalRotation(), m_HoldCardGrpTargetRotation, Time::Delta() * kFanSpeed));
}

void InteractionPlayerController::EnterHoldCardMode()
{
    SetCurrentGameState(EGameState::HoldingCardState);
    m_IsHoldCardMode = true;
    // TODO(cards): while m_IsPuttingCardOnDisplay, OnMouseButtonUp of the slot to be filled, if it still exists
    SetIsPuttingCardOnDisplay(false);
}

void InteractionPlayerController::SetIsPuttingCardOnDisplay(bool isPuttingCardOnDisplay)
{
    m_IsPuttingCardOnDisplay = isPuttingCardOnDisplay;
    // TODO(cards): clearing it forgets m_CurrentPutOnDisplayCardCompartment
}

void InteractionPlayerController::RunHoldCardMode()
{
    // TODO(cards): aim at a card slot on layers::kItemCompartment; PutCard and TakeCard are its two clicks
    if (InputManager::GetKeyUpAction(EGameAction::OpenCardAlbum))
        EnterViewCardAlbumMode();
}

void InteractionPlayerController::EnterViewCardAlbumMode()
{
    if (m_IsViewCardAlbumMode || m_IsExitingViewCardAlbumMode)
        return;
    m_IsViewCardAlbumMode = true;
    Run(GuardAlbum());
    SetStopMovement(true);
    m_CameraController->EnterViewCardAlbumMode();
    // TODO(cards): the binder's StartShowCardAlbum(m_HoldCardAlbumPos)
    SetCurrentGameState(EGameState::ViewAlbumState);
    GameUIScreen::SetGameUIVisible(false);
    TutorialManager::SetGameUIVisible(false);
}

void InteractionPlayerController::RunAlbumMode()
{
    // TODO(cards): AimAt the InteractableCard3d on Layer::UI, and hand the binder its clicks, page flips and SortAlbum
    if (InputManager::GetKeyUpAction(EGameAction::CloseCardAlbum))
        ExitViewCardAlbumMode();
}

void InteractionPlayerController::ExitViewCardAlbumMode()
{
    if (!m_IsViewCardAlbumMode || m_IsExitingViewCardAlbumMode)
        return;
    Run(GuardAlbum());
    if (m_CurrentGameState != EGameState::HoldingCardState)
        SetCurrentGameState(EGameState::DefaultState);
    m_IsViewCardAlbumMode = false;
    SetStopMovement(false);
    m_CameraController->ExitViewCardAlbumMode();
    // TODO(cards): the binder's HideCardAlbum
    GameUIScreen::SetGameUIVisible(true);
    TutorialManager::SetGameUIVisible(true);
}

// The binder needs this long to come up or go down.
Sequence InteractionPlayerController::GuardAlbum()
{
    m_IsExitingViewCardAlbumMode = true;
    co_await Seconds(m_HideCardAlbumTime);
    m_IsExitingViewCardAlbumMode = false;
}

} // namespace foil
