/*
 * Keeps the hand of cards and the album mode, from picking cards up to saving, restoring and
 * showing them. Adding, removing and restoring cards all end in OnHeldCardsChanged, which arranges
 * the fan, rewrites the saved hand and leaves the mode once the hand is empty. The front of
 * m_CurrentHoldingCard3dList is the current card, the one handed out and removed first. The static
 * methods look the player up themselves and cope with there being none. Opening and closing the
 * album share one timed guard, so neither can start while the binder is still on its way.
 */
#include "shopfloor/player/InteractionPlayerController.h"

#include "cards/binder/CollectionBinderFlipAnimCtrl.h"
#include "cards/shelves/InteractableCardCompartment.h"
#include "cards/ui/CardUI.h"
#include "cards/world/Card3dUIGroup.h"
#include "cards/world/Card3dUISpawner.h"
#include "cards/world/InteractableCard3d.h"
#include "framework/state/CPlayerData.h"
#include "shopfloor/Layers.h"
#include "shopfloor/input/InputManager.h"
#include "shopfloor/objects/ShelfManager.h"
#include "shopfloor/player/Aiming.h"
#include "shopfloor/player/LookCameraController.h"
#include "ui/hud/GameUIScreen.h"
#include "ui/tutorial/TutorialManager.h"

// Cards in the hands, and the album.
namespace foil
{

namespace
{

// Reached with a full hand; a single card is held straight.
constexpr float kWidestFanAngle = 15;
constexpr float kFanSpeed = 10;

// A card in the hand is always drawn in full, and its foil is lit for being seen in the world; elsewhere the pool's
// culling decides again.
void ShowFaceAsHeld(InteractableCard3d& card, bool isHeld)
{
    const Ref<Card3dUIGroup> face = card.GetCardUI();
    if (!face)
        return;
    face->m_IgnoreCulling = isHeld;
    const Ref<Card3dUISpawner> spawner = Card3dUISpawner::Existing();
    // Letting go swaps the foil materials back and stops there. Whether the face is shown is left
    // to the pool, now that m_IgnoreCulling is off.
    if (!isHeld)
    {
        if (spawner)
        {
            face->m_CardUI->SetFoilMaterialList(spawner->m_FoilMaterialTangentView);
            face->m_CardUI->SetFoilBlendedMaterialList(spawner->m_FoilBlendedMaterialTangentView);
        }
        return;
    }
    // Ignoring culling from here on would not bring back a face that is already hidden, so the
    // cull is reset and the group switched on by hand.
    face->m_CardUI->ResetFarDistanceCull();
    face->m_CardUIAnimGrp->SetActive(true);
    if (spawner)
    {
        face->m_CardUI->SetFoilMaterialList(spawner->m_FoilMaterialWorldView);
        face->m_CardUI->SetFoilBlendedMaterialList(spawner->m_FoilBlendedMaterialWorldView);
    }
}

} // namespace

void InteractionPlayerController::AddHoldCard(InteractableCard3d& card)
{
    const auto player = Existing();
    // A full hand turns the card away without a word, so callers that must know ask
    // HasEnoughSlotToHoldCard first. The limit also keeps ArrangeHeldCards inside its list of
    // places.
    if (!player || Count(player->m_CurrentHoldingCard3dList) >= kHandPlaces)
        return;
    ShowFaceAsHeld(card, true);
    player->m_CurrentHoldingCard3dList.push_back(card);
    player->OnHeldCardsChanged();
}

// Takes out the card that GetCurrentHoldCard returns, without destroying it. A caller that still
// needs the card should fetch it before this call, since afterwards the front is the next one.
void InteractionPlayerController::RemoveCurrentCard()
{
    const auto player = Existing();
    if (!player || player->m_CurrentHoldingCard3dList.empty())
        return;
    if (const Ref<InteractableCard3d> card = player->m_CurrentHoldingCard3dList.front())
        ShowFaceAsHeld(*card, false);
    player->m_CurrentHoldingCard3dList.erase(player->m_CurrentHoldingCard3dList.begin());
    player->OnHeldCardsChanged();
}

void InteractionPlayerController::RemoveAllCard()
{
    const auto player = Existing();
    if (!player)
        return;
    // The exchange empties the hand before the first card is touched, so code that looks at the
    // hand while cards are being destroyed finds it empty rather than half gone.
    for (const Ref<InteractableCard3d>& card : std::exchange(player->m_CurrentHoldingCard3dList, {}))
    {
        if (!card)
            continue;
        // The card data lives in the face, so it must go back to the collection before the card is
        // destroyed. One copy is added for each card.
        if (const Ref<Card3dUIGroup> face = card->GetCardUI())
            CPlayerData::AddCard(face->m_CardUI->GetCardData(), 1);
        card->OnDestroyed();
    }
    player->OnHeldCardsChanged();
}

const RefList<InteractableCard3d>& InteractionPlayerController::GetHoldCardList()
{
    // The method returns a reference, so the case without a player needs a list that outlives the
    // call. With a player it is the live hand, and adding or removing cards while looping over it
    // would break the loop.
    static const RefList<InteractableCard3d> kNone;
    const auto player = Existing();
    return player ? player->m_CurrentHoldingCard3dList : kNone;
}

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
    // Empty references go first, because ArrangeHeldCards and RecordHeldCards dereference the
    // entries without a test.
    std::erase_if(m_CurrentHoldingCard3dList, [](const Ref<InteractableCard3d>& card) { return !card; });
    ArrangeHeldCards();
    RecordHeldCards();
    // One card gives 0 and a full hand gives 1. If kHandPlaces were 5, three cards would give 0.5
    // and so a fan of 7.5 degrees. This sets just the target; TurnCardFan moves the fan there over
    // the next frames.
    const float spread = InverseLerp(1, kHandPlaces, static_cast<float>(Count(m_CurrentHoldingCard3dList)));
    m_HoldCardGrpTargetRotation = Euler(0, 0, kWidestFanAngle * spread);
    if (!m_CurrentHoldingCard3dList.empty())
        return;
    m_IsHoldCardMode = false;
    SetCurrentGameState(EGameState::DefaultState);
}

// The fan fills from its first place, so every card moves up when the first one is put down.
void InteractionPlayerController::ArrangeHeldCards()
{
    for (int i = 0; i < Count(m_CurrentHoldingCard3dList); ++i)
    {
        InteractableCard3d& card = *m_CurrentHoldingCard3dList[static_cast<std::size_t>(i)];
        // The list needs a place for each of the kHandPlaces cards; a shorter one makes at() throw
        // instead of reading past its end.
        const Ref<Object> place = m_HoldCardPosList.at(static_cast<std::size_t>(i));
        card.SetTargetRotation(kNoRotation);
        card.LerpToTransform(place, place);
    }
}

// The saved hand is the hand itself, so a save at any moment holds each card exactly once.
void InteractionPlayerController::RecordHeldCards() const
{
    // Rebuilt from nothing in hand order, so the front card is still the front one after loading.
    std::vector<CardData>& saved = CPlayerData::Data().m_HoldCardDataList;
    saved.clear();
    for (const Ref<InteractableCard3d>& card : m_CurrentHoldingCard3dList)
        if (const Ref<Card3dUIGroup> face = card->GetCardUI())
            saved.push_back(face->m_CardUI->GetCardData());
}

void InteractionPlayerController::RestoreHeldCards()
{
    // This is a copy, since RecordHeldCards clears and refills the saved list itself.
    const std::vector<CardData> saved = CPlayerData::Data().m_HoldCardDataList;
    for (const CardData& cardData : saved)
    {
        const Ref<Card3dUIGroup> face = Card3dUISpawner::GetCardUI();
        Ref<InteractableCard3d> card = InteractableCard3d::Spawn();
        if (!face || !card)
            continue;
        face->m_CardUI->SetCardUI(cardData);
        face->SetCardCountTextVisibility(false);
        // The place follows from the number of cards already restored, not from the position in
        // the saved list, so a card passed over above leaves no gap. OnGameDataFinishLoaded has
        // cut the saved list to kHandPlaces, which keeps the index in range.
        const Object& place = *m_HoldCardPosList.at(m_CurrentHoldingCard3dList.size());
        card->GetObject().SetPose(place.Position(), place.Rotation());
        card->SetCardUIFollow(face);
        card->SetEnableCollision(false);
        // ShowFaceAsHeld gets the face from the card, so the face must be attached to it by now.
        ShowFaceAsHeld(*card, true);
        m_CurrentHoldingCard3dList.push_back(card);
    }
    // Called once after the loop. With nothing restored it sets the default state, and the holding
    // mode is entered only for a hand that has cards.
    OnHeldCardsChanged();
    if (!m_CurrentHoldingCard3dList.empty())
        EnterHoldCardMode();
}

void InteractionPlayerController::TurnCardFan()
{
    // The fan also turns while the album is open, where the number of held cards can change.
    if (!m_IsHoldCardMode && !m_IsViewCardAlbumMode)
        return;
    Object& fan = *m_HoldCardGrpRotation;
    // Each frame covers a share of what is left, so the turn slows as it nears the target. At 60
    // frames a second the share is 10/60, so 12 degrees left shrink to 10.
    fan.SetLocalRotation(Lerp(fan.LocalRotation(), m_HoldCardGrpTargetRotation, Time::Delta() * kFanSpeed));
}

void InteractionPlayerController::EnterHoldCardMode()
{
    // State and flag are set before the slot is clicked. If the click puts down the only card,
    // OnHeldCardsChanged resets both, and setting them afterwards would leave the mode on with an
    // empty hand.
    SetCurrentGameState(EGameState::HoldingCardState);
    m_IsHoldCardMode = true;
    // The card just chosen in the album goes straight onto the slot that was clicked.
    if (m_IsPuttingCardOnDisplay && m_CurrentPutOnDisplayCardCompartment)
        m_CurrentPutOnDisplayCardCompartment->OnMouseButtonUp();
    // This comes last because it also empties the compartment used just above.
    SetIsPuttingCardOnDisplay(false);
}

void InteractionPlayerController::SetIsPuttingCardOnDisplay(bool isPuttingCardOnDisplay)
{
    m_IsPuttingCardOnDisplay = isPuttingCardOnDisplay;
    if (!isPuttingCardOnDisplay)
        m_CurrentPutOnDisplayCardCompartment = {};
}

void InteractionPlayerController::RunHoldCardMode()
{
    // The ray meets the compartment layer alone, so things on other layers do not block it.
    // Putting and taking need a slot in view, while the album key works without one.
    const auto slot = Struck<InteractableCardCompartment>(CastRay(LayerMask{layers::kItemCompartment}, m_RayDistance));
    if (slot != m_CurrentCardCompartment)
    {
        m_CurrentCardCompartment = slot;
        RefreshAimHints();
    }
    if (slot && InputManager::GetKeyUpAction(EGameAction::PutCard))
        slot->OnMouseButtonUp();
    else if (slot && InputManager::GetKeyUpAction(EGameAction::TakeCard))
        slot->OnRightMouseButtonUp();
    else if (InputManager::GetKeyUpAction(EGameAction::OpenCardAlbum))
        EnterViewCardAlbumMode();
}

void InteractionPlayerController::EnterViewCardAlbumMode()
{
    // The second flag is set by GuardAlbum on the way in as well as on the way out, so it also
    // refuses a reopening while the binder is still going down.
    if (m_IsViewCardAlbumMode || m_IsExitingViewCardAlbumMode)
        return;
    m_IsViewCardAlbumMode = true;
    Run(GuardAlbum());
    SetStopMovement(true);
    m_CameraController->EnterViewCardAlbumMode();
    if (m_CollectionBinderFlipAnimCtrl)
        m_CollectionBinderFlipAnimCtrl->StartShowCardAlbum(m_HoldCardAlbumPos);
    SetCurrentGameState(EGameState::ViewAlbumState);
    GameUIScreen::SetGameUIVisible(false);
    TutorialManager::SetGameUIVisible(false);
}

void InteractionPlayerController::RunAlbumMode()
{
    // With no binder the close key still has to work, or the player would be left standing with
    // movement stopped.
    if (!m_CollectionBinderFlipAnimCtrl)
    {
        if (InputManager::GetKeyUpAction(EGameAction::CloseCardAlbum))
            ExitViewCardAlbumMode();
        return;
    }
    CollectionBinderFlipAnimCtrl& binder = *m_CollectionBinderFlipAnimCtrl;
    const bool isCloseUp = binder.IsHoldingCardCloseUp();
    // While a card is held close up nothing is aimed at, so no card behind it becomes the target.
    AimAt(isCloseUp ? Ref<InteractableObject>()
                    : Struck<InteractableCard3d>(CastRay(LayerMask{Layer::UI}, m_RayDistance)));
    // One action a frame, the first released of these.
    using Self = CollectionBinderFlipAnimCtrl;
    // The order of the rows is their priority when several keys are released in one frame. A null
    // method stands for closing the album, which belongs to this class and not to the binder.
    constexpr std::pair<EGameAction, void (Self::*)()> kAlbumActions[] = {
        {EGameAction::TakeAlbumCard, &Self::OnMouseButtonUp},
        {EGameAction::InteractRight, &Self::OnRightMouseButtonUp},
        {EGameAction::CloseCardAlbum, nullptr},
        {EGameAction::FlipNextPage, &Self::FlipNextPage},
        {EGameAction::FlipPreviousPage, &Self::FlipPreviousPage},
        {EGameAction::FlipPreviousPage10, &Self::FlipPrevious10Page},
        {EGameAction::FlipNextPage10, &Self::FlipNext10Page},
        {EGameAction::SortAlbum, &Self::OpenSortAlbumScreen},
    };
    for (const auto& [action, use] : kAlbumActions)
    {
        if (!InputManager::GetKeyUpAction(action))
            continue;
        if (use)
            (binder.*use)();
        else
            ExitViewCardAlbumMode();
        return;
    }
}

void InteractionPlayerController::ExitViewCardAlbumMode()
{
    // A re-sort puts the binder away and brings it back by itself; closing meanwhile would strand it.
    if (!m_IsViewCardAlbumMode || m_IsExitingViewCardAlbumMode ||
        (m_CollectionBinderFlipAnimCtrl && m_CollectionBinderFlipAnimCtrl->IsSorting()))
        return;
    Run(GuardAlbum());
    // Choosing a card in the album may already have entered the holding mode, and the default
    // state would then overwrite HoldingCardState while cards are in the hand.
    if (m_CurrentGameState != EGameState::HoldingCardState)
        SetCurrentGameState(EGameState::DefaultState);
    m_IsViewCardAlbumMode = false;
    SetStopMovement(false);
    m_CameraController->ExitViewCardAlbumMode();
    AimAt({});
    if (m_CollectionBinderFlipAnimCtrl)
        m_CollectionBinderFlipAnimCtrl->HideCardAlbum();
    GameUIScreen::SetGameUIVisible(true);
    TutorialManager::SetGameUIVisible(true);
}

// The binder needs this long to come up or go down.
Sequence InteractionPlayerController::GuardAlbum()
{
    // EnterViewCardAlbumMode and ExitViewCardAlbumMode both test this flag before starting the
    // sequence, so two guards do not overlap and one cannot lift the other's early.
    m_IsExitingViewCardAlbumMode = true;
    co_await Seconds(m_HideCardAlbumTime);
    m_IsExitingViewCardAlbumMode = false;
}

} // namespace foil
