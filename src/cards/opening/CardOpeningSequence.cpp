/*
 * Brings a held pack in front of the camera, rolls its cards into the collection and afterwards
 * gives the player back control. While m_IsScreenActive is set, OnFrame reads the input and then
 * runs either the fly-in, as long as m_IsReadyingToOpen is set, or the reveal states. Opening the
 * landed pack clears that second flag and calls OpenScreen, which rolls and stores the cards
 * before the reveal begins. m_CurrentItem holds the pack all the while; FinishCanceling lets go of
 * it with the pack back in the hand, EndOpening with the pack used up.
 */
#include "cards/opening/CardOpeningSequence.h"

#include "cards/binder/CollectionBinderFlipAnimCtrl.h"
#include "cards/opening/CardOpeningSequenceUI.h"
#include "cards/ui/CardUI.h"
#include "cards/world/Card3dUIGroup.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/core/Time.h"
#include "engine/render/MeshRenderer.h"
#include "framework/events/CEventManager.h"
#include "framework/flow/CGameManager.h"
#include "framework/sound/SoundManager.h"
#include "framework/state/CPlayerData.h"
#include "framework/tables/InventoryBase.h"
#include "mobile/calling/AdCallingGamePlayMenu.h"
#include "shopfloor/input/InputManager.h"
#include "shopfloor/items/Item.h"
#include "shopfloor/player/CameraFOVControl.h"
#include "shopfloor/player/CenterDot.h"
#include "shopfloor/player/InteractionPlayerController.h"
#include "ui/hud/GameUIScreen.h"
#include "ui/hud/ImageFadeInOut.h"
#include "ui/tutorial/TutorialManager.h"

// Readying a pack, the fly-in and its cancel, the start of the reveal and its end.
namespace foil
{

namespace
{

constexpr float kOpeningFieldOfView = 40;
constexpr float kBackdropFadeSpeed = 3;
constexpr float kCancelPitch = 0.9f;

Ref<InteractionPlayerController> Player()
{
    return InteractionPlayerController::Existing();
}

} // namespace

void CardOpeningSequence::OnCreate()
{
    m_CardPackMesh->GetObject().SetActive(false);
    m_StateIndex = 0;
    m_CardOpeningUIGroup->SetActive(false);
    m_NewCardIcon->SetActive(false);
    m_HighValueCardIcon->SetActive(false);
    m_CardOpeningSequenceUI->m_CardValueTextGrp->SetActive(false);
    m_CardOpeningSequenceUI->m_TotalCardValueTextGrp->SetActive(false);
    m_CardOpeningSequenceUI->m_FoilRainbowGlowingBG->SetActive(false);
    if (m_FinishButton)
        m_FinishButton->SetActive(false);
    for (const Ref<Card3dUIGroup>& card : m_Card3dUIList)
        card->SetVisibility(false);
}

void CardOpeningSequence::OnDisable()
{
    // A delay still under way must not run on while the component is disabled.
    m_StateDelay.Stop();
}

void CardOpeningSequence::ReadyingCardPack(Item& item)
{
    // A second pack is refused during the fly-in: it would overwrite m_CurrentItem, and the first
    // pack would be neither opened nor returned.
    if (m_IsReadyingToOpen)
        return;
    m_IsScreenActive = true;
    LockPlayer(true);
    m_IsReadyingToOpen = true;
    m_IsReadyToOpen = false;
    m_LerpPosTimer = 0;
    // Must be set before KeepPackInSavedHand, which does nothing without a current item.
    m_CurrentItem = item;
    KeepPackInSavedHand(true);

    m_CardPackAnimator->ShowAt("PackOpenAnim", 0); // whole again, before the start pose is taken
    Object& pack = m_CardPackMesh->GetObject();
    pack.SetLocalPosition(m_StartLerpTransform->LocalPosition());
    pack.SetLocalRotation(m_StartLerpTransform->LocalRotation());
    pack.SetLocalScale(m_StartLerpTransform->LocalScale());
    m_CardPackMesh->SetMesh(item.m_Mesh->GetMesh());
    m_CardPackMesh->SetMaterials(item.m_Mesh->Materials());
    pack.SetActive(true);
    // The rig now wears the item's mesh and materials, so the item itself is hidden. It is not
    // used up yet, because a cancel shows it again.
    item.GetObject().SetActive(false);
    m_CardOpeningUIGroup->SetActive(false);

    const Ref<InteractionPlayerController> player = Player();
    player->m_BlackBGWorldUIFade->SetFadeIn(kBackdropFadeSpeed, 0);
    ShowHud(false);
    InteractionPlayerController::TempHideToolTip();
    InteractionPlayerController::AddToolTip(EGameAction::OpenPack, true);
    InteractionPlayerController::AddToolTip(EGameAction::CancelOpenPack);
    InteractionPlayerController::SetAllHoldItemVisibility(false);
    player->m_CameraFOVController->StartLerpToFOV(kOpeningFieldOfView);
    CardOpeningSequenceUI::SetTouchControlsResting(true); // nothing but the pack is at hand
    SoundManager::GenericPop(1, 1);
}

// Calls come in pairs: ReadyingCardPack locks, and FinishCanceling or EndOpening unlocks. In a run
// of packs the player is unlocked and locked again between two of them.
void CardOpeningSequence::LockPlayer(bool isLocked)
{
    const Ref<InteractionPlayerController> player = Player();
    if (!player)
        return;
    if (isLocked)
    {
        player->EnterLockMoveMode();
        player->OnEnterOpenPackState();
        return;
    }
    player->ExitLockMoveMode();
    player->OnExitOpenPackState();
}

void CardOpeningSequence::ShowHud(bool isShown)
{
    TutorialManager::SetGameUIVisible(isShown);
    CenterDot::SetVisibility(isShown);
    if (isShown)
        GameUIScreen::ResetEnterGoNextDayIndicatorVisible();
    else
        GameUIScreen::HideEnterGoNextDayIndicatorVisible();
}

// A readied pack has left the hand, but until it is rolled it is still the player's: the saved hand keeps it in
// front, where a cancel would put it back. The saved hand is compared with the real one, so that a hand recorded
// again meanwhile neither loses a pack nor keeps one twice.
void CardOpeningSequence::KeepPackInSavedHand(bool isKept) const
{
    const Ref<InteractionPlayerController> player = Player();
    if (!m_CurrentItem || !player)
        return;
    const EItemType kind = m_CurrentItem->GetItemType();
    std::vector<EItemType>& saved = CPlayerData::Data().m_HoldItemTypeList;
    const auto held = std::ranges::count_if(
        player->m_HoldItemList, [kind](const Ref<Item>& item) { return item && item->GetItemType() == kind; });
    const auto savedCount = std::ranges::count(saved, kind);
    // With two packs of a kind left in the hand and two saved, readying a third makes the saved
    // count 3. Rolling it finds 3 > 2 and takes one out. Had the hand been recorded again
    // meanwhile, the saved count would be 2 already and nothing would be removed.
    if (isKept && savedCount == held)
        saved.insert(saved.begin(), kind);
    else if (!isKept && savedCount > held)
        saved.erase(std::ranges::find(saved, kind));
}

void CardOpeningSequence::OnFrame()
{
    if (!m_IsScreenActive)
        return;
    // Read first, so that the step below sees this frame's press and not the last one's.
    ReadInput();
    if (m_IsReadyingToOpen)
        RunFlyIn();
    else
        RunState();
}

// A tap fires once, on release; holding the key fires every 0.05 seconds.
void CardOpeningSequence::ReadInput()
{
    constexpr float kAutoFireRate = 0.05f;
    // Cleared every frame, so one firing is seen by a single frame.
    m_IsAutoFire = false;
    if (InputManager::GetKeyDownAction(EGameAction::OpenPack))
        m_IsAutoFireKeydown = true;
    bool fires = false;
    if (InputManager::GetKeyUpAction(EGameAction::OpenPack))
    {
        m_IsAutoFireKeydown = false;
        // The timer is above zero if the key was held without firing since the last reset. A
        // release in the frame after an automatic firing finds 0 and adds no extra one.
        fires = m_AutoFireTimer > 0;
    }
    else if (m_IsAutoFireKeydown)
    {
        m_AutoFireTimer += Time::Delta();
        fires = m_AutoFireTimer >= kAutoFireRate;
    }
    else
        fires = m_AutoFireTimer > 0;
    if (!fires)
        return;
    // Starts again from zero and drops the excess: with frames of 0.02 seconds the timer reads
    // 0.02, 0.04, 0.06, so a held key fires on every third frame.
    m_AutoFireTimer = 0;
    m_IsAutoFire = true;
}

void CardOpeningSequence::RunFlyIn()
{
    if (!m_IsReadyToOpen)
    {
        // The timer is the share of the way flown, and a cancel runs the same path backwards. At
        // the default speed of 3 either direction takes a third of a second.
        m_LerpPosTimer += Time::Delta() * m_LerpPosSpeed * (m_IsCanceling ? -1.0f : 1.0f);
        const float share = Clamp01(m_LerpPosTimer);
        Object& pack = m_CardPackMesh->GetObject();
        pack.SetLocalPosition(Lerp(m_StartLerpTransform->LocalPosition(), Vec3(0), share));
        pack.SetLocalRotation(Lerp(m_StartLerpTransform->LocalRotation(), kNoRotation, share));
        pack.SetLocalScale(Lerp(m_StartLerpTransform->LocalScale(), Vec3(1), share));
        if (m_LerpPosTimer > 1)
        {
            // Taken back to exactly 1, as a step may overshoot, say from 0.98 to 1.03; a cancel
            // then starts from the landed pose without a delay.
            m_LerpPosTimer = 1;
            m_IsReadyToOpen = true;
        }
        else if (m_IsCanceling && m_LerpPosTimer < 0)
            FinishCanceling();
        return;
    }
    // Reached only once the pack has landed, so firings during the flight are ignored, while a key
    // still held opens the pack soon after. If both actions come in one frame, opening wins over
    // canceling.
    if (m_IsAutoFire)
    {
        // Hands the following frames to RunState; OpenScreen sets its state to 0.
        m_IsReadyingToOpen = false;
        return OpenScreen(InventoryBase::ItemTypeToCollectionPackType(m_CurrentItem->GetItemType()));
    }
    if (InputManager::GetKeyDownAction(EGameAction::CancelOpenPack) && !m_IsCanceling)
        StartCanceling();
}

void CardOpeningSequence::StartCanceling()
{
    const Ref<InteractionPlayerController> player = Player();
    KeepPackInSavedHand(false); // the hand records it again
    // Has to come after the saved copy is removed. With the item back in m_HoldItemList the two
    // counts could be equal, and KeepPackInSavedHand would then remove nothing.
    player->AddHoldItemToFront(*m_CurrentItem);
    // Sends RunFlyIn back to its moving branch. m_IsReadyingToOpen stays set until the pack has
    // flown back, so OnFrame keeps calling it.
    m_IsReadyToOpen = false;
    m_IsCanceling = true;
    player->m_BlackBGWorldUIFade->SetFadeOut(kBackdropFadeSpeed, 0);
    InteractionPlayerController::RestoreHiddenToolTip();
    player->m_CameraFOVController->StopLerpFOV();
    SoundManager::GenericPop(1, kCancelPitch);
}

void CardOpeningSequence::FinishCanceling()
{
    m_LerpPosTimer = 0;
    m_IsReadyingToOpen = false;
    m_IsReadyToOpen = false;
    m_IsCanceling = false;
    m_IsScreenActive = false;
    m_CardPackMesh->GetObject().SetActive(false);
    LockPlayer(false);
    InteractionPlayerController::RestoreHiddenToolTip();
    // The item has been in the hand since StartCanceling but was invisible; it appears as the
    // rig's pack disappears. The reference is dropped only after this.
    m_CurrentItem->GetObject().SetActive(true);
    InteractionPlayerController::SetAllHoldItemVisibility(true);
    m_CurrentItem = {};
    ShowHud(true);
    CardOpeningSequenceUI::SetTouchControlsResting(false);
}

void CardOpeningSequence::OpenScreen(ECollectionPackType collectionPackType, bool /*isMultiPack*/,
                                     bool /*isPremiumPack*/)
{
    m_IsScreenActive = true;
    m_CollectionPackType = collectionPackType;
    m_IsNewlList.clear();
    m_TotalExpGained = 0;
    m_TotalCardValue = 0;
    m_HasFoilCard = false;
    m_StateIndex = 0;
    GetPackContent(true, false, false);
    // Must precede the loop that stores the cards, or the collection would receive the card that
    // the ghost replaces.
    ApplyGhostSwap();
    m_CurrentOpenedCardIndex = 0;
    for (const Ref<Card3dUIGroup>& card : m_Card3dUIList)
        card->SetVisibility(false);

    // From here on the cards are in the collection and the pack is no longer in the saved hand.
    KeepPackInSavedHand(false);
    const bool pausesOnNew = CGameManager::Instance()->m_OpenPackShowNewCard;
    for (int i = 0; i < Count(m_RolledCardDataList); ++i)
    {
        CardData& card = m_RolledCardDataList[i];
        CPlayerData::AddCard(card, 1);
        // Asked after the card was added, so an amount of 1 means that it is the first copy. If a
        // pack holds the same unowned card twice, the first is new and the second, with an amount
        // of 2, is not.
        card.isNew = ToInt(card.monsterType) > 0 && CPlayerData::GetCardAmount(card) == 1;
        // One entry per rolled card, so the indices match. The player's option affects the pause
        // alone; card.isNew keeps the truth.
        m_IsNewlList.push_back(card.isNew && pausesOnNew);
        // A card without a place in the rig is still added to the collection, just not drawn.
        if (IsIndexOf(m_Card3dUIList, i))
        {
            m_Card3dUIList[i]->m_CardUI->SetCardUI(card);
            m_Card3dUIList[i]->ShowBackOf(card.expansionType);
        }
    }
    // The binder's order is stale now, so it sorts again when it is next shown.
    if (const Ref<InteractionPlayerController> player = Player(); player && player->m_CollectionBinderFlipAnimCtrl)
        player->m_CollectionBinderFlipAnimCtrl->SetCanUpdateSort(true);
}

void CardOpeningSequence::OnPressFinishGetCard()
{
    SoundManager::GenericConfirm();
    // Only moves the state on. The opening is not ended inside the button's call; RunState acts on
    // the new state when OnFrame next runs it.
    m_StateIndex = 11;
}

void CardOpeningSequence::EndOpening()
{
    m_Slider = 0;
    m_IsScreenActive = false;
    m_IsReadyToOpen = false;
    m_CardPackMesh->GetObject().SetActive(false);
    m_CardOpeningUIGroup->SetActive(false);
    if (m_FinishButton)
        m_FinishButton->SetActive(false);
    m_CardOpeningSequenceUI->HideTotalValue();
    LockPlayer(false);

    // OpenScreen can also be called without a readied pack, and then there is no item to use up.
    if (m_CurrentItem)
        m_CurrentItem->DisableItem();
    // Cleared before EvaluateOpenCardPack, which may ready the next pack and store it here;
    // clearing later would lose that one.
    m_CurrentItem = {};
    m_TotalCardValue = 0;
    // Worked out from the rolled cards, so it must happen before another roll replaces them. A
    // pack worth nothing queues no event.
    m_TotalExpGained = GetPackExperience();
    if (m_TotalExpGained > 0)
        CEventManager::QueueEvent(CEventPlayer_AddShopExp{m_TotalExpGained, false});
    m_TotalExpGained = 0;

    for (int i = 0; i < Count(m_CardAnimList); ++i)
    {
        Object& anim = m_CardAnimList[i]->GetObject();
        // The cards' holders go back to their rest pose, since the next pack uses the same ones.
        anim.SetLocalPosition(Vec3(0));
        anim.SetLocalRotation(kNoRotation);
        if (IsIndexOf(m_Card3dUIList, i))
            m_Card3dUIList[i]->m_NewCardIndicator->SetActive(false);
        m_CardAnimList[i]->Restart("OpenCardDefaultPos");
    }
    // The spread stands in front of the camera: without this the last pack's cards would hang there.
    for (const Ref<Card3dUIGroup>& card : m_Card3dUIList)
        card->SetVisibility(false);

    if (const Ref<InteractionPlayerController> player = Player())
        player->EvaluateOpenCardPack();
    // The flag is set again by now if another pack was readied. The backdrop, zoom and hidden HUD
    // then stay as they are, instead of flickering between two packs.
    if (!m_IsReadyingToOpen)
        RestoreView();
    TutorialManager::AddTaskValue(ETutorialTaskCondition::OpenPack, 1);
    if (const Ref<AdCallingGamePlayMenu> adverts = AdCallingGamePlayMenu::instance())
        adverts->PackOpeningAd();
    CGameData& game = CPlayerData::Data();
    // Counted once per opened pack, also in the middle of a run; a canceled pack never gets here.
    ++game.m_GameReportDataCollect.cardPackOpened;
    ++game.m_GameReportDataCollectPermanent.cardPackOpened;
}

// Whenever no further pack is readied, the world comes back: the backdrop, the zoom and the HUD.
void CardOpeningSequence::RestoreView()
{
    ShowHud(true);
    if (const Ref<InteractionPlayerController> player = Player())
    {
        player->m_BlackBGWorldUIFade->SetFadeOut(kBackdropFadeSpeed, 0);
        player->m_CameraFOVController->StopLerpFOV();
        InteractionPlayerController::SetAllHoldItemVisibility(true);
    }
    // Forgets a key that is still down, so that it does not fire at the start of a later opening.
    // Between packs of a run this is skipped, and holding the key carries on into the next pack.
    m_IsAutoFireKeydown = false;
    m_AutoFireTimer = 0;
}

} // namespace foil
