/*
 * Moves the binder between a parking spot far away and a point in front of the player, and runs
 * the close-up of a single card from its pockets. StartShowCardAlbum and HideCardAlbum set flags
 * and start timed sequences, and FollowCamera reads those flags each late frame to place the
 * binder. Aiming at a card records it; the mouse buttons then open a close-up or move a copy into
 * the hand. A close-up ends with the card flying back to its pocket, or in the hand if the binder
 * is put away first. Re-sorting runs the hide and the show in turn, with m_IsSorting set across
 * both.
 */
#include "cards/binder/BinderPageGrp.h"
#include "cards/binder/CollectionBinderFlipAnimCtrl.h"
#include "cards/binder/CollectionBinderUI.h"
#include "cards/data/MonsterData.h"
#include "cards/opening/CardOpeningSequenceUI.h"
#include "cards/ui/CardUI.h"
#include "cards/world/Card3dUIGroup.h"
#include "cards/world/Card3dUISpawner.h"
#include "cards/world/InteractableCard3d.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/core/Time.h"
#include "framework/sound/SoundManager.h"
#include "framework/state/CPlayerData.h"
#include "framework/tables/InventoryBase.h"
#include "shopfloor/objects/ShelfManager.h"
#include "shopfloor/player/CenterDot.h"
#include "shopfloor/player/InteractionPlayerController.h"
#include "shopfloor/player/LookCameraController.h"
#include "shopfloor/touch/UIAssetsHolder.h"
#include "ui/hud/ImageFadeInOut.h"
#include "ui/hud/NotEnoughResourceTextPopup.h"

// Bringing the binder up and putting it away, the close-up of a card, and taking copies into the hand.
namespace foil
{

namespace
{

constexpr Vec3 kParked{-100000, -100000, -100000};
constexpr float kVolume = 0.6f;
constexpr float kFollowRate = 5;
constexpr float kDefaultHideTime = 0.6f;
// Taken off the hide time: with the default of 0.6 s, the binder stops taking new target poses
// after 0.5 s.
constexpr float kLerpEndsEarly = 0.1f;
constexpr float kHideLockExtra = 0.1f;
constexpr float kResortReopenDelay = 0.05f;
constexpr float kTiltPitchScale = 1.5f;
constexpr float kTiltPitchLimit = 15;
constexpr float kTiltYawLimit = 35;

} // namespace

void CollectionBinderFlipAnimCtrl::OnCreate()
{
    m_ShowHideAnim->GetObject().SetActive(false);
    for (const Ref<BinderPageGrp>& page : m_BinderPageGrpList)
        page->SetTrigger("CloseBinder");
    // Groups 1 and 2 are addressed directly, so the list must hold at least three page groups.
    m_BinderPageGrpList.at(1)->SetVisibility(false);
    m_BinderPageGrpList.at(2)->SetVisibility(false);
    // The cards need this link back to the binder. A close-up card gets it too, and loses it when
    // it goes into the hand.
    for (const Ref<InteractableCard3d>& card : m_InteractableCard3dList)
        card->m_CollectionBinderFlipAnimCtrl = *this;
    m_Index = 1;
    StartFlipLock(HideTime());
    Park();
}

void CollectionBinderFlipAnimCtrl::OnFrame()
{
    StepFlips();
    TiltCloseUp();
}

void CollectionBinderFlipAnimCtrl::OnLateFrame()
{
    FollowCamera();
}

// Read afresh on each call, so the show, the hide and their delays follow the player's setting.
// The default stands in when there is no player.
float CollectionBinderFlipAnimCtrl::HideTime() const
{
    const auto player = InteractionPlayerController::Existing();
    return player ? player->m_HideCardAlbumTime : kDefaultHideTime;
}

void CollectionBinderFlipAnimCtrl::Park()
{
    // Parking only moves the binder. Its object stays active, so its frame methods and sequences
    // are not cut off here.
    GetObject().SetPosition(kParked);
}

void CollectionBinderFlipAnimCtrl::StartShowCardAlbum(Ref<Object> targetFollowPos)
{
    // A re-sort also comes through here, but it must leave the cards in the player's hand alone.
    if (!m_IsSorting && !InteractionPlayerController::GetHoldCardList().empty())
    {
        // The hand goes back into the collection, which is then sorted again.
        m_IsHoldingCardCloseUp = false;
        InteractionPlayerController::RemoveAllCard();
        m_CanUpdateSort = true;
    }
    m_OpenBinder = true;
    m_IsInViewCardAlbumMode = true;
    m_IsLerpingPos = true;
    m_IsHidingAlbum = false;
    // A park still pending from an earlier hide would send the reopened binder away and end the
    // album mode. An old end-of-lerp timer would likewise cut the new follow short, so both are
    // stopped before anything starts.
    m_Park.Stop();
    m_EndLerp.Stop();
    m_EndLerp = Run(DelayEndLerpPos());

    m_TargetFollowPos = targetFollowPos;
    GetObject().SetPose(targetFollowPos->Position(), targetFollowPos->Rotation());
    m_TargetLerpPos = targetFollowPos->Position();
    m_TargetLerpRot = targetFollowPos->Rotation();
    m_ShowHideAnim->GetObject().SetActive(true);
    m_ShowHideAnim->Restart("ShowCardAlbum");
    GetObject().SetActive(true);
    StartFlipLock(HideTime());
    SoundManager::PlayAudio("SFX_AlbumOpen", kVolume);
    SoundManager::PlayAudio("SFX_WhipSoft", kVolume);
}

// Until this fires, FollowCamera keeps refreshing its target from the follow point. Afterwards a
// shown binder settles at the last target and no longer moves with the player's view.
Sequence CollectionBinderFlipAnimCtrl::DelayEndLerpPos()
{
    co_await Seconds(HideTime() - kLerpEndsEarly);
    m_IsLerpingPos = false;
}

// While shown, the binder eases toward a stored target; while hiding, it is tied to the follow
// point itself. Nothing moves once the album mode is off, which is what lets the binder stay
// parked.
void CollectionBinderFlipAnimCtrl::FollowCamera()
{
    if (!m_IsInViewCardAlbumMode || !m_TargetFollowPos)
        return;
    const Object& follow = *m_TargetFollowPos;
    if (m_IsLerpingPos)
    {
        m_TargetLerpPos = follow.Position();
        m_TargetLerpRot = follow.Rotation();
        const auto player = InteractionPlayerController::Existing();
        if (!m_IsHidingAlbum && player)
            player->m_CameraController->EnterViewCardAlbumMode();
    }
    Object& self = GetObject();
    const float delta = Time::Delta();
    if (!m_IsHidingAlbum)
    {
        // Covers a share of the remaining distance each frame: at a delta of 0.02 s the share is
        // 0.02 * 5 = 0.1. The clamp keeps a frame longer than 0.2 s from carrying the position
        // past its target.
        self.SetPose(Lerp(self.Position(), m_TargetLerpPos, Clamp01(delta * kFollowRate)),
                     Lerp(self.Rotation(), m_TargetLerpRot, delta * kFollowRate));
        return;
    }
    // The timer is a fraction of the hide time: a frame of 0.03 s adds 0.05 when hiding takes 0.6
    // s. Only the rotation is blended by it. The position keeps the offset taken at the start, so
    // with the follow point at 10 and the binder at 8, a move of the point to 11 puts the binder
    // at 9.
    m_LerpTimer += delta / HideTime();
    self.SetPose(follow.Position() - m_OffsetPos, Lerp(m_StartRot, follow.Rotation(), m_LerpTimer));
}

void CollectionBinderFlipAnimCtrl::HideCardAlbum()
{
    // The close-up card is tried first, during a re-sort too, and that path switches the player to
    // hold mode by itself. Only if it puts nothing in the hand, and no re-sort is running, is the
    // display flag dropped and hold mode entered for cards already carried.
    if (!PutCloseUpCardInHand() && !m_IsSorting)
    {
        if (const auto player = InteractionPlayerController::Existing())
        {
            player->SetIsPuttingCardOnDisplay(false);
            if (!player->m_CurrentHoldingCard3dList.empty())
                player->EnterHoldCardMode();
        }
    }
    ClearAimedCard();
    if (m_CollectionBinderUI->IsSortAlbumScreenOpen())
        m_CollectionBinderUI->CloseSortAlbumScreen();

    const Object& self = GetObject();
    // Without a follow point the offset comes out as zero.
    const Vec3 follow = m_TargetFollowPos ? m_TargetFollowPos->Position() : self.Position();
    m_OffsetPos = follow - self.Position();
    m_StartRot = self.Rotation();
    m_IsLerpingPos = true;
    m_IsHidingAlbum = true;
    m_LerpTimer = 0;
    m_CloseBinder = true;
    m_ShowHideAnim->Restart("HideCardAlbum");
    m_EndLerp.Stop();
    m_EndLerp = Run(DelayEndLerpPos());
    m_Park.Stop();
    m_Park = Run(DelayParkAfterHide());

    // Flips stay locked slightly longer than the binder needs to park: 0.7 s against 0.6 s by
    // default.
    StartFlipLock(HideTime() + kHideLockExtra);
    m_CollectionBinderUI->CloseScreen();
    HideCloseUpValue();
    m_CollectionBinderUI->HideCardName();
    m_BlackBGFade->SetFadeOut(12, 0);
    SoundManager::PlayAudio("SFX_AlbumOpen", kVolume);
}

Sequence CollectionBinderFlipAnimCtrl::DelayParkAfterHide()
{
    co_await Seconds(HideTime());
    // Cleared before parking, since FollowCamera would otherwise pull the binder back from its
    // parking spot on the next late frame.
    m_IsInViewCardAlbumMode = false;
    Park();
    m_IsHidingAlbum = false;
    m_ShowHideAnim->GetObject().SetActive(false);
}

// A card in close-up goes into the hand as the binder is put away, one copy fewer in the collection.
bool CollectionBinderFlipAnimCtrl::PutCloseUpCardInHand()
{
    const Ref<InteractableCard3d> card = m_CurrentSpawnedInteractableCard3d;
    // Nothing has been changed yet at this point, so a full hand leaves the close-up and the
    // collection count as they were.
    if (!m_IsHoldingCardCloseUp || !card || !InteractionPlayerController::HasEnoughSlotToHoldCard())
        return false;
    CenterDot::SetVisibility(true);
    m_IsHoldingCardCloseUp = false;
    m_IsExitingCardCloseUp = false;
    card->m_CollectionBinderFlipAnimCtrl = {};
    card->SetTargetRotation(kNoRotation);
    CPlayerData::ReduceCard(card->GetCardUI()->m_CardUI->GetCardData(), 1);
    InteractionPlayerController::AddHoldCard(*card);
    if (const auto player = InteractionPlayerController::Existing())
        player->EnterHoldCardMode();
    // The card now belongs to the hand. Were the reference kept, the next close-up would reuse
    // that very card instead of spawning one.
    m_CurrentSpawnedInteractableCard3d = {};
    return true;
}

void CollectionBinderFlipAnimCtrl::OnCardRaycasted(InteractableCard3d& interactableCard)
{
    // The aim is frozen during a close-up, so no price popup appears over the cards behind it.
    if (m_IsHoldingCardCloseUp)
        return;
    m_CurrentRaycastedInteractableCard3d = interactableCard;
    const Ref<Card3dUIGroup> face = interactableCard.GetCardUI();
    if (!face)
        return;
    m_CardPricePopupUI->ShowCardPricePopup(CPlayerData::GetCardMarketPrice(face->m_CardUI->GetCardData()),
                                           interactableCard.GetObject().Position());
    // The card's place in the list is kept for TakeCopyIntoHand, which passes it to the page to
    // update the right pocket. The third card in the list gives 2.
    const auto pocket = std::ranges::find(m_InteractableCard3dList, Ref<InteractableCard3d>(interactableCard));
    m_CurrentRaycastedCardIndex = static_cast<int>(pocket - m_InteractableCard3dList.begin());
}

void CollectionBinderFlipAnimCtrl::OnCardRaycastEnded()
{
    m_CurrentRaycastedInteractableCard3d = {};
    m_CardPricePopupUI->HideCardPricePopup();
}

// The aim leaves the card, as far as the player is concerned too.
void CollectionBinderFlipAnimCtrl::ClearAimedCard()
{
    // The member is emptied before the card is told, so whatever OnRaycastEnded sets off already
    // finds no aimed card. The local reference keeps the card at hand for the call.
    if (const Ref<InteractableCard3d> aimed = std::exchange(m_CurrentRaycastedInteractableCard3d, {}))
    {
        if (const auto player = InteractionPlayerController::Existing();
            player && player->m_CurrentRaycastObject == Ref<InteractableObject>(*aimed))
            player->m_CurrentRaycastObject = {};
        aimed->OnRaycastEnded();
    }
    m_CardPricePopupUI->HideCardPricePopup();
}

void CollectionBinderFlipAnimCtrl::OnMouseButtonUp()
{
    // Clicks open or end a close-up only with the sort panel shut and an empty hand. While a card
    // is flying back, a click does nothing.
    if (m_CollectionBinderUI->IsSortAlbumScreenOpen() || !InteractionPlayerController::GetHoldCardList().empty())
        return;
    if (m_IsHoldingCardCloseUp)
    {
        if (!m_IsExitingCardCloseUp)
            ExitViewUpCloseState();
        return;
    }
    if (!m_IsExitingCardCloseUp)
        EnterViewUpCloseState();
}

void CollectionBinderFlipAnimCtrl::EnterViewUpCloseState()
{
    const Ref<InteractableCard3d> aimed = m_CurrentRaycastedInteractableCard3d;
    const auto player = InteractionPlayerController::Existing();
    if (!aimed || !aimed->GetCardUI() || m_IsHoldingCardCloseUp || !player)
        return;
    // Taken as a copy, because the aim is cleared and the pocket may be hidden further down while
    // the data is still needed.
    const CardData cardData = aimed->GetCardUI()->m_CardUI->GetCardData();
    CenterDot::SetVisibility(false);
    m_IsHoldingCardCloseUp = true;
    InteractionPlayerController::ClearToolTip();
    InteractionPlayerController::AddToolTip(EGameAction::CloseCardAlbum);
    InteractionPlayerController::AddToolTip(EGameAction::PutCard);

    // One spawned card serves successive close-ups. A reused one was asked to hide at the end of
    // its last flight, so its move is stopped and both it and its face are switched on again.
    Ref<InteractableCard3d> card = m_CurrentSpawnedInteractableCard3d;
    Ref<Card3dUIGroup> face;
    if (!card)
    {
        face = Card3dUISpawner::GetCardUI();
        card = InteractableCard3d::Spawn();
        m_CurrentSpawnedInteractableCard3d = card;
    }
    else
    {
        card->StopLerpToTransform();
        face = card->GetCardUI() ? card->GetCardUI() : Card3dUISpawner::GetCardUI();
        face->GetObject().SetActive(true);
        card->GetObject().SetActive(true);
    }
    face->m_IgnoreCulling = true;
    face->m_CardUIAnimGrp->SetActive(true);
    face->m_CardUI->SetFoilCullListVisibility(true);
    face->m_CardUI->ResetFarDistanceCull();
    face->m_CardUI->SetFoilMaterialList(Card3dUISpawner::Instance()->m_FoilMaterialTangentView);
    face->m_CardUI->SetCardUI(cardData);
    face->SetCardCountTextVisibility(false);
    const Object& from = aimed->GetObject();
    // Face and card start at the pocket's pose, so the card seems to leave the binder before it
    // moves to the close-up position.
    face->GetObject().SetPose(from.Position(), from.Rotation());
    card->GetObject().SetPose(from.Position(), from.Rotation());
    card->SetCardUIFollow(face);
    card->LerpToTransform(player->m_HoldCardCloseUpPos, player->m_HoldCardCloseUpPos);
    card->SetEnableCollision(false);
    card->m_CollectionBinderFlipAnimCtrl = *this;

    m_CurrentViewInteractableCard3d = aimed;
    // With a single copy, the one in close-up is the one from the pocket, so the pocket looks
    // empty until the card returns. With two or more, the pocket keeps showing the card.
    if (CPlayerData::GetCardAmount(cardData) <= 1)
        aimed->GetCardUI()->GetObject().SetActive(false);
    ClearAimedCard();

    m_CollectionBinderUI->CloseScreen();
    const float price = CPlayerData::GetCardMarketPrice(cardData);
    m_CardOpeningSequenceUI->ShowSingleCardValue(price);
    // The lookup may give null, in which case the name is left empty and the type is still shown.
    const MonsterData* monster = InventoryBase::GetMonsterData(cardData.monsterType);
    m_CollectionBinderUI->ShowCardName(monster ? monster->GetName() : std::string(),
                                       CPlayerData::GetFullCardTypeName(cardData, false), cardData.isFoil);
    m_BlackBGFade->SetFadeIn(3, 0.2f);
    SoundManager::GenericPop();

    // When the player is choosing a card to put on display, album mode ends as soon as the
    // close-up opens.
    if (player->m_IsPuttingCardOnDisplay)
        player->ExitViewCardAlbumMode();
}

void CollectionBinderFlipAnimCtrl::TiltCloseUp()
{
    const Ref<InteractableCard3d> card = m_CurrentSpawnedInteractableCard3d;
    const auto player = InteractionPlayerController::Existing();
    // No tilt during the flight back, or it would overwrite the neutral rotation that
    // ExitViewUpCloseState has set.
    if (!m_IsBookOpen || !m_IsHoldingCardCloseUp || m_IsExitingCardCloseUp || !card || !player)
        return;
    const LookCameraController& look = *player->m_CameraController;
    // Pitch is scaled before it is clamped: a look delta of 8 gives 12, while 12 gives 18 and is
    // held at 15. Yaw is unscaled and its sign is turned, so a delta of 40 gives -35.
    const float pitch = Clamp(kTiltPitchScale * look.GetViewCardDeltaAngleX(), -kTiltPitchLimit, kTiltPitchLimit);
    const float yaw = -Clamp(look.GetViewCardDeltaAngleY(), -kTiltYawLimit, kTiltYawLimit);
    card->SetTargetRotation(Euler(pitch, yaw, 0));
}

void CollectionBinderFlipAnimCtrl::ExitViewUpCloseState()
{
    if (!m_IsHoldingCardCloseUp || m_IsExitingCardCloseUp)
        return;
    CenterDot::SetVisibility(true);
    InteractionPlayerController::RestoreHiddenToolTip();
    // m_IsHoldingCardCloseUp stays set as well until OnCardFinishLerpHide, so no other close-up
    // can start while the card is on its way back.
    m_IsExitingCardCloseUp = true;
    const Ref<InteractableCard3d> viewed = m_CurrentViewInteractableCard3d;
    if (viewed && viewed->GetCardUI())
    {
        // The card flies to a separate transform set to the front of the pocket's face. If the
        // pocket has no face, that transform keeps its previous pose.
        const Object& front = *viewed->GetCardUI()->m_CardFrontMeshPos;
        m_InteractableCardFollowTransform->SetPose(front.Position(), front.Rotation());
    }
    // With no card to fly back, the exit is finished at once; the two close-up flags would
    // otherwise stay set and block further clicks.
    if (const Ref<InteractableCard3d> card = m_CurrentSpawnedInteractableCard3d)
    {
        card->SetTargetRotation(kNoRotation);
        card->LerpToTransform(m_InteractableCardFollowTransform, m_InteractableCardFollowTransform);
        card->SetHideItemAfterFinishLerp();
    }
    else
        OnCardFinishLerpHide();
    m_CollectionBinderUI->OpenScreen();
    HideCloseUpValue();
    m_CollectionBinderUI->HideCardName();
    m_BlackBGFade->SetFadeOut(12, 0);
    SoundManager::GenericPop(1, 0.9f);
}

// Showing the value in close-up rested the touch joystick as a pack does; it goes with the value. The gameplay
// buttons stay as album mode has them, which is hidden with the HUD.
void CollectionBinderFlipAnimCtrl::HideCloseUpValue()
{
    // Has to be read before the value is hidden, or it could no longer tell whether there was
    // anything to undo.
    const bool wasShown = m_CardOpeningSequenceUI->IsSingleCardValueShown();
    m_CardOpeningSequenceUI->HideSingleCardValue();
    if (const Ref<UIAssetsHolder> touch = UIAssetsHolder::Existing(); wasShown && touch)
        touch->HideJStatic();
}

// Ends the exit: frees the binder for the next close-up and shows the pocket's face again, in case
// it was hidden for a last copy.
void CollectionBinderFlipAnimCtrl::OnCardFinishLerpHide()
{
    m_IsHoldingCardCloseUp = false;
    m_IsExitingCardCloseUp = false;
    if (const Ref<InteractableCard3d> viewed = m_CurrentViewInteractableCard3d)
        if (viewed->GetCardUI())
            viewed->GetCardUI()->GetObject().SetActive(true);
}

// The binder goes down and comes back up in the new order, the player staying in album mode throughout.
Sequence CollectionBinderFlipAnimCtrl::DelayAlbumSort()
{
    // Set before the hide and cleared after the show, because both read it: the hide to leave the
    // player's mode alone, the show to leave the hand alone.
    m_IsSorting = true;
    HideCardAlbum();
    co_await Seconds(kSortTime);
    // The order is updated between hiding and showing, so the pages do not change while the binder
    // is in its open position.
    OnSortingMethodUpdated(true);
    co_await Seconds(kResortReopenDelay);
    if (m_TargetFollowPos)
        StartShowCardAlbum(m_TargetFollowPos);
    m_IsSorting = false;
}

void CollectionBinderFlipAnimCtrl::OnRightMouseButtonUp()
{
    // TakeCopyIntoHand uses the aimed card without a check of its own, so it must only be called
    // with one.
    if (m_CurrentRaycastedInteractableCard3d)
        TakeCopyIntoHand();
}

void CollectionBinderFlipAnimCtrl::TakeCopyIntoHand()
{
    // Checked before anything is spawned or subtracted, so a full hand costs no card.
    if (!InteractionPlayerController::HasEnoughSlotToHoldCard())
    {
        NotEnoughResourceTextPopup::ShowText(ENotEnoughResourceText::HandFull);
        return;
    }
    const Ref<InteractableCard3d> aimed = m_CurrentRaycastedInteractableCard3d;
    const Ref<Card3dUIGroup> pocket = aimed->GetCardUI();
    if (!pocket)
        return;
    const CardData cardData = pocket->m_CardUI->GetCardData();
    const Ref<Card3dUIGroup> face = Card3dUISpawner::GetCardUI();
    auto& card = InteractableCard3d::Spawn();
    face->m_CardUI->SetCardUI(cardData);
    face->SetCardCountTextVisibility(false);
    const Object& from = aimed->GetObject();
    face->GetObject().SetPose(from.Position(), from.Rotation());
    card.GetObject().SetPose(from.Position(), from.Rotation());
    card.SetCardUIFollow(face);
    card.SetEnableCollision(false);

    // Subtract first, then read the amount, so that the pocket shows what remains. From 3 copies
    // the pocket goes to 2; from 1 it goes to 0, and the pocket card is switched off and the aim
    // cleared.
    CPlayerData::ReduceCard(cardData, 1);
    const int left = CPlayerData::GetCardAmount(cardData);
    m_BinderPageGrpList[0]->SetSingleCard(m_CurrentRaycastedCardIndex, cardData, left);
    if (left <= 0)
    {
        aimed->GetObject().SetActive(false);
        ClearAimedCard();
    }
    InteractionPlayerController::AddHoldCard(card);
    InteractionPlayerController::RemoveToolTip(EGameAction::ViewAlbumCard);
}

} // namespace foil
