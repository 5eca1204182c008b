#pragma once

#include "cards/binder/BinderBook.h"
#include "engine/scene/Scene.h"

namespace foil
{

class BinderPageGrp;
class CardOpeningSequenceUI;
class CardPricePopupUI;
class ClipPlayer;
class CollectionBinderUI;
class ImageFadeInOut;
class InteractableCard3d;

// The collection binder, held up before the camera. It shows one expansion at a time as a book of pages of twelve
// pockets, every possible card of the expansion in its own place, in one of seven orders. Three leaves do the work:
// [0] the page shown, [1] the next and [2] the previous one, which trade places as the pages turn.
//
// The player's album mode brings it up and puts it away; in between the player aims at its cards, pulls one up into
// a close-up that tilts with the look, or takes copies into the hand. Its pages and sorting are in
// CollectionBinderPages.cpp, the rest in CollectionBinderViewing.cpp.
class CollectionBinderFlipAnimCtrl : public Component
{
public:
    static constexpr float kFlipTime = 0.55f;
    static constexpr float kSortTime = 0.6f;

    Required<ClipPlayer> m_BookAnim{*this, "m_BookAnim"};                       // the cover
    Required<ClipPlayer> m_BinderThicknessAnim{*this, "m_BinderThicknessAnim"}; // the spine and back
    RefList<BinderPageGrp> m_BinderPageGrpList;                                 // exactly three
    Required<ClipPlayer> m_ShowHideAnim{*this, "m_ShowHideAnim"};               // "ShowCardAlbum", "HideCardAlbum"
    Required<Object> m_InteractableCardFollowTransform{*this, "m_InteractableCardFollowTransform"};
    RefList<InteractableCard3d> m_InteractableCard3dList; // one for each pocket of the page shown
    Required<CollectionBinderUI> m_CollectionBinderUI{*this, "m_CollectionBinderUI"};
    Required<CardOpeningSequenceUI> m_CardOpeningSequenceUI{*this, "m_CardOpeningSequenceUI"};
    Required<ImageFadeInOut> m_BlackBGFade{*this, "m_BlackBGFade"};
    Required<CardPricePopupUI> m_CardPricePopupUI{*this, "m_CardPricePopupUI"};

    // Pages and sorting. A flip asked for is done in the next frame step, unless a card is in close-up.
    void FlipNextPage();
    void FlipPreviousPage();
    void FlipNext10Page();
    void FlipPrevious10Page();
    void OnPressSwitchSortingMethod(int sortingMethodIndex);
    void OnPressSwitchExpansion(int expansionIndex);
    void OpenSortAlbumScreen();
    void OpenExpansionSelectScreen();
    void OnSortingMethodUpdated(bool backToFirstPage);
    void UpdateBinderAllCardUI(int binderIndex, int pageIndex);
    void SetCanUpdateSort(bool canSort) { m_CanUpdateSort = canSort; }

    // Showing and putting away.
    void StartShowCardAlbum(Ref<Object> targetFollowPos);
    void HideCardAlbum();
    bool IsSorting() const { return m_IsSorting; }
    bool IsShown() const { return m_IsInViewCardAlbumMode; }
    bool IsBookOpen() const { return m_IsBookOpen; }
    bool IsHoldingCardCloseUp() const { return m_IsHoldingCardCloseUp; }
    Ref<InteractableCard3d> CloseUpCard() const { return m_CurrentSpawnedInteractableCard3d; }

    // The player's actions, and the aimable cards' reports.
    void OnMouseButtonUp();
    void OnRightMouseButtonUp();
    void OnCardRaycasted(InteractableCard3d& interactableCard);
    void OnCardRaycastEnded();
    void OnCardFinishLerpHide();

    // What is on show, for those who look.
    int CurrentPage() const { return m_Index; }
    int PageCount() const { return m_MaxIndex; }
    ECardExpansionType ShownExpansion() const { return m_ExpansionType; }
    ECollectionSortingType SortingType() const { return m_SortingType; }
    const std::vector<int>& SortedIndexList() const { return m_SortedIndexList; }

private:
    void OnCreate() override;
    void OnFrame() override;
    void OnLateFrame() override;

    // Pages.
    void StepFlips();
    void TurnForward();
    void TurnBack();
    void AfterFlip();
    void OpenBook();
    void CloseBook();
    void CountBook();
    void ShowCountersAndValue();
    void LoadSortingType();
    void StartFlipLock(float delayTime);
    Sequence DelayResetCanFlipBook(float delayTime);
    Sequence DelayFillAroundTenFlip(int pageIndex, bool wasForward);
    Sequence DelayShowSidePages();
    Sequence DelayAlbumSort();
    void BindPocketCards();
    void HidePocketCards();

    // Viewing.
    Sequence DelayEndLerpPos();
    Sequence DelayParkAfterHide();
    void FollowCamera();
    void TiltCloseUp();
    void EnterViewUpCloseState();
    void ExitViewUpCloseState();
    void HideCloseUpValue();
    void TakeCopyIntoHand();
    bool PutCloseUpCardInHand();
    void ClearAimedCard();
    float HideTime() const;
    void Park();

    bool m_OpenBinder = false;
    bool m_CloseBinder = false;
    bool m_GoNext = false;
    bool m_GoPrevious = false;
    bool m_GoNext10 = false;
    bool m_GoPrevious10 = false;
    bool m_CanFlip = true;
    bool m_IsBookOpen = false;
    bool m_CanUpdateSort = true;
    int m_Index = 1;
    int m_MaxIndex = 1;
    int m_CurrentRaycastedCardIndex = 0;
    ECardExpansionType m_ExpansionType = ECardExpansionType::Brinzolt;

    Ref<Object> m_TargetFollowPos;
    Vec3 m_TargetLerpPos{0};
    Vec3 m_OffsetPos{0};
    Quat m_StartRot = kNoRotation;
    Quat m_TargetLerpRot = kNoRotation;
    float m_LerpTimer = 0;
    bool m_IsInViewCardAlbumMode = false;
    bool m_IsLerpingPos = false;
    bool m_IsHidingAlbum = false;
    bool m_IsSorting = false;
    SequenceHandle m_FlipLock;
    SequenceHandle m_EndLerp;
    SequenceHandle m_Park;

    BinderBook m_Book;
    std::vector<int> m_SortedIndexList;
    ECollectionSortingType m_SortingType = ECollectionSortingType::Price;

    bool m_IsHoldingCardCloseUp = false;
    bool m_IsExitingCardCloseUp = false;
    Ref<InteractableCard3d> m_CurrentRaycastedInteractableCard3d;
    Ref<InteractableCard3d> m_CurrentViewInteractableCard3d;
    Ref<InteractableCard3d> m_CurrentSpawnedInteractableCard3d;
};

} // namespace foil
