/*
 * Keeps the binder's three leaves in step with the page number, the sorted order and the requested
 * flips. Requests merely set flags; StepFlips acts on them, turns the leaves, rotates their list
 * and refills those that need a new page. Each turn, opening and closing starts a timed lock that
 * blocks further flips and takes the aimable cards away until the shown page can be bound again.
 * The order is rebuilt when m_CanUpdateSort is set, and otherwise m_Book and m_SortedIndexList are
 * kept as they are.
 */
#include "cards/binder/BinderPageGrp.h"
#include "cards/binder/CollectionBinderFlipAnimCtrl.h"
#include "cards/binder/CollectionBinderUI.h"
#include "cards/world/Card3dUIGroup.h"
#include "cards/world/InteractableCard3d.h"
#include "engine/anim/ClipPlayer.h"
#include "framework/save/CGameData.h"
#include "framework/sound/SoundManager.h"
#include "framework/state/CPlayerData.h"
#include "shopfloor/player/InteractionPlayerController.h"

// The binder's pages: the order of the book, filling the leaves and turning them.
namespace foil
{

namespace
{

constexpr float kFlipVolume = 0.6f;
// Must stay below kFlipTime (0.55): the late fill addresses leaves by role, and another turn
// before it would change which leaf has which role.
constexpr float kTenFlipFillDelay = 0.5f;
constexpr float kRebindDelay = 0.1f;
constexpr float kSidePagesDelay = 0.5f;
constexpr float kOpenLockExtra = 0.3f;
constexpr float kCloseLock = 0.5f;
constexpr int kTenPages = 10;

// Indices into m_BinderPageGrpList. They name roles, not fixed leaves, since each turn rotates the
// list.
enum Leaf
{
    kShown = 0,
    kNext = 1,
    kPrevious = 2,
};

} // namespace

void CollectionBinderFlipAnimCtrl::FlipNextPage()
{
    // The flag is not set during a close-up, so the request is dropped rather than kept for later.
    if (!m_IsHoldingCardCloseUp)
        m_GoNext = true;
}

void CollectionBinderFlipAnimCtrl::FlipPreviousPage()
{
    if (!m_IsHoldingCardCloseUp)
        m_GoPrevious = true;
}

void CollectionBinderFlipAnimCtrl::FlipNext10Page()
{
    if (!m_IsHoldingCardCloseUp)
        m_GoNext10 = true;
}

void CollectionBinderFlipAnimCtrl::FlipPrevious10Page()
{
    if (!m_IsHoldingCardCloseUp)
        m_GoPrevious10 = true;
}

void CollectionBinderFlipAnimCtrl::OnPressSwitchSortingMethod(int sortingMethodIndex)
{
    m_CanUpdateSort = true;
    SoundManager::GenericConfirm();
    m_SortingType = SortingTypeFromSave(sortingMethodIndex);
    std::vector<int>& stored = CPlayerData::Data().m_CollectionSortingMethodIndexList;
    // The list grows to reach this expansion and never shrinks: with 2 entries and expansion 4 it
    // becomes 5 long, and entries 2 to 4 get the first sorting method.
    stored.resize(std::max(Count(stored), static_cast<int>(m_ExpansionType) + 1), CGameData::kFirstSortingMethod);
    // The checked value is stored, so an index out of range is saved as Price.
    stored[static_cast<std::size_t>(m_ExpansionType)] = static_cast<int>(m_SortingType);
    Run(DelayAlbumSort());
}

void CollectionBinderFlipAnimCtrl::OnPressSwitchExpansion(int expansionIndex)
{
    // Checked before the cast, as the index also selects an entry in the stored sorting list.
    if (expansionIndex < 0 || expansionIndex >= CGameData::kSortingListLength)
        return;
    m_CanUpdateSort = true;
    SoundManager::GenericConfirm();
    m_ExpansionType = static_cast<ECardExpansionType>(expansionIndex);
    // The new expansion is sorted by its own order, not by the one of the expansion shown before.
    LoadSortingType();
    Run(DelayAlbumSort());
}

void CollectionBinderFlipAnimCtrl::OpenSortAlbumScreen()
{
    // The screen stays shut while a turn is locked or a card is moving out of its close-up.
    if (!m_CanFlip || m_IsHoldingCardCloseUp || m_IsExitingCardCloseUp)
        return;
    m_CollectionBinderUI->OpenSortAlbumScreen(static_cast<int>(m_SortingType), static_cast<int>(m_ExpansionType));
}

void CollectionBinderFlipAnimCtrl::OpenExpansionSelectScreen()
{
    if (!m_CanFlip || m_IsHoldingCardCloseUp || m_IsExitingCardCloseUp)
        return;
    m_CollectionBinderUI->OpenExpansionSelectScreen(static_cast<int>(m_ExpansionType));
}

void CollectionBinderFlipAnimCtrl::OnSortingMethodUpdated(bool backToFirstPage)
{
    if (backToFirstPage)
        m_Index = 1;
    // The flag is used up here. Without it the order stays as it was, though the counts on the
    // pages are still read afresh below.
    if (std::exchange(m_CanUpdateSort, false))
    {
        m_Book = BinderBook::Of(m_ExpansionType);
        m_SortedIndexList = m_Book.Sorted(m_SortingType);
    }
    UpdateBinderAllCardUI(kShown, m_Index);
    UpdateBinderAllCardUI(kNext, m_Index + 1);
    // At the first page this asks for page 0, which UpdateBinderAllCardUI ignores; the same goes
    // for the next leaf at the last page.
    UpdateBinderAllCardUI(kPrevious, m_Index - 1);
}

void CollectionBinderFlipAnimCtrl::UpdateBinderAllCardUI(int binderIndex, int pageIndex)
{
    if (pageIndex <= 0 || pageIndex > m_MaxIndex)
        return;
    BinderPageGrp& page = *m_BinderPageGrpList.at(binderIndex);
    for (int pocket = 0; pocket < BinderPageGrp::kPockets; ++pocket)
    {
        // Pages count from 1 and pockets from 0, so page 3, pocket 5 is position 2 * 12 + 5 = 29.
        const int position = (pageIndex - 1) * BinderPageGrp::kPockets + pocket;
        // The last page may be partly filled, and a Rarity order can be shorter than the book; the
        // remaining pockets are cleared of their former cards.
        if (position >= Count(m_SortedIndexList))
        {
            page.SetSingleCard(pocket, {}, 0);
            continue;
        }
        const int index = m_SortedIndexList[static_cast<std::size_t>(position)];
        page.SetSingleCard(pocket, m_Book.CardAt(index), m_Book.CountAt(index));
    }
}

void CollectionBinderFlipAnimCtrl::StepFlips()
{
    // Closing wins when both flags are set, and both are cleared either way.
    if (m_CloseBinder)
        CloseBook();
    else if (m_OpenBinder && !m_IsBookOpen)
        OpenBook();
    m_OpenBinder = m_CloseBinder = false;

    if (m_IsBookOpen && m_CanFlip)
    {
        // One flip at most is done in a step, with single pages tried before tens.
        if (m_GoNext && m_Index < m_MaxIndex)
        {
            TurnForward();
            ++m_Index;
            AfterFlip();
            if (m_Index < m_MaxIndex)
                UpdateBinderAllCardUI(kNext, m_Index + 1);
        }
        else if (m_GoPrevious && m_Index > 1)
        {
            TurnBack();
            --m_Index;
            AfterFlip();
            if (m_Index > 1)
                UpdateBinderAllCardUI(kPrevious, m_Index - 1);
        }
        else if (m_GoNext10 && m_Index < m_MaxIndex)
        {
            TurnForward();
            // The jump stops at the last page: from page 25 of 30 it lands on 30.
            m_Index = std::min(m_Index + kTenPages, m_MaxIndex);
            // The leaf that has just become the shown one was filled for the adjacent page, so it
            // is refilled at once. Its neighbours wait for the delayed fill, because one of them
            // is the old page still turning away.
            UpdateBinderAllCardUI(kShown, m_Index);
            Run(DelayFillAroundTenFlip(m_Index, true));
            AfterFlip();
        }
        else if (m_GoPrevious10 && m_Index > 1)
        {
            TurnBack();
            m_Index = std::max(m_Index - kTenPages, 1);
            UpdateBinderAllCardUI(kShown, m_Index);
            Run(DelayFillAroundTenFlip(m_Index, false));
            AfterFlip();
        }
    }
    // Cleared even when the book is shut or locked, so presses during a turn are not saved up.
    m_GoNext = m_GoPrevious = m_GoNext10 = m_GoPrevious10 = false;
}

// The shown leaf turns over to the left and the next one, beneath it, is the page shown.
void CollectionBinderFlipAnimCtrl::TurnForward()
{
    RefList<BinderPageGrp>& pages = m_BinderPageGrpList;
    // The triggers go out before the rotation, while the indices still name the old roles.
    pages[kShown]->SetTrigger("GoNextPage");
    pages[kNext]->SetTrigger("GoNextPage");
    pages[kPrevious]->SetTrigger("SetHideNextIdle");
    // Leaves A, B, C become B, C, A: next is shown, previous waits beneath as next, and shown
    // becomes previous.
    std::rotate(pages.begin(), pages.begin() + 1, pages.end());
}

// The leaf on the left turns back over the shown one.
void CollectionBinderFlipAnimCtrl::TurnBack()
{
    RefList<BinderPageGrp>& pages = m_BinderPageGrpList;
    pages[kPrevious]->SetTrigger("GoPreviousPage");
    pages[kNext]->SetTrigger("SetHidePreviousIdle");
    pages[kShown]->SetTrigger("GoPreviousPage");
    // Leaves A, B, C become C, A, B: previous is shown, shown becomes next, and next waits on the
    // left as previous.
    std::rotate(pages.begin(), pages.begin() + 2, pages.end());
}

void CollectionBinderFlipAnimCtrl::AfterFlip()
{
    StartFlipLock(kFlipTime);
    m_CollectionBinderUI->SetCurrentPage(m_Index);
    SoundManager::PlayAudio("SFX_AlbumFlip", kFlipVolume);
}

Sequence CollectionBinderFlipAnimCtrl::DelayFillAroundTenFlip(int pageIndex, bool wasForward)
{
    co_await Seconds(kTenFlipFillDelay);
    if (wasForward)
    {
        // A forward jump lands on page 2 or later, so a previous page exists; after a backward one
        // a next page does.
        UpdateBinderAllCardUI(kPrevious, pageIndex - 1);
        if (pageIndex < m_MaxIndex)
            UpdateBinderAllCardUI(kNext, pageIndex + 1);
    }
    else
    {
        UpdateBinderAllCardUI(kNext, pageIndex + 1);
        if (pageIndex > 1)
            UpdateBinderAllCardUI(kPrevious, pageIndex - 1);
    }
}

void CollectionBinderFlipAnimCtrl::OpenBook()
{
    m_ShowHideAnim->GetObject().SetActive(true);
    m_IsBookOpen = true;
    m_BookAnim->Restart("OpenBinder");
    m_BinderThicknessAnim->Restart("OpenBinder");
    m_BinderPageGrpList[kShown]->SetTrigger("OpenBinder");
    m_BinderPageGrpList[kNext]->SetTrigger("SetHideNextIdle");
    m_BinderPageGrpList[kPrevious]->SetTrigger("SetHidePreviousIdle");
    Run(DelayShowSidePages());
    StartFlipLock(HideTime() + kOpenLockExtra);

    // The order matters: CountBook sets the page limit and may ask for a new sort, LoadSortingType
    // picks the order, and the last call fills the leaves from both. Passing false keeps the page
    // from the last viewing, within the new limit.
    CountBook();
    LoadSortingType();
    OnSortingMethodUpdated(false);
}

Sequence CollectionBinderFlipAnimCtrl::DelayShowSidePages()
{
    co_await Seconds(kSidePagesDelay);
    // The book may have been closed during the wait, and CloseBook has then hidden these leaves.
    if (!m_IsBookOpen)
        co_return;
    m_BinderPageGrpList[kNext]->SetVisibility(true);
    m_BinderPageGrpList[kPrevious]->SetVisibility(true);
}

void CollectionBinderFlipAnimCtrl::CloseBook()
{
    // A repeated request must not replay the closing clips and sound.
    if (!m_IsBookOpen)
        return;
    m_IsBookOpen = false;
    m_BookAnim->Restart("CollectionBookClose");
    m_BinderThicknessAnim->Restart("CollectionBookClose");
    m_BinderPageGrpList[kShown]->SetTrigger("BinderClose");
    m_BinderPageGrpList[kNext]->SetTrigger("SetHideNextIdle");
    m_BinderPageGrpList[kPrevious]->SetTrigger("SetHidePreviousIdle");
    m_BinderPageGrpList[kNext]->SetVisibility(false);
    m_BinderPageGrpList[kPrevious]->SetVisibility(false);
    StartFlipLock(kCloseLock);
    SoundManager::PlayAudio("SFX_AlbumFlip", kFlipVolume);
}

void CollectionBinderFlipAnimCtrl::CountBook()
{
    const BinderBook book = BinderBook::Of(m_ExpansionType);
    // m_Book still describes the last sort. If the size or expansion differs, the old indices no
    // longer fit the book and must be rebuilt.
    if (book.Size() != m_Book.Size() || book.expansion != m_Book.expansion)
        m_CanUpdateSort = true;
    // An empty book counts as one blank page; std::clamp below also needs an upper limit not under
    // 1.
    m_MaxIndex = std::max(book.PageCount(), 1);
    m_Index = std::clamp(m_Index, 1, m_MaxIndex);
    CollectionBinderUI& overlay = *m_CollectionBinderUI;
    overlay.SetMaxPage(m_MaxIndex);
    overlay.SetCurrentPage(m_Index);
    overlay.SetMaxCardCollectCount(book.Size());
    ShowCountersAndValue();
    overlay.OpenScreen();
}

void CollectionBinderFlipAnimCtrl::ShowCountersAndValue()
{
    const bool hasBlack = m_ExpansionType == ECardExpansionType::Ghost;
    int collected = CPlayerData::GetCardCollectedAmount(m_ExpansionType, false);
    float value = CPlayerData::GetCardAlbumTotalValue(m_ExpansionType, false);
    // Ghost has both halves in one book, so both are added to match the total from Size().
    if (hasBlack)
    {
        collected += CPlayerData::GetCardCollectedAmount(m_ExpansionType, true);
        value += CPlayerData::GetCardAlbumTotalValue(m_ExpansionType, true);
    }
    m_CollectionBinderUI->SetCardCollected(collected, m_ExpansionType);
    m_CollectionBinderUI->SetTotalValue(value);
}

void CollectionBinderFlipAnimCtrl::LoadSortingType()
{
    std::vector<int>& stored = CPlayerData::Data().m_CollectionSortingMethodIndexList;
    const auto at = static_cast<std::size_t>(m_ExpansionType);
    stored.resize(std::max(stored.size(), at + 1), CGameData::kFirstSortingMethod);
    m_SortingType = SortingTypeFromSave(stored[at]);
    // Written back so that a stored value out of range is replaced by the order actually used.
    stored[at] = static_cast<int>(m_SortingType);
}

void CollectionBinderFlipAnimCtrl::StartFlipLock(float delayTime)
{
    // An earlier lock is stopped first, or its timer would release m_CanFlip before the new delay
    // is over.
    m_FlipLock.Stop();
    m_FlipLock = Run(DelayResetCanFlipBook(delayTime));
}

Sequence CollectionBinderFlipAnimCtrl::DelayResetCanFlipBook(float delayTime)
{
    HidePocketCards();
    m_CanFlip = false;
    co_await Seconds(delayTime);
    m_CanFlip = true;
    // Flips are allowed again during this short wait. One made now stops this sequence through
    // StartFlipLock, so the cards are not bound to a page that has begun to turn.
    co_await Seconds(kRebindDelay);
    BindPocketCards();
}

void CollectionBinderFlipAnimCtrl::HidePocketCards()
{
    for (const Ref<InteractableCard3d>& card : m_InteractableCard3dList)
        card->GetObject().SetActive(false);
}

// Each aimable card lies over its pocket of the shown page, and is there only where that pocket holds a card.
void CollectionBinderFlipAnimCtrl::BindPocketCards()
{
    const BinderPageGrp& page = *m_BinderPageGrpList[kShown];
    for (int pocket = 0; pocket < Count(m_InteractableCard3dList); ++pocket)
    {
        InteractableCard3d& card = *m_InteractableCard3dList[static_cast<std::size_t>(pocket)];
        const Ref<Card3dUIGroup> face = page.m_CardList.at(pocket);
        card.SetCardUI(face);
        // The pose is copied once and does not follow the leaf, which is why binding waits until
        // after the turn.
        card.GetObject().SetPose(face->GetObject().Position(), face->GetObject().Rotation());
        // After closing, the lock still ends here, and the book state then keeps all the aimable
        // cards off.
        card.GetObject().SetActive(m_IsBookOpen && face->GetObject().IsActive());
    }
}

} // namespace foil
