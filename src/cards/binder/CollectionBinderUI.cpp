/*
 * Fills the labels and panels shown over the card binder, and runs the price sign that stands at
 * an aimed card. Callers push values in as they change, and the labels keep only the finished
 * text, so the page and card limits must be set before the counts written with them. Whether a
 * screen or panel is open is read from its object's active flag, not from a separate state.
 * Opening a panel swaps the tooltips and shows the cursor; closing it or choosing in it hides the
 * cursor again. A pressed button passes its index on to the album.
 */
#include "cards/binder/CollectionBinderUI.h"

#include "cards/binder/CollectionBinderFlipAnimCtrl.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/render/Camera.h"
#include "engine/ui/Label.h"
#include "framework/screens/ControllerScreenUIExtManager.h"
#include "framework/screens/ControllerScreenUIExtension.h"
#include "framework/sound/SoundManager.h"
#include "framework/state/GameInstance.h"
#include "shopfloor/player/InteractionPlayerController.h"

namespace foil
{

namespace
{

constexpr float kPopVolume = 0.7f;
constexpr float kPopPitch = 0.8f;

std::string PriceText(float price)
{
    return GameInstance::GetPriceString(price, false, true, false, "F2");
}

// With no player present this does nothing, so the panels can still open and close.
void FollowLook(bool isFollowing)
{
    if (const auto player = InteractionPlayerController::Existing())
    {
        if (isFollowing)
            player->HideCursor();
        else
            player->ShowCursor();
    }
}

// A panel over the binder holds the look still, and its hints are only those that close it.
void ShowPanelHints()
{
    InteractionPlayerController::ClearToolTip();
    InteractionPlayerController::AddToolTip(EGameAction::CloseCardAlbum);
    InteractionPlayerController::AddToolTip(EGameAction::BackF);
    FollowLook(false);
    SoundManager::GenericMenuOpen();
}

} // namespace

void CollectionBinderUI::OnCreate()
{
    // The panels start inactive, so the first Open call shows its panel instead of taking the
    // branch that closes it.
    m_ScreenGrp->SetActive(false);
    m_SortAlbumScreen->SetActive(false);
    m_ExpansionSelectScreen->SetActive(false);
    HideCardName();
}

void CollectionBinderUI::OpenScreen()
{
    m_ScreenGrp->SetActive(true);
}

void CollectionBinderUI::CloseScreen()
{
    m_ScreenGrp->SetActive(false);
}

void CollectionBinderUI::SetCurrentPage(int pageIndex)
{
    // SetMaxPage does not rewrite this text, so it has to come first: with m_MaxPage at 12, page 3
    // reads "3 / 12". The index is printed as given, with nothing added.
    m_PageText->SetText(fmt::format("{} / {}", pageIndex, m_MaxPage));
}

void CollectionBinderUI::SetCardCollected(int current, ECardExpansionType /*expansionType*/)
{
    m_CardCollectedText->SetText(fmt::format("{} / {}", current, m_MaxCardCollectionCount));
}

void CollectionBinderUI::SetTotalValue(float totalValue)
{
    m_TotalValueText->SetText(PriceText(totalValue));
}

void CollectionBinderUI::ShowCardName(const std::string& name, const std::string& fullType, bool isFoil)
{
    m_CardNameText->SetText(name);
    m_CardFullRarityNameText->SetText(fullType);
    // Both labels play the clip of the same name, so the name and the type agree on the foil look.
    const std::string_view look = isFoil ? "FoilText" : "NoFoilText";
    m_CardNameText->GetObject().SetActive(true);
    m_CardFullRarityNameText->GetObject().SetActive(true);
    m_CardNameFoilAnim->Restart(look);
    m_CardFullRarityNameFoilAnim->Restart(look);
}

void CollectionBinderUI::HideCardName()
{
    m_CardNameText->GetObject().SetActive(false);
    m_CardFullRarityNameText->GetObject().SetActive(false);
}

void CollectionBinderUI::MoveMarker(Object& marker, const RefList<Object>& buttons, int index)
{
    // An index without a button leaves the marker where it was. ECardExpansionType::None, which is
    // -1, is such a case.
    if (index < 0 || index >= Count(buttons))
        return;
    marker.SetParent(buttons[static_cast<std::size_t>(index)], Keep::LocalPose);
    marker.SetSiblingIndex(0);
}

void CollectionBinderUI::OpenSortAlbumScreen(int sortingMethodIndex, int currentExpansionIndex)
{
    if (IsSortAlbumScreenOpen())
    {
        CloseSortAlbumScreen();
        return;
    }
    ShowPanelHints();
    MoveMarker(*m_SortAlbumHighlightBtn, m_SortAlbumBtnList, sortingMethodIndex);
    // The expansion panel uses this same marker and button list, so the marker is placed anew on
    // each opening.
    MoveMarker(*m_ExpansionSelectHighlightBtn, m_ExpansionBtnList, currentExpansionIndex);
    m_SortAlbumScreen->SetActive(true);
    // Each path that closes the sort panel makes the matching OnCloseScreen call; a new one must
    // do so too.
    ControllerScreenUIExtManager::OnOpenScreen(m_SortAlbumScreenUIExtension);
}

void CollectionBinderUI::CloseSortAlbumScreen()
{
    InteractionPlayerController::RestoreHiddenToolTip();
    FollowLook(true);
    SoundManager::GenericMenuClose();
    m_SortAlbumScreen->SetActive(false);
    ControllerScreenUIExtManager::OnCloseScreen(m_SortAlbumScreenUIExtension);
}

void CollectionBinderUI::OpenExpansionSelectScreen(int currentExpansionIndex)
{
    if (m_ExpansionSelectScreen->IsActive())
    {
        CloseExpansionSelectScreen();
        return;
    }
    ShowPanelHints();
    MoveMarker(*m_ExpansionSelectHighlightBtn, m_ExpansionBtnList, currentExpansionIndex);
    m_ExpansionSelectScreen->SetActive(true);
}

void CollectionBinderUI::CloseExpansionSelectScreen()
{
    InteractionPlayerController::RestoreHiddenToolTip();
    FollowLook(true);
    SoundManager::GenericMenuClose();
    m_ExpansionSelectScreen->SetActive(false);
}

void CollectionBinderUI::OnPressSwitchSortingMethod(int sortingMethodIndex)
{
    FollowLook(true);
    SoundManager::GenericConfirm();
    // The panel is still active during this call, so IsSortAlbumScreenOpen is true while the album
    // handles the choice.
    m_CollectionAlbum->OnPressSwitchSortingMethod(sortingMethodIndex);
    m_SortAlbumScreen->SetActive(false);
    ControllerScreenUIExtManager::OnCloseScreen(m_SortAlbumScreenUIExtension);
}

void CollectionBinderUI::OnPressSwitchExpansion(int expansionIndex)
{
    FollowLook(true);
    SoundManager::GenericConfirm();
    m_CollectionAlbum->OnPressSwitchExpansion(expansionIndex);
    // Both panels are shut, whichever of them was open when the expansion was chosen.
    m_SortAlbumScreen->SetActive(false);
    m_ExpansionSelectScreen->SetActive(false);
    ControllerScreenUIExtManager::OnCloseScreen(m_SortAlbumScreenUIExtension);
}

void CardPricePopupUI::OnStart()
{
    if (const auto player = InteractionPlayerController::Existing())
        m_TargetLookAt = player->m_Cam->GetObject();
    m_UIGrp->SetActive(false);
}

void CardPricePopupUI::ShowCardPricePopup(float price, Vec3 targetPos)
{
    // Hidden while it is moved and turned, so it comes up already in place even when it jumps from
    // one card to the next.
    m_UIGrp->SetActive(false);
    GetObject().SetPosition(targetPos);
    FaceCamera();
    m_UIGrp->SetActive(true);
    m_PriceText->SetText(PriceText(price));
    m_IsActive = true;
    SoundManager::GenericPop(kPopVolume, kPopPitch);
}

void CardPricePopupUI::HideCardPricePopup()
{
    m_UIGrp->SetActive(false);
    m_IsActive = false;
}

// Turned again each late frame while shown, as the camera may have moved since the popup was
// opened.
void CardPricePopupUI::OnLateFrame()
{
    if (m_IsActive)
        FaceCamera();
}

// A flat thing reads correctly when looked at along its +z: it looks the way the camera does.
void CardPricePopupUI::FaceCamera()
{
    // Copies the camera's rotation instead of aiming at its position, so the sign stays parallel
    // to the view. Without a camera it keeps its last rotation.
    if (m_TargetLookAt)
        GetObject().SetRotation(m_TargetLookAt->Rotation());
}

} // namespace foil
